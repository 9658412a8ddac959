// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-shots <folder>: photographs the program's window for the manual and the README.
//
// The real program runs in this process, its window 1280x800 on the offscreen platform
// (unless QT_QPA_PLATFORM names another) with settings of its own, connected to the
// simulated monitor on a pseudo-terminal: a thermal head for the power pages, then a
// pyroelectric head for the energy pages. Readings flow long enough for every display to
// have content; then each page and settings tab is shown as the user would show it and the
// whole window is saved as a PNG. Ends 0 only when every picture was written and the
// monitor streamed; otherwise it says what failed and ends 1.
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include "about_dialog.h"
#include "colored_tab_ctrl.h"
#include "command_ids.h"
#include "connection_dialog.h"
#include "device/head_profile.h"
#include "host/pty_host.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "page_picture.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "shot_camera.h"
#include "shot_prompt.h"
#include "statistics.h"
#include "statistics_control.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;
// How long the thermal head's readings flow before the pages are photographed: the scope
// trace covers most of its 60 s span, the averaging chart has several 10 s periods and the
// histogram some hundreds of readings.
constexpr int kPowerReadingMs = 42000;
// The pyroelectric head's pulses (10 a second) before its pictures.
constexpr int kEnergyReadingMs = 6000;
// What a page switch or a tab switch is given to settle and repaint.
constexpr int kSettleMs = 700;

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

// A thermopile measuring a laser of about half a watt that wanders by a few percent, with
// visible noise: a trace and a histogram that look like a real measurement.
sim::PtyHostOptions ThermalHead() {
    sim::PtyHostOptions options;
    options.monitor.head = *sim::FindHeadProfile("thermal");
    options.monitor.level = 0.52;
    options.monitor.noiseRelative = 0.012;
    options.monitor.driftAmplitude = 0.04;
    options.monitor.driftPeriodSeconds = 30;
    options.monitor.seed = 7;
    return options;
}

// A pyroelectric head taking 10 pulses a second of about 2 mJ.
sim::PtyHostOptions PyroHead() {
    sim::PtyHostOptions options;
    options.monitor.head = *sim::FindHeadProfile("pyro");
    options.monitor.level = 2.1e-3;
    options.monitor.noiseRelative = 0.02;
    options.monitor.driftAmplitude = 0.03;
    options.monitor.driftPeriodSeconds = 20;
    options.monitor.repetitionRate = 10;
    options.monitor.seed = 11;
    return options;
}

std::unique_ptr<sim::PtyHost> StartMonitor(const sim::PtyHostOptions& options) {
    auto host = std::make_unique<sim::PtyHost>(options);
    host->Start();
    return host;
}

class Shots {
public:
    Shots(CPC_LUMETRAApp& app, ShotCamera& camera)
        : app_(app), frame_(*app.MainFrame()), camera_(camera) {}

    // Connects through the ribbon's Connect button (a scan of the one port) and waits until
    // the monitor streams.
    bool Connect(const QString& port) {
        app_.SetPortCandidates([port] { return QStringList{port}; });
        app_.OnCommand(ID_RIBBON_AUTO_CONNECT);
        if (!PumpUntil([this] { return app_.Session().IsMeasuring(); }, 10000)) {
            camera_.Fail(QStringLiteral("no connection to the simulated monitor on %1").arg(port));
            return false;
        }
        return true;
    }

    bool Disconnect() {
        app_.OnCommand(ID_RIBBON_AUTO_CONNECT);
        if (!PumpUntil([this] { return !app_.Session().IsLinkOpen(); }, 5000)) {
            camera_.Fail(QStringLiteral("the connection did not end"));
            return false;
        }
        return true;
    }

    // The page's button in the navigation bar's row, clicked.
    void ShowPage(int index) {
        QAbstractButton* button = frame_.NavigationBar()->PageButton(index);
        if (button == nullptr) {
            camera_.Fail(QStringLiteral("the navigation bar has no page %1").arg(index));
            return;
        }
        button->click();
        PumpFor(kSettleMs);
        if (frame_.NavigationBar()->CurrentPage() != index)
            camera_.Fail(QStringLiteral("page %1 (%2) did not come forward")
                             .arg(index)
                             .arg(frame_.NavigationBar()->PageText(index)));
    }

    // The settings tab with this label, clicked.
    bool ShowTab(const QString& label) {
        CColoredTabCtrl* tabs = frame_.View()->TabControl();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == label) {
                tabs->setCurrentIndex(i);
                PumpFor(kSettleMs);
                return true;
            }
        }
        camera_.Fail(QStringLiteral("there is no \"%1\" tab").arg(label));
        return false;
    }

    void Window(const QString& name) {
        frame_.HistogramPage()->Worker().WaitUntilIdle();
        frame_.repaint();
        camera_.Take(frame_, name);
    }

private:
    CPC_LUMETRAApp& app_;
    CMainFrame& frame_;
    ShotCamera& camera_;
};

int PageIndex(const COutlookBar& bar, const QString& text) {
    for (int i = 0; i < bar.PageCount(); ++i) {
        if (bar.PageText(i) == text)
            return i;
    }
    return -1;
}

// The connection dialog (File > Connect to a Port...) after a Scan that found the monitor's
// port, opened without its own event loop so that nothing waits for a click.
void PhotographConnectionDialog(CPC_LUMETRAApp& app, ShotCamera& camera, const QString& port) {
    CConnectionDlg* dialog = app.ConnectionDialog();
    if (dialog == nullptr) {
        camera.Fail(QStringLiteral("connect-dialog.png: the program has no connection dialog"));
        return;
    }
    dialog->SetPortCandidates([port] { return QStringList{port}; });
    dialog->open();
    PumpFor(200);
    dialog->OnScan();
    dialog->PortList()->setCurrentIndex(0);
    PumpFor(300);
    if (dialog->PortList()->count() != 1 || !dialog->ConnectButton()->isEnabled())
        camera.Fail(
            QStringLiteral("connect-dialog.png: the scan did not list the port %1").arg(port));
    camera.Take(*dialog, QStringLiteral("connect-dialog.png"));
    dialog->reject();
    PumpFor(200);
}

void PhotographAboutBox(CPC_LUMETRAApp& app, ShotCamera& camera) {
    app.OnCommand(ID_APP_ABOUT);
    PumpFor(400);
    CAboutDlg* about = app.AboutBox();
    if (about == nullptr || !about->isVisible()) {
        camera.Fail(QStringLiteral("about-box.png: the About box did not open"));
        return;
    }
    if (about->ValueText(CAboutDlg::kFirstValueId) == CAboutDlg::kNotConnected)
        camera.Fail(QStringLiteral("about-box.png: the About box shows no monitor"));
    camera.Take(*about, QStringLiteral("about-box.png"));
    about->reject();
    PumpFor(200);
}

// What every display must show before its picture is worth taking.
void CheckPowerDisplays(CMainFrame& frame, ShotCamera& camera) {
    if (frame.ScopePage()->Graph().PointCount() < 100)
        camera.Fail(QStringLiteral("the Scope page has only %1 points")
                        .arg(frame.ScopePage()->Graph().PointCount()));
    if (frame.AveragingPage()->Model().RecordCount() < 3)
        camera.Fail(QStringLiteral("the Averaging page has only %1 periods")
                        .arg(frame.AveragingPage()->Model().RecordCount()));
    frame.HistogramPage()->Worker().WaitUntilIdle();
    if (frame.HistogramPage()->Worker().Snapshot().samples < 100)
        camera.Fail(QStringLiteral("the Histogram page has only %1 readings")
                        .arg(frame.HistogramPage()->Worker().Snapshot().samples));
    if (frame.StatisticsPage()->Statistics().SampleCount() < 100)
        camera.Fail(QStringLiteral("the Statistics page has only %1 readings")
                        .arg(frame.StatisticsPage()->Statistics().SampleCount()));
}

// The File menu open, as Alt+F opens it: every ribbon command, the exports among them.
void PhotographFileMenu(CMainFrame& frame, ShotCamera& camera) {
    QMenu* menu = frame.Ribbon()->ApplicationMenu();
    menu->popup(frame.mapToGlobal(QPoint(0, 24)));
    PumpFor(kSettleMs);
    camera.Take(*menu, QStringLiteral("file-menu.png"));
    menu->hide();
    PumpFor(200);
}

int Run(const QString& folder) {
    ShotCamera camera(folder);
    ShotPrompt prompt;
    std::unique_ptr<sim::PtyHost> monitor = StartMonitor(ThermalHead());
    const QString thermalPort = QString::fromStdString(monitor->PortPath());

    auto app = std::make_unique<CPC_LUMETRAApp>(&prompt);
    app->SetPortCandidates([thermalPort] { return QStringList{thermalPort}; });
    app->InitInstance(false);
    CMainFrame& frame = *app->MainFrame();
    frame.resize(kWindowWidth, kWindowHeight);
    frame.show();
    PumpFor(500);
    if (frame.size() != QSize(kWindowWidth, kWindowHeight))
        camera.Fail(QStringLiteral("the window is %1x%2, not %3x%4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(kWindowWidth)
                        .arg(kWindowHeight));

    Shots shots(*app, camera);
    PhotographConnectionDialog(*app, camera, thermalPort);

    // The power head.
    if (shots.Connect(thermalPort)) {
        PumpFor(1500);
        shots.Window(QStringLiteral("main-window.png"));
        // The Statistics page counts while a run is on: started from the ribbon.
        app->OnCommand(ID_RIBBON_RUN);
        if (!app->MainFrame()->Statistics().IsRunning())
            camera.Fail(QStringLiteral("the statistics run did not start"));
        PumpFor(kPowerReadingMs);
        CheckPowerDisplays(frame, camera);

        const COutlookBar& bar = *frame.NavigationBar();
        const struct {
            const char* page;
            const char* picture;
        } pages[] = {{"Real Time", "page-real-time.png"}, {"Scope", "page-scope.png"},
                     {"Needle", "page-needle.png"},       {"Averaging", "page-averaging.png"},
                     {"Histogram", "page-histogram.png"}, {"Statistics", "page-statistics.png"}};
        shots.ShowTab(CPC_LUMETRA_View::kSetMeasure);
        for (const auto& page : pages) {
            const int index = PageIndex(bar, QString::fromLatin1(page.page));
            if (index < 0) {
                camera.Fail(QStringLiteral("no %1 page").arg(QString::fromLatin1(page.page)));
                continue;
            }
            shots.ShowPage(index);
            shots.Window(QString::fromLatin1(page.picture));
        }

        // The settings tabs, beside the Scope page.
        shots.ShowPage(PageIndex(bar, QStringLiteral("Scope")));
        if (shots.ShowTab(CPC_LUMETRA_View::kSetMeasure))
            shots.Window(QStringLiteral("settings-measure.png"));
        if (shots.ShowTab(CPC_LUMETRA_View::kSetDisplay))
            shots.Window(QStringLiteral("settings-display.png"));
        if (shots.ShowTab(CPC_LUMETRA_View::kSetAcquisition))
            shots.Window(QStringLiteral("settings-acquisition.png"));
        shots.ShowTab(CPC_LUMETRA_View::kSetMeasure);

        // Getting data out: the File menu's export entries, and the Scope as File > Export
        // Picture writes it (laid out for the size asked, without the page's buttons).
        PhotographFileMenu(frame, camera);
        camera.Save(PagePicture(*frame.ScopePage(), QSize(900, 420)),
                    QStringLiteral("export-scope.png"));

        PhotographAboutBox(*app, camera);
        app->OnCommand(ID_RIBBON_RUN); // the statistics run ends
        shots.Disconnect();
    }

    // The energy head, on a monitor of its own.
    monitor.reset();
    monitor = StartMonitor(PyroHead());
    const QString pyroPort = QString::fromStdString(monitor->PortPath());
    if (shots.Connect(pyroPort)) {
        shots.ShowPage(PageIndex(*frame.NavigationBar(), QStringLiteral("Real Time")));
        PumpFor(kEnergyReadingMs);
        if (shots.ShowTab(CPC_LUMETRA_View::kSetMeasure))
            shots.Window(QStringLiteral("page-real-time-energy.png"));
        if (shots.ShowTab(CPC_LUMETRA_View::kSetAcquisition))
            shots.Window(QStringLiteral("settings-acquisition-energy.png"));
        shots.Disconnect();
    }

    for (const QString& text : prompt.messages)
        camera.Fail(QStringLiteral("the program showed a message: %1").arg(text));
    for (const QString& text : prompt.questions)
        camera.Fail(QStringLiteral("the program asked: %1").arg(text));
    app->ExitInstance();
    app.reset(); // the link closes before the monitor goes away
    monitor.reset();

    const QStringList wanted = {
        QStringLiteral("connect-dialog.png"),
        QStringLiteral("main-window.png"),
        QStringLiteral("page-real-time.png"),
        QStringLiteral("page-scope.png"),
        QStringLiteral("page-needle.png"),
        QStringLiteral("page-averaging.png"),
        QStringLiteral("page-histogram.png"),
        QStringLiteral("page-statistics.png"),
        QStringLiteral("settings-measure.png"),
        QStringLiteral("settings-display.png"),
        QStringLiteral("settings-acquisition.png"),
        QStringLiteral("about-box.png"),
        QStringLiteral("page-real-time-energy.png"),
        QStringLiteral("settings-acquisition-energy.png"),
        QStringLiteral("file-menu.png"),
        QStringLiteral("export-scope.png"),
    };
    for (const QString& name : wanted) {
        if (!camera.Saved().contains(name))
            camera.Fail(QStringLiteral("%1 was not written").arg(name));
    }
    if (!camera.Failures().isEmpty()) {
        std::fprintf(stderr,
                     "lumetra-shots: %lld problem(s); the pictures in %s are not complete\n",
                     static_cast<long long>(camera.Failures().size()), qPrintable(folder));
        return 1;
    }
    std::printf("lumetra-shots: %lld pictures in %s\n",
                static_cast<long long>(camera.Saved().size()), qPrintable(folder));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: lumetra-shots <folder>\n");
        return 1;
    }
    // Settings of its own, emptied first, so the pictures show the program's defaults and
    // the user's own settings are never read or written.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Corvanta-shots"));
    QApplication::setApplicationName(QStringLiteral("PC-LUMETRA-shots"));
    QApplication::setApplicationVersion(QStringLiteral("2.00.00"));
    QSettings().clear();

    const QString folder = QDir(arguments[1]).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lumetra-shots: cannot create the folder %s\n", qPrintable(folder));
        return 1;
    }
    try {
        return Run(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumetra-shots: the simulated monitor could not start: %s\n",
                     error.what());
        return 1;
    }
}

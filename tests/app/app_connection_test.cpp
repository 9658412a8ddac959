// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app_rig.h"
#include "command_ids.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "holding_child.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "serial_port.h"
#include "tab_real_time.h"
#include "tab_set_measure.h"
#include "wait_dialog.h"

namespace {

using Commands = std::vector<std::string>;

// Answers the connection dialog as a user would: Scan, pick the only port, Connect.
void ConnectThroughTheDialog(AppRig& rig) {
    QTimer::singleShot(0, [&rig] {
        CConnectionDlg* dialog = rig.app->ConnectionDialog();
        dialog->OnScan();
        ASSERT_EQ(dialog->PortList()->count(), 1);
        dialog->PortList()->setCurrentIndex(0);
        dialog->OnConnectButton();
    });
    rig.app->OnCommand(ID_CONNECT);
}

// Watches the window while a connection attempt runs, for any sign of a connection made
// before the monitor streams: the ribbon's "Disconnect", a connected flag, or a command
// that needs the monitor enabled.
class EarlyConnectionWatch {
public:
    explicit EarlyConnectionWatch(AppRig& rig) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &rig] {
            CRibbonBar* ribbon = rig.Frame().Ribbon();
            const bool shown =
                ribbon->ButtonText(ID_RIBBON_AUTO_CONNECT) == QStringLiteral("Disconnect") ||
                rig.app->IsConnectedByDialog() || rig.app->IsConnectedAutomatically() ||
                ribbon->IsButtonEnabled(ID_RIBBON_ZERO);
            if (shown && !rig.app->Session().IsMeasuring())
                seen = true;
        });
        QObject::connect(rig.app.get(), &CPC_LUMETRAApp::connectionCommandFinished, &timer_,
                         [this](bool connected) { finished << connected; });
        timer_.start(5);
    }

    bool seen = false;
    QList<bool> finished; // each end of an attempt: connected or not

private:
    QTimer timer_;
};

bool ShowsDisconnected(AppRig& rig) {
    return rig.app->Monitor().GetMonitorType() == 3 &&
           rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT) ==
               QStringLiteral("   Connect   ") &&
           !rig.Frame().RealTimePage()->Readout().IsConnected();
}

// The commands after "*STS": the measurement settings, rebuilt from the monitor on the open
// link, set the head's mode, send the wavelength, the auto range, the neutral corrections,
// trigger level and external trigger and the switches as the page shows them (so nothing of
// an earlier connection stays applied); then measuring starts in text mode.
TEST(AppConnection, EveryHeadIsIdentifiedConfiguredAndStreams) {
    const Commands neutral = {"*MUL1.000000", "*OFF0.000000", "*STL2.00", "*ET0"};
    auto join = [](std::initializer_list<Commands> parts) {
        Commands all;
        for (const Commands& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const struct {
        const char* head;
        int category;
        Commands afterStatus;
        QStringList modes;
        const char* firstRange;
        const char* wavelength;
        const char* unit;
    } cases[] = {
        {"thermal",
         0,
         join({{"*CSU", "*SSE0", "*CAU", "*PWC01064", "*SAS1"},
               neutral,
               {"*ANT1", "*SS10", "*CAU"}}),
         {"Power (W)", "Single Shot Energy (J)", "Moving Average (W)"},
         "3 m",
         "1064",
         "W"},
        {"pyro",
         1,
         join({{"*CSU", "*CAU", "*PWC01064", "*SAS1"}, neutral, {"*ANT0", "*SS10", "*CAU"}}),
         {"Energy (J)", "Average Power (W)"},
         "3 u",
         "1064",
         "J"},
        {"photodiode",
         2,
         join({{"*CSU", "*SSE0", "*CAU", "*PWC00633", "*SAS1"},
               neutral,
               {"*ANT1", "*ATT0", "*SS10", "*CAU"}}),
         {"Power (W)", "Moving Average (W)", "Power (dBm)"},
         "3 n",
         "633",
         "W"},
        {"photodiode-sdz",
         3,
         join({{"*CSU", "*CAU", "*PWC01550", "*SAS1"}, neutral, {"*ANT0", "*SS10", "*CAU"}}),
         {"Energy (J)", "Average Power (W)"},
         "1 n",
         "1550",
         "J"},
        // An unknown head gets no mode: readings come, but without a unit.
        {"unknown",
         4,
         join({{"*PWC01064", "*SAS1"}, neutral, {"*SS10", "*CAU"}}),
         {},
         "1 p",
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        AppRig rig(SimOptions(c.head));
        ASSERT_TRUE(rig.Connect());
        const Commands commands = rig.TakeCommands(6 + c.afterStatus.size());
        const Commands link = {"*CSU", "*COU", "*VER", "*STS"};
        const auto status = std::find(commands.begin(), commands.end(), "*STS");
        ASSERT_NE(status, commands.end());
        EXPECT_EQ(Commands(status - 3, status + 1), link);
        EXPECT_EQ(Commands(status + 1, commands.end()), c.afterStatus);
        EXPECT_EQ(rig.app->Session().ModelName(), QStringLiteral("LUMETRA"));
        EXPECT_EQ(rig.app->Monitor().GetHeadCategory(), c.category);

        CTabSetMeasure* page = rig.Frame().View()->SetMeasurePage();
        EXPECT_TRUE(rig.app->Measurement().IsConnected());
        auto* modes = page->findChild<QComboBox*>(QStringLiteral("combo1044"));
        auto* ranges = page->findChild<QComboBox*>(QStringLiteral("combo1042"));
        auto* wavelength = page->findChild<QLineEdit*>(QStringLiteral("edit1038"));
        ASSERT_TRUE(modes && ranges && wavelength);
        QStringList modeTexts;
        for (int i = 0; i < modes->count(); ++i)
            modeTexts << modes->itemText(i);
        EXPECT_EQ(modeTexts, c.modes);
        ASSERT_GE(ranges->count(), 2);
        EXPECT_EQ(ranges->itemText(0), QStringLiteral("Auto"));
        EXPECT_EQ(ranges->currentIndex(), 0);
        EXPECT_EQ(ranges->itemText(1), QString::fromUtf8(c.firstRange) + QString::fromUtf8(c.unit));
        if (c.category != 4) { // the unknown head leaves the wavelength alone
            EXPECT_EQ(wavelength->text(), QString::fromUtf8(c.wavelength));
        }
        // The offset's unit follows the mode on this first connection already (a head
        // offered no mode keeps the neutral text).
        const QString offsetUnit = c.category == 4                                    ? "Watt(s)"
                                   : QString::fromUtf8(c.unit) == QStringLiteral("J") ? "Joules"
                                                                                      : "Watts";
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("label1118"))->text(), offsetUnit);
        // The readings now carry the mode's unit.
        const CDigitalReadout& readout = rig.Frame().RealTimePage()->Readout();
        EXPECT_EQ(readout.Unit(), QString::fromUtf8(c.unit));
    }
}

// Changing the mode on the page: the monitor stops, reads its status again, and comes back
// measuring in the new mode; the way back works the same.
TEST(AppConnection, MeasureModeChangeOnTheSetMeasurePageAndBack) {
    AppRig rig(SimOptions("thermal"));
    ASSERT_TRUE(rig.Connect());
    rig.TakeCommands(15);
    CTabSetMeasure* page = rig.Frame().View()->SetMeasurePage();
    auto* modes = page->findChild<QComboBox*>(QStringLiteral("combo1044"));
    ASSERT_NE(modes, nullptr);
    const struct {
        int position;
        int mode;
        const char* single;
        const char* unit;
    } steps[] = {{1, 3, "*SSE1", "J"}, {0, 0, "*SSE0", "W"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mode);
        modes->setCurrentIndex(step.position); // as the user picks it
        emit modes->activated(step.position);
        ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
        EXPECT_EQ(rig.app->Monitor().GetMeasureMode(), step.mode);
        const Commands commands = rig.TakeCommands(6);
        // Streaming stops, the status is read again, and the new mode is set.
        ASSERT_GE(commands.size(), 4u);
        EXPECT_EQ(commands.front(), "*CSU");
        const auto status = std::find(commands.begin(), commands.end(), "*STS");
        ASSERT_NE(status, commands.end());
        EXPECT_NE(std::find(status, commands.end(), step.single), commands.end());
        EXPECT_EQ(Commands(commands.end() - 2, commands.end()), (Commands{"*SS10", "*CAU"}));
        EXPECT_EQ(rig.Frame().RealTimePage()->Readout().Unit(), QString::fromUtf8(step.unit));
        EXPECT_EQ(modes->currentIndex(), step.position);
        ASSERT_FALSE(rig.prompt.waits.empty());
        EXPECT_EQ(rig.prompt.waits.back().text, QStringLiteral("Changing measure mode."));
        EXPECT_FALSE(rig.prompt.waits.back().cancellable);
    }
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(" | ").toStdString();
}

TEST(AppConnection, ConnectionDialogTakesOnlyAListedPort) {
    AppRig rig;
    CConnectionDlg* dialog = rig.app->ConnectionDialog();
    dialog->SetPortCandidates(
        [&] { return QStringList{QString::fromStdString(rig.host->PortPath())}; });
    EXPECT_FALSE(dialog->ConnectButton()->isEnabled());
    EXPECT_FALSE(dialog->PortList()->isEnabled());
    dialog->OnScan();
    EXPECT_TRUE(dialog->ConnectButton()->isEnabled());
    EXPECT_EQ(dialog->PortList()->currentIndex(), -1); // nothing preselected
    dialog->OnConnectButton();
    dialog->PortList()->setEditText(QStringLiteral("/dev/typed-by-hand"));
    dialog->OnConnectButton();
    EXPECT_EQ(rig.prompt.messages,
              (QStringList{QStringLiteral("Please select a valid serial port"),
                           QStringLiteral("Please select a valid serial port")}));
    EXPECT_TRUE(dialog->GetPortPath().isEmpty());
}

TEST(AppConnection, ConnectAndDisconnectThroughTheDialogCommand) {
    AppRig rig;
    ConnectThroughTheDialog(rig);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    ASSERT_TRUE(PumpUntil([&] { return rig.app->IsConnectedByDialog(); }));
    // While connected through the dialog, the ribbon's button and the menu entry both say
    // "Disconnect" and either ends the connection.
    EXPECT_TRUE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT),
              QStringLiteral("Disconnect"));
    EXPECT_EQ(rig.Frame().ConnectCommandText(), QStringLiteral("&Disconnect"));
    EXPECT_TRUE(rig.Frame().IsConnectCommandEnabled());
    rig.app->OnCommand(ID_CONNECT);
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
    EXPECT_EQ(rig.Frame().ConnectCommandText(), QStringLiteral("&Connect to a Port..."));

    ConnectThroughTheDialog(rig);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->IsConnectedByDialog(); }));
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
}

TEST(AppConnection, NoMonitorOnAnyPort) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.silent = true;
    AppRig rig(options);
    // A second monitor's port that another program holds: the message says so, by name.
    sim::PtyHost other(SimOptions());
    other.Start();
    const QString busy = QString::fromStdString(other.PortPath());
    SerialPort holder;
    ASSERT_TRUE(holder.Open(busy));
    const QString silent = QString::fromStdString(rig.host->PortPath());
    rig.app->SetPortCandidates([&] { return QStringList{busy, silent}; });
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    const QStringList lines = rig.prompt.warnings[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), ConnectionMessages::kNoMonitorFound);
    EXPECT_TRUE(lines.contains(
        ConnectionMessages::DescribePortError(busy, PortError::Busy, {}, PortAsker::Window)))
        << rig.prompt.warnings[0].toStdString();
    EXPECT_TRUE(rig.prompt.warnings[0].contains(silent));
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
}

TEST(AppConnection, CancellingTheScanChangesNothing) {
    AppRig rig;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(rig.app->ActiveWaitDialog(), nullptr);
        rig.app->ActiveWaitDialog()->CancelButton()->click();
    });
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    EXPECT_TRUE(rig.Frame().isEnabled());
}

TEST(AppConnection, ASilentMonitorTimesOutOnceAndIsDisconnected) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.silent = true;
    AppRig rig(options);
    // However short the identification time-out, a port that sends nothing gets the reader's.
    rig.app->Session().SetIdentifyTimeout(std::chrono::milliseconds(200));
    EarlyConnectionWatch watch(rig);
    // The dialog does not probe, so the silent port is opened; the attempt goes on until the
    // time-out ends it.
    ConnectThroughTheDialog(rig);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }, 15000));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kTimeout});
    EXPECT_EQ(watch.finished, QList<bool>{false});
    EXPECT_FALSE(watch.seen);
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
}

// A device on the port that talks but never identifies itself as the monitor: the attempt
// ends with the "not found" message (or at the user's Cancel, without one), nothing was ever
// shown as connected, and the window is as before it, the port free.
TEST(AppConnection, ADeviceThatNeverIdentifiesItselfEndsTheAttempt) {
    const struct {
        const char* what;
        bool dialog;        // through the connection dialog, else the ribbon's Connect
        std::string output; // what the device sends unasked, `rate` times a second
        double rate;
        bool cancel; // the user cancels the wait while the device talks
    } cases[] = {
        {"lines of another device", true, "$GPGGA,123519,4807.038,N,01131.000,E*47\r\n", 10, false},
        {"junk without a line end", true, std::string{'\x01', '\xfe', '\x7f', '\x80', '\x1b'}, 10,
         false},
        {"its first bytes after a silence longer than the time-out", true, "$GPGGA\r\n", 2, false},
        // The scan's probe takes the name for a monitor's answer; the session does not.
        {"a boot loader naming the maker, found by the scan", false,
         "Lumetra boot loader ready\r\n", 10, false},
        {"cancelled while the device talks", true, "$GPGGA\r\n", 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::PtyHostOptions options = SimOptions();
        options.monitor.faults.foreignOutput = c.output;
        options.monitor.readingRate = c.rate;
        AppRig rig(options);
        if (!c.cancel) // else the default: the user is quicker
            rig.app->Session().SetIdentifyTimeout(std::chrono::milliseconds(300));
        EarlyConnectionWatch watch(rig);
        QTimer cancelWhenTalking;
        if (c.cancel) {
            QObject::connect(&cancelWhenTalking, &QTimer::timeout, [&] {
                CWaitDialog* wait = rig.app->ActiveWaitDialog();
                if (wait && rig.app->Session().IsLinkOpen() && rig.host->BytesSent() > 0) {
                    cancelWhenTalking.stop();
                    wait->CancelButton()->click();
                }
            });
            cancelWhenTalking.start(5);
        }

        if (c.dialog)
            ConnectThroughTheDialog(rig);
        else
            rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
        PumpFor(100);

        EXPECT_EQ(watch.finished, QList<bool>{false});
        EXPECT_FALSE(watch.seen);
        const QStringList told =
            c.cancel ? QStringList{} : QStringList{ConnectionMessages::kNoMonitorFound};
        EXPECT_EQ(rig.prompt.messages, told);
        EXPECT_EQ(rig.prompt.warnings, told);
        EXPECT_TRUE(ShowsDisconnected(rig));
        EXPECT_FALSE(rig.app->IsConnectedByDialog());
        EXPECT_FALSE(rig.app->IsConnectedAutomatically());
        EXPECT_EQ(rig.Frame().ConnectCommandText(), QStringLiteral("&Connect to a Port..."));
        EXPECT_TRUE(rig.Frame().IsConnectCommandEnabled());
        CRibbonBar* ribbon = rig.Frame().Ribbon();
        EXPECT_TRUE(ribbon->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
        for (int id : {ID_RIBBON_ZERO, ID_RIBBON_ACQ, ID_RIBBON_RUN, ID_RIBBON_TURBO,
                       ID_RIBBON_SAVESETTINGS, ID_RIBBON_LOADSETTINGS, ID_RIBBON_DEFAULTSETTINGS})
            EXPECT_FALSE(ribbon->IsButtonEnabled(id)) << id;
        EXPECT_FALSE(rig.app->Session().IsLinkOpen());
        EXPECT_TRUE(rig.host->WaitForPortOpen(false, std::chrono::seconds(5)));
        EXPECT_TRUE(rig.Frame().isEnabled());
    }
}

// A monitor that takes longer than the usual half second to identify itself is waited for:
// the attempt ends connected, and only once the readings stream.
TEST(AppConnection, AMonitorSlowToIdentifyItselfIsWaitedFor) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.slowIdentification = std::chrono::milliseconds(1200);
    AppRig rig(options);
    EarlyConnectionWatch watch(rig);
    ConnectThroughTheDialog(rig); // the scan's probe would not wait that long
    EXPECT_EQ(watch.finished, QList<bool>{true});
    EXPECT_FALSE(watch.seen);
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
    EXPECT_TRUE(rig.app->IsConnectedByDialog());
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT),
              QStringLiteral("Disconnect"));
    EXPECT_TRUE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_ZERO));
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(" | ").toStdString();
}

TEST(AppConnection, NoConnectorInTextIsReportedAndDisconnects) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.noHead = true;
    AppRig rig(options);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kNoConnector});
    EXPECT_TRUE(PumpUntil([&] { return ShowsDisconnected(rig); }));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    EXPECT_TRUE(rig.host->WaitForPortOpen(false, std::chrono::seconds(5)));
}

TEST(AppConnection, NoConnectorInTurboIsReportedAndDisconnects) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_RIBBON_TURBO);
    ASSERT_TRUE(rig.app->IsTurboOn());
    sim::Faults faults;
    faults.noHead = true;
    rig.host->SetFaults(faults);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kNoConnector});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo OFF"));
}

TEST(AppConnection, AnUnpluggedMonitorIsReportedOnceAndDisconnects) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(500);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kDeviceLost});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    // Both connect commands are available again.
    EXPECT_TRUE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
    EXPECT_TRUE(rig.Frame().IsConnectCommandEnabled());
}

TEST(AppConnection, ABusyPortCannotBeOpened) {
    AppRig rig;
    SerialPort other;
    // The probe is refused too, so connect through the dialog after it listed the port.
    CConnectionDlg* dialog = rig.app->ConnectionDialog();
    QTimer::singleShot(0, [&] {
        dialog->OnScan();
        dialog->PortList()->setCurrentIndex(0);
        ASSERT_TRUE(other.Open(QString::fromStdString(rig.host->PortPath())));
        dialog->OnConnectButton();
    });
    rig.app->OnCommand(ID_CONNECT);
    ASSERT_EQ(rig.prompt.messages.size(), 1);
    EXPECT_TRUE(rig.prompt.messages[0].startsWith(ConnectionMessages::kOpenFailed));
    EXPECT_TRUE(rig.prompt.messages[0].contains(QStringLiteral("in use by another program")));
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
}

// Another window holds the monitor's port: a child of this test under the window's process
// name, holding the port open and locked as the window does. This window cannot use that
// window's instrument server, so it is told where the port is and to disconnect it there.
TEST(AppConnection, APortHeldByAnotherWindowNamesThatWindow) {
    AppRig rig;
    const QString port = QString::fromStdString(rig.host->PortPath());
    const HoldingChild holder(port, "pc-lumetra");
    ASSERT_TRUE(holder.Holding());

    rig.app->SetPortCandidates([&] { return QStringList{port}; });
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    const QString& warning = rig.prompt.warnings[0];
    EXPECT_TRUE(warning.contains(QStringLiteral("The serial port %1 is used by another PC-LUMETRA "
                                                "window, process %2: disconnect it there, or "
                                                "close that window, then try again.")
                                     .arg(port)
                                     .arg(holder.Pid())))
        << warning.toStdString();
    EXPECT_FALSE(warning.contains(QStringLiteral("instrument server"))) << warning.toStdString();
    EXPECT_TRUE(ShowsDisconnected(rig));
}

} // namespace

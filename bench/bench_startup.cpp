// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the program: the process CPU time from main() to the end of the main
// window's first paint, with the real application object and main window on the offscreen
// platform. Run it a few times; the figure printed is what a user waits for before the
// window shows anything.
//
//   QT_QPA_PLATFORM=offscreen ./bench_startup [runs]
//
// With a run count it starts itself that many times (each start in a fresh process, so the
// figures include the first use of every library) and prints each figure and the median.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "widget_prompt.h"

namespace {

// The ribbon's icons used to be rendered at seven sizes each before the first paint; drawn
// on demand they should leave at most half of that start-up time.
constexpr const char* kGoal = "goal: half of the time before lazy icons";

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Notes the end of the first paint of the watched window: Qt paints a window and all its
// children in one pass, so the first queued call after its first paint event runs once the
// whole window has been drawn.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(double startMs) : m_startMs(startMs) {}
    double ElapsedMs() const { return m_elapsedMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                m_elapsedMs = ProcessCpuMs() - m_startMs;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double m_startMs;
    bool m_seen = false;
    double m_elapsedMs = -1;
};

int StartOnce(int argc, char** argv, double startMs) {
    QApplication qtApp(argc, argv);
    // The benchmark must not read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Corvanta-bench"));
    QApplication::setApplicationName(QStringLiteral("PC-LUMETRA-bench"));

    WidgetPrompt prompt;
    CPC_LUMETRAApp app(&prompt);
    app.InitInstance(false);
    prompt.SetMainWindow(app.MainFrame());
    FirstPaintWatch watch(startMs);
    app.MainFrame()->installEventFilter(&watch);
    app.MainFrame()->show();
    // Never hang if the window is never painted.
    QTimer::singleShot(30000, &qtApp, [] { QCoreApplication::exit(2); });
    const int code = QApplication::exec();
    app.ExitInstance();
    if (code != 0 || watch.ElapsedMs() < 0) {
        std::fprintf(stderr, "bench_startup: the main window was never painted\n");
        return 1;
    }
    std::printf("%.1f\n", watch.ElapsedMs());
    return 0;
}

int RunMany(const char* self, int runs) {
    std::vector<double> figures;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench_startup: run %d failed\n%s", i + 1,
                         child.readAllStandardError().constData());
            return 1;
        }
        const double ms = child.readAllStandardOutput().trimmed().toDouble();
        figures.push_back(ms);
        std::printf("run %d: %.1f ms CPU from main() to the first paint\n", i + 1, ms);
    }
    std::sort(figures.begin(), figures.end());
    std::printf("startup CPU time, median of %d: %.1f ms (min %.1f, max %.1f)   %s\n", runs,
                figures[figures.size() / 2], figures.front(), figures.back(), kGoal);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double startMs = ProcessCpuMs();
    if (argc > 1) {
        const int runs = std::max(1, std::atoi(argv[1]));
        return RunMany(argv[0], runs);
    }
    return StartOnce(argc, argv, startMs);
}

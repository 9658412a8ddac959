// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a lost monitor up again: the whole program on the offscreen platform against
// lumetra-sim in its own process, which loses its monitor and brings it back at the same link,
// again and again. For each return it measures the time from the port's return (the
// simulator's line on stderr) to the first reading drawn on the Real Time page, and whether
// the window went back to streaming without a message; it prints the median and the worst
// time, and the resident size at the first and the last return.
//
//   QT_QPA_PLATFORM=offscreen ./bench_replug [cycles, default 20]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include "bench_prompt.h"
#include "command_ids.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "process_cost.h"
#include "reconnect_control.h"
#include "resident_size.h"
#include "sim_process.h"
#include "tab_real_time.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr double kMedianGoalMs = 1000;
// The monitor stays this long after each return: time enough to be taken up again and
// stream, so that every loss meets a window that was streaming.
constexpr int kPresentSeconds = 3;
constexpr int kAwaySeconds = 1;

double Ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The first paint of the Real Time page after the port came back that shows a reading
// taken since: the readout of the page only changes when a reading arrives, so a paint
// before one would show the reading from before the loss.
class FirstPaintAfterReturn : public QObject {
public:
    explicit FirstPaintAfterReturn(const CTabRealTime& page) : page_(page) {}
    void Returned() {
        returned_ = Steady::now();
        readingsSince_ = 0;
        painted_.reset();
    }
    void ReadingArrived() { ++readingsSince_; }
    Steady::time_point ReturnedAt() const { return returned_; }
    std::optional<Steady::time_point> Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && readingsSince_ > 0 &&
            page_.Readout().IsConnected())
            painted_ = Steady::now();
        return QObject::eventFilter(watched, event);
    }

private:
    const CTabRealTime& page_;
    Steady::time_point returned_;
    long long readingsSince_ = 0;
    std::optional<Steady::time_point> painted_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("monitor"));
    SimProcess sim(QStringList{QStringLiteral("--head"), QStringLiteral("thermal")} +
                   ReplugSimOptions(link, kPresentSeconds, kAwaySeconds, cycles));
    if (sim.Port().isEmpty()) {
        std::fprintf(stderr, "bench_replug: the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    app.Reconnect().SetEnabled(true); // the bench's own settings may hold another choice

    CTabRealTime& page = *app.MainFrame()->RealTimePage();
    FirstPaintAfterReturn watch(page);
    page.installEventFilter(&watch);
    QObject::connect(&app.Session(), &MonitorSession::typedReadingReceived,
                     [&](const Reading&) { watch.ReadingArrived(); });
    int losses = 0;
    int returns = 0;
    sim.OnPlugChange([&](bool present) {
        if (!present) {
            ++losses;
            return;
        }
        ++returns;
        watch.Returned();
    });
    int resumed = 0;
    int gaveUp = 0;
    QObject::connect(&app.Reconnect(), &CReconnectControl::resumed, [&] { ++resumed; });
    QObject::connect(&app.Reconnect(), &CReconnectControl::gaveUp, [&] { ++gaveUp; });

    app.OnCommand(ID_RIBBON_AUTO_CONNECT);
    if (!app.Session().IsLinkOpen()) {
        std::fprintf(stderr, "bench_replug: no connection to the simulated monitor\n");
        return 1;
    }

    std::vector<double> firstReading;
    double firstMiB = 0.0;
    double lastMiB = 0.0;
    int resumedCycles = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const int waitMs = (kPresentSeconds + kAwaySeconds + 5) * 1000;
        if (!RunEventLoopUntil([&] { return returns >= cycle; }, waitMs)) {
            std::fprintf(stderr, "bench_replug: the monitor did not come back (cycle %d)\n", cycle);
            return 1;
        }
        const int messagesBefore = prompt.messages;
        const bool drawn = RunEventLoopUntil([&] { return watch.Painted().has_value(); },
                                             (kPresentSeconds - 1) * 1000);
        // Streaming again: taken up (resumed, not given up), the link open, readings coming,
        // and no message box on the way.
        const bool back = RunEventLoopUntil([&] { return resumed >= cycle; }, 1000) && drawn &&
                          gaveUp == 0 && app.Session().IsLinkOpen() &&
                          app.Session().IsMeasuring() && !app.Reconnect().IsWaiting() &&
                          prompt.messages == messagesBefore;
        if (drawn)
            firstReading.push_back(Ms(*watch.Painted() - watch.ReturnedAt()));
        resumedCycles += back ? 1 : 0;
        if (cycle == 1)
            firstMiB = ResidentMiB();
        lastMiB = ResidentMiB();
        std::printf("  return %2d: %s, first reading drawn %s\n", cycle,
                    back ? "streaming again" : "NOT streaming again",
                    drawn ? qPrintable(QStringLiteral("%1 ms after the port came back")
                                           .arg(firstReading.back(), 0, 'f', 1))
                          : "never");
        std::fflush(stdout);
    }
    const double worst =
        firstReading.empty() ? 0.0 : *std::max_element(firstReading.begin(), firstReading.end());
    std::printf("port back to first reading drawn: %.1f ms median of %zu returns (goal: at most "
                "%.0f ms), worst %.1f ms\n",
                Median(firstReading), firstReading.size(), kMedianGoalMs, worst);
    std::printf("resumed streaming without a message: %d of %d returns (%d losses seen)\n",
                resumedCycles, cycles, losses);
    std::printf("resident size: %.1f MiB at the first return, %.1f MiB at the last (%+.1f MiB)\n",
                firstMiB, lastMiB, lastMiB - firstMiB);
    app.ExitInstance();
    return resumedCycles == cycles && prompt.messages == 0 ? 0 : 1;
}

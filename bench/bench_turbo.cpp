// SPDX-License-Identifier: GPL-3.0-or-later
// CPU cost of the whole program while the monitor streams turbo samples at the full rate of
// the line (5,760 samples a second), against lumetra-sim in its own process: the reader,
// the session, the dispatch and the Real Time page painting on the offscreen platform,
// measured as the process's CPU time over a stretch of streaming. With the simulator's
// counting pattern every sample carries its sequence number, so loss is counted too.
//
//   QT_QPA_PLATFORM=offscreen ./bench_turbo [seconds] [samples per second] [--no-pattern]
//
// (A lower rate and no counting pattern let it run against an older simulator.)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "bench_prompt.h"
#include "command_ids.h"
#include "device/reading_ramp.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "pc_lumetra_app.h"
#include "process_cost.h"
#include "scale_table.h"
#include "sim_process.h"

namespace {

constexpr double kGoalPercent = 2.0;
constexpr double kUiGoalMsPerSecond = 12.0;
constexpr double kWakeUpGoalPerSecond = 200.0;
constexpr int kLineLimit = 5760;

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;

    const QString rate = QString::number(argc > 2 ? std::atoi(argv[2]) : kLineLimit);
    const bool pattern = !(argc > 3 && QByteArray(argv[3]) == "--no-pattern");
    QStringList options = {QStringLiteral("--head"),       QStringLiteral("pyro"),
                           QStringLiteral("--rep-rate"),   rate,
                           QStringLiteral("--turbo-rate"), rate};
    if (pattern)
        options << QStringLiteral("--pattern") << QStringLiteral("ramp");
    SimProcess sim(options);
    if (sim.Port().isEmpty()) {
        std::fprintf(stderr, "bench_turbo: the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    app.OnCommand(ID_RIBBON_AUTO_CONNECT);
    if (!app.Session().IsLinkOpen()) {
        std::fprintf(stderr, "bench_turbo: no connection\n");
        return 1;
    }
    RunEventLoopFor(300);
    // The page on view paints every 500 ms: the Scope page, whose trace is the most work.
    if (app.MainFrame() != nullptr)
        app.MainFrame()->NavigationBar()->SetCurrentPage(1);
    app.OnCommand(ID_RIBBON_TURBO);
    if (!app.Session().IsBinaryActive()) {
        std::fprintf(stderr, "bench_turbo: turbo did not start\n");
        return 1;
    }

    // Each sample back to its 14-bit value, and from there to its place in the simulator's
    // count: a step other than one is a sample lost (or repeated).
    long long received = 0;
    long long gaps = 0;
    std::optional<std::int64_t> previous;
    // Typed, as the window takes them: the text form would cost a formatting per sample.
    QObject::connect(&app.Session(), &MonitorSession::typedReadingReceived, [&](const Reading& r) {
        ++received;
        const double fullScale =
            ScaleTable()[static_cast<std::size_t>(app.Session().CurrentScaleIndex())].fullScale;
        const int value = static_cast<int>(std::lround(r.monitorValue / fullScale * 16382.0));
        const std::optional<std::int64_t> step = sim::RampSampleStepOf(value);
        if (step && previous && sim::RampDistance(*previous, *step, sim::kRampSampleCycle) != 1)
            ++gaps;
        previous = step;
    });
    RunEventLoopFor(1000); // the stream settles
    received = 0;
    gaps = 0;
    const double cpuStart = CpuSeconds();
    const double uiStart = ThreadCpuSeconds();
    const ContextSwitches switchesStart = Switches();
    const auto wallStart = std::chrono::steady_clock::now();
    RunEventLoopFor(seconds * 1000);
    const double cpu = CpuSeconds() - cpuStart;
    const double ui = ThreadCpuSeconds() - uiStart;
    const ContextSwitches switchesEnd = Switches();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("turbo stream: %.0f samples/s received (asked %s/s, line limit %d/s)",
                static_cast<double>(received) / wall, qPrintable(rate), kLineLimit);
    if (pattern)
        std::printf(", %lld gaps in the count", gaps);
    std::printf("\n");
    std::printf("CPU of the whole program: %.2f %% of a core over %.1f s (goal: at most %.1f %%)\n",
                100.0 * cpu / wall, wall, kGoalPercent);
    std::printf("UI thread (dispatch, six pages, the Scope page painting): %.1f ms per second of "
                "stream (goal: at most %.0f ms)\n",
                1000.0 * ui / wall, kUiGoalMsPerSecond);
    std::printf("wake-ups of the program's threads: %.0f per second (goal: at most %.0f), and %.0f "
                "involuntary switches per second\n",
                static_cast<double>(switchesEnd.voluntary - switchesStart.voluntary) / wall,
                kWakeUpGoalPerSecond,
                static_cast<double>(switchesEnd.involuntary - switchesStart.involuntary) / wall);
    app.ExitInstance();
    return prompt.messages == 0 ? 0 : 1;
}

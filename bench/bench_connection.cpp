// SPDX-License-Identifier: GPL-3.0-or-later
// Connection speed and memory of the whole program against the simulated monitor, paced at
// the real line rate (115200 baud), on the offscreen platform:
//  - from the Connect command to the connected state, and to the first reading drawn on
//    the Real Time page (the median of several connections);
//  - the memory, descriptors and threads over many connect and disconnect cycles.
//
//   QT_QPA_PLATFORM=offscreen ./bench_connection [cycles]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QThread>

#include "bench_prompt.h"
#include "command_ids.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "sim_process.h"
#include "tab_real_time.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr double kConnectGoalMs = 300;
constexpr double kFirstReadingGoalMs = 400;
constexpr double kMemoryGoalKb = 1024;

double Ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the event loop by hand for the given time. The 1 ms sleep after each pass keeps an idle
// wait from spinning a core.
void Pump(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// The condition is tested before the deadline, so one that already holds gives true without
// processing any event. False means the time ran out first.
template <class Done> bool PumpUntil(Done done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Takes its own copy, so sorting leaves the caller's order alone. With an even count it gives the
// upper of the two middle values: for 10 runs, index 5, the sixth smallest. An empty list gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The second field of statm is the resident size in pages, turned into kB at 4 kB a page. A file
// that can't be opened or parsed gives 0.
long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

qsizetype Entries(const char* folder) {
    return QDir(QString::fromLatin1(folder))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
        .size();
}

// The time of the first paint of the Real Time page that shows a reading.
class FirstValuePaint : public QObject {
public:
    explicit FirstValuePaint(const CTabRealTime& page) : page_(page) {}
    // Must be called before each timed connection; otherwise the time of an earlier paint stays,
    // since only an empty slot is filled.
    void Arm() { painted_.reset(); }
    std::optional<Steady::time_point> Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter runs before the page handles the event, so the time taken is that of the
        // paint's start. A connected readout that still holds zero does not count as a reading.
        if (event->type() == QEvent::Paint && !painted_ && page_.Readout().IsConnected() &&
            page_.Readout().Value() != 0.0f)
            painted_ = Steady::now();
        // The event is passed on, so that watching does not keep the page from painting.
        return QObject::eventFilter(watched, event);
    }

private:
    const CTabRealTime& page_;
    std::optional<Steady::time_point> painted_;
};

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    // At least 20 cycles, so that the baseline taken at cycle 10 is always reached, even when the
    // argument is not a number and atoi gives 0.
    const int cycles = argc > 1 ? std::max(20, std::atoi(argv[1])) : 200;

    SimProcess sim({QStringLiteral("--head"), QStringLiteral("thermal")});
    if (sim.Port().isEmpty()) {
        std::fprintf(stderr, "bench_connection: the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    FirstValuePaint watch(*app.MainFrame()->RealTimePage());
    app.MainFrame()->RealTimePage()->installEventFilter(&watch);
    Pump(200);

    std::vector<double> connected, firstReading;
    for (int run = 0; run < 10; ++run) {
        watch.Arm();
        const auto start = Steady::now();
        app.OnCommand(ID_RIBBON_AUTO_CONNECT); // returns once the connection wait has ended
        const auto done = Steady::now();
        // The first reading may already have been painted while the command ran; the wait then
        // ends at once.
        if (!app.Session().IsLinkOpen() ||
            !PumpUntil([&] { return watch.Painted().has_value(); }, 3000)) {
            std::fprintf(stderr, "bench_connection: connection %d failed\n", run + 1);
            return 1;
        }
        connected.push_back(Ms(done - start));
        // Counted from the same start as the connected figure, so it includes the time to connect.
        // The paint's own time stamp keeps the polling delay of PumpUntil out of it.
        firstReading.push_back(Ms(*watch.Painted() - start));
        // The same command disconnects when the link is open, which readies the next run.
        app.OnCommand(ID_RIBBON_AUTO_CONNECT);
        Pump(50);
    }
    std::printf("connect to connected state:     %7.1f ms median of 10 (goal: at most %.0f ms)\n",
                Median(connected), kConnectGoalMs);
    std::printf("connect to first reading drawn: %7.1f ms median of 10 (goal: at most %.0f ms)\n",
                Median(firstReading), kFirstReadingGoalMs);

    long baseline = 0;
    qsizetype baseFds = 0, baseThreads = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        app.OnCommand(ID_RIBBON_AUTO_CONNECT);
        if (!app.Session().IsLinkOpen()) {
            std::fprintf(stderr, "bench_connection: cycle %d did not connect\n", cycle);
            return 1;
        }
        Pump(20);
        app.OnCommand(ID_RIBBON_AUTO_CONNECT);
        Pump(20);
        // What the first cycles allocate once and keep is left out of the growth: with 200 cycles,
        // the figures cover the last 190.
        if (cycle == 10) {
            baseline = ResidentKb();
            baseFds = Entries("/proc/self/fd");
            baseThreads = Entries("/proc/self/task");
        }
    }
    const long growth = ResidentKb() - baseline;
    std::printf("memory after %d connect/disconnect cycles: %+ld kB against cycle 10 "
                "(goal: within %.0f kB); descriptors %+lld, threads %+lld\n",
                cycles, growth, kMemoryGoalKb,
                static_cast<long long>(Entries("/proc/self/fd") - baseFds),
                static_cast<long long>(Entries("/proc/self/task") - baseThreads));
    app.ExitInstance();
    // The figures are only printed beside their goals; once all runs have connected, the exit code
    // depends on the prompt's message count alone.
    return prompt.messages == 0 ? 0 : 1;
}

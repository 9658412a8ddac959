// Soak: the program's real reading path for a long stretch at the full turbo rate. The
// simulated monitor, in its own process, streams 5,760 pulses a second with its counting
// pattern; the program records them in pulse-based acquisitions of every pulse, one after
// the other, while the page on view changes every 30 s through the six displays.
//
//   QT_QPA_PLATFORM=offscreen ./soak [seconds, default 600]
//
// It passes when:
//   - every reading the program received goes on from the one before by exactly one step of
//     the simulator's count: nothing lost, nothing repeated;
//   - every acquisition's file holds one line per pulse, in the same unbroken count;
//   - the resident size at the end is at most 2 MiB above the size 75 s in (once the Scope
//     page's trace covers its default span of 60 s: before that it grows by design);
//   - the UI thread never stalled: a 10 ms timer never came more than 250 ms late, and its
//     lateness at the 99th percentile stayed under 5 ms.
// It prints its figures along the way and ends with one line: "soak: PASS ..." or
// "soak: FAIL ...", and exit code 0 or 1.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <vector>

#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "acquisition_control.h"
#include "acquisition_file_check.h"
#include "bench_prompt.h"
#include "command_ids.h"
#include "device/reading_ramp.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "resident_size.h"
#include "scale_table.h"
#include "settings_record.h"
#include "sim_process.h"
#include "tab_set_acq_energy.h"
#include "ui_lateness.h"

namespace {

constexpr int kRate = 5760;
constexpr qint64 kWarmMs = 75000;
constexpr double kGoalGrowthMiB = 2.0;
constexpr double kStallMs = 250.0;
constexpr double kGoalLatenessP99Ms = 5.0;
constexpr int kMaxPulsesPerAcquisition = 1000000; // the most the acquisition page accepts

void Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The readings' place in the simulator's count, and how often it did not go on by one.
struct SequenceCheck {
    long long readings = 0;
    long long breaks = 0; // places where the count did not go on by exactly one
    long long lost = 0;   // readings missing at those places
    std::optional<std::int64_t> previous;

    void Add(std::optional<std::int64_t> step) {
        ++readings;
        if (step && previous) {
            const std::int64_t distance =
                sim::RampDistance(*previous, *step, sim::kRampSampleCycle);
            if (distance != 1) {
                ++breaks;
                lost += std::max<std::int64_t>(0, distance - 1);
            }
        }
        previous = step;
    }
};

// What the program holds of the heap, apart from what the allocator keeps for reuse: when
// the resident size grows while this stays flat, the growth is the allocator's, not a leak.
double AllocatedMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double FullScale(CPC_LUMETRAApp& app) {
    return ScaleTable()[static_cast<std::size_t>(app.Session().CurrentScaleIndex())].fullScale;
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const long long seconds = argc > 1 ? std::max(10LL, std::atoll(argv[1])) : 600;

    SimProcess sim(TurboPatternSimOptions(kRate));
    if (sim.Port().isEmpty()) {
        std::printf("soak: FAIL the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    if (const QString failure = ConnectInTurbo(app); !failure.isEmpty()) {
        std::printf("soak: FAIL %s\n", qPrintable(failure));
        return 1;
    }

    SequenceCheck stream;
    bool counting = false;
    QObject::connect(&app.Session(), &MonitorSession::typedReadingReceived, [&](const Reading& r) {
        if (!counting)
            return;
        const int value = static_cast<int>(std::lround(r.monitorValue / FullScale(app) * 16382.0));
        stream.Add(sim::RampSampleStepOf(value));
    });
    Run(1000); // the stream settles

    QTemporaryDir dir;
    CTabSetAcqEnergy* page = app.MainFrame()->View()->AcquisitionEnergyPage();
    CAcquisitionControl& acquisition = app.MainFrame()->Acquisition();
    COutlookBar* pages = app.MainFrame()->NavigationBar();

    UiLateness lateness;
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 endMs = seconds * 1000;
    counting = true;
    lateness.Start();

    int acquisitions = 0;
    int pulsesAsked = 0;
    QString path;
    // Each finished file is read back on a thread of its own, so that checking a
    // million lines does not count as the window stalling.
    std::vector<std::future<AcquisitionFileCheck>> checks;
    std::vector<int> asked;
    // Hands the acquisition that just ended to its check, then starts the next while time
    // is left.
    auto nextAcquisition = [&]() -> bool {
        if (acquisitions > 0) {
            asked.push_back(pulsesAsked);
            checks.push_back(std::async(std::launch::async, [file = path, scale = FullScale(app)] {
                AcquisitionFileCheck check = CheckAcquisitionFile(file, scale);
                QFile::remove(file);
                return check;
            }));
        }
        const qint64 leftMs = endMs - elapsed.elapsed();
        if (leftMs < 2000)
            return false;
        pulsesAsked =
            static_cast<int>(std::min<qint64>(kMaxPulsesPerAcquisition, leftMs * kRate / 1000));
        path = dir.filePath(QStringLiteral("soak-%1.acq").arg(++acquisitions));
        CSettingsRecord record;
        page->CaptureSettings(record);
        record.acqEveryNPulses = 1;
        record.acqDurationPulses = pulsesAsked;
        page->ApplySettings(record);
        app.SettingsRouting().SetFileName(path);
        app.OnCommand(ID_RIBBON_ACQ);
        return acquisition.IsRunning();
    };
    if (!nextAcquisition()) {
        std::printf("soak: FAIL the acquisition did not start\n");
        return 1;
    }

    double warmMiB = 0.0;
    double endMiB = 0.0;
    double warmAllocatedMiB = 0.0;
    qint64 nextReportMs = 15000;
    qint64 nextPageMs = 30000;
    int pageShown = 0;
    bool failedStart = false;
    // Runs past the end until the last acquisition has ended, with a margin for a slow one.
    while (elapsed.elapsed() < endMs + 60000) {
        Run(200);
        const qint64 now = elapsed.elapsed();
        if (!acquisition.IsRunning() && !nextAcquisition()) {
            failedStart = now < endMs - 2000;
            break;
        }
        if (now >= nextPageMs) {
            pageShown = (pageShown + 1) % pages->PageCount();
            pages->SetCurrentPage(pageShown);
            nextPageMs += 30000;
        }
        if (now >= nextReportMs) {
            const double mib = ResidentMiB();
            if (nextReportMs == kWarmMs) {
                warmMiB = mib;
                warmAllocatedMiB = AllocatedMiB();
            }
            std::printf("  %5lld s: %lld readings, %lld lost, %d acquisitions, %.1f MiB resident "
                        "(%.1f MiB of it allocated), UI timer late at most %.1f ms\n",
                        nextReportMs / 1000, stream.readings, stream.lost, acquisitions, mib,
                        AllocatedMiB(), lateness.Max());
            std::fflush(stdout);
            nextReportMs += 15000;
        }
    }
    counting = false;
    lateness.Stop();
    endMiB = ResidentMiB();
    const double endAllocatedMiB = AllocatedMiB();
    const bool stillRunning = acquisition.IsRunning();
    app.ExitInstance();

    const double wall = static_cast<double>(elapsed.elapsed()) / 1000.0;
    long long recorded = 0;
    long long fileGaps = 0;
    long long shortFiles = 0;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const AcquisitionFileCheck file = checks[i].get();
        recorded += file.lines;
        fileGaps += file.gaps;
        if (!file.opened || file.lines != asked[i])
            ++shortFiles;
    }
    const bool memoryChecked = warmMiB > 0.0;
    const double growth = memoryChecked ? endMiB - warmMiB : 0.0;
    QStringList faults;
    if (stream.breaks > 0)
        faults << QStringLiteral("%1 breaks in the count (%2 readings lost)")
                      .arg(stream.breaks)
                      .arg(stream.lost);
    if (stream.readings < static_cast<long long>(0.95 * kRate * static_cast<double>(seconds)))
        faults << QStringLiteral("only %1 readings").arg(stream.readings);
    if (fileGaps > 0 || shortFiles > 0)
        faults << QStringLiteral("%1 incomplete files, %2 gaps in files")
                      .arg(shortFiles)
                      .arg(fileGaps);
    if (stillRunning || failedStart)
        faults << QStringLiteral("an acquisition did not end or start in time");
    if (growth > kGoalGrowthMiB)
        faults << QStringLiteral("memory grew by %1 MiB").arg(growth, 0, 'f', 1);
    if (lateness.Max() > kStallMs || lateness.Percentile(0.99) >= kGoalLatenessP99Ms)
        faults << QStringLiteral("the UI thread stalled");
    if (prompt.messages > 0)
        faults << QStringLiteral("%1 messages shown").arg(prompt.messages);

    std::printf("soak: %s %.0f s of turbo at %d/s: %lld readings, %lld lost; %d acquisitions, %lld "
                "lines, %lld gaps; resident %.1f MiB at %lld s, %.1f MiB at the end (%+.1f, goal "
                "at most +%.0f%s; heap allocated %.1f then %.1f MiB); UI 10 ms timer late at most "
                "%.1f ms, %.2f ms at the 99th "
                "percentile (stall: %.0f ms)%s%s\n",
                faults.isEmpty() ? "PASS" : "FAIL", wall, kRate, stream.readings, stream.lost,
                acquisitions, recorded, fileGaps, warmMiB, kWarmMs / 1000, endMiB, growth,
                kGoalGrowthMiB, memoryChecked ? "" : ", not checked: run too short",
                warmAllocatedMiB, endAllocatedMiB, lateness.Max(), lateness.Percentile(0.99),
                kStallMs, faults.isEmpty() ? "" : ": ",
                qPrintable(faults.join(QStringLiteral("; "))));
    return faults.isEmpty() ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the program's real reading path for a long stretch at the full turbo rate. The
// simulated monitor, in its own process, streams 5,760 pulses a second with its counting
// pattern; the program records them in pulse-based acquisitions of every pulse, one after
// the other, while the page on view changes every 30 s through the six displays.
//
//   QT_QPA_PLATFORM=offscreen ./soak [--replug] [seconds, default 600]
//
// With --replug the simulator loses its monitor once a minute and brings it back a few
// seconds later at the same link, for the whole run; the window waits for it, takes it up
// again and the acquisitions go on across the losses. The monitor's count starts again at
// one at each return, so a reading after a return must carry the count from one on: what
// is missing there is lost by the program, not by the gap.
//
// It passes when:
//   - every reading the program received goes on from the one before by exactly one step of
//     the simulator's count: nothing lost, nothing repeated;
//   - every acquisition's file holds one line per pulse, in the same unbroken count;
//   - the resident size at the end is at most 2 MiB above the size 75 s in (once the Scope
//     page's trace covers its default span of 60 s: before that it grows by design);
//   - the UI thread never stalled: a 10 ms timer never came more than 250 ms late, and its
//     lateness at the 99th percentile stayed under 5 ms.
//   - with --replug: the window took the monitor up again after every return, without a
//     message, and nothing was lost at the returns either.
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
#include "reconnect_control.h"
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
// With --replug: a loss once a minute, away for a few seconds.
constexpr int kPresentSeconds = 57;
constexpr int kAwaySeconds = 3;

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
    long long restarts = 0;
    long long lostAtRestarts = 0; // readings missing after the monitor came back
    bool restartDue = false;
    std::optional<std::int64_t> previous;

    // The monitor came back: its count starts again at one with the next reading it sends.
    void ExpectRestart() { restartDue = true; }

    void Add(std::optional<std::int64_t> step) {
        ++readings;
        if (step && restartDue) {
            ++restarts;
            lostAtRestarts += *step - 1;
            restartDue = false;
        } else if (step && previous) {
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

// Where the window stands with the monitor's losses, for the report along the way: a stream
// not back in turbo after a return shows here before it shows as readings missing.
QString ReplugProgress(CPC_LUMETRAApp& app, int losses, int returns, int resumed) {
    const char* link = app.Reconnect().IsWaiting()      ? "waiting for the monitor"
                       : app.Session().IsBinaryActive() ? "streaming turbo"
                                                        : "NOT streaming turbo";
    return QStringLiteral("; %1 losses, %2 returns, %3 taken up, %4")
        .arg(losses)
        .arg(returns)
        .arg(resumed)
        .arg(QLatin1String(link));
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    QStringList arguments = qtApp.arguments().mid(1);
    const bool replug = arguments.removeAll(QStringLiteral("--replug")) > 0;
    const long long seconds =
        arguments.isEmpty() ? 600 : std::max(10LL, arguments.first().toLongLong());

    QTemporaryDir linkDir;
    QStringList simOptions = TurboPatternSimOptions(kRate);
    if (replug)
        simOptions += ReplugSimOptions(linkDir.filePath(QStringLiteral("monitor")), kPresentSeconds,
                                       kAwaySeconds, 0);
    SimProcess sim(simOptions);
    if (sim.Port().isEmpty()) {
        std::printf("soak: FAIL the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    if (replug)
        app.Reconnect().SetEnabled(true); // the soak's own settings may hold another choice
    if (const QString failure = ConnectInTurbo(app); !failure.isEmpty()) {
        std::printf("soak: FAIL %s\n", qPrintable(failure));
        return 1;
    }

    SequenceCheck stream;
    bool counting = false;
    // The losses and returns, and the time without readings from each loss to the first
    // reading after its return: the stream's expected length leaves it out.
    int losses = 0;
    int returns = 0;
    int resumed = 0;
    QElapsedTimer outage;
    qint64 outageMs = 0;
    sim.OnPlugChange([&](bool present) {
        if (!present) {
            ++losses;
            outage.start();
            return;
        }
        ++returns;
        stream.ExpectRestart();
    });
    QObject::connect(&app.Reconnect(), &CReconnectControl::resumed, [&] { ++resumed; });
    QObject::connect(&app.Session(), &MonitorSession::typedReadingReceived, [&](const Reading& r) {
        if (!counting)
            return;
        if (outage.isValid() && stream.restartDue) {
            outageMs += outage.elapsed();
            outage.invalidate();
        }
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
            checks.push_back(
                std::async(std::launch::async, [file = path, scale = FullScale(app), replug] {
                    AcquisitionFileCheck check = CheckAcquisitionFile(file, scale, replug);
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
        // The next acquisition starts once the monitor is there: the user would not start
        // one while the window waits for it.
        if (!acquisition.IsRunning() && !app.Reconnect().IsWaiting() && !nextAcquisition()) {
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
                        "(%.1f MiB of it allocated), UI timer late at most %.1f ms%s\n",
                        nextReportMs / 1000, stream.readings, stream.lost, acquisitions, mib,
                        AllocatedMiB(), lateness.Max(),
                        replug ? qPrintable(ReplugProgress(app, losses, returns, resumed)) : "");
            std::fflush(stdout);
            nextReportMs += 15000;
        }
    }
    counting = false;
    lateness.Stop();
    endMiB = ResidentMiB();
    const double endAllocatedMiB = AllocatedMiB();
    const bool stillRunning = acquisition.IsRunning();
    const bool waitingAtEnd = app.Reconnect().IsWaiting();
    app.ExitInstance();

    const double wall = static_cast<double>(elapsed.elapsed()) / 1000.0;
    long long recorded = 0;
    long long fileGaps = 0;
    long long shortFiles = 0;
    long long fileRestarts = 0;
    long long fileLostAtRestarts = 0;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const AcquisitionFileCheck file = checks[i].get();
        recorded += file.lines;
        fileGaps += file.gaps;
        fileRestarts += file.restarts;
        fileLostAtRestarts += file.lostAtRestarts;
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
    const double streamedSeconds =
        static_cast<double>(seconds) - static_cast<double>(outageMs) / 1000.0;
    if (stream.readings < static_cast<long long>(0.95 * kRate * streamedSeconds))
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
    if (replug) {
        // One loss a minute, the first after 57 s: fewer means the simulator stopped.
        if (losses < seconds / (kPresentSeconds + kAwaySeconds))
            faults
                << QStringLiteral("the monitor was lost %1 times in %2 s").arg(losses).arg(seconds);
        if (stream.lostAtRestarts > 0 || fileLostAtRestarts > 0)
            faults << QStringLiteral("%1 readings, %2 lines lost at the returns")
                          .arg(stream.lostAtRestarts)
                          .arg(fileLostAtRestarts);
        if (fileRestarts > returns)
            faults << QStringLiteral("%1 restarts of the count in files for %2 returns")
                          .arg(fileRestarts)
                          .arg(returns);
        // A return in the last moments may still be being taken up.
        if (resumed < returns - (waitingAtEnd ? 1 : 0))
            faults << QStringLiteral("%1 of %2 returns taken up").arg(resumed).arg(returns);
    }

    // With --replug: what the simulator did, what the window did about it, and what was lost
    // outside the gaps (breaks in the stream, pulses missing after the returns).
    QString replugSummary;
    if (replug)
        replugSummary = QStringLiteral("; %1 losses and %2 returns of the monitor (%3 taken up, "
                                       "%4 s without readings), %5 readings and %6 file lines "
                                       "lost outside the gaps")
                            .arg(losses)
                            .arg(returns)
                            .arg(resumed)
                            .arg(static_cast<double>(outageMs) / 1000.0, 0, 'f', 1)
                            .arg(stream.lost + stream.lostAtRestarts)
                            .arg(fileLostAtRestarts);
    std::printf("soak: %s %.0f s of turbo at %d/s: %lld readings, %lld lost; %d acquisitions, %lld "
                "lines, %lld gaps; resident %.1f MiB at %lld s, %.1f MiB at the end (%+.1f, goal "
                "at most +%.0f%s; heap allocated %.1f then %.1f MiB); UI 10 ms timer late at most "
                "%.1f ms, %.2f ms at the 99th "
                "percentile (stall: %.0f ms)%s%s%s\n",
                faults.isEmpty() ? "PASS" : "FAIL", wall, kRate, stream.readings, stream.lost,
                acquisitions, recorded, fileGaps, warmMiB, kWarmMs / 1000, endMiB, growth,
                kGoalGrowthMiB, memoryChecked ? "" : ", not checked: run too short",
                warmAllocatedMiB, endAllocatedMiB, lateness.Max(), lateness.Percentile(0.99),
                kStallMs, qPrintable(replugSummary), faults.isEmpty() ? "" : ": ",
                qPrintable(faults.join(QStringLiteral("; "))));
    return faults.isEmpty() ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A pulse-based acquisition at the full turbo rate through the program's real path: the
// simulated monitor in its own process streams 5,760 pulses a second with its counting
// pattern; the window records every pulse to a file. Measured: lines in the file against
// pulses asked, gaps in the count, how late a 10 ms timer of the window fires meanwhile, and
// the resident size from the start of the recording to its end.
//
//   QT_QPA_PLATFORM=offscreen ./bench_acquisition [pulses, default 1000000]
//
// Goals: lines equal pulses with no gap; the 10 ms timer's lateness at the 99th percentile
// under 5 ms; memory flat: at most 2 MiB more at the end than 75 s into the recording, once
// the Scope page's trace covers its default span of 60 s (before that it grows by design).
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "acquisition_control.h"
#include "acquisition_file_check.h"
#include "bench_prompt.h"
#include "command_ids.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "resident_size.h"
#include "scale_table.h"
#include "settings_record.h"
#include "sim_process.h"
#include "tab_set_acq_energy.h"
#include "ui_lateness.h"

namespace {

constexpr double kGoalLatenessP99Ms = 5.0;
constexpr double kGoalGrowthMiB = 2.0;

void Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const int pulses = argc > 1 ? std::clamp(std::atoi(argv[1]), 1000, 1000000) : 1000000;
    SimProcess sim(TurboPatternSimOptions(5760));
    if (sim.Port().isEmpty()) {
        std::fprintf(stderr, "bench_acquisition: the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    if (const QString failure = ConnectInTurbo(app); !failure.isEmpty()) {
        std::fprintf(stderr, "bench_acquisition: %s\n", qPrintable(failure));
        return 1;
    }
    Run(1000);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("turbo.acq"));
    CTabSetAcqEnergy* page = app.MainFrame()->View()->AcquisitionEnergyPage();
    CSettingsRecord record;
    page->CaptureSettings(record);
    record.acqEveryNPulses = 1;
    record.acqDurationPulses = pulses;
    page->ApplySettings(record);
    app.SettingsRouting().SetFileName(path);

    // The window's responsiveness while it records.
    UiLateness lateness;

    CAcquisitionControl& acquisition = app.MainFrame()->Acquisition();
    const auto wallStart = std::chrono::steady_clock::now();
    app.OnCommand(ID_RIBBON_ACQ);
    if (!acquisition.IsRunning()) {
        std::fprintf(stderr, "bench_acquisition: the acquisition did not start\n");
        return 1;
    }
    lateness.Start();
    constexpr qint64 kWarmMs = 75000;
    double startMiB = 0.0;
    const int limitMs = static_cast<int>(pulses / 5760.0 * 1500) + 30000;
    QElapsedTimer waited;
    waited.start();
    qint64 nextSampleMs = 15000;
    while (acquisition.IsRunning() && waited.elapsed() < limitMs) {
        Run(200);
        if (waited.elapsed() >= nextSampleMs) {
            const double mib = ResidentMiB();
            std::printf("  %3lld s into the recording: %.1f MiB resident\n", nextSampleMs / 1000,
                        mib);
            if (nextSampleMs == kWarmMs)
                startMiB = mib;
            nextSampleMs += 15000;
        }
    }
    lateness.Stop();
    const double endMiB = ResidentMiB();
    if (startMiB == 0.0)
        startMiB = endMiB; // a short run: no figure for memory
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (acquisition.IsRunning()) {
        std::fprintf(stderr, "bench_acquisition: the acquisition did not end in time\n");
        return 1;
    }

    // Lines, and the count the readings carry.
    const double fullScale =
        ScaleTable()[static_cast<std::size_t>(app.Session().CurrentScaleIndex())].fullScale;
    const AcquisitionFileCheck file = CheckAcquisitionFile(path, fullScale);
    if (!file.opened) {
        std::fprintf(stderr, "bench_acquisition: no file\n");
        return 1;
    }
    const long long lines = file.lines;
    const long long gaps = file.gaps;
    std::printf("acquisition of %d pulses at 5,760/s: %lld lines, %lld gaps in the count, "
                "%.0f s (goal: lines equal pulses, no gap)\n",
                pulses, lines, gaps, wall);
    std::printf("10 ms timer of the window: late by %.2f ms at the median, %.2f ms at the 99th "
                "percentile, %.2f ms at most (goal: 99th percentile under %.0f ms)\n",
                lateness.Percentile(0.5), lateness.Percentile(0.99), lateness.Max(),
                kGoalLatenessP99Ms);
    std::printf("resident size: %.1f MiB 75 s into the recording, %.1f MiB at its end (goal: "
                "at most %.0f MiB more)\n",
                startMiB, endMiB, kGoalGrowthMiB);
    app.ExitInstance();
    const bool met = lines == pulses && gaps == 0 &&
                     lateness.Percentile(0.99) < kGoalLatenessP99Ms &&
                     endMiB - startMiB <= kGoalGrowthMiB && prompt.messages == 0;
    return met ? 0 : 1;
}

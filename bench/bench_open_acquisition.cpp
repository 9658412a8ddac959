// SPDX-License-Identifier: GPL-3.0-or-later
// An acquisition file of 10,000,000 lines opened again as the window opens one: the pass on
// the replay's thread (CAcquisitionReplay::Open) up to the overview with the Scope's trace of
// the whole file, then the pages' figures of an hour of it and of the whole file. The file is
// written first with the recorder's own line format (time-based, no time stamps: the most
// lines a byte, so the most work per byte) in a temporary folder, deleted after; it is read
// from the page cache, as a file just recorded or opened a second time is.
//
// The recorder writes ten samples a second at most, so ten million lines are some 11.6 days
// of a time-based recording (a night's worth of readings at about 280 a second, had they been
// recorded).
//
// Goals: the overview (the Scope's first picture) in under 3 s, with at most one core busy;
// the resident size's peak while opening at most 64 MiB above what it was before; an hour's
// figures in under 0.1 s (the window asks for them as the user picks a stretch). Exit code 0
// when every goal is met.
//
//   bench_open_acquisition [lines]   10,000,000 by default
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "acquisition_format.h"
#include "acquisition_replay.h"

namespace {

constexpr double kGoalOpenSeconds = 3.0;
constexpr double kGoalGrowthMiB = 64.0;
constexpr double kGoalHourSeconds = 0.1;

bool WriteAcquisition(const QString& path, std::int64_t lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const AcquisitionHeader header{QStringLiteral("LM-25-PY"),
                                   QStringLiteral("77"),
                                   QStringLiteral("W"),
                                   QStringLiteral("1064 nm"),
                                   QStringLiteral("10/second"),
                                   QStringLiteral("12:0:0:0"),
                                   false};
    file.write(AcquisitionHeaderText(header));
    // A laser's readings as the monitor writes them, one in 97 over range.
    char reading[32];
    std::string block;
    for (std::int64_t i = 1; i <= lines; ++i) {
        const char* text = "OUT";
        if (i % 97 != 0) {
            const int ripple = static_cast<int>((i * 7919) % 2001) - 1000;
            std::snprintf(reading, sizeof reading, "%.3e", 1.0e-3 * (1.0 + ripple * 1e-4));
            text = reading;
        }
        AppendTimeSample(block, i * 100, QByteArray(text), QByteArray());
        if (block.size() >= (1 << 20) || i == lines) {
            if (file.write(block.data(), static_cast<qint64>(block.size())) !=
                static_cast<qint64>(block.size()))
                return false;
            block.clear();
        }
    }
    return file.flush();
}

// VmRSS or VmHWM of /proc/self/status, in MiB.
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0; // kB
    return 0;
}

// The peak starts again from the present size (Linux: 5 into clear_refs).
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::int64_t lines = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("night.acq"));
    if (!dir.isValid() || !WriteAcquisition(path, lines)) {
        std::fprintf(stderr, "bench_open_acquisition: the acquisition file could not be written\n");
        return 2;
    }
    const double sizeMB = static_cast<double>(QFile(path).size()) / 1e6;

    CAcquisitionReplay replay;
    std::shared_ptr<const AcquisitionOverview> overview;
    QString failure;
    ResetPeak();
    const double residentBefore = StatusMiB("VmRSS");
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    replay.Open(path, [&](std::uint64_t, const AcquisitionScanResult& result) {
        overview = result.overview;
        failure = result.failure;
    });
    replay.WaitUntilIdle();
    const double openSeconds = Since(start);
    const double openCpu = CpuSeconds() - cpuBefore;
    const double growth = StatusMiB("VmHWM") - residentBefore;
    if (!overview) {
        std::fprintf(stderr, "bench_open_acquisition: the file did not open: %s\n",
                     qPrintable(failure));
        return 2;
    }

    const double middle = overview->lastPosition / 2;
    auto figuresStart = std::chrono::steady_clock::now();
    const AcquisitionFiguresResult hour =
        ComputeRangeFigures(*overview, middle, middle + 3600.0, AcquisitionPageSettings());
    const double hourSeconds = Since(figuresStart);
    figuresStart = std::chrono::steady_clock::now();
    const AcquisitionFiguresResult whole =
        ComputeRangeFigures(*overview, -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity(), AcquisitionPageSettings());
    const double wholeSeconds = Since(figuresStart);
    if (!hour.figures || !whole.figures) {
        std::fprintf(stderr, "bench_open_acquisition: a stretch could not be read\n");
        return 2;
    }

    std::printf("open a time-based acquisition of %lld lines (%.0f MB): %lld samples, "
                "%zu index entries, a trace of %lld exact readings and %lld buckets\n",
                static_cast<long long>(lines), sizeMB, static_cast<long long>(overview->samples),
                overview->index.Size(), static_cast<long long>(overview->series.ExactCount()),
                static_cast<long long>(overview->series.BucketCount()));
    std::printf("  to the first picture: %6.2f s (%.2f s CPU)  (goal: under %.0f s on one core)\n",
                openSeconds, openCpu, kGoalOpenSeconds);
    std::printf("  resident growth:      %6.1f MiB             (goal: at most %.0f MiB)\n", growth,
                kGoalGrowthMiB);
    std::printf("  an hour's figures:    %6.3f s (%lld samples) (goal: under %.1f s)\n",
                hourSeconds, static_cast<long long>(hour.read.samples), kGoalHourSeconds);
    std::printf("  the whole file's:     %6.2f s (%lld samples)\n", wholeSeconds,
                static_cast<long long>(whole.read.samples));
    const bool met = openSeconds < kGoalOpenSeconds && openCpu < kGoalOpenSeconds * 1.05 &&
                     growth <= kGoalGrowthMiB && hourSeconds < kGoalHourSeconds;
    std::printf(met ? "every goal met\n" : "a goal was missed\n");
    return met ? 0 : 1;
}

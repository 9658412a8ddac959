// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli convert on a 1 GB acquisition file: the real program, run as the user runs it,
// on a file the benchmark writes with the recorder's own line format in a temporary folder
// (deleted after). Two files: time-based without time stamps (the shortest lines, so the
// most lines a gigabyte) and pulse-based with time stamps (every line's stamp turned into
// UTC). The CSV goes to a file beside it, saved whole as the command does.
//
// Goal: at least 100 MB/s of acquisition file a second of wall time (the command runs on one
// core), and a resident size (the child's peak, getrusage) under 32 MiB, whatever the size
// of the file. Exit code 0 when every figure meets its goal.
//
//   bench_convert [MB]   the size of each file, 1024 MB by default
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "acquisition_format.h"

namespace {

constexpr double kGoalMBPerSecond = 100.0;
constexpr double kGoalResidentMiB = 32.0;

// An acquisition file of at least `bytes`, written as the recorder writes one.
bool WriteAcquisition(const QString& path, bool pulseBased, bool stamps, std::int64_t bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    AcquisitionHeader header{QStringLiteral("LM-25-PY"),
                             QStringLiteral("77"),
                             pulseBased ? QStringLiteral("J") : QStringLiteral("W"),
                             QStringLiteral("1064 nm"),
                             pulseBased ? QStringLiteral("1 / 1 pulse(s)")
                                        : QStringLiteral("10/second"),
                             pulseBased ? QStringLiteral("100000000") : QStringLiteral("366:0:0:0"),
                             pulseBased};
    file.write(AcquisitionHeaderText(header));
    static const char* const kReadings[] = {"1.234e-003", "9.876E-04",  "2.500e+000", "OUT",
                                            "7.071e-001", "3.333e-010", "5.000e-002"};
    AcquisitionStampCache stampCache;
    const std::int64_t startEpochMs =
        QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9)).toMSecsSinceEpoch();
    std::string block;
    std::int64_t written = file.size();
    for (std::int64_t i = 1; written < bytes; ++i) {
        const QByteArray reading(kReadings[i % 7]);
        const QByteArray stamp = stamps ? stampCache.StampAt(startEpochMs + i * 100) : QByteArray();
        if (pulseBased)
            AppendPulseSample(block, i, reading, stamp);
        else
            AppendTimeSample(block, i * 100, reading, stamp);
        if (block.size() >= (1 << 20)) {
            if (file.write(block.data(), static_cast<qint64>(block.size())) !=
                static_cast<qint64>(block.size()))
                return false;
            written += static_cast<std::int64_t>(block.size());
            block.clear();
        }
    }
    file.write(block.data(), static_cast<qint64>(block.size()));
    return file.flush();
}

struct Figures {
    bool ran = false;
    double seconds = 0;
    double cpuSeconds = 0;
    double residentMiB = 0;
};

// Runs lumetra-cli convert as a child of its own, so that its peak resident size is its own.
Figures RunConvert(const QString& cli, const QString& in, const QString& out) {
    Figures figures;
    const QByteArray cliPath = cli.toLocal8Bit(), inPath = in.toLocal8Bit(),
                     outPath = out.toLocal8Bit();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(cliPath.constData(), cliPath.constData(), "convert", inPath.constData(), "-o",
              outPath.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return figures;
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.residentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::int64_t megabytes = argc > 1 ? std::atoll(argv[1]) : 1024;
    const QString cli = QStringLiteral(LUMETRA_CLI_PATH);
    struct Case {
        const char* name;
        bool pulseBased;
        bool stamps;
    };
    const Case cases[] = {{"time-based, no time stamps", false, false},
                          {"pulse-based, time stamps", true, true}};
    bool met = true;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString acq = dir.filePath(QStringLiteral("bench.acq"));
        const QString csv = dir.filePath(QStringLiteral("bench.csv"));
        if (!dir.isValid() || !WriteAcquisition(acq, c.pulseBased, c.stamps, megabytes << 20)) {
            std::fprintf(stderr, "bench_convert: the acquisition file could not be written\n");
            return 2;
        }
        const double sizeMB = static_cast<double>(QFile(acq).size()) / 1e6;
        const Figures figures = RunConvert(cli, acq, csv);
        if (!figures.ran) {
            std::fprintf(stderr, "bench_convert: lumetra-cli convert failed (%s)\n", c.name);
            return 2;
        }
        const double rate = sizeMB / figures.seconds;
        const double csvMB = static_cast<double>(QFile(csv).size()) / 1e6;
        std::printf("convert %s: %.0f MB in %.2f s (%.2f s CPU), %.0f MB of CSV\n", c.name, sizeMB,
                    figures.seconds, figures.cpuSeconds, csvMB);
        std::printf("  speed:    %7.1f MB/s   (goal: at least %.0f MB/s)\n", rate,
                    kGoalMBPerSecond);
        std::printf("  resident: %7.1f MiB  (goal: under %.0f MiB)\n", figures.residentMiB,
                    kGoalResidentMiB);
        met = met && rate >= kGoalMBPerSecond && figures.residentMiB < kGoalResidentMiB;
    }
    std::printf(met ? "every goal met\n" : "a goal was missed\n");
    return met ? 0 : 1;
}

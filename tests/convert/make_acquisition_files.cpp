// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the acquisition files the conversion tests read, with the program's own recorder:
// every kind of file it makes (time-based and pulse-based, with and without time stamps,
// with over-range lines, with a statistics report appended). Runs on a manual clock, so the
// files are the same on every run; the time stamps are local time of the zone in TZ.
//
//   make_acquisition_files FOLDER     writes FOLDER/<name>.acq, and prints each name
#include <cstdio>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "acquisition_recorder.h"
#include "reading_parse.h"
#include "statistics.h"
#include "statistics_report.h"

namespace {

// Varied readings in the monitor's notation, every seventh over range.
QString ReadingText(int i) {
    if (i % 7 == 3)
        return QStringLiteral("OUT");
    static const char* const kTexts[] = {"1.234e-003", "9.876E-04",  "2.500e+000", "1.0E-3",
                                         "7.071e-001", "0.000e+000", "3.333e-010"};
    return QString::fromLatin1(kTexts[i % 7]);
}

struct FileCase {
    const char* name;
    bool pulseBased;
    bool stamps;
    bool report;
};

// Half a second before a change of second, so that stamps change within the file.
QDateTime StartTime() {
    return QDateTime(QDate(2026, 12, 14), QTime(14, 5, 8, 500));
}

bool Write(const QString& path, const FileCase& c) {
    ManualClock clock(0, StartTime());
    std::optional<Reading> latest;
    CStatistics statistics(clock);
    statistics.SetKind(c.pulseBased ? StatisticsKind::Energy : StatisticsKind::Power);
    CAcquisitionRecorder recorder([&] { return latest; }, clock, MakeFileAcquisitionSink,
                                  CAcquisitionRecorder::Threading::Manual);
    recorder.SetAcquisitionFile(path);
    recorder.SetTimeStamps(c.stamps);
    recorder.SetCollectWrittenSamples(true);
    const ReadingUnit unit = c.pulseBased ? ReadingUnit::Joule : ReadingUnit::Watt;
    if (c.pulseBased) {
        recorder.SetPulseSampleRate(QStringLiteral("2"));
        recorder.SetPulseDuration(QStringLiteral("60"));
        recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    } else {
        recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
        recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("3"));
        recorder.SetUnitAndWavelength(QStringLiteral("532"), 0);
    }
    const auto started =
        recorder.StartAcquisition(QStringLiteral("LM-25-PY, rev \"B\""), QStringLiteral("77"));
    if (!started.started) {
        std::fprintf(stderr, "%s\n", qPrintable(started.failure));
        return false;
    }
    statistics.Start();
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        clock.Advance(100);
        Reading reading = ParseReadingText(ReadingText(i), unit);
        reading.arrivalMs = clock.SteadyMs();
        if (c.pulseBased) {
            ended = recorder.AddPulse(reading);
            ended = recorder.Pump() || ended;
        } else {
            latest = reading;
            ended = recorder.Pump();
        }
        for (const Reading& written : recorder.TakeWrittenSamples())
            AddReadingToStatistics(statistics, written);
    }
    const AcquisitionOutcome outcome = recorder.Stop(started.run);
    for (const Reading& written : recorder.TakeWrittenSamples())
        AddReadingToStatistics(statistics, written);
    if (!outcome.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.failure));
        return false;
    }
    statistics.Stop();
    if (c.report) {
        const QString failure = AppendStatisticsReport(path, statistics);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_acquisition_files FOLDER\n");
        return 2;
    }
    const FileCase cases[] = {
        {"time", false, false, false},
        {"time_stamped", false, true, false},
        {"time_report", false, false, true},
        {"pulse", true, false, false},
        {"pulse_stamped", true, true, false},
        {"pulse_report", true, false, true},
        {"pulse_stamped_report", true, true, true},
    };
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const FileCase& c : cases) {
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".acq");
        if (!Write(folder.filePath(name), c))
            return 1;
        std::printf("%s\n", qPrintable(name));
    }
    return 0;
}

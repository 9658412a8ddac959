// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <clocale>
#include <csignal>

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "clock.h"
#include "qt_printers.h"
#include "statistics.h"
#include "statistics_report.h"

namespace {

// The bytes of a report, with the line ends spelled out.
QByteArray Lines(std::initializer_list<const char*> lines) {
    // Every line end goes before its line and none follows the closing rule, so a report can be
    // appended straight after text that lacks a final line end, and a second report straight after
    // the first. The extra \r at the start is part of the expected bytes.
    QByteArray out = "\r\r\n___________________________";
    for (const char* line : lines)
        out += QByteArray("\r\n") + line;
    out += "\r\n___________________________";
    return out;
}

// The kind is left at its default, which reports in watts, and the clock is never advanced.
QByteArray PowerReportOf123(ManualClock& clock) {
    CStatistics statistics(clock);
    statistics.Start();
    for (float x : {1.0f, 2.0f, 3.0f})
        statistics.AddSample(x);
    return StatisticsReportText(statistics);
}

// For 1, 2, 3 the mean is 2 and the deviation divides by the count, not by count - 1: sqrt((1 + 0
// + 1) / 3) = 0.8165. RMS stability is 0.8165 / 2 = 40.82 %, PTP stability (3 - 1) / 2 = 100 %.
// The exact root is 0.816496580928; the later digits expected here are those of a value rounded to
// single precision, so changing the precision of the calculation changes these bytes.
const QByteArray kPowerReport = Lines({
    "Average Value: 2.000000000000 W",
    "Maximum Value: 3.000000000000 W",
    "Minimum Value: 1.000000000000 W",
    "RMS Stability: 40.824829 %",
    "PTP Stability: 100.000000 %",
    "STD Deviation: 0.816496610641 W",
});

TEST(StatisticsReport, PowerRunByteForByte) {
    ManualClock clock;
    EXPECT_EQ(PowerReportOf123(clock), kPowerReport);
}

// The energies are 1, 2 and 3 quarters of a joule, so both percentages equal those of the power
// run and the deviation is a quarter of its value. The rate is 3 pulses / 3 s = 1 Hz, and the
// average power 0.5 J x 1 Hz = 0.5 W.
TEST(StatisticsReport, EnergyRunAddsTheRateAndTheAveragePower) {
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKind::Energy);
    statistics.Start();
    for (float x : {0.5f, 0.25f, 0.75f}) {
        clock.Advance(1000);
        statistics.AddSample(x); // 3 pulses in 3 s
    }
    EXPECT_EQ(StatisticsReportText(statistics), Lines({
                                                    "Average Value: 0.500000000000 J",
                                                    "Maximum Value: 0.750000000000 J",
                                                    "Minimum Value: 0.250000000000 J",
                                                    "RMS Stability: 40.824829 %",
                                                    "PTP Stability: 100.000000 %",
                                                    "STD Deviation: 0.204124152660 J",
                                                    "Repetition Rate: 1.0000 Hz",
                                                    "Average Power: 0.500000 W",
                                                }));
}

TEST(StatisticsReport, ValuesThatCannotBeComputedAreWrittenOut) {
    ManualClock clock;
    CStatistics empty(clock);
    empty.Start();
    // With no samples the six lines still appear, with OUT in place of both number and unit.
    EXPECT_EQ(StatisticsReportText(empty), Lines({
                                               "Average Value: OUT",
                                               "Maximum Value: OUT",
                                               "Minimum Value: OUT",
                                               "RMS Stability: OUT",
                                               "PTP Stability: OUT",
                                               "STD Deviation: OUT",
                                           }));
    // A zero average makes the stabilities undefined.
    CStatistics zero(clock);
    zero.Start();
    zero.AddSample(-1.0f);
    zero.AddSample(1.0f);
    // The mean of -1 and 1 is 0, and both stabilities divide by it. The line ends in the searched
    // text make each match cover a whole line, so a number or a unit after OUT would fail.
    const QByteArray zeroText = StatisticsReportText(zero);
    EXPECT_TRUE(zeroText.contains("\r\nRMS Stability: OUT\r\n")) << zeroText.toStdString();
    EXPECT_TRUE(zeroText.contains("\r\nPTP Stability: OUT\r\n"));
    EXPECT_FALSE(zeroText.contains("inf"));
    EXPECT_FALSE(zeroText.contains("nan"));
}

TEST(StatisticsReport, OverRangeReadingsAreCountedApartAndSpoilNothing) {
    // The monitor's over range at the start of a run used to enter the minimum and the mean
    // (an RMS stability of 624 %): now the values are those of the measured readings.
    ManualClock clock;
    CStatistics run(clock);
    run.Start();
    // One over range comes before the first sample and one after the last, so neither position may
    // disturb the minimum, the maximum or the mean. The count line is expected only when there is
    // something to count: kPowerReport has none.
    run.AddOverRange();
    for (const float x : {1.0f, 2.0f, 3.0f})
        run.AddSample(x);
    run.AddOverRange();
    EXPECT_EQ(StatisticsReportText(run), Lines({
                                             "Average Value: 2.000000000000 W",
                                             "Maximum Value: 3.000000000000 W",
                                             "Minimum Value: 1.000000000000 W",
                                             "RMS Stability: 40.824829 %",
                                             "PTP Stability: 100.000000 %",
                                             "STD Deviation: 0.816496610641 W",
                                             "Over Range Readings: 2",
                                         }));
    // Nothing but over range: nothing to compute.
    CStatistics over(clock);
    over.Start();
    over.AddOverRange();
    const QByteArray overText = StatisticsReportText(over);
    EXPECT_TRUE(overText.contains("\r\nAverage Value: OUT\r\n")) << overText.toStdString();
    EXPECT_TRUE(overText.contains("\r\nRMS Stability: OUT\r\n"));
    EXPECT_TRUE(overText.contains("\r\nSTD Deviation: OUT\r\n"));
}

TEST(StatisticsReport, TheSpreadOfDbmValuesIsInDb) {
    ManualClock clock;
    CStatistics run(clock);
    run.SetKind(StatisticsKind::Dbm);
    run.Start();
    run.AddSample(-10.0f);
    run.AddSample(-12.0f);
    // The mean is taken over the dBm figures themselves: (-10 - 12) / 2 = -11, where averaging the
    // powers would give about -10.89. Both values lie 1 from the mean, and a difference of two dBm
    // levels is a ratio, hence dB.
    const QByteArray text = StatisticsReportText(run);
    EXPECT_TRUE(text.contains("\r\nAverage Value: -11.000000000000 dBm\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nSTD Deviation: 1.000000000000 dB\r\n"));
}

TEST(StatisticsReport, AppendsToAnExistingFileWithoutLosingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("acquisition.txt"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The last recorded line has no line end, so the report's own leading one must separate them.
    const QByteArray recorded = "Pulse\tEnergy\r\n1\t0.5\r\n2\t0.6";
    existing.write(recorded);
    existing.close();
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.Start();
    for (float x : {1.0f, 2.0f, 3.0f})
        statistics.AddSample(x);
    // An empty string means success. The second call shows that an earlier report is kept as well.
    EXPECT_EQ(AppendStatisticsReport(path, statistics), QString());
    EXPECT_EQ(AppendStatisticsReport(path, statistics), QString());
    QFile result(path);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), recorded + kPowerReport + kPowerReport);
}

TEST(StatisticsReport, AnUnwritablePathSaysWhereAndWhyAndKeepsTheResults) {
    QTemporaryDir dir;
    // The missing part is the folder, so creating the file cannot succeed.
    const QString path = dir.filePath(QStringLiteral("no such folder/report.txt"));
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.Start();
    statistics.AddSample(2.0f);
    const QString message = AppendStatisticsReport(path, statistics);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("No such file or directory")))
        << message.toStdString();
    EXPECT_DOUBLE_EQ(statistics.Average(), 2.0);
    EXPECT_FALSE(QFile::exists(path));
}

// A report that does not fit (a full disk, the file-size limit) says so, and leaves the file
// as it was: the acquisition's lines whole, no half report after them.
TEST(StatisticsReport, AReportThatDoesNotFitLeavesTheFileAsItWas) {
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("acquisition.acq"));
    const QByteArray recorded = "header\r\n1.0\t0.5\r\n";
    {
        // The scope closes the file, which flushes its buffer to disk before the limit is set.
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(recorded);
    }
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.Start();
    statistics.AddSample(2.0f);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 40 bytes
    // of room let the start of a report reach the file before the write fails, which is the half
    // report that must be taken back.
    limited.rlim_cur = static_cast<rlim_t>(recorded.size()) + 40; // a report is longer
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString message = AppendStatisticsReport(path, statistics);
    // The limit holds for the whole process, so it is lifted before any check can return early or
    // print.
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    QFile result(path);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), recorded);
}

TEST(StatisticsReport, TheSameBytesUnderAGermanLocale) {
    // A decimal comma in the user's locale must not reach the file.
    const QLocale previous;
    // Qt's default locale and the C library's are separate settings, and number formatting could
    // go through either, so both are switched.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* cLocale = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned string, so it is copied.
    const std::string saved = cLocale != nullptr ? cLocale : "C";
    // Systems spell the name differently. A failed call changes nothing, so where none is
    // installed only the Qt locale is German.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;
    ManualClock clock;
    const QByteArray report = PowerReportOf123(clock);
    // Both locales are restored before the comparison, so the other tests run under the usual ones
    // whatever its result.
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(previous);
    EXPECT_EQ(report, kPowerReport);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli stream --csv: the columns of convert's CSV, live. A power head's readings with
// their arrival time in UTC and the seconds since the start, over range as an empty value
// marked 1; an energy head's (the simulator's pyroelectric head) numbered by pulse.
#include <cstdint>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "cli_run.h"
#include "host/pty_host.h"
#include "reading_streams.h"

namespace {

using namespace cli_test;

// Runs lumetra-cli stream against an emulated monitor and checks the CSV it prints, for a power
// head and for an energy head, and the plain output without --csv. ReadTable sorts the captured
// lines into this table, and the tests then check its comments, its column names and its rows one
// by one. The arrival times can't be known beforehand, so they are checked by their form and, for
// the power head, against the clock read before and after the run.
struct CsvTable {
    QStringList comments;
    QStringList columns;
    QList<QStringList> rows;
};

// The stream's lines (split at LF, so each still ends in its CR): comments, then the header
// row, then the rows. The readings hold no quote, so a plain split is the whole CSV rule.
CsvTable ReadTable(const QStringList& lines) {
    // The first line that isn't a comment becomes the header, and the later ones become rows. The
    // split keeps empty fields, so an over-range row still has its four columns.
    CsvTable table;
    for (const QString& line : lines) {
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(line.endsWith(QLatin1Char('\r'))) << "CR LF line ends: " << line.toStdString();
        const QString text = line.chopped(1);
        if (text.startsWith(QLatin1Char('#')))
            table.comments << text;
        else if (table.columns.isEmpty())
            table.columns = text.split(QLatin1Char(','));
        else
            table.rows << text.split(QLatin1Char(','));
    }
    return table;
}

// Demands exactly three digits of milliseconds and the closing Z, so a local time or a time in
// whole seconds fails.
const QRegularExpression kIsoUtc(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));

// The Z makes Qt read the time as UTC, so the result compares directly with currentMSecsSinceEpoch
// whatever the machine's time zone.
std::int64_t EpochMsOf(const QString& isoUtc) {
    return QDateTime::fromString(isoUtc, Qt::ISODateWithMs).toMSecsSinceEpoch();
}

TEST(CliStreamCsv, PowerReadingsWithTheirTimesAndOverRangeMarked) {
    ScriptedMonitor::Script script = ThermalHead();
    // Holds both forms of over range, the huge number and OUT, and one reading with a short
    // exponent. All five count towards --count 5.
    script.textStream = AsStream({"1.000e-003", "3.40282e+038", "2.500e-001", "OUT", "7.5E-4"});
    ScriptedMonitor emulator(script);
    const std::int64_t before = QDateTime::currentMSecsSinceEpoch();
    const CliRun run = RunCli({"stream", "--csv", "--port", emulator.PortPath(), "--count", "5"});
    const std::int64_t after = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(run.finished) << Trace(run);
    ASSERT_EQ(run.exitCode, 0) << Trace(run);

    const CsvTable table = ReadTable(run.out);
    EXPECT_TRUE(table.comments.contains(QStringLiteral("# Detector Name: LM-30-TH")))
        << table.comments.join('\n').toStdString();
    EXPECT_TRUE(table.comments.contains(QStringLiteral("# Serial Number: 123456")));
    EXPECT_TRUE(table.comments.contains(QStringLiteral("# Unit: W")));
    EXPECT_EQ(table.columns, (QStringList{"time_utc", "elapsed_s", "value_W", "over_range"}));
    ASSERT_EQ(table.rows.size(), 5) << Trace(run);

    // Values come out as plain decimals: "7.5E-4" becomes 0.00075. Over range leaves the value
    // empty and sets the mark, so it can't be taken for a measurement.
    const QStringList values = {"0.001", "", "0.25", "", "0.00075"};
    const QStringList overRange = {"0", "1", "0", "1", "0"};
    // Below any real elapsed time, so a first row at 0 s passes.
    double lastElapsed = -1;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& row = table.rows[i];
        SCOPED_TRACE(row.join(',').toStdString());
        ASSERT_EQ(row.size(), 4);
        EXPECT_TRUE(kIsoUtc.match(row[0]).hasMatch());
        EXPECT_GE(EpochMsOf(row[0]), before);
        EXPECT_LE(EpochMsOf(row[0]), after);
        bool ok = false;
        const double elapsed = row[1].toDouble(&ok);
        EXPECT_TRUE(ok);
        // Equal times are allowed, because readings that arrive together can share one.
        EXPECT_GE(elapsed, lastElapsed);
        lastElapsed = elapsed;
        EXPECT_EQ(row[2], values[i]);
        EXPECT_EQ(row[3], overRange[i]);
    }
}

TEST(CliStreamCsv, AnEnergyHeadsRowsAreNumberedByPulse) {
    sim::PtyHostOptions options;
    options.paced = false;
    options.monitor.head = *sim::FindHeadProfile("pyro");
    sim::PtyHost host(options);
    host.Start();
    const CliRun run = RunCli(
        {"stream", "--csv", "--port", QString::fromStdString(host.PortPath()), "--count", "4"});
    ASSERT_TRUE(run.finished) << Trace(run);
    ASSERT_EQ(run.exitCode, 0) << Trace(run);
    const CsvTable table = ReadTable(run.out);
    EXPECT_TRUE(table.comments.contains(QStringLiteral("# Unit: J")));
    // The pulse number comes first and there is no elapsed_s column, so the time sits at index 1
    // here and at index 0 for a power head.
    EXPECT_EQ(table.columns, (QStringList{"pulse", "time_utc", "value_J", "over_range"}));
    ASSERT_EQ(table.rows.size(), 4) << Trace(run);
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& row = table.rows[i];
        SCOPED_TRACE(row.join(',').toStdString());
        ASSERT_EQ(row.size(), 4);
        // Pulses are numbered from 1, rows from 0.
        EXPECT_EQ(row[0], QString::number(i + 1));
        EXPECT_TRUE(kIsoUtc.match(row[1]).hasMatch());
        bool ok = false;
        EXPECT_GT(row[2].toDouble(&ok), 0.0);
        EXPECT_TRUE(ok);
        // An exponent would still parse as a number, so its absence needs a check of its own.
        EXPECT_FALSE(row[2].contains(QLatin1Char('e'), Qt::CaseInsensitive));
        EXPECT_EQ(row[3], QStringLiteral("0"));
    }
}

TEST(CliStreamCsv, WithoutTheOptionTheStreamPrintsOneReadingALine) {
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream({"1.000e-003", "OUT"});
    ScriptedMonitor emulator(script);
    const CliRun run = RunCli({"stream", "--port", emulator.PortPath(), "--count", "2"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    // The readings pass through as the monitor wrote them, with no header. Lines splits at LF
    // alone, so a CR before it would remain and fail this comparison.
    EXPECT_EQ(run.out, (QStringList{"1.000e-003", "OUT"}));
}

} // namespace

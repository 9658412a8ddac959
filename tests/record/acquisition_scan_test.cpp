// SPDX-License-Identifier: GPL-3.0-or-later
// An acquisition file opened again in one pass: what the overview keeps of the recorder's
// own files, and the reader's message for damaged and foreign ones (and nothing else).
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "acquisition_bytes.h"
#include "acquisition_sample_reading.h"
#include "acquisition_scan.h"
#include "recorded_acquisition.h"

namespace {

// The lines of a report as the overview keeps them: those between its rules.
QStringList ReportLines(const QByteArray& report) {
    QStringList lines;
    for (QByteArray line : report.split('\n')) {
        // The split is at line feeds only, so the carriage returns before them are still at the
        // line's end; the loop takes off however many there are.
        while (line.endsWith('\r'))
            line.chop(1);
        // The emptiness test has to come after the chop: a line holding only a carriage return
        // counts as blank. The rules, recognised by their three leading underscores, are dropped
        // with the blanks.
        if (!line.isEmpty() && !line.startsWith("___"))
            lines.append(QString::fromLatin1(line));
    }
    return lines;
}

// Records one file per case, scans it, and holds the overview against what the recorder handed
// back in memory. The trace and the index are worked out again here from the recorded samples, so
// the scan is checked against a second calculation and not against itself.
TEST(AcquisitionScan, KeepsWhatTheRecorderWrote) {
    struct Case {
        const char* name;
        bool pulseBased;
        bool stamps;
        int reports;
        int readings;
        int mode;
    };
    // The empty rows matter as much as the full ones: with no samples there is no first or last
    // position, no stamp and no trace, yet the file must still open, with or without a report
    // after the header.
    const Case cases[] = {
        {"time", false, false, 0, 200, 0},
        {"time, stamped", false, true, 0, 200, 0},
        {"time, a report", false, false, 1, 200, 0},
        {"time, stamped, two reports", false, true, 2, 200, 0},
        {"time, dBm", false, false, 0, 200, 5},
        {"pulse", true, false, 0, 200, 1},
        {"pulse, stamped", true, true, 0, 200, 1},
        {"pulse, stamped, a report", true, true, 1, 200, 1},
        {"time, empty", false, false, 0, 0, 0},
        {"pulse, empty", true, true, 0, 0, 1},
        {"time, empty, a report", false, false, 1, 0, 0},
    };
    // A small stride gives a 200-sample file several index entries: samples 0, 16, 32 and so on up
    // to 192, 13 in all.
    constexpr std::int64_t kStride = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        RecordingPlan plan;
        plan.pulseBased = c.pulseBased;
        plan.stamps = c.stamps;
        plan.reports = c.reports;
        plan.readings = c.readings;
        plan.measureMode = c.mode;
        const RecordedAcquisition recorded =
            RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan);
        // No progress handler is passed, so this also covers a scan nobody listens to.
        const AcquisitionScanResult result = ScanAcquisitionFile(recorded.path, {}, kStride);
        // An assertion, not an expectation: the next lines dereference the overview, and the
        // failure text says why there is none.
        ASSERT_TRUE(result.overview) << result.failure.toStdString();
        EXPECT_TRUE(result.failure.isEmpty());
        const AcquisitionOverview& o = *result.overview;

        EXPECT_EQ(o.header.detectorName, recorded.header.detectorName);
        EXPECT_EQ(o.header.serialNumber, recorded.header.serialNumber);
        EXPECT_EQ(o.header.unit, recorded.header.unit);
        EXPECT_EQ(o.header.wavelengthText, recorded.header.wavelengthText);
        EXPECT_EQ(o.header.sampleRateText, recorded.header.sampleRateText);
        EXPECT_EQ(o.header.durationText, recorded.header.durationText);
        EXPECT_EQ(o.header.pulseBased, c.pulseBased);
        EXPECT_EQ(o.unit, ReadingUnitOfMode(c.mode));
        // A time-based file has no pulses to count per sample, so the overview must give 1
        // whatever the plan holds.
        EXPECT_EQ(o.pulsesPerSample, c.pulseBased ? plan.pulsesPerSample : 1);

        const auto& samples = recorded.samples;
        ASSERT_EQ(o.samples, static_cast<std::int64_t>(samples.size()));
        std::int64_t out = 0;
        for (const RecordedSample& s : samples)
            out += s.reading.IsOverRange() ? 1 : 0;
        EXPECT_EQ(o.overRangeSamples, out);
        // Stamps show only on sample lines. The empty pulse case asks for stamps but has no line
        // to carry one, so the overview must call it unstamped.
        EXPECT_EQ(o.stamped, c.stamps && !samples.empty());
        // front() and back() are undefined on an empty vector, hence the guard.
        if (!samples.empty()) {
            EXPECT_EQ(o.firstPosition, samples.front().position);
            EXPECT_EQ(o.lastPosition, samples.back().position);
        }
        if (o.stamped) {
            EXPECT_EQ(o.firstStampEpochMs, samples.front().stampMs);
            EXPECT_EQ(o.lastStampEpochMs, samples.back().stampMs);
            ASSERT_TRUE(o.startEpochMs.has_value());
            // The stamps give the second: the start is known to within one.
            EXPECT_LT(std::abs(*o.startEpochMs - RecordingStartTime().toMSecsSinceEpoch()), 1000);
        } else {
            EXPECT_FALSE(o.startEpochMs.has_value());
        }

        ASSERT_EQ(o.reports.size(), recorded.reports.size());
        for (std::size_t r = 0; r < o.reports.size(); ++r)
            EXPECT_EQ(o.reports[r], ReportLines(recorded.reports[r]));

        // The Scope's trace: every reading a page takes, over range at the top held so far.
        std::int64_t count = 0;
        // The sum is kept in double and added in file order, as rounding depends on both; the
        // comparison with the series below is exact.
        double sum = 0;
        // Starting from the infinities lets the first reading taken set both extremes without a
        // special case.
        float top = -std::numeric_limits<float>::infinity();
        float bottom = std::numeric_limits<float>::infinity();
        double firstT = 0, lastT = 0;
        for (const RecordedSample& s : samples) {
            float y = s.reading.value;
            // An over-range reading is drawn at the highest value so far: 1, 3, over range, 2 is
            // taken as 1, 3, 3, 2, with count 4 and sum 9. Before any reading has been taken there
            // is no such height, so it falls to the next test and is skipped like any other
            // reading that is not a measured one.
            if (s.reading.kind == Reading::Kind::OverRange && count > 0)
                y = top;
            else if (s.reading.kind != Reading::Kind::Measured)
                continue;
            // The count goes up only for readings taken, so the first time is that of the first
            // reading kept, which is later than the first sample if the file starts over range.
            if (count++ == 0)
                firstT = s.position;
            lastT = s.position;
            sum += y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        EXPECT_EQ(o.series.Count(), count);
        EXPECT_EQ(o.series.Sum(), sum);
        // With nothing taken, top and bottom are still infinite and stand for no reading, so only
        // count, sum and span are compared.
        if (count > 0) {
            EXPECT_EQ(o.series.Max(), top);
            EXPECT_EQ(o.series.Min(), bottom);
            EXPECT_EQ(o.series.FirstTime(), firstT);
            EXPECT_EQ(o.series.LastTime(), lastT);
        }
        // For an empty trace both times are still 0, so the span must be 0 as well.
        EXPECT_EQ(o.series.TimeSpan(), lastT - firstT);

        // Every N-th sample's line, where the index says it is.
        const QByteArray bytes = FileBytes(recorded.path);
        // Division rounded up, since sample 0 always gets an entry: 200 samples give (200 + 15) /
        // 16 = 13, and none give 15 / 16 = 0.
        ASSERT_EQ(o.index.Size(), (samples.size() + kStride - 1) / kStride);
        for (std::size_t k = 0; k < o.index.Size(); ++k) {
            const AcquisitionIndexEntry& e = o.index[k];
            const auto n = static_cast<std::size_t>(k * kStride);
            EXPECT_EQ(e.sample, static_cast<std::int64_t>(n));
            EXPECT_EQ(e.position, samples[n].position);
            // The first sample has nothing before it; each later entry carries the position of the
            // sample just before its own, not that of the entry before.
            EXPECT_EQ(e.hasPrevious, n > 0);
            if (n > 0) {
                // The previous position is held in a different field for each kind of file, a
                // pulse number or seconds, so the kind decides which one is read.
                EXPECT_EQ(c.pulseBased ? static_cast<double>(e.previousPulse) : e.previousSeconds,
                          samples[n - 1].position);
            }
            EXPECT_EQ(e.lineNumber, bytes.left(e.offset).count('\n') + 1);
            const QList<QByteArray> fields =
                LineOf(bytes, static_cast<int>(e.lineNumber)).split('\t');
            // A stamp adds a field in front, which moves the position from field 0 to field 1.
            ASSERT_EQ(fields.size(), c.stamps ? 3 : 2);
            EXPECT_EQ(fields[c.stamps ? 1 : 0].toDouble(), samples[n].position);
        }
    }
}

// One way to spoil a good file: a function from the good bytes to the bad ones, and the exact
// message expected. A null message means the line number depends on the file's length and is
// worked out in the test.
struct Damage {
    const char* name;
    std::function<QByteArray(const QByteArray& good)> damage;
    const char* message;
};

// Writes the bytes and scans them with a handler that never cancels, so the only permitted outcome
// is a failure with exactly this message: no overview and no cancel. The inner assertion leaves
// only this helper, not the test that calls it.
void ExpectRefused(const QString& path, const QByteArray& bytes, const char* message) {
    ASSERT_TRUE(WriteBytes(path, bytes));
    int calls = 0;
    const AcquisitionScanResult result = ScanAcquisitionFile(path, [&](double) {
        ++calls;
        return true;
    });
    EXPECT_FALSE(result.overview);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.failure.toStdString(), message);
}

// A time-based file of 200 samples (lines 8 to 207: 0.1 s to 20.0 s) and a report after it.
TEST(AcquisitionScan, ADamagedOrForeignFileGivesTheReadersMessageAndNothingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RecordingPlan plan;
    plan.reports = 1;
    const RecordedAcquisition recorded =
        RecordAcquisition(dir.filePath(QStringLiteral("good.acq")), plan);
    const QByteArray good = FileBytes(recorded.path);
    ASSERT_EQ(LineOf(good, 8).left(4), "0.1\t");
    ASSERT_EQ(LineOf(good, 207).left(5), "20.0\t");
    // Field 0 is the time and field 1 the reading, as this file has no stamps. It lets a case
    // spoil one field and keep the other valid, so that only the intended fault can be reported.
    const auto field = [](const QByteArray& bytes, int line, int index) {
        return LineOf(bytes, line).split('\t')[index];
    };
    const Damage damages[] = {
        {"an empty file", [](const QByteArray&) { return QByteArray(); },
         "line 1: the file is empty: it is no acquisition file"},
        {"a CSV file", [](const QByteArray&) { return QByteArray("time,value\r\n0.1,1e-3\r\n"); },
         "line 1: \"time,value\" is where the header has \"Detector Name: \": this is not an "
         "acquisition file, or its header is damaged"},
        {"a binary file",
         [](const QByteArray&) {
             // The literal is split after \x7f because E is a hex digit too and would be read as
             // part of the escape. The length counts 8 bytes: the control character, three
             // letters, three more control characters and the line feed.
             return QByteArray("\x7f"
                               "ELF\x02\x01\x01\n",
                               8);
         },
         "line 1: holds the control character \\x7f: this is not an acquisition file (a binary "
         "file?)"},
        {"the header cut", [](const QByteArray& g) { return g.left(g.indexOf("Sample Rate")); },
         "line 5: the file ends within its header, where \"Sample Rate: \" should be"},
        {"an unknown unit", [](const QByteArray& g) { return WithLine(g, 3, "Unit: mW"); },
         "line 3: the unit \"mW\" is none of W, J and dBm"},
        {"a reading that is no number",
         [&](const QByteArray& g) { return WithLine(g, 20, field(g, 20, 0) + "\t1.2x4e-003"); },
         "line 20: the reading \"1.2x4e-003\" is not a number"},
        {"a time that goes back",
         [&](const QByteArray& g) { return WithLine(g, 30, "1.0\t" + field(g, 30, 1)); },
         "line 30: the time 1.0 s is not after the line before's 2.2 s"},
        {"a stamp among lines without",
         [&](const QByteArray& g) {
             // The line stays whole behind the stamp, so its time and reading are valid and only
             // the mix of stamped and unstamped lines is wrong.
             return WithLine(g, 40, "14:05:09, Monday, December 14, 2026\t" + LineOf(g, 40));
         },
         "line 40: a line with a time stamp among lines without one"},
        {"the last sample cut in its time",
         [&](const QByteArray& g) { return g.left(g.indexOf(LineOf(g, 207)) + 3); },
         "line 207: \"20.\" is no sample line (the time, a tab, the reading)"},
        {"the report cut", [](const QByteArray& g) { return g.left(g.indexOf("Minimum")); },
         nullptr},
        {"text after the report", [](const QByteArray& g) { return g + "\r\nnotes: none"; },
         nullptr},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Each damage starts from the untouched good bytes, so the cases do not build on one
        // another and can stand in any order.
        const QByteArray bytes = d.damage(good);
        const QString path = dir.filePath(QStringLiteral("damaged.acq"));
        if (d.message) {
            ExpectRefused(path, bytes, d.message);
            continue;
        }
        // The report's lines are counted from the file's: the first line past the end, or the
        // line after the report.
        const auto lines = bytes.count('\n');
        // The number of line feeds plus one is the line that follows the last complete one. The
        // name is compared as a std::string, since comparing the two char pointers would compare
        // addresses.
        const std::string expected =
            std::string(d.name) == "the report cut"
                ? "line " + std::to_string(lines + 1) + ": the file ends within a statistics report"
                : "line " + std::to_string(lines + 1) +
                      ": \"notes: none\" is where only a statistics report can follow the samples";
        // The string is a local that outlives the call, so the pointer stays valid throughout.
        ExpectRefused(path, bytes, expected.c_str());
    }
}

// Damage far into a file, after index entries and progress reports: the line is named in
// full (grouped), and nothing of the part read before it is kept.
TEST(AcquisitionScan, DamageDeepInALongFileNamesItsLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool pulseBased : {false, true}) {
        SCOPED_TRACE(pulseBased ? "pulse-based" : "time-based");
        RecordingPlan plan;
        plan.pulseBased = pulseBased;
        // With one pulse to a sample, pulse numbers rise by one a line, which makes the pulse on
        // any line easy to work out.
        plan.pulsesPerSample = 1;
        plan.readings = 30000;
        const RecordedAcquisition recorded =
            RecordAcquisition(dir.filePath(QStringLiteral("long.acq")), plan);
        const QByteArray good = FileBytes(recorded.path);
        // Pulse-based: an empty line after the header, so pulse n is on line n + 8.
        const int line = 25'007;
        const QList<QByteArray> fields = LineOf(good, line).split('\t');
        const QByteArray damaged = pulseBased ? WithLine(good, line, "12\t" + fields[1])
                                              : WithLine(good, line, fields[0] + "\tOUTT");
        const char* message = pulseBased ? "line 25,007: pulse 12 comes after pulse 24998"
                                         : "line 25,007: the reading \"OUTT\" is not a number";
        ExpectRefused(dir.filePath(QStringLiteral("damaged.acq")), damaged, message);
    }
}

TEST(AcquisitionScan, ACancelMidWayLeavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RecordingPlan plan;
    plan.readings = 50000;
    const RecordedAcquisition recorded =
        RecordAcquisition(dir.filePath(QStringLiteral("long.acq")), plan);
    std::vector<double> fractions;
    // The handler asks for a stop at the first report at or past half way. If the scan read on
    // regardless, later reports would be added and the last would reach 1.0, which the checks
    // below rule out.
    const AcquisitionScanResult result = ScanAcquisitionFile(recorded.path, [&](double fraction) {
        fractions.push_back(fraction);
        return fraction < 0.5;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.overview);
    // A cancel is not a failure: the result has its own flag for it and no message.
    EXPECT_TRUE(result.failure.isEmpty());
    // At least two reports means one was answered with "go on" before the one that stopped the
    // scan, so this is a cancel in mid-file and not at the start.
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_GT(fractions.front(), 0.0);
    EXPECT_GE(fractions.back(), 0.5);
    EXPECT_LT(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));

    // Uncancelled, the same file opens, the last report at the whole file.
    fractions.clear();
    // Scanning the same file again shows that the cancelled pass left it readable, and that the
    // missing overview came from the cancel and not from the file.
    const AcquisitionScanResult whole = ScanAcquisitionFile(recorded.path, [&](double fraction) {
        fractions.push_back(fraction);
        return true;
    });
    ASSERT_TRUE(whole.overview);
    EXPECT_EQ(whole.overview->samples, 50000);
    EXPECT_EQ(fractions.back(), 1.0);
}

} // namespace

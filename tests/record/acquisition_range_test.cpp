// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of an opened acquisition file read again from its index, against the samples the
// recorder wrote: any range of times or pulses, and the reading a page shows at a moment.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "acquisition_bytes.h"
#include "acquisition_range.h"
#include "acquisition_sample_reading.h"
#include "acquisition_scan.h"
#include "recorded_acquisition.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kStride = 7;

struct Opened {
    QTemporaryDir dir;
    RecordedAcquisition recorded;
    std::shared_ptr<const AcquisitionOverview> overview;
};

std::unique_ptr<Opened> RecordAndOpen(const RecordingPlan& plan) {
    auto opened = std::make_unique<Opened>();
    opened->recorded = RecordAcquisition(opened->dir.filePath(QStringLiteral("run.acq")), plan);
    const AcquisitionScanResult result = ScanAcquisitionFile(opened->recorded.path, {}, kStride);
    EXPECT_TRUE(result.overview) << result.failure.toStdString();
    opened->overview = result.overview;
    return opened;
}

void ExpectSameSample(const AcquisitionSample& read, const RecordedSample& recorded,
                      const AcquisitionOverview& o) {
    EXPECT_EQ(PositionOf(read, o.PulseBased()), recorded.position);
    const Reading reading = ReadingOfSample(read, o.unit);
    EXPECT_EQ(reading.kind, recorded.reading.kind) << recorded.position;
    EXPECT_EQ(reading.value, recorded.reading.value) << recorded.position;
    if (o.stamped) {
        EXPECT_EQ(read.stampEpochMs, recorded.stampMs);
    }
}

// Ranges at the ends, empty, outside, of one sample, between two, across index entries.
TEST(AcquisitionRange, ReadsExactlyTheSamplesOfAnyRange) {
    for (const bool pulseBased : {false, true}) {
        SCOPED_TRACE(pulseBased ? "pulse-based" : "time-based");
        RecordingPlan plan;
        plan.pulseBased = pulseBased;
        plan.stamps = true;
        plan.readings = pulseBased ? 400 : 200;
        const auto opened = RecordAndOpen(plan);
        ASSERT_TRUE(opened->overview);
        const auto& samples = opened->recorded.samples;
        ASSERT_EQ(samples.size(), 200u);
        const auto p = [&](std::size_t i) { return samples[i].position; };
        const double step = p(1) - p(0);
        const std::pair<double, double> ranges[] = {
            {-kInf, kInf},
            {p(0), p(199)},
            {p(0), p(0)},
            {p(199), p(199)},
            {p(199), kInf},
            {-kInf, p(0) - step / 2},             // before the first
            {p(199) + step / 2, p(199) + 100},    // after the last
            {p(40), p(30)},                       // reversed: empty
            {p(50) + step / 4, p(50) + step / 2}, // between two samples
            {p(6), p(7)},                         // across the entry at 7
            {p(7), p(7)},                         // exactly an entry
            {p(13) + step / 2, p(150) - step / 2},
            {p(100) - 0.001, p(100) + 0.001},
            {std::nan(""), p(10)},
            {p(10), std::nan("")},
        };
        for (const auto& [from, to] : ranges) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            std::vector<AcquisitionSample> read;
            const AcquisitionRangeResult result =
                ReadAcquisitionRange(*opened->overview, from, to, [&](const AcquisitionSample& s) {
                    read.push_back(s);
                    return true;
                });
            ASSERT_TRUE(result.ok) << result.failure.toStdString();
            std::vector<std::size_t> expected;
            for (std::size_t i = 0; i < samples.size(); ++i)
                if (samples[i].position >= from && samples[i].position <= to)
                    expected.push_back(i);
            ASSERT_EQ(read.size(), expected.size());
            EXPECT_EQ(result.samples, static_cast<std::int64_t>(expected.size()));
            for (std::size_t k = 0; k < read.size(); ++k)
                ExpectSameSample(read[k], samples[expected[k]], *opened->overview);
        }
        // A visit may end the reading.
        int visited = 0;
        const AcquisitionRangeResult stopped =
            ReadAcquisitionRange(*opened->overview, p(20), p(90),
                                 [&](const AcquisitionSample&) { return ++visited < 3; });
        EXPECT_TRUE(stopped.ok);
        EXPECT_EQ(visited, 3);
    }
}

// The reading shown at a moment: the last sample at or before it that a page takes, however
// many zeros (which pages do not take) lie between, across index entries.
TEST(AcquisitionRange, TheReadingShownAtAMoment) {
    for (const bool pulseBased : {false, true}) {
        SCOPED_TRACE(pulseBased ? "pulse-based" : "time-based");
        RecordingPlan plan;
        plan.pulseBased = pulseBased;
        plan.pulsesPerSample = 1;
        plan.text = [](int i) {
            if (i < 3 || (i >= 20 && i < 61))
                return QStringLiteral("0.000e+000");
            return VariedReadingText(i);
        };
        const auto opened = RecordAndOpen(plan);
        ASSERT_TRUE(opened->overview);
        const auto& samples = opened->recorded.samples;
        std::vector<double> moments = {-1.0, samples.back().position + 50};
        for (const RecordedSample& s : samples) {
            moments.push_back(s.position);
            moments.push_back(s.position + (pulseBased ? 0.5 : 0.05));
        }
        for (const double at : moments) {
            SCOPED_TRACE(at);
            const AcquisitionValueAt value = ShownReadingAt(*opened->overview, at);
            EXPECT_TRUE(value.failure.isEmpty());
            const RecordedSample* expected = nullptr;
            for (const RecordedSample& s : samples)
                if (s.position <= at && s.reading.CountsOnPages())
                    expected = &s;
            ASSERT_EQ(value.found, expected != nullptr);
            if (expected) {
                ExpectSameSample(value.sample, *expected, *opened->overview);
                EXPECT_EQ(value.reading.kind, expected->reading.kind);
            }
        }
    }
}

// The index holds offsets into the file as it was opened: another file under its name is
// refused, and a line damaged since (the same size, the same time) is named by its number
// from the file's start, though the reading started at an index entry.
TEST(AcquisitionRange, AFileChangedSinceItWasOpenedIsNotTakenForIt) {
    RecordingPlan plan;
    const auto opened = RecordAndOpen(plan);
    ASSERT_TRUE(opened->overview);
    const QString& path = opened->recorded.path;
    const QByteArray good = FileBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto readAll = [&] {
        return ReadAcquisitionRange(*opened->overview, 15.0, 16.0,
                                    [](const AcquisitionSample&) { return true; });
    };

    // Line 160 is the sample at 15.3 s, between the entries of samples 147 and 154.
    QByteArray damaged = good;
    const QByteArray line = LineOf(good, 160);
    ASSERT_EQ(line.left(5), "15.3\t");
    damaged = WithLine(good, 160, "15.3\t" + QByteArray(line.size() - 6, 'x') + "!");
    ASSERT_EQ(damaged.size(), good.size());
    ASSERT_TRUE(WriteBytes(path, damaged));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    AcquisitionRangeResult result = readAll();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure.left(9), QStringLiteral("line 160:"));

    ASSERT_TRUE(WriteBytes(path, good + "\r\n"));
    result = readAll();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure,
              path + QStringLiteral(" has changed since it was opened: open it again"));
    EXPECT_EQ(ShownReadingAt(*opened->overview, 3.0).failure, result.failure);
    EXPECT_FALSE(ShownReadingAt(*opened->overview, 3.0).found);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' figures of a stretch of an acquisition file: the same as the live pages' models
// fed the same readings in the same order (to the last bit), and as plain loops over the
// numbers make them.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "acquisition_page_figures.h"
#include "acquisition_scan.h"
#include "histogram_worker.h"
#include "recorded_acquisition.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One kind of recording to test. `pulseBased` and `stamps` decide how StretchOf gets a sample's
// time; `mode` goes into the plan as its measure mode, and modes 1 and 3 are the ones whose pulses
// ExpectBruteForce expects to be counted.
struct FileCase {
    const char* name;
    bool pulseBased;
    bool stamps;
    int mode;
};

const FileCase kFiles[] = {
    {"time-based, W", false, false, 0},
    {"time-based, dBm, stamped", false, true, 5},
    {"pulse-based, J, stamped", true, true, 1},
    {"pulse-based, J, no stamps", true, false, 3},
};

// Used by all three calculations: the figures, the live pages and the plain loops. They only
// compare if every side takes its bar count, histogram period and averaging period from here.
AcquisitionPageSettings Settings() {
    AcquisitionPageSettings settings;
    settings.histogramBars = 12;
    settings.histogramPeriod = 150;
    settings.averagingPeriodSeconds = 7;
    return settings;
}

// The samples of [from, to] as recorded, with the milliseconds of the file's clock.
struct Stretch {
    // Pointers into the RecordedAcquisition given to StretchOf, which must outlive the stretch and
    // keep its samples where they are.
    std::vector<const RecordedSample*> samples;
    std::vector<std::int64_t> ms;
    // Where the clock stands before the first reading. It need not be the first sample's time: a
    // time-based stretch from 80.05 s starts at 80050 even if its first sample is at 80100.
    std::int64_t startMs = 0;
};

Stretch StretchOf(const RecordedAcquisition& r, bool pulseBased, bool stamps, double from,
                  double to) {
    Stretch s;
    for (const RecordedSample& sample : r.samples) {
        // Both ends belong to the stretch, so a range with `from` equal to `to` still holds a
        // sample lying exactly there.
        if (sample.position < from || sample.position > to)
            continue;
        s.samples.push_back(&sample);
        // A time-based position is in seconds and is rounded, not cut, so that 0.3 s gives 300 ms
        // whatever its last bits are. Stamps count from the file's first sample, not the
        // stretch's. Without stamps there is no time, and every sample stays at 0.
        s.ms.push_back(!pulseBased ? std::llround(sample.position * 1000)
                       : stamps    ? sample.stampMs - r.samples.front().stampMs
                                   : 0);
    }
    // A time-based stretch starts at `from` itself, or at 0 when `from` is negative; the test also
    // keeps minus infinity away from llround. A pulse-based one starts at its first sample, and an
    // empty one keeps 0.
    if (!pulseBased)
        s.startMs = from > 0 ? std::llround(from * 1000) : 0;
    else if (!s.ms.empty())
        s.startMs = s.ms.front();
    return s;
}

// The live pages: the readings handed one by one to fresh models on a clock at their times,
// the Histogram page's through its worker thread.
struct LivePages {
    // Must stay declared before `statistics` and `averaging`: members are initialised in
    // declaration order, and both are constructed from this clock.
    ManualClock clock;
    CStatistics statistics{clock};
    CHistogramWorker histogram;
    CAveragingModel averaging{clock};

    LivePages(const Stretch& s, ReadingUnit unit, std::int64_t pulsesPerSample) : clock(s.startMs) {
        statistics.SetKind(unit == ReadingUnit::Joule ? StatisticsKind::Energy
                           : unit == ReadingUnit::Dbm ? StatisticsKind::Dbm
                                                      : StatisticsKind::Power);
        statistics.SetPulsesPerSample(pulsesPerSample);
        statistics.Start();
        const AcquisitionPageSettings settings = Settings();
        histogram.SetBarCount(settings.histogramBars);
        histogram.SetPeriod(settings.histogramPeriod);
        histogram.Start();
        averaging.SetPeriod(settings.averagingPeriodSeconds);
        for (std::size_t i = 0; i < s.samples.size(); ++i) {
            // Moves the clock by the difference to this sample's time, ahead of the check below,
            // so time also passes for readings that do not count on the pages. Without stamps each
            // step is 0.
            clock.Advance(s.ms[i] - clock.SteadyMs());
            const Reading& reading = s.samples[i]->reading;
            if (!reading.CountsOnPages())
                continue;
            AddReadingToStatistics(statistics, reading);
            histogram.Push(reading.value, reading.IsOverRange());
            // The histogram is told of an over-range reading and deals with it itself, but the
            // averaging model takes plain values only. Here the running period's maximum stands in
            // for the reading, and nothing is added while the period has no maximum yet.
            if (!reading.IsOverRange())
                averaging.Add(reading.value);
            else if (averaging.CurrentPeriod().Maximum() != CStatistics::kNoMaximum)
                averaging.Add(averaging.CurrentPeriod().Maximum());
        }
        // The readings were pushed to another thread. Without this wait a snapshot could be taken
        // before the last of them is counted.
        histogram.WaitUntilIdle();
    }
};

// NaN never equals itself, so EXPECT_EQ would fail where both sides rightly have no number, as
// with an empty stretch. Two NaNs pass, one alone fails, and everything else must match exactly.
void ExpectSameDouble(double a, double b, const char* what) {
    if (std::isnan(a) || std::isnan(b))
        EXPECT_EQ(std::isnan(a), std::isnan(b)) << what;
    else
        EXPECT_EQ(a, b) << what;
}

void ExpectSameStatistics(const CStatistics& a, const CStatistics& b) {
    EXPECT_EQ(a.SampleCount(), b.SampleCount());
    EXPECT_EQ(a.OverRangeCount(), b.OverRangeCount());
    EXPECT_EQ(a.PulseCount(), b.PulseCount());
    EXPECT_EQ(a.LastSample(), b.LastSample());
    EXPECT_EQ(a.Minimum(), b.Minimum());
    EXPECT_EQ(a.Maximum(), b.Maximum());
    ExpectSameDouble(a.Average(), b.Average(), "average");
    ExpectSameDouble(a.StandardDeviation(), b.StandardDeviation(), "deviation");
    ExpectSameDouble(a.RmsStability(), b.RmsStability(), "rms stability");
    ExpectSameDouble(a.PeakToPeakStability(), b.PeakToPeakStability(), "ptp stability");
    EXPECT_EQ(a.RepetitionRate(), b.RepetitionRate());
    EXPECT_EQ(a.AveragePower(), b.AveragePower());
    EXPECT_EQ(a.ElapsedMs(), b.ElapsedMs());
}

void ExpectSameRecords(const CAveragingModel& a, const CAveragingModel& b) {
    // The loop reads both models up to the count of `a`, so a difference has to end this helper
    // first. The caller still carries on with its other checks.
    ASSERT_EQ(a.RecordCount(), b.RecordCount());
    for (int i = 0; i < a.RecordCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.Record(i).start, b.Record(i).start);
        EXPECT_EQ(a.Record(i).time, b.Record(i).time);
        EXPECT_EQ(a.Record(i).minimum, b.Record(i).minimum);
        EXPECT_EQ(a.Record(i).average, b.Record(i).average);
        EXPECT_EQ(a.Record(i).maximum, b.Record(i).maximum);
    }
    EXPECT_EQ(a.YMin(), b.YMin());
    EXPECT_EQ(a.YMax(), b.YMax());
    // The period still open at the end has no record yet, so it is compared on its own.
    EXPECT_EQ(a.CurrentPeriod().SampleCount(), b.CurrentPeriod().SampleCount());
    ExpectSameDouble(a.CurrentPeriod().Average(), b.CurrentPeriod().Average(), "period");
}

// Plain loops over the numbers, by what each page says it shows.
void ExpectBruteForce(const AcquisitionPageFigures& f, const Stretch& s,
                      std::int64_t pulsesPerSample, bool energy, bool timed) {
    const AcquisitionPageSettings settings = Settings();
    std::int64_t measured = 0, out = 0;
    double sum = 0;
    float lowest = CStatistics::kNoMinimum, highest = CStatistics::kNoMaximum;
    std::deque<float> window; // the histogram's last `period` values
    // The averaging period being filled. The first begins at the stretch's start, each later one
    // at the reading that closed the one before.
    struct Period {
        std::int64_t startMs = 0;
        std::vector<float> values;
    } period{s.startMs, {}};
    std::vector<AveragingRecord> records;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const Reading& r = s.samples[i]->reading;
        if (!r.CountsOnPages())
            continue;
        float histogramValue = r.value, averagingValue = r.value;
        bool toHistogram = true, toAveraging = true;
        // An over-range reading counts in `out` but has no value of its own. The histogram gets
        // one just above its window's top (2 gives 2.0002, and -10 gives -9.999 thanks to fabs),
        // so a run of them climbs step by step. The averaging period gets its maximum unchanged.
        // Either one skips the reading while it holds no values.
        if (r.IsOverRange()) {
            ++out;
            toHistogram = !window.empty();
            if (toHistogram) {
                const float top = *std::max_element(window.begin(), window.end());
                histogramValue = top + std::fabs(top * 0.0001f);
            }
            toAveraging = !period.values.empty();
            if (toAveraging)
                averagingValue = *std::max_element(period.values.begin(), period.values.end());
        } else {
            ++measured;
            sum += r.value;
            lowest = std::min(lowest, r.value);
            highest = std::max(highest, r.value);
        }
        if (toHistogram) {
            window.push_back(histogramValue);
            if (static_cast<std::int64_t>(window.size()) > settings.histogramPeriod)
                window.pop_front();
        }
        if (toAveraging) {
            period.values.push_back(averagingValue);
            // The limit itself does not close a period. With readings every 100 ms from 0, the one
            // at 7000 ms is still inside; the one at 7100 ms closes the period, is part of it, and
            // starts the next, empty one.
            if (s.ms[i] - period.startMs > settings.averagingPeriodSeconds * 1000) {
                double periodSum = 0;
                for (const float v : period.values)
                    periodSum += v;
                // Record times are seconds from the stretch's start, not the file's: started at
                // 80050 ms and closed at 87100 ms gives 0 and 7.05. They are divided as double and
                // then narrowed to float, because they are compared exactly below.
                records.push_back(
                    {static_cast<float>(static_cast<double>(period.startMs - s.startMs) / 1000.0),
                     static_cast<float>(static_cast<double>(s.ms[i] - s.startMs) / 1000.0),
                     *std::min_element(period.values.begin(), period.values.end()),
                     static_cast<float>(periodSum / static_cast<double>(period.values.size())),
                     *std::max_element(period.values.begin(), period.values.end())});
                period = {s.ms[i], {}};
            }
        }
    }
    const CStatistics& st = f.Statistics();
    EXPECT_EQ(st.SampleCount(), measured);
    EXPECT_EQ(st.OverRangeCount(), out);
    // Over-range readings are pulses too, and each sample stands for `pulsesPerSample` of them.
    // Other quantities count no pulses.
    EXPECT_EQ(st.PulseCount(), energy ? (measured + out) * pulsesPerSample : 0);
    if (measured > 0) {
        EXPECT_EQ(st.Minimum(), lowest);
        EXPECT_EQ(st.Maximum(), highest);
        EXPECT_NEAR(st.Average(), sum / static_cast<double>(measured),
                    1e-12 * std::fabs(sum / static_cast<double>(measured)));
    }

    const CHistogramModel& h = f.Histogram();
    ASSERT_EQ(h.SampleCount(), window.size());
    if (!window.empty()) {
        const float top = *std::max_element(window.begin(), window.end());
        const float bottom = *std::min_element(window.begin(), window.end());
        // The range reaches a little beyond the extremes on both sides; fabs makes it widen
        // outwards for negative dBm values as well.
        const float low = bottom - std::fabs(bottom * 0.0001f);
        const float high = top + std::fabs(top * 0.0001f);
        EXPECT_EQ(h.RangeLow(), low);
        EXPECT_EQ(h.RangeHigh(), high);
        // Never more bars than values: a single reading gives one bar, not twelve.
        const int bars = std::min<int>(settings.histogramBars, static_cast<int>(window.size()));
        std::vector<std::int64_t> counts(static_cast<std::size_t>(bars), 0);
        const float width = (high - low) / static_cast<float>(bars);
        for (const float v : window) {
            const float position = (v - low) / width;
            // Written as a negation so that NaN, from 0 / 0 when every value is 0 and the width is
            // 0, lands in bar 0 before any cast to int. The upper bound keeps rounding from
            // passing the last bar. For values from 1 to 2 in 12 bars, 1.5 lies at about 5.999 and
            // goes to bar 5.
            const int bar =
                !(position >= 0.0f) ? 0 : std::min(static_cast<int>(position), bars - 1);
            ++counts[static_cast<std::size_t>(bar)];
        }
        ASSERT_EQ(h.Bins().size(), counts.size());
        for (std::size_t b = 0; b < counts.size(); ++b)
            EXPECT_EQ(h.Bins()[b].count, counts[b]) << "bar " << b;
    }

    const CAveragingModel& a = f.Averaging();
    if (!timed) {
        EXPECT_EQ(a.RecordCount(), 0);
        return;
    }
    // The model keeps only its latest records, so its record 0 is compared with the oldest of the
    // last `kept` ones here.
    const std::size_t kept = std::min<std::size_t>(records.size(), CAveragingModel::kMaxRecords);
    ASSERT_EQ(a.RecordCount(), static_cast<int>(kept));
    for (std::size_t i = 0; i < kept; ++i) {
        const AveragingRecord& expected = records[records.size() - kept + i];
        const AveragingRecord& got = a.Record(static_cast<int>(i));
        EXPECT_EQ(got.start, expected.start);
        EXPECT_EQ(got.time, expected.time);
        EXPECT_EQ(got.minimum, expected.minimum);
        EXPECT_EQ(got.maximum, expected.maximum);
        EXPECT_NEAR(got.average, expected.average, 1e-6f * std::fabs(expected.average));
    }
}

TEST(AcquisitionFigures, AStretchGivesWhatTheLivePagesShowedForItsReadings) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        // A new folder for each kind of file, removed at the end of the pass, so the same file
        // name can be used again.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        RecordingPlan plan;
        plan.pulseBased = c.pulseBased;
        plan.stamps = c.stamps;
        plan.measureMode = c.mode;
        plan.readings = 4000; // 400 s, or 2,000 samples of two pulses
        const RecordedAcquisition recorded =
            RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan);
        const AcquisitionScanResult opened = ScanAcquisitionFile(recorded.path, {}, 64);
        ASSERT_TRUE(opened.overview) << opened.failure.toStdString();
        const AcquisitionOverview& o = *opened.overview;
        const double last = recorded.samples.back().position;
        // In turn: the whole file; a part whose start is shifted by 0.05 so as not to rely on a
        // sample being there; a single position; and a range beyond the last sample, which must
        // give empty figures on every side.
        const std::pair<double, double> ranges[] = {
            {-kInf, kInf},
            {last * 0.2 + 0.05, last * 0.7},
            {last * 0.5, last * 0.5},
            {last + 1, kInf},
        };
        for (const auto& [from, to] : ranges) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            const AcquisitionFiguresResult result = ComputeRangeFigures(o, from, to, Settings());
            ASSERT_TRUE(result.figures) << result.read.failure.toStdString();
            const AcquisitionPageFigures& figures = *result.figures;
            EXPECT_EQ(figures.Timed(), !c.pulseBased || c.stamps);
            // Taken from the samples kept in memory while recording, not from the file, so the
            // expected values do not depend on the code that reads it back.
            const Stretch stretch = StretchOf(recorded, c.pulseBased, c.stamps, from, to);
            EXPECT_EQ(result.read.samples, static_cast<std::int64_t>(stretch.samples.size()));

            const LivePages live(stretch, o.unit, o.pulsesPerSample);
            ExpectSameStatistics(figures.Statistics(), live.statistics);
            const HistogramSnapshot snapshot = live.histogram.Snapshot();
            EXPECT_EQ(figures.Histogram().SampleCount(), snapshot.samples);
            EXPECT_EQ(figures.Histogram().HighestCount(), snapshot.highestCount);
            EXPECT_EQ(figures.Histogram().RangeLow(), snapshot.low);
            EXPECT_EQ(figures.Histogram().RangeHigh(), snapshot.high);
            ASSERT_EQ(figures.Histogram().Bins().size(), snapshot.bins.size());
            for (std::size_t b = 0; b < snapshot.bins.size(); ++b) {
                EXPECT_EQ(figures.Histogram().Bins()[b].low, snapshot.bins[b].low);
                EXPECT_EQ(figures.Histogram().Bins()[b].high, snapshot.bins[b].high);
                EXPECT_EQ(figures.Histogram().Bins()[b].count, snapshot.bins[b].count);
            }
            ExpectSameRecords(figures.Averaging(), live.averaging);

            ExpectBruteForce(figures, stretch, o.pulsesPerSample, c.mode == 1 || c.mode == 3,
                             figures.Timed());
        }
    }
}

// The whole file's figures have something to show: the test above compares like with like,
// so a stretch that fed nothing to either side would pass it too.
TEST(AcquisitionFigures, TheWholeFileFillsEveryPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RecordingPlan plan;
    plan.readings = 4000;
    const RecordedAcquisition recorded =
        RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan);
    const AcquisitionScanResult opened = ScanAcquisitionFile(recorded.path);
    ASSERT_TRUE(opened.overview);
    const AcquisitionFiguresResult result =
        ComputeRangeFigures(*opened.overview, -kInf, kInf, Settings());
    ASSERT_TRUE(result.figures);
    EXPECT_GT(result.figures->Statistics().SampleCount(), 3000);
    EXPECT_GT(result.figures->Statistics().OverRangeCount(), 300);
    // The window is full at 150 values, and so all 12 bars are there.
    EXPECT_EQ(result.figures->Histogram().SampleCount(), 150u);
    EXPECT_EQ(result.figures->Histogram().Bins().size(), 12u);
    // Periods of just over 7 s must close often enough within 400 s to reach the limit, so the
    // dropping of old records is exercised too.
    EXPECT_EQ(result.figures->Averaging().RecordCount(), CAveragingModel::kMaxRecords);
    // 4,000 samples over 400 s: ten a second from the recording's start.
    EXPECT_DOUBLE_EQ(result.figures->Statistics().RepetitionRate(),
                     static_cast<double>(result.figures->Statistics().SampleCount() +
                                         result.figures->Statistics().OverRangeCount()) /
                         400.0);
}

} // namespace

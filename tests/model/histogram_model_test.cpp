// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "histogram_model.h"

namespace {

// Checks a histogram that sorts a sliding window of readings into bars. The first tests feed small
// inputs worked out by hand and compare range, bars and sample count; TotalCount sums the bars, so
// a reading lost or counted twice shows up against the number held. The last test streams several
// kinds of input in batches and keeps its own deque of the newest readings. After each batch
// CheckAgainstWindow sorts that deque again, using the edges the model reports, and demands the
// same counts.
std::int64_t TotalCount(const CHistogramModel& model) {
    std::int64_t total = 0;
    for (const HistogramBin& bin : model.Bins())
        total += bin.count;
    return total;
}

TEST(HistogramModel, TheFirstReadingsBuildTheBars) {
    CHistogramModel model;
    model.Add(5.0f);
    // Each edge lies 1e-4 of its own magnitude outside the readings: 5 - 0.0005 here, and 1 -
    // 0.0001 and 3 + 0.0003 for the three readings below.
    EXPECT_FLOAT_EQ(model.RangeLow(), 4.9995f);
    EXPECT_FLOAT_EQ(model.RangeHigh(), 5.0005f);
    ASSERT_EQ(model.Bins().size(), 1u);
    EXPECT_EQ(model.Bins()[0].count, 1);

    CHistogramModel three;
    for (float v : {1.0f, 2.0f, 3.0f})
        three.Add(v);
    EXPECT_FLOAT_EQ(three.RangeLow(), 0.9999f);
    EXPECT_FLOAT_EQ(three.RangeHigh(), 3.0003f);
    ASSERT_EQ(three.Bins().size(), 3u);
    for (const HistogramBin& bin : three.Bins())
        EXPECT_EQ(bin.count, 1);
    // A reading on the upper edge falls into the last bar.
    three.Add(three.RangeHigh());
    EXPECT_EQ(three.Bins().back().count, 2);
    EXPECT_EQ(three.HighestCount(), 2);
}

TEST(HistogramModel, MinusOneIsAReadingLikeAnyOther) {
    // The second reading, exactly -1, is in turn equal to, below and above the first.
    for (const float first : {-1.0f, -0.99f, -1.01f}) {
        CHistogramModel model;
        model.Add(first);
        model.Add(-1.0f);
        EXPECT_EQ(model.SampleCount(), 2u) << first;
        EXPECT_EQ(TotalCount(model), 2) << first;
        EXPECT_LE(model.RangeLow(), std::min(first, -1.0f)) << first;
        EXPECT_GE(model.RangeHigh(), std::max(first, -1.0f)) << first;
    }
}

TEST(HistogramModel, NotFiniteReadingsAreNotCounted) {
    CHistogramModel model;
    const float values[] = {1.0f, INFINITY, NAN, -INFINITY, 2.0f};
    model.AddBatch(values, 5);
    EXPECT_EQ(model.SampleCount(), 2u);
    EXPECT_TRUE(std::isfinite(model.RangeHigh()));
    EXPECT_EQ(TotalCount(model), 2);
}

TEST(HistogramModel, TheWindowKeepsPeriodReadings) {
    CHistogramModel model; // period 100
    for (int i = 1; i <= 150; ++i) {
        model.Add(static_cast<float>(i % 17));
        EXPECT_EQ(model.SampleCount(), static_cast<std::size_t>(std::min(i, 100))) << i;
    }
    EXPECT_EQ(TotalCount(model), 100);
    // Lowering the period takes effect with the next reading.
    model.SetPeriod(1000);
    // The 100 readings still held plus these 900 fill the longer window exactly.
    for (int i = 0; i < 900; ++i)
        model.Add(static_cast<float>(i % 13));
    EXPECT_EQ(model.SampleCount(), 1000u);
    model.SetPeriod(100);
    EXPECT_EQ(model.SampleCount(), 1000u);
    // One reading in, 901 out: the whole excess goes at once, not one reading per Add.
    model.Add(3.0f);
    EXPECT_EQ(model.SampleCount(), 100u);
    EXPECT_EQ(TotalCount(model), 100);
}

TEST(HistogramModel, BarCountsOutsideOneToAHundredChangeNothing) {
    CHistogramModel model;
    for (int i = 0; i < 50; ++i)
        model.Add(static_cast<float>(i));
    EXPECT_FALSE(model.SetBarCount(0));
    EXPECT_FALSE(model.SetBarCount(101));
    EXPECT_EQ(model.Bins().size(), 10u);
    EXPECT_TRUE(model.SetBarCount(25));
    EXPECT_EQ(model.Bins().size(), 25u);
    // No reading was added since the change, so the 25 bars were filled from the 50 already held.
    EXPECT_EQ(TotalCount(model), 50);
    model.Reset();
    EXPECT_EQ(model.SampleCount(), 0u);
    EXPECT_FALSE(model.HasRange());
    EXPECT_EQ(TotalCount(model), 0);
}

// Every reading held is counted in the bar the model's own edges give it, the counts add
// up to the window, and every reading lies inside the range: checked after each batch
// against the window kept here.
void CheckAgainstWindow(const CHistogramModel& model, const std::deque<float>& window) {
    ASSERT_EQ(model.SampleCount(), window.size());
    const auto& bins = model.Bins();
    std::vector<std::int64_t> expected(bins.size(), 0);
    // Kept in float because the counts are compared exactly: a width rounded differently could
    // move a reading near an edge into the next bar.
    const float width = (model.RangeHigh() - model.RangeLow()) / static_cast<float>(bins.size());
    for (float v : window) {
        ASSERT_GE(v, model.RangeLow());
        ASSERT_LE(v, model.RangeHigh());
        int bar = width > 0.0f ? static_cast<int>(std::floor((v - model.RangeLow()) / width)) : 0;
        // A reading equal to RangeHigh can divide out to bins.size(), one past the end, and
        // belongs in the last bar.
        bar = std::clamp(bar, 0, static_cast<int>(bins.size()) - 1);
        ++expected[static_cast<std::size_t>(bar)];
    }
    std::int64_t highest = 0;
    for (std::size_t b = 0; b < bins.size(); ++b) {
        ASSERT_EQ(bins[b].count, expected[b]) << "bar " << b;
        highest = std::max(highest, expected[b]);
        if (b > 0) {
            ASSERT_EQ(bins[b].low, bins[b - 1].high);
        }
    }
    ASSERT_EQ(model.HighestCount(), highest);
}

TEST(HistogramModel, MatchesTheWindowOnEveryKindOfInput) {
    // The fixed seed makes runs repeatable. The noisy and quantised inputs and the batch sizes all
    // draw from this one generator, so reordering the inputs changes their data.
    std::mt19937 random(11);
    std::normal_distribution<float> noise(1e-3f, 2e-5f);
    const struct {
        const char* name;
        std::function<float(int)> reading;
    } inputs[] = {
        {"noisy", [&](int) { return noise(random); }},
        {"constant", [](int) { return 0.25f; }},
        {"ramp", [](int i) { return 1e-3f + static_cast<float>(i) * 1e-6f; }},
        {"quantised", [&](int) { return static_cast<float>(random() % 5) * 0.5f - 1.0f; }},
        {"drifting dBm", [](int i) { return -20.0f + std::sin(static_cast<float>(i) / 50.0f); }},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        CHistogramModel model;
        model.SetPeriod(200);
        std::deque<float> window;
        int i = 0;
        for (int batch = 0; batch < 150; ++batch) {
            // Every tenth batch has 1 to 400 readings and can replace the whole window of 200 in
            // one call; the others have 1 to 7.
            std::vector<float> values(1 + random() % (batch % 10 == 0 ? 400 : 7));
            for (float& v : values) {
                v = input.reading(i++);
                window.push_back(v);
                if (window.size() > 200)
                    window.pop_front();
            }
            model.AddBatch(values.data(), values.size());
            CheckAgainstWindow(model, window);
            // Changes the bars halfway, with at least 76 readings held, and checks before any new
            // one arrives; the remaining 74 batches run with 37 bars.
            if (batch == 75) {
                ASSERT_TRUE(model.SetBarCount(37));
                CheckAgainstWindow(model, window);
            }
        }
    }
}

} // namespace

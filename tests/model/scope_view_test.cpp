// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "scope_view.h"
#include "xy_series.h"

namespace {

// A wide window's plot, as the Scope page lays it out.
const QRect kPlot(75, 80, 1450, 285);

// 1000 s at 10 readings/s, values from -2 to 8: room on every side of a window in the
// middle, so no limit moves it.
CXYSeries LongSeries() {
    CXYSeries series(2000.0);
    for (int i = 0; i <= 10000; ++i)
        series.Add(i / 10.0, static_cast<float>(3.0 + 5.0 * std::sin(i / 100.0)));
    return series;
}

CScopeView FixedView(const CXYSeries& series, double t0, double t1, double y0, double y1) {
    CScopeView view;
    view.Update(series);
    view.SetTimeWindow(t0, t1);
    view.SetValueWindow(y0, y1);
    return view;
}

void ExpectSane(const CScopeView& view, const char* what) {
    EXPECT_TRUE(std::isfinite(view.T0()) && std::isfinite(view.T1())) << what;
    EXPECT_TRUE(std::isfinite(view.Y0()) && std::isfinite(view.Y1())) << what;
    EXPECT_LT(view.T0(), view.T1()) << what;
    EXPECT_LT(view.Y0(), view.Y1()) << what;
    EXPECT_TRUE(std::isfinite(view.PixelOfTime(view.Extent().last, kPlot))) << what;
    EXPECT_TRUE(std::isfinite(view.ValueAtPixel(kPlot.top(), kPlot))) << what;
}

// The wheel under the pointer: the time (value) under the pointer stays at its pixel, for
// pointers across the plot and beyond its edges, zooming in and out.
TEST(ScopeView, ZoomKeepsWhatIsUnderThePointerAtItsPixel) {
    const CXYSeries series = LongSeries();
    const double pointers[] = {0.0, 0.25, 0.5, 0.9, 1.0, -0.1, 1.2}; // of the plot's extent
    const double factors[] = {2.0, 1.25, 0.8, 0.5, 10.0, 1.0 / 3.0};
    for (const double at : pointers) {
        for (const double factor : factors) {
            CScopeView view = FixedView(series, 400.0, 500.0, 0.0, 4.0);
            const double x = kPlot.left() + at * kPlot.width();
            const double y = kPlot.top() + at * kPlot.height();
            const double t = view.TimeAtPixel(x, kPlot);
            const double v = view.ValueAtPixel(y, kPlot);
            view.ZoomTime(factor, t);
            view.ZoomValue(factor, v);
            EXPECT_NEAR(view.PixelOfTime(t, kPlot), x, 1e-6) << at << " x" << factor;
            EXPECT_NEAR(view.PixelOfValue(v, kPlot), y, 1e-6) << at << " x" << factor;
            EXPECT_NEAR(view.TimeWidth(), 100.0 / factor, 1e-9) << at << " x" << factor;
            EXPECT_NEAR(view.Y1() - view.Y0(), 4.0 / factor, 1e-12) << at << " x" << factor;
            EXPECT_FALSE(view.Live());
        }
    }
}

// Pixels and times (values) convert both ways, and on the painters' rule: a reading at the
// window's start in the first column, the value at the window's bottom on the last row.
TEST(ScopeView, PixelsAndTimesConvertBothWaysOnThePaintersRule) {
    const CXYSeries series = LongSeries();
    const CScopeView view = FixedView(series, 100.0, 245.0, -1.0, 4.7);
    EXPECT_DOUBLE_EQ(view.PixelOfTime(100.0, kPlot), kPlot.left());
    EXPECT_DOUBLE_EQ(view.PixelOfTime(245.0, kPlot), kPlot.left() + kPlot.width());
    EXPECT_DOUBLE_EQ(view.PixelOfValue(-1.0, kPlot), kPlot.top() + kPlot.height() - 1);
    EXPECT_DOUBLE_EQ(view.PixelOfValue(4.7, kPlot), kPlot.top() - 1);
    for (const double x : {75.0, 80.5, 700.0, 1524.0}) {
        EXPECT_NEAR(view.PixelOfTime(view.TimeAtPixel(x, kPlot), kPlot), x, 1e-9);
        EXPECT_NEAR(view.PixelOfValue(view.ValueAtPixel(x / 4, kPlot), kPlot), x / 4, 1e-9);
    }
}

// A drag: the trace follows the pointer by as many pixels, within the margin beside what
// is held; the window keeps its width and is no longer live.
TEST(ScopeView, PanMovesTheTraceWithThePointerAndStopsAtTheMargin) {
    const CXYSeries series = LongSeries();
    const struct {
        double dx, dy;
    } drags[] = {{100.0, 20.0}, {-333.0, -7.5}, {0.5, 0.0}, {1449.0, 284.0}};
    for (const auto& d : drags) {
        CScopeView view = FixedView(series, 400.0, 500.0, 0.0, 4.0);
        const double x = 700.0;
        const double y = 200.0;
        const double t = view.TimeAtPixel(x, kPlot);
        const double v = view.ValueAtPixel(y, kPlot);
        view.PanPixels(d.dx, kPlot.width());
        view.PanValuePixels(d.dy, kPlot.height());
        EXPECT_NEAR(view.PixelOfTime(t, kPlot), x + d.dx, 1e-6) << d.dx;
        EXPECT_NEAR(view.PixelOfValue(v, kPlot), y + d.dy, 1e-6) << d.dy;
        EXPECT_NEAR(view.TimeWidth(), 100.0, 1e-9);
    }
    // Far beyond either end: the window stops at the margin beside what is held.
    CScopeView view = FixedView(series, 400.0, 500.0, 0.0, 4.0);
    const double margin = CScopeView::kTimeMargin * 1000.0;
    view.PanTime(1e9);
    EXPECT_DOUBLE_EQ(view.T1(), 1000.0 + margin);
    EXPECT_NEAR(view.TimeWidth(), 100.0, 1e-9);
    view.PanPixels(1e12, kPlot.width());
    EXPECT_DOUBLE_EQ(view.T0(), -margin);
    EXPECT_NEAR(view.TimeWidth(), 100.0, 1e-9);
    // The values: some of the readings stay in sight.
    view.PanValue(1e300);
    EXPECT_LE(view.Y0(), 8.0 + 0.5 + 1e-9);
    EXPECT_NEAR(view.Y1() - view.Y0(), 4.0, 1e-9);
    view.PanValue(-1e300);
    EXPECT_GE(view.Y1(), -2.0 - 0.5 - 1e-9);
    EXPECT_NEAR(view.Y1() - view.Y0(), 4.0, 1e-9);
}

// Zooming on and on stops at the limits, where it stays sane.
TEST(ScopeView, ZoomStopsAtTheNarrowestAndTheWidestWindow) {
    const struct {
        const char* name;
        double rate; // readings/s
        double minWidth;
    } cases[] = {
        // At 10/s, eight readings' time; at 20,000/s (eight in 0.4 ms), 1 ms.
        {"slow", 10.0, 0.8},
        {"fast", 20000.0, 1e-3},
    };
    for (const auto& c : cases) {
        CXYSeries series(100.0);
        for (int i = 0; i < static_cast<int>(c.rate * 10); ++i)
            series.Add(i / c.rate, static_cast<float>(i % 7));
        CScopeView view;
        view.Update(series);
        view.SetTimeWindow(2.5, 7.5);
        for (int i = 0; i < 200; ++i) {
            view.ZoomTime(2.0, 5.0);
            view.ZoomValue(2.0, 3.0);
            ExpectSane(view, c.name);
        }
        EXPECT_NEAR(view.TimeWidth(), c.minWidth, c.minWidth * 1e-3) << c.name;
        EXPECT_NEAR(view.PixelOfTime(5.0, kPlot), kPlot.left() + kPlot.width() / 2.0, 1e-3)
            << c.name;
        // A millionth of the values' magnitude (3).
        EXPECT_NEAR(view.Y1() - view.Y0(), 3.0 * CScopeView::kMinValueHeight, 1e-8) << c.name;
        EXPECT_NEAR(view.PixelOfValue(3.0, kPlot), kPlot.top() + kPlot.height() / 2.0 - 1, 1e-3)
            << c.name;
        for (int i = 0; i < 200; ++i) {
            view.ZoomTime(0.5, 5.0);
            view.ZoomValue(0.5, 3.0);
            ExpectSane(view, c.name);
        }
        const double held = series.LastTime() - series.FirstTime();
        EXPECT_NEAR(view.TimeWidth(), held * (1.0 + 2.0 * CScopeView::kTimeMargin), 1e-9) << c.name;
        EXPECT_GE(view.T0(), series.FirstTime() - CScopeView::kTimeMargin * held - 1e-9);
        EXPECT_LE(view.T1(), series.LastTime() + CScopeView::kTimeMargin * held + 1e-9);
        EXPECT_LE(view.Y1() - view.Y0(), CScopeView::kMaxValueZoomOut * 6.6 + 1e-9) << c.name;
    }
}

// A factor or an anchor that means nothing changes nothing.
TEST(ScopeView, ZoomByNoNumberChangesNothing) {
    const CXYSeries series = LongSeries();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [factor, anchor] : {std::pair{0.0, 450.0},
                                         {-2.0, 450.0},
                                         {std::nan(""), 450.0},
                                         {inf, 450.0},
                                         {2.0, inf},
                                         {2.0, std::nan("")}}) {
        CScopeView view = FixedView(series, 400.0, 500.0, 0.0, 4.0);
        view.ZoomTime(factor, anchor);
        view.ZoomValue(factor, anchor);
        view.PanTime(anchor == 450.0 ? std::nan("") : anchor);
        EXPECT_EQ(view.T0(), 400.0) << factor << " " << anchor;
        EXPECT_EQ(view.T1(), 500.0) << factor << " " << anchor;
        EXPECT_EQ(view.Y0(), 0.0) << factor << " " << anchor;
        EXPECT_EQ(view.Y1(), 4.0) << factor << " " << anchor;
    }
}

// Live, the window ends on the newest reading: over everything held until zoomed, then the
// newest seconds at the zoomed width; a pan leaves live, SetLive comes back at that width.
TEST(ScopeView, ALiveWindowEndsOnTheNewestReading) {
    CXYSeries series(60.0);
    CScopeView view;
    double t = 0.0;
    auto feed = [&](double seconds) {
        for (const double end = t + seconds; t < end; t += 0.1)
            series.Add(t, static_cast<float>(std::fmod(t, 3.0)));
        view.Update(series);
    };
    feed(10.0);
    EXPECT_TRUE(view.Live());
    EXPECT_TRUE(view.FollowsAllTime());
    EXPECT_DOUBLE_EQ(view.T0(), series.FirstTime());
    EXPECT_DOUBLE_EQ(view.T1(), series.LastTime());
    const double values = static_cast<double>(series.Max()) - series.Min();
    EXPECT_DOUBLE_EQ(view.Y0(), series.Min() - CScopeView::kValueMargin * values);
    EXPECT_DOUBLE_EQ(view.Y1(), series.Max() + CScopeView::kValueMargin * values);

    view.ZoomTime(4.0, 2.0); // live: the pointer's time does not matter
    EXPECT_TRUE(view.Live());
    EXPECT_FALSE(view.FollowsAllTime());
    const double width = view.TimeWidth();
    EXPECT_NEAR(width, (series.LastTime() - series.FirstTime()) / 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(view.T1(), series.LastTime());
    feed(100.0); // the span trims; the window moves along at its width
    EXPECT_DOUBLE_EQ(view.T1(), series.LastTime());
    EXPECT_NEAR(view.TimeWidth(), width, 1e-9);

    view.PanPixels(200.0, kPlot.width());
    EXPECT_FALSE(view.Live());
    const double t1 = view.T1();
    EXPECT_LT(t1, series.LastTime());
    feed(1.0);
    EXPECT_DOUBLE_EQ(view.T1(), t1); // fixed: stays while readings arrive
    view.SetLive(true);
    EXPECT_DOUBLE_EQ(view.T1(), series.LastTime());
    EXPECT_NEAR(view.TimeWidth(), width, 1e-9);
}

// A fixed window whose readings the span has dropped moves up to what is still held.
TEST(ScopeView, AFixedWindowStaysWithinWhatIsHeld) {
    CXYSeries series(60.0);
    for (int i = 0; i <= 600; ++i)
        series.Add(i / 10.0, 1.0f);
    CScopeView view;
    view.Update(series);
    view.SetTimeWindow(0.0, 10.0);
    for (int i = 601; i <= 1200; ++i)
        series.Add(i / 10.0, 1.0f);
    view.Update(series);
    EXPECT_NEAR(view.TimeWidth(), 10.0, 1e-9);
    EXPECT_NEAR(view.T0(), series.FirstTime() - CScopeView::kTimeMargin * 60.0, 1e-9);
}

// Fit all after zooming and panning: the first to the newest time, the values with their
// margin, both following the readings again.
TEST(ScopeView, FitAllShowsEverythingHeld) {
    const CXYSeries series = LongSeries();
    for (const bool live : {true, false}) {
        CScopeView view;
        view.Update(series);
        view.SetLive(live);
        view.ZoomTime(7.0, 300.0);
        view.PanPixels(-50.0, kPlot.width());
        view.ZoomValue(3.0, 1.0);
        view.SetLive(live);
        view.FitAll();
        EXPECT_DOUBLE_EQ(view.T0(), 0.0) << live;
        EXPECT_DOUBLE_EQ(view.T1(), 1000.0) << live;
        const double span = static_cast<double>(series.Max()) - series.Min();
        EXPECT_DOUBLE_EQ(view.Y0(), series.Min() - CScopeView::kValueMargin * span) << live;
        EXPECT_DOUBLE_EQ(view.Y1(), series.Max() + CScopeView::kValueMargin * span) << live;
        EXPECT_TRUE(view.FollowsValues());
        EXPECT_EQ(view.FollowsAllTime(), live);
    }
}

// A flat trace has no span to take a margin from: it takes one of its own size, or half a
// unit either side of 0.
TEST(ScopeView, AFlatTraceFitsWithAMarginOfItsOwnSize) {
    const struct {
        float value;
        double y0, y1;
    } cases[] = {
        {7.0f, 6.65, 7.35}, {0.0f, -0.5, 0.5}, {-40.0f, -42.0, -38.0}, {2e-3f, 1.9e-3, 2.1e-3}};
    for (const auto& c : cases) {
        CXYSeries series(100.0);
        for (int i = 0; i < 5; ++i)
            series.Add(i, c.value);
        CScopeView view;
        view.Update(series);
        EXPECT_NEAR(view.Y0(), c.y0, 1e-7 * std::fabs(c.y0)) << c.value;
        EXPECT_NEAR(view.Y1(), c.y1, 1e-7 * std::fabs(c.y1)) << c.value;
    }
}

// Nothing, one reading, readings sharing one time or one value, values at the ends of the
// ranges: every gesture leaves a finite, ordered window with the readings in it.
TEST(ScopeView, DegenerateSeriesGiveASaneWindowWhateverIsDone) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, float>> readings;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one reading", {{5.0, 2.0f}}},
        {"one reading at 0", {{0.0, 0.0f}}},
        {"all at one time", {{3.0, 1.0f}, {3.0, 4.0f}, {3.0, 2.0f}}},
        {"all one value", {{1.0, 7.0f}, {2.0, 7.0f}, {3.0, 7.0f}}},
        {"all zero", {{1.0, 0.0f}, {2.0, 0.0f}}},
        {"a picowatt", {{1.0, 1e-12f}, {1.5, 1.2e-12f}}},
        {"300 MW", {{1.0, 3e8f}, {2.0, 3e8f}}},
        {"dBm", {{1.0, -40.0f}, {2.0, -12.5f}}},
        {"float extremes", {{1.0, -3.4e38f}, {2.0, 3.4e38f}}},
    };
    for (const Case& c : cases) {
        CXYSeries series(100.0);
        for (const auto& [t, y] : c.readings)
            series.Add(t, y);
        CScopeView view;
        view.Update(series);
        ExpectSane(view, c.name);
        view.FitAll();
        ExpectSane(view, c.name);
        if (!series.Empty()) {
            // Every reading in sight, the newest at the right edge.
            EXPECT_LE(view.T0(), series.FirstTime()) << c.name;
            EXPECT_EQ(view.T1(), series.LastTime()) << c.name;
            EXPECT_LT(view.Y0(), series.Min()) << c.name;
            EXPECT_GT(view.Y1(), series.Max()) << c.name;
        }
        for (const double factor : {1e6, 1e-6, 3.0, 0.25}) {
            view.ZoomTime(factor, series.LastTime());
            view.ZoomValue(factor, series.Max());
            ExpectSane(view, c.name);
            view.PanTime(-1e6);
            view.PanPixels(1e9, kPlot.width());
            view.PanValuePixels(-1e9, kPlot.height());
            ExpectSane(view, c.name);
            view.ZoomTime(factor, view.T0() - 1e9);
            ExpectSane(view, c.name);
        }
        view.SetLive(true);
        ExpectSane(view, c.name);
        EXPECT_EQ(view.T1(), series.LastTime()) << c.name;
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a window of a series: zoomed between sparse readings, it still runs to the
// plot's edges (but not across a gap); fitted, it draws what the Scope page draws today.
#include <cmath>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "chart_painter.h"
#include "scope_view.h"
#include "trace_painter.h"
#include "xy_graph.h"
#include "xy_graph_painter.h"
#include "xy_graph_window_painter.h"

namespace {

constexpr PlotRect kPlot{75, 80, 565, 565}; // W = 490, H = 485

QImage Blank() {
    QImage image(640, 600, QImage::Format_RGB32);
    image.fill(ChartColours::kPlot);
    return image;
}

bool TraceWithin(const QImage& image, int x, int y, int reach) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (image.pixelColor(x + dx, y + dy) == ChartColours::kTrace)
                return true;
    return false;
}

int TracePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == ChartColours::kTrace ? 1 : 0;
    return count;
}

// Readings every 10 s, alternately 0.2 and 0.8; `gapAt` starts the trace again there.
CXYSeries Sparse(int gapAt = -1) {
    CXYSeries series(1000.0);
    for (int i = 0; i <= 4; ++i) {
        if (i == gapAt)
            series.BreakBeforeNext();
        series.Add(10.0 * i, i % 2 == 0 ? 0.2f : 0.8f);
    }
    return series;
}

// The sparse trace's value at time t, between its readings.
double SparseAt(double t) {
    const int i = static_cast<int>(std::floor(t / 10.0));
    const double from = i % 2 == 0 ? 0.2 : 0.8;
    return from + (1.0 - 2.0 * from) * (t / 10.0 - i);
}

TEST(TraceWindow, RunsToThePlotsEdgesTowardsTheReadingsOutsideIt) {
    const struct {
        const char* name;
        double t0, t1;
    } windows[] = {
        {"between two readings", 12.0, 18.0},
        {"two readings inside", 5.0, 25.0},
        {"across a reading", 14.0, 26.0},
    };
    for (const auto& w : windows) {
        QImage image = Blank();
        {
            QPainter painter(&image);
            DrawTraceWindow(painter, Sparse(), w.t0, w.t1, kPlot, 0.0, 1.0);
        }
        for (const int x : {77, 150, 320, 450, 562}) {
            const double t = w.t0 + (x - kPlot.left) * (w.t1 - w.t0) / kPlot.Width();
            const double row = (kPlot.bottom - 1) - SparseAt(t) * kPlot.Height();
            EXPECT_TRUE(TraceWithin(image, x, static_cast<int>(std::lround(row)), 3))
                << w.name << " at x " << x;
        }
        // Nothing outside the plot.
        EXPECT_EQ(TracePixels(image.copy(0, 0, 640, kPlot.top)), 0) << w.name;
        EXPECT_EQ(TracePixels(image.copy(0, 0, kPlot.left, 600)), 0) << w.name;
        EXPECT_EQ(TracePixels(image.copy(kPlot.right, 0, 640 - kPlot.right, 600)), 0) << w.name;
    }
}

TEST(TraceWindow, IsNotJoinedAcrossAGapOutsideTheWindow) {
    const struct {
        const char* name;
        int gapAt;
        double t0, t1;
        bool anyTrace;
    } cases[] = {
        {"window inside the gap", 2, 12.0, 18.0, false},
        {"window inside, no gap", -1, 12.0, 18.0, true},
        {"gap at the window's first reading", 2, 15.0, 25.0, true},
    };
    for (const auto& c : cases) {
        QImage image = Blank();
        {
            QPainter painter(&image);
            DrawTraceWindow(painter, Sparse(c.gapAt), c.t0, c.t1, kPlot, 0.0, 1.0);
        }
        EXPECT_EQ(TracePixels(image) > 0, c.anyTrace) << c.name;
        // After a gap at the window's first reading, nothing left of that reading.
        if (c.gapAt == 2 && c.anyTrace) {
            EXPECT_EQ(TracePixels(image.copy(kPlot.left, 0, kPlot.Width() / 2 - 3, 600)), 0)
                << c.name;
        }
    }
}

// Fitted over everything held with the graph's value range, the window painter draws
// exactly what DrawXYGraph (the page today) draws.
TEST(TraceWindow, AFittedWindowDrawsWhatTheWholeGraphDraws) {
    CXYGraph graph(100.0);
    graph.SetShowStatistics(true);
    for (int i = 0; i < 5000; ++i)
        graph.AddPoint(i / 57.0, static_cast<float>(1e-3 * (1.0 + 0.3 * std::sin(i / 40.0))));
    graph.UpdateRange();
    CScopeView view;
    view.Update(graph.Series());
    view.SetValueWindow(graph.YMin(), graph.YMax());
    ASSERT_EQ(view.T0(), graph.Series().FirstTime());
    ASSERT_EQ(view.T1(), graph.Series().LastTime());
    auto draw = [&](bool window) {
        QImage image = Blank();
        QPainter painter(&image);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        painter.setFont(font);
        if (window)
            DrawXYGraphWindow(painter, graph, view, kPlot);
        else
            DrawXYGraph(painter, graph, kPlot);
        return image;
    };
    const QImage whole = draw(false);
    EXPECT_GT(TracePixels(whole), 1000);
    EXPECT_EQ(draw(true), whole);
}

} // namespace

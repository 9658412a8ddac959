// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "xy_graph.h"

namespace {

TEST(XYGraph, NothingIsTracedUntilARefreshHasSeenPointsAndAClearResetsThat) {
    CXYGraph graph(60.0);
    graph.AddPoint(0.0, 1.0f);
    EXPECT_FALSE(graph.HasTrace()); // added, not yet refreshed
    graph.UpdateRange();
    EXPECT_TRUE(graph.HasTrace());
    // A restart between the refresh and the paint: the stale count must not let a paint
    // read a point that is gone.
    graph.Clear();
    EXPECT_FALSE(graph.HasTrace());
    EXPECT_EQ(graph.DrawnCount(), 0);
    graph.AddPoint(1.0, 2.0f);
    EXPECT_FALSE(graph.HasTrace());
}

TEST(XYGraph, AutoYFollowsThePointsAndAFixedRangeStays) {
    CXYGraph graph(60.0);
    for (float v : {2.0f, -1.0f, 5.0f})
        graph.AddPoint(static_cast<double>(graph.PointCount()), v);
    graph.UpdateRange();
    EXPECT_EQ(graph.YMin(), -1.0f);
    EXPECT_EQ(graph.YMax(), 5.0f);
    graph.SetAutoY(false);
    graph.SetYRange(0.0f, 3.0f);
    graph.AddPoint(10.0, 9.0f);
    graph.UpdateRange();
    EXPECT_EQ(graph.YMin(), 0.0f);
    EXPECT_EQ(graph.YMax(), 3.0f);
}

TEST(XYGraph, StatisticsAreKeptOnlyWhileShown) {
    CXYGraph graph(60.0);
    for (float v : {1.0f, 2.0f, 3.0f})
        graph.AddPoint(static_cast<double>(graph.PointCount()), v);
    graph.UpdateRange();
    EXPECT_EQ(graph.Average(), 0.0f);
    graph.SetShowStatistics(true);
    graph.UpdateRange();
    EXPECT_EQ(graph.Minimum(), 1.0f);
    EXPECT_EQ(graph.Average(), 2.0f);
    EXPECT_EQ(graph.Maximum(), 3.0f);
}

} // namespace

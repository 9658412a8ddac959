// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope page's window under the wheel, the drag, a double-click and Pause / Resume.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "colored_tool_bar.h"
#include "qt_printers.h"
#include "scope_driver.h"

namespace {

struct ViewSnapshot {
    double t0, t1, y0, y1;
    static ViewSnapshot Of(const CScopeView& v) { return {v.T0(), v.T1(), v.Y0(), v.Y1()}; }
};

TEST(TabScopeView, TheWheelKeepsTheTimeUnderThePointerAtItsPixel) {
    // Live in the middle (the trace pauses there), fixed (already paused), a fine step of a
    // touchpad, zooming out of a zoomed window, and near the left edge.
    const struct {
        const char* name;
        double fraction; // of the plot's width
        int delta;
        bool pauseFirst;
        bool zoomInFirst;
    } cases[] = {
        {"live, middle, in", 0.5, 120, false, false},
        {"paused, a third, in", 0.33, 240, true, false},
        {"touchpad step", 0.7, 15, true, false},
        {"zoomed, out", 0.4, -120, false, true},
        {"near the left edge", 0.02, 120, false, false},
    };
    for (const auto& c : cases) {
        ScopeDriver d;
        d.Stream(100, 20'000);
        if (c.pauseFirst)
            d.page.SetPaused(true);
        const QRect plot = d.PlotArea();
        const QPointF at(plot.left() + c.fraction * plot.width(), plot.center().y());
        if (c.zoomInFirst) {
            d.Wheel(at, 480);
            d.page.RefreshTick();
        }
        const double anchor = d.page.View().TimeAtPixel(at.x(), plot);
        const double width = d.page.View().TimeWidth();
        d.Wheel(at, c.delta);
        const CScopeView& view = d.page.View();
        EXPECT_NEAR(view.PixelOfTime(anchor, plot), at.x(), 0.5) << c.name;
        EXPECT_NEAR(view.TimeWidth(), width / std::pow(CTabScope::kZoomPerNotch, c.delta / 120.0),
                    1e-9 * width)
            << c.name;
        // A window that no longer ends at the newest reading is a paused one.
        EXPECT_TRUE(d.page.IsPaused()) << c.name;
    }
}

TEST(TabScopeView, FineWheelStepsZoomAsSmoothlyAsTheyAddUp) {
    ScopeDriver coarse;
    ScopeDriver fine;
    coarse.Stream(100, 20'000);
    fine.Stream(100, 20'000);
    const QRect plot = coarse.PlotArea();
    const QPointF at(plot.left() + 0.6 * plot.width(), plot.center().y());
    coarse.Wheel(at, 120);
    const double before = fine.page.View().TimeWidth();
    fine.Wheel(at, 15);
    // One eighth of a notch zooms by an eighth's power, not by a whole notch nor nothing.
    EXPECT_NEAR(fine.page.View().TimeWidth(), before / std::pow(1.25, 1.0 / 8.0), 1e-9);
    for (int i = 1; i < 8; ++i)
        fine.Wheel(at, 15);
    EXPECT_NEAR(fine.page.View().T0(), coarse.page.View().T0(), 1e-9);
    EXPECT_NEAR(fine.page.View().T1(), coarse.page.View().T1(), 1e-9);
}

TEST(TabScopeView, AWheelAtTheRightEdgeOfALiveTraceKeepsItRunning) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    const QRect plot = d.PlotArea();
    d.Wheel(QPointF(plot.right() - 2, plot.center().y()), 240);
    EXPECT_FALSE(d.page.IsPaused());
    EXPECT_NEAR(d.page.View().TimeWidth(), 19.9 / 1.5625, 1e-9);
    d.Stream(100, 3'000);
    // Live at the zoomed width, ending on the newest reading.
    EXPECT_DOUBLE_EQ(d.page.View().T1(), d.fed.back().t);
    EXPECT_NEAR(d.page.View().TimeWidth(), 19.9 / 1.5625, 1e-9);
}

TEST(TabScopeView, CtrlWheelZoomsTheValuesAroundThePointerAndLeavesTheTimes) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    const QRect plot = d.PlotArea();
    const QPointF at(plot.left() + 100, plot.top() + 0.3 * plot.height());
    const ViewSnapshot before = ViewSnapshot::Of(d.page.View());
    const double value = d.page.View().ValueAtPixel(at.y(), plot);
    d.Wheel(at, 120, Qt::ControlModifier);
    const CScopeView& view = d.page.View();
    EXPECT_NEAR(view.PixelOfValue(value, plot), at.y(), 0.5);
    EXPECT_NEAR(view.Y1() - view.Y0(), (before.y1 - before.y0) / 1.25, 1e-12);
    EXPECT_EQ(view.T0(), before.t0);
    EXPECT_EQ(view.T1(), before.t1);
    EXPECT_FALSE(d.page.IsPaused()); // the time axis still runs
    // The zoomed values no longer follow the readings' range; the times do.
    const double y0 = view.Y0();
    d.page.AddReading(ScopeDriver::Watts(5e-3f));
    d.Stream(100, 1'000);
    EXPECT_EQ(d.page.View().Y0(), y0);
    EXPECT_DOUBLE_EQ(d.page.View().T1(), d.fed.back().t);
}

TEST(TabScopeView, ADragPansByTheDraggedDistance) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    const QRect plot = d.PlotArea();
    d.Wheel(QPointF(plot.center()), 480); // room to pan either way
    const ViewSnapshot before = ViewSnapshot::Of(d.page.View());
    const double secondsPerPixel = (before.t1 - before.t0) / plot.width();
    // A horizontal drag with a hand's small wobble: the times follow the whole way, the
    // values stay where they are.
    const QPointF from(plot.left() + 300, plot.center().y());
    d.Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        d.Mouse(QEvent::MouseMove, from + QPointF(10.0 * i, i % 2 == 0 ? 3 : -2), Qt::NoButton,
                Qt::LeftButton);
    d.Mouse(QEvent::MouseButtonRelease, from + QPointF(100, 3), Qt::LeftButton, Qt::NoButton);
    const ViewSnapshot panned = ViewSnapshot::Of(d.page.View());
    EXPECT_NEAR(panned.t0, before.t0 - 100 * secondsPerPixel, 1e-9);
    EXPECT_NEAR(panned.t1, before.t1 - 100 * secondsPerPixel, 1e-9);
    EXPECT_EQ(panned.y0, before.y0);
    EXPECT_EQ(panned.y1, before.y1);
    EXPECT_TRUE(d.page.IsPaused());
    // Down by 60 pixels: the trace goes down with the pointer, the value window up.
    const double valuePerPixel = (before.y1 - before.y0) / plot.height();
    d.Drag(QPointF(plot.center()), QPointF(plot.center()) + QPointF(0, 60));
    EXPECT_NEAR(d.page.View().Y0(), before.y0 + 60 * valuePerPixel, 1e-12);
    EXPECT_NEAR(d.page.View().T0(), panned.t0, 1e-12);
    // Back to the newest reading: the live trace runs again.
    d.Drag(QPointF(plot.center()), QPointF(plot.center()) - QPointF(600, 0));
    EXPECT_FALSE(d.page.IsPaused());
}

TEST(TabScopeView, ADoubleClickFitsAllAndReturnsToTheLiveTrace) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    const QRect plot = d.PlotArea();
    d.Wheel(QPointF(plot.center()), 600);
    d.Wheel(QPointF(plot.center()), 240, Qt::ControlModifier);
    d.Drag(QPointF(plot.center()), QPointF(plot.center()) + QPointF(80, 40));
    ASSERT_TRUE(d.page.IsPaused());
    d.DoubleClick(QPointF(plot.center()));
    EXPECT_FALSE(d.page.IsPaused());
    const CScopeView& view = d.page.View();
    EXPECT_NEAR(view.T0(), d.fed.front().t, 1e-9);
    EXPECT_DOUBLE_EQ(view.T1(), d.fed.back().t);
    // The values back on the graph's range (the readings' extremes in auto scale).
    EXPECT_DOUBLE_EQ(view.Y0(), d.page.Graph().YMin());
    EXPECT_DOUBLE_EQ(view.Y1(), d.page.Graph().YMax());
    d.Stream(100, 2'000);
    EXPECT_NEAR(d.page.View().T0(), d.fed.front().t, 1e-9);
    EXPECT_DOUBLE_EQ(d.page.View().T1(), d.fed.back().t);
}

TEST(TabScopeView, GesturesOutsideThePlotLeaveItAndTheCornerButtonsWork) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    const ViewSnapshot before = ViewSnapshot::Of(d.page.View());
    const QRect plot = d.PlotArea();
    for (const QPointF at : {QPointF(plot.center().x(), 30), QPointF(20, plot.center().y()),
                             QPointF(plot.center().x(), plot.bottom() + 15)}) {
        d.Wheel(at, 360);
        d.Drag(at, at + QPointF(120, 0));
        d.DoubleClick(at);
    }
    EXPECT_EQ(d.page.View().T0(), before.t0);
    EXPECT_EQ(d.page.View().T1(), before.t1);
    EXPECT_FALSE(d.page.IsPaused());
    // The restart button, clicked as a user clicks it, still starts a new trace.
    auto* restart =
        qobject_cast<QToolButton*>(d.page.ToolBar()->widgetForAction(d.page.SecondAction()));
    ASSERT_NE(restart, nullptr);
    restart->click();
    EXPECT_EQ(d.page.Graph().PointCount(), 0);
}

TEST(TabScopeView, PauseHoldsTheWindowWhileReadingsKeepComingAndResumeCatchesUp) {
    ScopeDriver d;
    d.Stream(100, 20'000);
    QAction* pause = d.page.PauseAction();
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause"));
    pause->trigger();
    EXPECT_TRUE(d.page.IsPaused());
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Resume"));
    const ViewSnapshot held = ViewSnapshot::Of(d.page.View());
    const std::int64_t count = d.page.Graph().PointCount();
    d.page.AddReading(ScopeDriver::Watts(9e-3f)); // beyond the values shown
    d.Stream(100, 5'000);
    EXPECT_EQ(d.page.Graph().PointCount(), count + 51);
    const ViewSnapshot still = ViewSnapshot::Of(d.page.View());
    EXPECT_EQ(still.t0, held.t0);
    EXPECT_EQ(still.t1, held.t1);
    EXPECT_EQ(still.y0, held.y0);
    EXPECT_EQ(still.y1, held.y1);
    pause->trigger();
    EXPECT_FALSE(d.page.IsPaused());
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause"));
    // Caught up: all that is held again, up to the newest reading and the new maximum.
    EXPECT_DOUBLE_EQ(d.page.View().T1(), d.fed.back().t);
    EXPECT_NEAR(d.page.View().T0(), d.fed.front().t, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(d.page.View().Y1()), 9e-3f);

    // Zoomed, the same width is taken up again after a pause.
    const QRect plot = d.PlotArea();
    d.Wheel(QPointF(plot.right() - 1, plot.center().y()), 360);
    const double width = d.page.View().TimeWidth();
    pause->trigger();
    d.Stream(100, 3'000);
    EXPECT_NEAR(d.page.View().T1(), d.fed.back().t - 3.0, 1e-9);
    pause->trigger();
    EXPECT_DOUBLE_EQ(d.page.View().T1(), d.fed.back().t);
    EXPECT_NEAR(d.page.View().TimeWidth(), width, 1e-9);
    // A zoom into the past pauses: the button then offers to resume.
    d.Wheel(QPointF(plot.center()), 120);
    EXPECT_TRUE(d.page.IsPaused());
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Resume"));
}

} // namespace

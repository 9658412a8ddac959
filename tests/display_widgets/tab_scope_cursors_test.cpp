// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope page's cursors, their readout and Use Range, and what a replay shows on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>

#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "scope_driver.h"

namespace {

// What the cursors at times a and b should read, by a plain loop over the readings fed.
struct Expected {
    bool aAny = false;
    float a = 0.0f;
    float b = 0.0f;
    std::int64_t count = 0;
    double sum = 0.0;
    float minimum = std::numeric_limits<float>::max();
    float maximum = -std::numeric_limits<float>::max();
};

Expected BruteForce(const std::vector<ScopeDriver::Fed>& fed, double a, double b) {
    Expected e;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    for (const ScopeDriver::Fed& r : fed) {
        if (r.t <= a) {
            e.aAny = true;
            e.a = r.v;
        }
        if (r.t <= b)
            e.b = r.v;
        if (r.t >= lo && r.t <= hi) {
            ++e.count;
            e.sum += r.v;
            e.minimum = std::min(e.minimum, r.v);
            e.maximum = std::max(e.maximum, r.v);
        }
    }
    return e;
}

QString Row(const CTabScope& page, const QString& name) {
    for (const ScopeMarks::ReadoutRow& row : page.ReadoutRows())
        if (row.name == name)
            return row.value;
    return QStringLiteral("(no row)");
}

int CountColour(const QImage& image, const QColor& colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

void PressEscape(QWidget& page) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&page, &press);
}

TEST(TabScopeCursors, CursorsDraggedFromTheEdgesReadWhatLiesBetweenThem) {
    ScopeDriver d;
    d.Stream(100, 30'000);
    const QRect plot = d.PlotArea();
    QSignalSpy moved(&d.page, &CTabScope::cursorMoved);
    d.PlaceCursors(plot.left() + 140.0, plot.left() + 355.0);
    ASSERT_TRUE(d.page.CursorTime(0) && d.page.CursorTime(1));
    const double a = *d.page.CursorTime(0);
    const double b = *d.page.CursorTime(1);
    EXPECT_NEAR(a, d.page.View().TimeAtPixel(plot.left() + 140.0, plot), 1e-9);
    EXPECT_NEAR(b, d.page.View().TimeAtPixel(plot.left() + 355.0, plot), 1e-9);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_DOUBLE_EQ(moved.last().at(0).toDouble(), a);

    const Expected e = BruteForce(d.fed, a, b);
    const CursorStatistics& m = d.page.CursorMeasure();
    ASSERT_GT(e.count, 50);
    EXPECT_EQ(m.count, e.count);
    EXPECT_NEAR(m.average, e.sum / e.count, 1e-12);
    EXPECT_EQ(m.minimum, e.minimum);
    EXPECT_EQ(m.maximum, e.maximum);
    EXPECT_EQ(m.a.value, e.a);
    EXPECT_EQ(m.b.value, e.b);
    EXPECT_NEAR(m.deltaTime, b - a, 1e-12);
    // The readout writes them as the page's digits do, the count whole.
    EXPECT_EQ(Row(d.page, QStringLiteral("Average")),
              d.page.ReadoutText(static_cast<float>(e.sum / e.count)));
    EXPECT_EQ(Row(d.page, QStringLiteral("Minimum")), d.page.ReadoutText(e.minimum));
    EXPECT_EQ(Row(d.page, QStringLiteral("Maximum")), d.page.ReadoutText(e.maximum));
    EXPECT_EQ(Row(d.page, QStringLiteral("Readings")), QString::number(e.count));
    EXPECT_TRUE(Row(d.page, QStringLiteral("\u0394t")).endsWith(QStringLiteral(" sec")));
    EXPECT_TRUE(Row(d.page, QStringLiteral("\u0394value")).endsWith(QStringLiteral("W")));

    // Readings keep coming: the readout follows with the next refresh, the cursors stay.
    d.Stream(100, 2'000);
    EXPECT_EQ(*d.page.CursorTime(0), a);
    EXPECT_EQ(d.page.CursorMeasure().count, BruteForce(d.fed, a, b).count);
}

TEST(TabScopeCursors, CursorsStayAtTheirTimesWhileTheViewZoomsAndPans) {
    ScopeDriver d;
    d.Stream(100, 30'000);
    const QRect plot = d.PlotArea();
    d.PlaceCursors(plot.left() + 200.0, plot.left() + 300.0);
    const double a = *d.page.CursorTime(0);
    const double b = *d.page.CursorTime(1);
    const std::int64_t count = d.page.CursorMeasure().count;
    d.Wheel(QPointF(plot.left() + 250.0, plot.center().y()), 240);
    d.Drag(QPointF(plot.left() + 250.0, plot.top() + 40.0),
           QPointF(plot.left() + 330.0, plot.top() + 40.0));
    EXPECT_EQ(*d.page.CursorTime(0), a);
    EXPECT_EQ(*d.page.CursorTime(1), b);
    EXPECT_EQ(d.page.CursorMeasure().count, count);
    // Drawn where their times now lie.
    const QImage image = CCustomMemDC::RenderToImage(d.page);
    const int x = static_cast<int>(std::floor(d.page.View().PixelOfTime(a, plot)));
    ASSERT_GT(x, plot.left());
    ASSERT_LT(x, plot.right());
    EXPECT_GT(CountColour(image, ChartColours::kCursorA, QRect(x, plot.top(), 1, plot.height())),
              plot.height() / 2);
}

TEST(TabScopeCursors, ACursorDraggedBackToItsEdgeOrEscapeRemovesIt) {
    ScopeDriver d;
    d.Stream(100, 30'000);
    const QRect plot = d.PlotArea();
    const double middle = plot.center().y();
    QSignalSpy moved(&d.page, &CTabScope::cursorMoved);
    d.PlaceCursors(plot.left() + 150.0, plot.left() + 350.0);
    ASSERT_FALSE(d.page.ReadoutRows().isEmpty());
    // Taken by its line and put back out at the left edge.
    d.Drag(QPointF(plot.left() + 151.0, middle), QPointF(plot.left() - 10.0, middle));
    EXPECT_FALSE(d.page.CursorTime(0));
    EXPECT_TRUE(d.page.CursorTime(1));
    EXPECT_TRUE(std::isnan(moved.last().at(0).toDouble()));
    EXPECT_TRUE(d.page.ReadoutRows().isEmpty());
    // B dragged over to the left edge is not at its own edge: it stays, at the plot's start.
    d.Drag(QPointF(plot.left() + 350.0, middle), QPointF(plot.left() - 30.0, middle));
    ASSERT_TRUE(d.page.CursorTime(1));
    EXPECT_NEAR(*d.page.CursorTime(1), d.page.View().T0(), 1e-9);
    PressEscape(d.page);
    EXPECT_FALSE(d.page.CursorTime(1));
    d.PlaceCursors(plot.left() + 100.0, plot.left() + 300.0);
    ASSERT_TRUE(d.page.CursorTime(0) && d.page.CursorTime(1));
    PressEscape(d.page);
    EXPECT_FALSE(d.page.CursorTime(0));
    EXPECT_FALSE(d.page.CursorTime(1));
}

// A recorded file's series as the replay builds it: readings from t = 0.
CXYSeries RecordingOf(int readings, double step, float (*value)(std::size_t)) {
    CXYSeries series(1e6);
    for (int i = 0; i < readings; ++i)
        series.Add(i * step, value(static_cast<std::size_t>(i)));
    return series;
}

// "Use Range" hands the cursors' times over, earlier first, on the live trace as on a
// recording; the button appears only once both cursors are placed.
TEST(TabScopeCursors, UseRangeEmitsTheCursorsTimesInOrderLiveAndOnARecording) {
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recording" : "live");
        ScopeDriver d;
        d.Stream(100, 30'000);
        const CXYSeries recording =
            RecordingOf(3000, 0.01, [](std::size_t i) { return 0.5f + 0.01f * float(i % 7); });
        if (recorded)
            d.page.ShowRecording(recording, ReadingUnit::Watt);
        const QRect plot = d.PlotArea();
        QSignalSpy chosen(&d.page, &CTabScope::rangeChosen);
        QPushButton* button = d.page.UseRangeButton();
        EXPECT_FALSE(button->isVisibleTo(&d.page));
        // A taken far to the right, B to the left of it.
        d.PlaceCursors(plot.left() + 400.0, plot.left() + 120.0);
        ASSERT_TRUE(d.page.CursorTime(0) && d.page.CursorTime(1));
        const double a = *d.page.CursorTime(0);
        const double b = *d.page.CursorTime(1);
        ASSERT_GT(a, b);
        ASSERT_TRUE(button->isVisibleTo(&d.page));
        EXPECT_TRUE(d.page.rect().contains(button->geometry()));
        button->click();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.at(0).at(0).toDouble(), b);
        EXPECT_EQ(chosen.at(0).at(1).toDouble(), a);
        // Without both cursors there is no range to hand over.
        d.page.ClearCursors();
        EXPECT_FALSE(button->isVisibleTo(&d.page));
    }
}

TEST(TabScopeReplay, ARecordingIgnoresLiveReadingsAndTheLiveTraceComesBackUnchanged) {
    ScopeDriver d;
    d.Stream(100, 10'000);
    const std::int64_t count = d.page.Graph().PointCount();
    const double last = d.page.Graph().Series().LastTime();
    const CXYSeries recording =
        RecordingOf(2000, 0.01, [](std::size_t i) { return static_cast<float>(i % 100) * 1e-4f; });
    d.page.ShowRecording(recording, ReadingUnit::Watt);
    ASSERT_TRUE(d.page.ShowsRecording());
    EXPECT_EQ(&d.page.ShownSeries(), &recording);
    EXPECT_FALSE(d.page.View().Live());
    EXPECT_FALSE(d.page.IsPaused());
    EXPECT_FALSE(d.page.PauseAction()->isVisible());
    EXPECT_DOUBLE_EQ(d.page.View().T0(), 0.0); // fitted
    EXPECT_DOUBLE_EQ(d.page.View().T1(), 19.99);
    d.Stream(100, 5'000); // readings and refreshes meanwhile
    EXPECT_EQ(d.page.Graph().PointCount(), count);
    EXPECT_EQ(d.page.Graph().Series().LastTime(), last);
    EXPECT_EQ(recording.Count(), 2000);
    // Cursors measure the recording.
    const QRect plot = d.PlotArea();
    d.PlaceCursors(plot.left() + 100.0, plot.left() + 200.0);
    EXPECT_EQ(d.page.CursorMeasure().count,
              MeasureBetweenCursors(recording, *d.page.CursorTime(0), *d.page.CursorTime(1)).count);
    EXPECT_GT(d.page.CursorMeasure().count, 100);

    d.page.EndRecording();
    EXPECT_FALSE(d.page.ShowsRecording());
    EXPECT_EQ(&d.page.ShownSeries(), &d.page.Graph().Series());
    EXPECT_EQ(d.page.Graph().PointCount(), count);
    EXPECT_EQ(d.page.Graph().Series().LastTime(), last);
    EXPECT_TRUE(d.page.View().Live());
    EXPECT_DOUBLE_EQ(d.page.View().T1(), last);
    EXPECT_FALSE(d.page.CursorTime(0)); // they were on the recording
    // And it runs on, after a gap where the readings it did not take were.
    auto breaks = [&] {
        std::vector<SeriesColumn> columns;
        d.page.Graph().Series().Columns(400, false, columns);
        return std::count_if(columns.begin(), columns.end(),
                             [](const SeriesColumn& c) { return c.breakBefore; });
    };
    EXPECT_EQ(breaks(), 0);
    d.Stream(100, 1'000);
    EXPECT_EQ(d.page.Graph().PointCount(), count + 10);
    EXPECT_EQ(breaks(), 1);
}

TEST(TabScopeReplay, TheOverlayIsDrawnInItsColourAndNotMeasured) {
    ScopeDriver d;
    const CXYSeries recording =
        RecordingOf(1000, 0.02, [](std::size_t i) { return (i % 50 < 25) ? 1e-3f : 2e-3f; });
    // Laid over it, at other values: what the cursors must not count.
    const CXYSeries overlay =
        RecordingOf(700, 0.03, [](std::size_t i) { return 1.5e-3f + (i % 7) * 1e-5f; });
    d.page.ShowRecording(recording, ReadingUnit::Watt, QStringLiteral("first.csv"));
    const QImage plain = CCustomMemDC::RenderToImage(d.page);
    const QRect plot = d.PlotArea();
    const QRect inside = plot.adjusted(1, 1, -1, -1);
    EXPECT_EQ(CountColour(plain, ChartColours::kOverlay, d.page.rect()), 0);
    d.page.SetOverlay(&overlay, QStringLiteral("second.csv"));
    const QImage laid = CCustomMemDC::RenderToImage(d.page);
    EXPECT_GT(CountColour(laid, ChartColours::kOverlay, inside), 300);
    // The legend above the plot names both in their colours.
    const QRect legend(plot.left(), plot.top() - 40, 200, 40);
    EXPECT_GT(CountColour(laid, ChartColours::kOverlay, legend), 10);
    EXPECT_GT(CountColour(laid, ChartColours::kTrace, legend), 10);

    d.PlaceCursors(plot.left() + 60.0, plot.left() + 400.0);
    const double a = *d.page.CursorTime(0);
    const double b = *d.page.CursorTime(1);
    std::vector<ScopeDriver::Fed> fed;
    for (int i = 0; i < 1000; ++i)
        fed.push_back({i * 0.02, (i % 50 < 25) ? 1e-3f : 2e-3f});
    const Expected e = BruteForce(fed, a, b);
    EXPECT_EQ(d.page.CursorMeasure().count, e.count);
    EXPECT_NEAR(d.page.CursorMeasure().average, e.sum / e.count, 1e-12);
    EXPECT_EQ(d.page.CursorMeasure().minimum, 1e-3f);
    EXPECT_EQ(d.page.CursorMeasure().maximum, 2e-3f);

    d.page.ClearOverlay();
    EXPECT_EQ(
        CountColour(CCustomMemDC::RenderToImage(d.page), ChartColours::kOverlay, d.page.rect()), 0);
}

TEST(TabScopeReplay, ThePlayheadStandsAtItsTime) {
    ScopeDriver d;
    const CXYSeries recording =
        RecordingOf(500, 0.1, [](std::size_t i) { return 1e-3f + (i % 3) * 1e-4f; });
    d.page.ShowRecording(recording, ReadingUnit::Watt);
    const QRect plot = d.PlotArea();
    auto whitesDown = [&](const QImage& image, int x) {
        return CountColour(image, Qt::white, QRect(x, plot.top() + 10, 1, plot.height() - 20));
    };
    d.page.SetPlayhead(17.3);
    const int x = static_cast<int>(std::floor(d.page.View().PixelOfTime(17.3, plot)));
    const QImage image = CCustomMemDC::RenderToImage(d.page);
    EXPECT_GT(whitesDown(image, x), plot.height() - 40);
    d.page.SetPlayhead(std::nan(""));
    EXPECT_LT(whitesDown(CCustomMemDC::RenderToImage(d.page), x), plot.height() / 2);
}

// Played through a zoomed view, the playhead takes the view along and stays in sight; inside
// the view it moves nothing.
TEST(TabScopeReplay, APlayheadLeavingAZoomedViewTakesItAlong) {
    ScopeDriver d;
    const CXYSeries recording =
        RecordingOf(3000, 0.1, [](std::size_t i) { return 1e-3f + (i % 5) * 1e-4f; });
    d.page.ShowRecording(recording, ReadingUnit::Watt);
    const QRect plot = d.PlotArea();
    for (int notch = 0; notch < 6; ++notch)
        d.Wheel(QPointF(plot.left() + 20.0, plot.center().y()), 120);
    const double t0 = d.page.View().T0();
    const double width = d.page.View().TimeWidth();
    ASSERT_LT(width, 100.0);
    d.page.SetPlayhead(t0 + width / 2);
    EXPECT_EQ(d.page.View().T0(), t0);
    for (const double t : {t0 + 1.5 * width, 250.0, 12.0, 299.9}) {
        d.page.SetPlayhead(t);
        EXPECT_LE(d.page.View().T0(), t) << t;
        EXPECT_GE(d.page.View().T1(), t) << t;
        EXPECT_NEAR(d.page.View().TimeWidth(), width, 1e-6 * width) << t;
    }
}

TEST(TabScopeReplay, ARecordingDrawsItsNewestReadingAndInItsUnit) {
    // A live trace leaves its newest reading to be joined later; a recording has no later.
    ScopeDriver d;
    const CXYSeries recording =
        RecordingOf(40, 0.5, [](std::size_t i) { return i == 39 ? -20.0f : -30.0f; });
    d.page.ShowRecording(recording, ReadingUnit::Dbm);
    const QRect plot = d.PlotArea();
    const CScopeView& view = d.page.View();
    const QImage image = CCustomMemDC::RenderToImage(d.page);
    // The last segment, from t = 19 to t = 19.5, rises from -30 to -20 dBm.
    const int x0 = static_cast<int>(view.PixelOfTime(19.1, plot));
    const int x1 = static_cast<int>(view.PixelOfTime(19.5, plot));
    const int above = static_cast<int>(view.PixelOfValue(-25.0, plot));
    EXPECT_GT(CountColour(image, ChartColours::kTrace,
                          QRect(x0, plot.top(), x1 - x0, above - plot.top())),
              5);
    // Fitted, the newest reading lies on the right edge: zoomed out, a cursor reaches it.
    d.Wheel(QPointF(plot.center()), -120);
    ASSERT_GT(view.T1(), 19.7);
    d.PlaceCursors(plot.left() + 50.0, view.PixelOfTime(19.7, plot));
    ASSERT_TRUE(d.page.CursorTime(0) && d.page.CursorTime(1));
    EXPECT_EQ(Row(d.page, QStringLiteral("\u0394value")), QStringLiteral("10.0 dB"));
    EXPECT_EQ(Row(d.page, QStringLiteral("Maximum")), QStringLiteral("-20.0 dBm"));
    EXPECT_EQ(Row(d.page, QStringLiteral("Minimum")), QStringLiteral("-30.0 dBm"));
}

} // namespace

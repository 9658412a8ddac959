// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "clock.h"
#include "colored_tool_bar.h"
#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "reading_parse.h"
#include "tab_scope.h"

namespace {

struct RecordingHost : CDisplayPageHost {
    QList<int> shown;
    int activations = 0;
    void ShowDisplaySettings(int displayMode) override { shown << displayMode; }
    void ActivateDisplaySettingsTab() override { ++activations; }
};

// A connected scope measuring power on auto scale, its trace started, on a manual clock.
struct ScopeFixture {
    ManualClock clock{1'000'000};
    RecordingHost host;
    CTabScope page{&host, nullptr, clock};

    ScopeFixture() {
        page.resize(800, 600);
        page.SetMeasureMode(0);
        page.SetAutoScale();
        page.SetConnected(true);
        page.StartDisplay();
    }
    std::int64_t Points() const { return page.Graph().PointCount(); }
    // Readings every `stepMs` for `ms`, with the refresh ticking every 500 ms.
    void Stream(const QString& reading, int stepMs, int ms) {
        for (int elapsed = 0; elapsed < ms; elapsed += stepMs) {
            clock.Advance(stepMs);
            page.AddReadingText(reading);
            if ((elapsed + stepMs) % 500 == 0)
                page.RefreshTick();
        }
    }
};

TEST(TabScope, TheWindowNeverHoldsMoreThanTheSpan) {
    ScopeFixture f; // 60 s by default
    for (int i = 1; i <= 700; ++i) {
        f.clock.Advance(100);
        f.page.AddReadingText(QString::asprintf("%d.000E-03", 1 + i % 9));
        if (i % 5 == 0)
            f.page.RefreshTick();
        const CXYSeries& series = f.page.Graph().Series();
        ASSERT_LE(series.LastTime() - series.FirstTime(), 60.0) << i;
    }
    EXPECT_NEAR(f.page.Graph().Series().FirstTime(), 10.0, 1e-9);
    EXPECT_NEAR(f.page.Graph().Series().LastTime(), 70.0, 1e-9);
    // A shorter span from the settings page takes effect with the next reading.
    f.page.SetTimeSpan(5);
    f.clock.Advance(100);
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_NEAR(f.page.Graph().Series().FirstTime(), 65.1, 1e-9);
}

TEST(TabScope, TheLastValueRepeatsOnlyWhenNoReadingArrived) {
    ScopeFixture f;
    f.page.SetTimeSpan(5);
    // Readings at 10 Hz fill the 5 s window, after which its point count stays the same
    // while readings keep arriving: no tick may add a copy then.
    f.Stream(QStringLiteral("2.000E-03"), 100, 10'000);
    // 5 s at 10 Hz is 51 readings at most; each tick's copy would add one more.
    EXPECT_LE(f.Points(), 51);
    EXPECT_GE(f.Points(), 50);
    f.Stream(QStringLiteral("3.000E-03"), 100, 2'000);
    EXPECT_LE(f.Points(), 51);
    // Three silent seconds: six copies of the last value, one per tick.
    f.page.SetTimeSpan(60);
    const std::int64_t before = f.Points();
    for (int tick = 0; tick < 6; ++tick) {
        f.clock.Advance(500);
        f.page.RefreshTick();
    }
    EXPECT_EQ(f.Points(), before + 6);
    EXPECT_EQ(f.page.Graph().Series().Last(), 3e-3f);
}

TEST(TabScope, NothingIsAddedWhileWaitingOrDisconnected) {
    ScopeFixture f;
    for (int tick = 0; tick < 4; ++tick) { // no reading yet: waiting
        f.clock.Advance(500);
        f.page.RefreshTick();
    }
    EXPECT_EQ(f.Points(), 0);
    f.page.AddReadingText(QStringLiteral("0.000E+00")); // zero is not a reading to plot
    f.page.AddReadingText(QStringLiteral("No Connector"));
    f.clock.Advance(500);
    f.page.RefreshTick();
    EXPECT_EQ(f.Points(), 0);
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    f.page.SetConnected(false);
    EXPECT_FALSE(f.page.IsRefreshing());
    EXPECT_TRUE(f.page.IsWaiting());
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_EQ(f.Points(), 1); // kept across the disconnection, nothing added after it
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Disconnected"));
}

TEST(TabScope, OverRangeIsPlottedAtTheTopAndShownAsOut) {
    for (const bool dbm : {false, true}) {
        ScopeFixture f;
        f.page.SetDbm(dbm);
        if (dbm)
            f.page.SetMeasureMode(5);
        f.Stream(QStringLiteral("1.000E-06"), 100, 1000); // -30 dBm
        f.Stream(QStringLiteral("1.000E-05"), 100, 1000); // -20 dBm
        const float top = f.page.Graph().YMax();
        EXPECT_EQ(top, dbm ? -20.0f : 1e-5f);
        for (const char* over : {"OUT", "#INF", "7e41"}) {
            f.clock.Advance(100);
            f.page.AddReadingText(QString::fromLatin1(over));
            // Already in the page's units: not converted to dBm again (-100).
            EXPECT_EQ(f.page.Graph().Series().Last(), top) << over << " dbm " << dbm;
            EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Out")) << over;
        }
        // Silence after an over-range reading repeats the top, not -100.
        f.clock.Advance(500);
        f.page.RefreshTick();
        f.clock.Advance(500);
        f.page.RefreshTick();
        EXPECT_EQ(f.page.Graph().Series().Last(), top);
        f.page.AddReadingText(QStringLiteral("1.000E-06"));
        EXPECT_EQ(f.page.DigitsText(),
                  dbm ? QStringLiteral("-30.0 dBm") : QStringLiteral("1.000 \u00b5W"));
    }
}

TEST(TabScope, DigitsInDbmHaveNoPrefix) {
    ScopeFixture f;
    f.page.SetDbm(true);
    f.page.SetMeasureMode(5);
    f.page.AddReadingText(QStringLiteral("8.913E-04")); // -0.5 dBm
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("-0.500 dBm"));
}

TEST(TabScope, ATraceKeptAfterADisconnectionKeepsItsUnitAndRange) {
    ScopeFixture f;
    f.Stream(QStringLiteral("2.000E-01"), 100, 1000);
    f.Stream(QStringLiteral("3.000E-01"), 100, 1000);
    // What the window does when the link goes: dBm off, "not connected", auto scale.
    f.page.SetDbm(false);
    f.page.SetMeasureMode(6);
    f.page.SetAutoScale();
    f.page.SetConnected(false);
    EXPECT_EQ(f.page.Graph().Unit(), QStringLiteral("W"));
    EXPECT_EQ(f.page.Graph().YMin(), 0.2f); // not 0 to 1 pW
    EXPECT_EQ(f.page.Graph().YMax(), 0.3f);
    EXPECT_TRUE(f.page.Graph().HasTrace());
}

TEST(TabScope, AFixedScaleFixesTheAxisAndAutoFollowsThePoints) {
    ScopeFixture f;
    f.page.SetFixedScale(25); // 3 W
    f.Stream(QStringLiteral("1.000E+00"), 100, 2000);
    f.Stream(QStringLiteral("2.000E+00"), 100, 2000);
    EXPECT_EQ(f.page.Graph().YMin(), 0.0f);
    EXPECT_EQ(f.page.Graph().YMax(), 3.0f);
    f.page.SetAutoScale();
    f.clock.Advance(500);
    f.page.RefreshTick();
    EXPECT_EQ(f.page.Graph().YMin(), 1.0f);
    EXPECT_EQ(f.page.Graph().YMax(), 2.0f);
}

TEST(TabScope, RestartStartsAnEmptyTraceThatPaintsSafely) {
    ScopeFixture f;
    f.Stream(QStringLiteral("1.000E-03"), 100, 2000);
    ASSERT_TRUE(f.page.Graph().HasTrace());
    f.page.SecondAction()->trigger(); // restart, then a paint before the next tick
    EXPECT_EQ(f.Points(), 0);
    EXPECT_FALSE(f.page.Graph().HasTrace());
    EXPECT_TRUE(f.page.IsRefreshing());
    const QImage image = CCustomMemDC::RenderToImage(f.page);
    EXPECT_FALSE(image.isNull());
    // The new trace's times start from the restart.
    f.clock.Advance(250);
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_DOUBLE_EQ(f.page.Graph().Series().FirstTime(), 0.25);
}

TEST(TabScope, PaintsTheTraceTheDigitsAndTheStatistics) {
    ScopeFixture f;
    f.page.SetShowStatistics(true);
    for (int i = 0; i < 40; ++i) {
        f.clock.Advance(100);
        f.page.AddReadingText(QString::asprintf("%d.000E-03", 1 + i % 3));
    }
    f.page.RefreshTick();
    const QImage image = CCustomMemDC::RenderToImage(f.page);
    const PlotRect plot = f.page.Plot();
    EXPECT_EQ(plot.left, 75);
    EXPECT_EQ(plot.right, 800 - 75);
    auto count = [&](QColor colour, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    const QRect inside(plot.left + 1, plot.top + 1, plot.Width() - 2, plot.Height() - 2);
    EXPECT_GT(count(QColor(0, 174, 239), inside), 100);
    // The maximum is the top of an auto range: its line lies on the plot's top edge.
    EXPECT_GT(count(QColor(237, 28, 36), QRect(plot.left, plot.top - 1, plot.Width(), 3)), 100);
    EXPECT_GT(count(QColor(57, 181, 74), inside), 100);      // minimum line
    EXPECT_GT(count(Qt::white, QRect(200, 0, 400, 60)), 50); // the digits at the top
    // Too narrow for the digits: the plot alone.
    f.page.resize(375, 600);
    const QImage narrow = CCustomMemDC::RenderToImage(f.page);
    int whites = 0;
    const int toolBarLeft = f.page.ToolBar()->geometry().left();
    ASSERT_GT(toolBarLeft, 150);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < toolBarLeft; ++x) // left of the toolbar
            whites += narrow.pixelColor(x, y) == Qt::white ? 1 : 0;
    EXPECT_EQ(whites, 0);
}

TEST(TabScope, ButtonsAndShowingThePage) {
    ScopeFixture f;
    f.page.SettingsAction()->trigger();
    EXPECT_EQ(f.host.activations, 1);
    f.page.SetReady(true);
    f.page.show();
    EXPECT_EQ(f.host.shown, QList<int>{kDisplayScope});
}

TEST(TabScope, InDbmTheAxisFollowsTheReadingsAndZeroDbmIsAReading) {
    // A fixed range names no span of dBm: a trace at -10 dBm is drawn where it is, not flat
    // on the bottom of 0..100 dBm; 1 mW (0 dBm) is a point like any other and is repeated
    // in silence; over range with an axis maximum of 0 dBm is drawn at the top.
    ScopeFixture f;
    f.page.SetMeasureMode(5);
    f.page.SetDbm(true);
    f.page.SetFixedScale(28); // the monitor's dBm range at position 4
    f.Stream(QStringLiteral("1.000E-04"), 100, 1000); // -10 dBm
    EXPECT_FLOAT_EQ(f.page.Graph().YMax(), -10.0f);
    EXPECT_FLOAT_EQ(f.page.Graph().YMin(), -10.0f);
    f.Stream(QStringLiteral("1.000E-03"), 100, 1000); // 0 dBm
    EXPECT_NEAR(f.page.Graph().Series().Last(), 0.0f, 1e-5f);
    EXPECT_NEAR(f.page.Graph().YMax(), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(f.page.Graph().YMin(), -10.0f);
    const std::int64_t before = f.Points();
    f.clock.Advance(500);
    f.page.RefreshTick(); // silence: 0 dBm repeated
    EXPECT_EQ(f.Points(), before + 1);
    f.clock.Advance(100);
    f.page.AddReadingText(QStringLiteral("OUT"));
    EXPECT_EQ(f.Points(), before + 2);
    EXPECT_NEAR(f.page.Graph().Series().Last(), 0.0f, 1e-5f);
}

TEST(TabScope, AReadingOfAnotherUnitStartsANewTrace) {
    // The window's order is the mode first, then readings; should a reading of another unit
    // arrive all the same, no W point stays under a dBm axis.
    ScopeFixture f;
    f.Stream(QStringLiteral("2.000E-03"), 100, 1000);
    ASSERT_GT(f.Points(), 0);
    Reading dbm = ParseReadingText(QStringLiteral("1.000E-04"), ReadingUnit::Dbm);
    f.clock.Advance(100);
    f.page.AddReading(dbm);
    EXPECT_EQ(f.Points(), 1);
    f.page.RefreshTick();
    EXPECT_FLOAT_EQ(f.page.Graph().YMax(), -10.0f);
    EXPECT_FLOAT_EQ(f.page.Graph().YMin(), -10.0f);
    // And so does a mode of another unit.
    f.page.SetMeasureMode(1);
    EXPECT_EQ(f.Points(), 0);
}

} // namespace

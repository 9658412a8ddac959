// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "clock.h"
#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "tab_averaging.h"

namespace {

// A connected Averaging page measuring power, its chart started, on a manual clock.
struct AveragingFixture {
    ManualClock clock{5'000'000};
    CTabAveraging page{nullptr, nullptr, clock};

    explicit AveragingFixture(int periodSeconds = 10, bool dbm = false) {
        page.resize(800, 600);
        page.SetMeasureMode(dbm ? 5 : 0);
        page.SetDbm(dbm);
        page.SetAveragingPeriod(periodSeconds);
        page.SetConnected(true);
        page.StartDisplay();
    }
    // Readings every `stepMs` for `ms`, the refresh ticking every 500 ms.
    void Stream(const char* reading, int stepMs, int ms) {
        for (int elapsed = 0; elapsed < ms; elapsed += stepMs) {
            clock.Advance(stepMs);
            page.AddReadingText(QString::fromLatin1(reading));
            if ((elapsed + stepMs) % 500 == 0)
                page.RefreshTick();
        }
    }
    void Silence(int ms) {
        for (int elapsed = 0; elapsed < ms; elapsed += 500) {
            clock.Advance(500);
            page.RefreshTick();
        }
    }
    const CAveragingModel& Model() const { return page.Model(); }
};

TEST(TabAveraging, RecordsHoldOnlyTheReadingsWhileReadingsArrive) {
    AveragingFixture f(2);
    f.Stream("1.000E-03", 100, 1000);
    // Ten readings in the period so far, and no copies from the ticks in between.
    EXPECT_EQ(f.Model().CurrentPeriod().SampleCount(), 10);
    f.Stream("3.000E-03", 100, 1100);
    ASSERT_EQ(f.Model().RecordCount(), 1);
    EXPECT_FLOAT_EQ(f.Model().Record(0).minimum, 1e-3f);
    EXPECT_FLOAT_EQ(f.Model().Record(0).maximum, 3e-3f);
    EXPECT_NEAR(f.Model().Record(0).average, 2.048e-3f, 1e-6f); // 10 x 1 mW, 11 x 3 mW
}

TEST(TabAveraging, OneReadingThenSilenceKeepsTheChartMoving) {
    AveragingFixture f(1);
    f.Stream("2.000E-03", 100, 100);
    // A period closes with the first value after it: with the copies every 500 ms, a 1 s
    // period closes every 1.5 s.
    f.Silence(5000);
    EXPECT_EQ(f.Model().RecordCount(), 3);
    for (int i = 0; i < f.Model().RecordCount(); ++i) {
        EXPECT_FLOAT_EQ(f.Model().Record(i).minimum, 2e-3f);
        EXPECT_FLOAT_EQ(f.Model().Record(i).maximum, 2e-3f);
    }
    // All records equal: an empty Y range, which paints without fault.
    EXPECT_EQ(f.Model().YMin(), f.Model().YMax());
    EXPECT_FALSE(CCustomMemDC::RenderToImage(f.page).isNull());
}

TEST(TabAveraging, OverRangeUsesThePeriodsMaximumInItsUnits) {
    AveragingFixture empty;
    empty.page.AddReadingText(QStringLiteral("OUT")); // no value in the period yet: ignored
    EXPECT_EQ(empty.Model().CurrentPeriod().SampleCount(), 0);

    AveragingFixture dbm(10, true);
    dbm.page.AddReadingText(QStringLiteral("1.000E-05")); // -20 dBm
    dbm.page.AddReadingText(QStringLiteral("#INF"));
    EXPECT_EQ(dbm.Model().CurrentPeriod().SampleCount(), 2);
    EXPECT_FLOAT_EQ(dbm.Model().CurrentPeriod().Minimum(), -20.0f); // not converted again
    EXPECT_EQ(dbm.page.DigitsText(), QStringLiteral("Out"));
    // Silence after the last reading repeats it in dBm.
    dbm.page.AddReadingText(QStringLiteral("1.000E-05"));
    dbm.Silence(11'000);
    ASSERT_GE(dbm.Model().RecordCount(), 1);
    EXPECT_FLOAT_EQ(dbm.Model().Record(dbm.Model().RecordCount() - 1).minimum, -20.0f);
}

TEST(TabAveraging, ConnectionChangesAddNothingAndAnotherUnitRestarts) {
    AveragingFixture f;
    f.Stream("1.000E-03", 100, 1000);
    const std::int64_t samples = f.Model().CurrentPeriod().SampleCount();
    f.page.SetConnected(false);
    EXPECT_EQ(f.Model().CurrentPeriod().SampleCount(), samples); // no 0 from the disconnection
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_EQ(f.Model().CurrentPeriod().SampleCount(), samples);
    f.page.SetMeasureMode(6); // "not connected": the chart stays in W
    EXPECT_EQ(f.page.ChartUnit(), QStringLiteral("W"));
    f.page.SetConnected(true);
    f.page.StartDisplay();
    f.Stream("1.000E-03", 100, 11'000);
    ASSERT_EQ(f.Model().RecordCount(), 1);
    f.page.SetMeasureMode(1); // joules: a new chart
    EXPECT_EQ(f.Model().RecordCount(), 0);
    EXPECT_EQ(f.page.ChartUnit(), QStringLiteral("J"));
}

TEST(TabAveraging, PaintsColumnsAndTheAverageLine) {
    AveragingFixture f(1);
    for (int period = 0; period < 6; ++period) {
        f.Stream("1.000E-03", 100, 500);
        f.Stream("3.000E-03", 100, 600);
    }
    f.page.RefreshTick();
    ASSERT_GE(f.Model().RecordCount(), 5);
    const QImage image = CCustomMemDC::RenderToImage(f.page);
    const PlotRect plot = f.page.Plot();
    auto count = [&](QColor colour) {
        int n = 0;
        for (int y = plot.top + 1; y <= plot.bottom - 1; ++y)
            for (int x = plot.left + 1; x < plot.right - 1; ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(QColor(0, 174, 239)), 1000); // the columns from minimum to maximum
    EXPECT_GT(count(QColor(255, 226, 38)), 100); // the average line
    EXPECT_GT(count(Qt::white), 300);            // below the minima: the lowest is the axis' bottom
    f.page.SecondAction()->trigger();            // restart
    EXPECT_EQ(f.Model().RecordCount(), 0);
    const QImage empty = CCustomMemDC::RenderToImage(f.page);
    int blue = 0;
    for (int y = plot.top + 1; y < plot.bottom - 1; ++y)
        for (int x = plot.left + 1; x < plot.right - 1; ++x)
            blue += empty.pixelColor(x, y) == QColor(0, 174, 239) ? 1 : 0;
    EXPECT_EQ(blue, 0);
}

} // namespace

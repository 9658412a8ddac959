// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "tab_histogram.h"

namespace {

// A connected Histogram page measuring power, its worker running.
struct HistogramFixture {
    CTabHistogram page;

    explicit HistogramFixture(bool dbm = false) {
        page.resize(800, 600);
        page.SetMeasureMode(dbm ? 5 : 0);
        page.SetDbm(dbm);
        page.SetConnected(true);
        page.StartDisplay();
    }
    // Disconnecting stops the worker, as AnotherUnitEmptiesItAndNoConnectionTakesNothing checks,
    // so it no longer runs when the page is destroyed.
    ~HistogramFixture() { page.SetConnected(false); }
    // The worker bins apart from the calls that add readings, so a snapshot taken at once could
    // lack the latest ones. Waiting until it is idle makes the counts below exact.
    HistogramSnapshot Binned() {
        page.Worker().WaitUntilIdle();
        return page.Worker().Snapshot();
    }
};

std::int64_t Total(const HistogramSnapshot& snapshot) {
    std::int64_t total = 0;
    for (const HistogramBin& bin : snapshot.bins)
        total += bin.count;
    return total;
}

// After 250 readings a period of 100 must hold 100 samples. Starting over at each full period
// would leave 50. The bins must add up to the same 100, so no sample falls outside the bars.
TEST(TabHistogram, EveryReadingReachesTheBarsAndThePeriodHoldsThatMany) {
    HistogramFixture f;
    f.page.SetHistogramPeriod(100);
    for (int i = 0; i < 250; ++i)
        f.page.AddReadingText(QString::asprintf("%d.000E-03", 1 + i % 9));
    // The period is already full here, so the sample count cannot tell whether these were ignored.
    // The digits can: they must still show the last real reading.
    for (const char* ignored : {"No Connector", "0.000E+00", "garbage"})
        f.page.AddReadingText(QString::fromLatin1(ignored));
    const HistogramSnapshot snapshot = f.Binned();
    EXPECT_EQ(snapshot.samples, 100u);
    EXPECT_EQ(Total(snapshot), 100);
    EXPECT_EQ(snapshot.bins.size(), 10u);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("7.00 mW")); // the last: 1 + 249 % 9
}

TEST(TabHistogram, OverRangeCountsAtTheTopInThePagesUnits) {
    HistogramFixture f(true);
    f.page.AddReadingText(QStringLiteral("1.000E-05")); // -20 dBm
    f.page.AddReadingText(QStringLiteral("1.000E-04")); // -10 dBm
    f.page.AddReadingText(QStringLiteral("OUT"));
    const HistogramSnapshot snapshot = f.Binned();
    EXPECT_EQ(snapshot.samples, 3u);
    EXPECT_GE(snapshot.high, -10.0f); // counted at -10 dBm's edge, not converted to -100
    EXPECT_GT(snapshot.low, -21.0f);
    // The last bar holds the -10 dBm reading and the over-range one, which is counted at the
    // highest value so far.
    EXPECT_EQ(snapshot.bins.back().count, 2);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Out"));
}

TEST(TabHistogram, AnotherUnitEmptiesItAndNoConnectionTakesNothing) {
    HistogramFixture f;
    for (int i = 0; i < 20; ++i)
        f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_EQ(f.Binned().samples, 20u);
    f.page.SetMeasureMode(2); // still watts
    // The unit decides, not the mode: modes 0 and 2 both measure watts, so the samples stay.
    EXPECT_EQ(f.Binned().samples, 20u);
    f.page.SetMeasureMode(1); // joules
    EXPECT_EQ(f.Binned().samples, 0u);
    EXPECT_EQ(f.page.ChartUnit(), QStringLiteral("J"));
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    f.page.SetConnected(false);
    EXPECT_FALSE(f.page.Worker().IsRunning());
    f.page.SetMeasureMode(6);
    EXPECT_EQ(f.page.ChartUnit(), QStringLiteral("J"));
    f.page.AddReadingText(QStringLiteral("2.000E-03")); // not connected: nothing
    // The one sample is the joule reading added just before the disconnection. Stopping the worker
    // must not lose a reading it was already given.
    EXPECT_EQ(f.page.Worker().Snapshot().samples, 1u);
    f.page.SetConnected(true);
    EXPECT_TRUE(f.page.Worker().IsRunning());
}

TEST(TabHistogram, BarsFromOneToAHundredAndTheResetButton) {
    HistogramFixture f;
    for (int i = 0; i < 100; ++i)
        f.page.AddReadingText(QString::asprintf("%d.000E-03", 1 + i));
    f.page.SetHistogramBars(25);
    EXPECT_EQ(f.Binned().bins.size(), 25u);
    f.page.SetHistogramBars(0);
    f.page.SetHistogramBars(101);
    // Both 0 and 101 lie outside the range of 1 to 100 and are refused, not clamped, so the 25
    // bars stay.
    EXPECT_EQ(f.Binned().bins.size(), 25u);
    f.page.SecondAction()->trigger();
    EXPECT_EQ(f.Binned().samples, 0u);
}

TEST(TabHistogram, PaintsBarsAtTheirSlotsAndLeavesEmptyOnesOut) {
    HistogramFixture f;
    // Readings 1 and 10 mW only: the first and the last of ten bars.
    for (int i = 0; i < 30; ++i)
        f.page.AddReadingText(i % 3 == 0 ? QStringLiteral("1.000E-02") : QStringLiteral("1.000E-03"));
    // Called only for its wait: the tick and the painting below need all 30 readings binned.
    f.Binned();
    f.page.RefreshTick();
    const QImage image = CCustomMemDC::RenderToImage(f.page);
    const PlotRect plot = f.page.Plot();
    const int slot = plot.Width() / 10;
    auto blueIn = [&](int bar) {
        int n = 0;
        for (int y = plot.top + 1; y < plot.bottom; ++y)
            for (int x = plot.left + bar * slot + 4; x < plot.left + (bar + 1) * slot - 4; ++x)
                n += image.pixelColor(x, y) == QColor(0, 174, 239) ? 1 : 0;
        return n;
    };
    EXPECT_GT(blueIn(0), 1000);
    EXPECT_GT(blueIn(9), 500);
    EXPECT_LT(blueIn(9), blueIn(0)); // 10 readings against 20
    for (int bar = 1; bar <= 8; ++bar)
        EXPECT_EQ(blueIn(bar), 0) << bar;
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "clock.h"
#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "reading_parse.h"
#include "tab_needle.h"

namespace {

// A connected Needle page measuring power on a fixed 3 W scale, measuring started.
struct NeedleFixture {
    CTabNeedle page;

    NeedleFixture() {
        page.resize(640, 600);
        page.SetMeasureMode(0);
        page.SetFixedScale(25); // 3 W
        page.SetConnected(true);
        page.StartDisplay();
    }
    float Angle() const {
        return CNeedleGauge::NeedleAngle(page.Gauge().Value(), 0.0f, page.ScaleMaximum());
    }
};

TEST(TabNeedle, ReadingsToNeedleAnglesAndDigits) {
    const struct {
        const char* reading;
        float angle;
        const char* digits;
    } cases[] = {
        {"3.000E+00", 0.7854f, "3.00 W"},   // full scale: the right end
        {"1.500E+00", 1.5708f, "1.50 W"},   // half: straight up
        {"4.000E+00", 0.7854f, "Out"},      // above the scale: pinned right
        {"-1.000E+00", 2.3562f, "-1.00 W"}, // below the scale minimum: pinned left
        {"OUT", 0.7854f, "Out"},            // over range
        {"#INF", 0.7854f, "Out"},
        {"7e41", 0.7854f, "Out"}, // not a float: over range, never a number
    };
    for (const auto& c : cases) {
        NeedleFixture f;
        f.page.AddReadingText(QString::fromLatin1(c.reading));
        EXPECT_NEAR(f.Angle(), c.angle, 2e-4f) << c.reading;
        EXPECT_EQ(f.page.DigitsText(), QString::fromUtf8(c.digits)) << c.reading;
    }
}

TEST(TabNeedle, IgnoredReadingsKeepTheNeedle) {
    for (const char* text : {"No Connector", "0.000E+00", "garbage", ""}) {
        NeedleFixture f;
        f.page.AddReadingText(QStringLiteral("1.500E+00"));
        f.page.AddReadingText(QString::fromLatin1(text));
        EXPECT_EQ(f.page.CurrentValue(), 1.5f) << text;
        EXPECT_EQ(f.page.Gauge().Value(), 1.5f) << text;
    }
}

TEST(TabNeedle, MarkersStartEmptyAndFollowTheReadings) {
    NeedleFixture f;
    f.page.SetShowMinimum(true);
    f.page.SetShowMaximum(true);
    EXPECT_FALSE(f.page.Gauge().HasTracked()); // not 0, not the last connection's value
    f.page.AddReadingText(QStringLiteral("1.000E+00"));
    EXPECT_EQ(f.page.Gauge().TrackedMinimum(), 1.0f);
    EXPECT_EQ(f.page.Gauge().TrackedMaximum(), 1.0f);
    f.page.AddReadingText(QStringLiteral("2.000E+00"));
    f.page.AddReadingText(QStringLiteral("5.000E-01"));
    EXPECT_EQ(f.page.Gauge().TrackedMinimum(), 0.5f);
    EXPECT_EQ(f.page.Gauge().TrackedMaximum(), 2.0f);
    f.page.AddReadingText(QStringLiteral("OUT"));
    EXPECT_TRUE(f.page.Gauge().MaximumIsOut());
    EXPECT_EQ(f.page.Gauge().TrackedMinimum(), 0.5f);
    // The reset button: empty again until the next reading.
    f.page.SecondAction()->trigger();
    EXPECT_FALSE(f.page.Gauge().HasTracked());
    EXPECT_FALSE(f.page.Gauge().MaximumIsOut());
    f.page.AddReadingText(QStringLiteral("1.200E+00"));
    EXPECT_EQ(f.page.Gauge().TrackedMinimum(), 1.2f);
    EXPECT_EQ(f.page.Gauge().TrackedMaximum(), 1.2f);
    // A disconnection brings the gauge to rest: no needle or marker of a scale gone.
    f.page.SetConnected(false);
    EXPECT_FALSE(f.page.Gauge().HasTracked());
    EXPECT_EQ(f.page.Gauge().Value(), 0.0f);
    f.page.SetMeasureMode(6);
    EXPECT_EQ(f.page.Gauge().UnitText(), QStringLiteral("W")); // fixed 3 W scale, unit kept
    f.page.SetConnected(true);
    f.page.StartDisplay();
    EXPECT_FALSE(f.page.Gauge().HasTracked());
}

TEST(TabNeedle, MarkersOfOneUnitNeverStandUnderAnother) {
    // W markers used to stay on the gauge labelled dBm after the switch.
    NeedleFixture f;
    f.page.SetShowMinimum(true);
    f.page.SetShowMaximum(true);
    f.page.AddReadingText(QStringLiteral("2.000E+00"));
    ASSERT_TRUE(f.page.Gauge().HasTracked());
    f.page.SetMeasureMode(5);
    f.page.SetDbm(true);
    EXPECT_FALSE(f.page.Gauge().HasTracked());
    f.page.AddReadingText(QStringLiteral("1.000E-03")); // 0 dBm: a reading, tracked
    EXPECT_TRUE(f.page.Gauge().HasTracked());
    EXPECT_NEAR(f.page.Gauge().TrackedMaximum(), 0.0f, 1e-5f);
    // A reading of another unit than the ones held starts afresh too.
    f.page.AddReading(ParseReadingText(QStringLiteral("5.000E-01"), ReadingUnit::Joule));
    EXPECT_EQ(f.page.Gauge().TrackedMinimum(), 0.5f);
    EXPECT_EQ(f.page.Gauge().TrackedMaximum(), 0.5f);
}

TEST(TabNeedle, DbmReadingsAreConvertedOnceAndShownWithoutPrefix) {
    NeedleFixture f;
    f.page.SetAutoScale();
    f.page.SetDbm(true);
    f.page.SetMeasureMode(5);
    f.page.AddReadingText(QStringLiteral("8.913E-04")); // -0.5 dBm
    EXPECT_NEAR(f.page.CurrentValue(), -0.5f, 1e-3f);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("-0.500 dBm"));
    EXPECT_EQ(f.page.Gauge().UnitText(), QStringLiteral("dBm"));
    // Negative values lie below the scale minimum: the needle rests at the left end.
    EXPECT_NEAR(f.Angle(), 2.3562f, 1e-4f);
    f.page.SetConnected(false);
    f.page.SetConnected(true);
    EXPECT_EQ(f.page.CurrentValue(), -100.0f);
}

TEST(TabNeedle, AutoScaleDoesNotFlipAtARangesEnd) {
    NeedleFixture f;
    f.page.SetAutoScale();
    // Readings about 100 mW: the 300 mW scale, once reached, holds until below 90 mW.
    const struct {
        const char* reading;
        float fullScale;
        const char* unit;
    } steps[] = {
        {"9.500E-02", 0.1f, "mW"},
        {"1.001E-01", 0.3f, "mW"},
        {"9.900E-02", 0.3f, "mW"},
        {"1.002E-01", 0.3f, "mW"},
        {"9.100E-02", 0.3f, "mW"},
        {"8.900E-02", 0.1f, "mW"},
        // Across a decade the gauge's prefix is its scale's: 0.29 W on the 1 W scale is
        // labelled in W, not "1000.0 mW".
        {"1.200E+00", 3.0f, "W"},
        {"9.500E-01", 3.0f, "W"},
        {"8.000E-01", 1.0f, "W"},
        {"2.900E-01", 1.0f, "W"},
        {"2.600E-01", 0.3f, "mW"},
        // An over-range reading leaves the scale as it is.
        {"OUT", 0.3f, "mW"},
    };
    for (const auto& step : steps) {
        f.page.AddReadingText(QString::fromLatin1(step.reading));
        EXPECT_FLOAT_EQ(f.page.ScaleMaximum(), step.fullScale) << step.reading;
        EXPECT_FLOAT_EQ(f.page.Gauge().ScaleMaximum(), step.fullScale) << step.reading;
        EXPECT_EQ(f.page.Gauge().UnitText(), QString::fromLatin1(step.unit)) << step.reading;
    }
    // A new connection starts from the next reading's own range.
    f.page.SetConnected(false);
    f.page.SetConnected(true);
    f.page.AddReadingText(QStringLiteral("9.500E-02"));
    EXPECT_FLOAT_EQ(f.page.ScaleMaximum(), 0.1f);
}

TEST(TabNeedle, PaintsTheGaugeAndTheDigits) {
    NeedleFixture f;
    f.page.SetShowMinimum(true);
    f.page.SetShowMaximum(true);
    f.page.AddReadingText(QStringLiteral("1.000E+00"));
    f.page.AddReadingText(QStringLiteral("2.000E+00"));
    const QImage image = CCustomMemDC::RenderToImage(f.page);
    auto count = [&](QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(QColor(57, 181, 74)), 200); // minimum needle and text
    EXPECT_GT(count(QColor(237, 28, 36)), 200); // maximum needle and text
    EXPECT_GT(count(Qt::white), 1000);          // ticks, labels, needle, digits
    f.page.SetConnected(false);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Disconnected"));
    EXPECT_FALSE(f.page.IsRefreshing());
    // Any size lays the gauge out again without fault.
    for (const QSize size : {QSize(1, 1), QSize(375, 300), QSize(1600, 1200)}) {
        f.page.resize(size);
        EXPECT_FALSE(CCustomMemDC::RenderToImage(f.page).isNull());
    }
}

} // namespace

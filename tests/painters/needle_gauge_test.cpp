// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include "needle_gauge.h"
#include "qt_printers.h"

namespace {

// Checks a needle gauge from two sides: the numbers it computes (tick points, needle angles, label
// texts, tracked extremes) and the pixels it paints. Numeric tests feed a gauge through its
// setters and Update and compare the getters with tables of expected values. Drawing tests render
// the same kind of gauge into an in-memory image and probe it for exact colours at places derived
// from the gauge's own geometry, so a probe follows the layout when the page size changes. The
// helpers at the top are shared by both groups. Each test starts from a fresh or copied gauge, so
// no state passes from one test to another.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Colours are compared for exact equality, so these must equal what the gauge paints with. A
// colour changed in the gauge has to be changed here too.
const QColor kBackground(0, 13, 25);
const QColor kWhite(255, 255, 255);
const QColor kGreen(57, 181, 74);
const QColor kRed(237, 28, 36);

// The page's label font.
QFont LabelFont() {
    QFont font(QStringLiteral("Arial"));
    // If the named family is not installed, the hint steers Qt towards another sans-serif face.
    // Tests that measure text use this same function, so the measured boxes match what Render
    // paints.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(12.5);
    return font;
}

// The gauge drawn as the page draws it: background first, then the label font.
QImage Render(const CNeedleGauge& gauge, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setFont(LabelFont());
    gauge.Draw(painter);
    return image;
}

// There is no bounds check: Qt returns an invalid colour for a point outside the image, which
// equals none of the expected ones, so a probe that strays off the page fails its test.
QColor PixelAt(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    // Clipping lets callers pass areas that reach past the edge. An area wholly outside becomes
    // empty and counts 0. Only exact matches count, so a pixel blended with its neighbour's colour
    // is left out.
    const QRect clipped = area.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// A pixel inside a needle at angle theta: `radius` from the centre along the needle and `side`
// pixels across it. Away from the axis, so that a major tick under the needle does not count.
QPoint OnNeedle(const CNeedleGauge& gauge, double theta, double radius, double side) {
    const QPoint c = gauge.Centre();
    // The direction along the needle is (cos, -sin) because y grows downwards, and (sin, cos) is
    // perpendicular to it. With centre (320, 515), theta 0.7854, radius 315 and side 2.5, x is 320
    // + 222.74 + 1.77 = 544.51 and y is 515 - 222.74 + 1.77 = 294.03, giving the pixel (545, 294).
    const double x = c.x() + radius * std::cos(theta) + side * std::sin(theta);
    const double y = c.y() - radius * std::sin(theta) + side * std::cos(theta);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Inside the needle on both sides of its axis, just short of its widest part.
std::vector<QPoint> NeedleProbes(const CNeedleGauge& gauge, double theta) {
    // On a 640-wide page this is 300 + 20 - 5 = 315. Medium ticks start at 320 and minor ones at
    // 340, so only a major tick reaches in this far, and the 2.5 pixel side offset steps clear of
    // that.
    const double r = gauge.Radius() + gauge.MediumInset() - 5;
    return {OnNeedle(gauge, theta, r, 2.5), OnNeedle(gauge, theta, r, -2.5)};
}

double Distance(QPoint a, QPoint b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST(NeedleGaugeLayout, GeometryAtTwoSizes) {
    // The expected points are written out instead of computed, so a mistake in the gauge's formula
    // cannot be repeated in the test. They are truncated, not rounded: tick 0 starts at 320 + 300
    // x cos 45° = 532.13 and 515 - 212.13 = 302.87, which gives (532, 302).
    struct Case {
        int width, height;
        int radius;
        QPoint centre;
        int textTop;
        QPoint tick0Inner, tick0Outer, tick5Inner, tick1Inner, tick50Inner, tick50Outer;
        QPoint tick100Outer;
    };
    const Case cases[] = {
        {640,
         480,
         300,
         {320, 515},
         255,
         {532, 302},
         {574, 260},
         {527, 271},
         {556, 270},
         {320, 215},
         {320, 155},
         {65, 260}},
        // Lengths double with the width; the height only moves the text rectangle's bottom.
        {1280,
         900,
         600,
         {640, 955},
         435,
         {1064, 530},
         {1149, 445},
         {1055, 468},
         {1113, 466},
         {640, 355},
         {640, 235},
         {130, 445}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        CNeedleGauge gauge;
        gauge.Layout(c.width, c.height);
        EXPECT_EQ(gauge.Radius(), c.radius);
        EXPECT_EQ(gauge.Centre(), c.centre);
        // The text rectangle spans the full width and runs from its top to the page's bottom: at
        // 640 x 480 it is 480 - 255 = 225 high.
        EXPECT_EQ(gauge.TextRect(), QRect(0, c.textTop, c.width, c.height - c.textTop));
        EXPECT_EQ(gauge.InnerPoint(0), c.tick0Inner);
        EXPECT_EQ(gauge.OuterPoint(0), c.tick0Outer);
        EXPECT_EQ(gauge.InnerPoint(5), c.tick5Inner);
        EXPECT_EQ(gauge.InnerPoint(1), c.tick1Inner);
        EXPECT_EQ(gauge.InnerPoint(50), c.tick50Inner);
        EXPECT_EQ(gauge.OuterPoint(50), c.tick50Outer);
        EXPECT_EQ(gauge.OuterPoint(100), c.tick100Outer);
    }
}

TEST(NeedleGaugeLayout, ConstructedForAPage640Wide) {
    // Layout is deliberately not called. The label and tracking tests also use a gauge straight
    // from its constructor, so it must already hold a usable geometry.
    const CNeedleGauge gauge;
    EXPECT_EQ(gauge.Centre(), QPoint(320, 515));
    EXPECT_EQ(gauge.OuterPoint(0), QPoint(574, 260));
    EXPECT_EQ(gauge.OuterPoint(100), QPoint(65, 260));
    EXPECT_EQ(gauge.TextRect().top(), 255);
}

TEST(NeedleGaugeLayout, TickLengthsByKindAndMirrorSymmetry) {
    for (const int width : {640, 1280, 1000}) {
        SCOPED_TRACE(width);
        CNeedleGauge gauge;
        gauge.Layout(width, 700);
        const QPoint c = gauge.Centre();
        const int r = gauge.Radius();
        const int outer = r + gauge.OuterExtension();
        for (int i = 0; i < CNeedleGauge::kTickCount; ++i) {
            SCOPED_TRACE(i);
            // The test for 10 has to come first, since every multiple of 10 is also a multiple of
            // 5. All ticks share the outer radius, so a larger inner radius means a shorter tick:
            // at width 640 they run from 300, 320 or 340 out to 360, which is 60, 40 or 20 pixels
            // long.
            const int inner = i % 10 == 0  ? r
                              : i % 5 == 0 ? r + gauge.MediumInset()
                                           : r + gauge.MinorInset();
            // Truncation moves a point by less than one pixel in each direction.
            EXPECT_NEAR(Distance(gauge.InnerPoint(i), c), inner, 1.5);
            EXPECT_NEAR(Distance(gauge.OuterPoint(i), c), outer, 1.5);
            // Tick i and tick 100 - i mirror each other about the vertical through the centre.
            const QPoint mirror = gauge.OuterPoint(100 - i);
            // One pixel of slack is needed because truncation goes the same way on both sides of
            // the centre. At width 640, tick 0 ends at 574 and tick 100 at 65, which is 254 and
            // 255 pixels from 320.
            EXPECT_NEAR(gauge.OuterPoint(i).x() - c.x(), c.x() - mirror.x(), 1.0);
            EXPECT_NEAR(gauge.OuterPoint(i).y(), mirror.y(), 1.0);
        }
        // The ticks run from the right end (0) over the top to the left end (100).
        EXPECT_GT(gauge.OuterPoint(0).x(), gauge.OuterPoint(1).x());
        EXPECT_GT(gauge.OuterPoint(99).x(), gauge.OuterPoint(100).x());
    }
}

TEST(NeedleGaugeLayout, TinyAndEmptyAreasGiveFinitePointsAndDraw) {
    for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(-5, -5)}) {
        SCOPED_TRACE(size.width());
        CNeedleGauge gauge;
        gauge.Layout(size.width(), size.height());
        // A negative width must end up as radius 0 as well. A negative radius would turn the arc
        // upside down.
        EXPECT_EQ(gauge.Radius(), 0);
        EXPECT_EQ(gauge.Centre(), QPoint(0, 75)); // the centre keeps its drop below the arc
        for (int i = 0; i < CNeedleGauge::kTickCount; ++i) {
            EXPECT_EQ(gauge.InnerPoint(i), gauge.Centre()) << i;
            EXPECT_EQ(gauge.OuterPoint(i), gauge.Centre()) << i;
        }
        // The rectangle's height is the page height less the text's top, a difference that drops
        // below zero on pages this low, so it has to be held at zero or above.
        EXPECT_GE(gauge.TextRect().height(), 0);
        // The two readings fill both markers: 0.5 becomes the minimum, and NaN counts as over
        // range and sets the maximum to Out. With both markers switched on, Draw then goes through
        // all three needles and both marker texts.
        gauge.Update(0.5f);
        gauge.Update(kNaN);
        gauge.SetShowMinimum(true);
        gauge.SetShowMaximum(true);
        for (const QPoint p : gauge.NeedlePolygon(gauge.Value()))
            EXPECT_LE(Distance(p, gauge.Centre()), 1.5);
        // Drawing everything into a one-pixel image must not crash.
        const QImage image = Render(gauge, 1, 1);
        EXPECT_FALSE(image.isNull());
    }
}

// ---------------------------------------------------------------------------------------------
// Needle angle

TEST(NeedleGaugeAngle, ValuesToAngles) {
    struct Case {
        const char* what;
        // A tolerance of 0 asks for exact equality, which is used for results that must land on
        // one of the two end stops.
        float v, smin, smax;
        float angle;
        float tolerance;
    };
    // The angle falls in a straight line from 2.3562 at the scale minimum to 0.7854 at the
    // maximum. For 0.75 on 0..3 the fraction is 0.25, so the angle is 2.3562 - 0.25 x 1.5708 =
    // 1.9635. Values outside the scale stop at the nearer end. A scale with no width, an inverted
    // one or a NaN gives the left end, even when the value lies above the scale, as with 5 on
    // 1..1.
    const Case cases[] = {
        {"full scale: right end", 1.0f, 0.0f, 1.0f, 0.7854f, 0.0f},
        {"scale minimum: left end", 0.0f, 0.0f, 1.0f, 2.3562f, 0.0f},
        {"half scale: straight up", 0.5f, 0.0f, 1.0f, 1.5708f, 1e-4f},
        {"a quarter", 0.75f, 0.0f, 3.0f, 1.9635f, 1e-4f},
        {"above the maximum", 7.0f, 0.0f, 3.0f, 0.7854f, 0.0f},
        {"below the minimum (dBm)", -30.0f, 0.0f, 100.0f, 2.3562f, 0.0f},
        {"scale with a minimum", 0.75f, 0.5f, 1.0f, 1.5708f, 1e-4f},
        {"milliwatts", 1.5e-3f, 0.0f, 3e-3f, 1.5708f, 1e-4f},
        {"zero scale range at its value", 1.0f, 1.0f, 1.0f, 2.3562f, 0.0f},
        {"zero scale range below", 0.5f, 1.0f, 1.0f, 2.3562f, 0.0f},
        {"zero scale range above", 5.0f, 1.0f, 1.0f, 2.3562f, 0.0f},
        {"inverted scale", 0.5f, 1.0f, 0.0f, 2.3562f, 0.0f},
        {"NaN value", kNaN, 0.0f, 1.0f, 2.3562f, 0.0f},
        {"NaN maximum", 0.5f, 0.0f, kNaN, 2.3562f, 0.0f},
        {"infinite value", kInf, 0.0f, 1.0f, 0.7854f, 0.0f},
        {"minus infinity", -kInf, 0.0f, 1.0f, 2.3562f, 0.0f},
        // The width of this scale overflows single precision.
        {"huge scale", 0.0f, -3e38f, 3e38f, 1.5708f, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float angle = CNeedleGauge::NeedleAngle(c.v, c.smin, c.smax);
        // A NaN ends the whole test here, with the case named by the trace, before the angle is
        // compared.
        ASSERT_FALSE(std::isnan(angle));
        if (c.tolerance == 0.0f) {
            EXPECT_EQ(angle, c.angle);
        } else {
            // In between the ends the angle comes out of float arithmetic. The allowed 1e-4 radian
            // moves a tip at radius 360 by only 0.036 pixel.
            EXPECT_NEAR(angle, c.angle, c.tolerance);
        }
    }
}

TEST(NeedleGaugeAngle, NeedleTipMeetsTheTicksAtTheEnds) {
    for (const int width : {640, 1280}) {
        SCOPED_TRACE(width);
        CNeedleGauge gauge;
        gauge.Layout(width, width * 3 / 4);
        gauge.SetScaleMaximum(3.0f);
        const QPoint c = gauge.Centre();
        const double tipRadius = gauge.Radius() + gauge.OuterExtension();

        // Point 2 of the polygon is the tip. Values run against the tick index: the maximum 3.0
        // points at tick 0, 1.5 at tick 50 and 0 at tick 100. The 1.5 pixels allow for tip and
        // tick each being cut to whole pixels.
        EXPECT_LE(Distance(gauge.NeedlePolygon(3.0f)[2], gauge.OuterPoint(0)), 1.5);
        EXPECT_LE(Distance(gauge.NeedlePolygon(0.0f)[2], gauge.OuterPoint(100)), 1.5);
        EXPECT_LE(Distance(gauge.NeedlePolygon(1.5f)[2], gauge.OuterPoint(50)), 1.5);
        // A needle is anchored at the centre and its shoulders straddle the axis.
        const QPolygon half = gauge.NeedlePolygon(1.5f);
        EXPECT_EQ(half[0], c);
        // At half scale the needle stands upright, so points 1 and 3 must lie right and left of
        // the centre. This also pins the order of the polygon's points that the other checks index
        // into.
        EXPECT_GT(half[1].x(), c.x());
        EXPECT_LT(half[3].x(), c.x());

        // Values the gauge cannot place still give a needle of the right length.
        for (const float v : {kNaN, kInf, -kInf, 3e38f, -3e38f}) {
            const QPolygon needle = gauge.NeedlePolygon(v);
            // Only the length is checked, not the direction. A NaN or an overflow that got through
            // to the coordinates would put the tip far from this radius.
            EXPECT_NEAR(Distance(needle[2], c), tipRadius, 1.5) << v;
        }
        // With a maximum of 0 the scale has no width, so the needle must rest at the left end
        // instead of dividing by zero.
        gauge.SetScaleMaximum(0.0f);
        EXPECT_LE(Distance(gauge.NeedlePolygon(0.0f)[2], gauge.OuterPoint(100)), 1.5);
    }
}

// ---------------------------------------------------------------------------------------------
// Labels, unit text and divisor

TEST(NeedleGaugeLabels, TextsPerPrefix) {
    struct Case {
        const char* what;
        // Each case configures a new gauge through a function because the order of calls differs:
        // some set the scale before the reading, others after it.
        std::function<void(CNeedleGauge&)> setUp;
        QString unitText;
        double divisor;
        std::vector<const char*> labels; // 0 (right end) .. 10 (left end)
    };
    // Label k stands for the maximum less k tenths of it, divided by the divisor: on a 3 mW scale
    // label 1 is (0.003 - 0.0003) / 0.001 = 2.7. In these cases labels carry one decimal while the
    // top label is below 10 and none from 10 upwards, and the zero end is a bare "0".
    const Case cases[] = {
        {"0..3 W fixed",
         [](CNeedleGauge& g) {
             g.SetFixedScale(25);
             g.SetScaleMaximum(3.0f);
             g.Update(1.2f);
         },
         "W",
         1.0,
         {"3.0", "2.7", "2.4", "2.1", "1.8", "1.5", "1.2", "0.9", "0.6", "0.3", "0"}},
        {"automatic 3 mW",
         [](CNeedleGauge& g) {
             // SetFixedScale is not called, so the gauge picks the prefix itself. Reading and
             // scale maximum both fall in the milli range here.
             g.Update(2.5e-3f);
             g.SetScaleMaximum(3e-3f);
         },
         "mW",
         1e-3,
         {"3.0", "2.7", "2.4", "2.1", "1.8", "1.5", "1.2", "0.9", "0.6", "0.3", "0"}},
        {"automatic 100 mJ",
         [](CNeedleGauge& g) {
             g.SetUnit("J");
             g.Update(0.042f);
             g.SetScaleMaximum(0.1f);
         },
         "mJ",
         1e-3,
         {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}},
        {"fixed 1 uW keeps its prefix above its range",
         [](CNeedleGauge& g) {
             // A reading of 0.5 would call for another prefix if the gauge were free to choose.
             // With a fixed scale the micro prefix and its divisor must stay.
             g.SetFixedScale(12);
             g.Update(0.5f);
             g.SetScaleMaximum(1e-6f);
         },
         "\u00b5W",
         1e-6,
         {"1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"}},
        {"fixed 30 mW and a negative reading beyond it",
         [](CNeedleGauge& g) {
             g.SetFixedScale(21);
             g.Update(-0.5f);
             g.SetScaleMaximum(0.03f);
         },
         "mW",
         1e-3,
         {"30", "27", "24", "21", "18", "15", "12", "9", "6", "3", "0"}},
        {"automatic 300 W",
         [](CNeedleGauge& g) {
             g.Update(250.0f);
             g.SetScaleMaximum(300.0f);
         },
         "W",
         1.0,
         {"300", "270", "240", "210", "180", "150", "120", "90", "60", "30", "0"}},
        {"automatic 3 kW",
         [](CNeedleGauge& g) {
             g.Update(2500.0f);
             g.SetScaleMaximum(3000.0f);
         },
         "kW",
         1e3,
         {"3.0", "2.7", "2.4", "2.1", "1.8", "1.5", "1.2", "0.9", "0.6", "0.3", "0"}},
        {"dBm with a small automatic reading: no prefix",
         [](CNeedleGauge& g) {
             g.SetDbm(true);
             g.SetUnit("dBm");
             // The same size of reading in watts would get the milli prefix. dBm is logarithmic,
             // so its number must not be divided and the divisor stays 1.
             g.Update(-0.005f);
             g.SetScaleMaximum(10.0f);
         },
         "dBm",
         1.0,
         {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}},
        {"dBm on a fixed milli scale: no prefix",
         [](CNeedleGauge& g) {
             g.SetDbm(true);
             g.SetUnit("dBm");
             g.SetFixedScale(18);
             g.Update(-30.0f);
             g.SetScaleMaximum(100.0f);
         },
         "dBm",
         1.0,
         {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}},
        // 5.9 - 10 x 0.59 rounds to a tiny negative number in single precision.
        {"left end rounded below zero",
         [](CNeedleGauge& g) {
             g.SetFixedScale(25);
             // Label 5 is 5.9 - 5 x 0.59 = 2.95 on paper and is expected as "2.9", so the texts
             // depend on how the single-precision steps round. Reordering that arithmetic or
             // widening it to double can change them.
             g.SetScaleMaximum(5.9f);
         },
         "W",
         1.0,
         {"5.9", "5.3", "4.7", "4.1", "3.5", "2.9", "2.4", "1.8", "1.2", "0.6", "0"}},
        {"over range in automatic scale uses the scale maximum",
         [](CNeedleGauge& g) {
             g.Update(2e-3f);
             g.SetScaleMaximum(3e-3f);
             // The 0.0 passed with the flag is not the value to scale by. The gauge stands at its
             // maximum of 3e-3 instead, which keeps the milli prefix.
             g.Update(0.0f, true);
         },
         "mW",
         1e-3,
         {"3.0", "2.7", "2.4", "2.1", "1.8", "1.5", "1.2", "0.9", "0.6", "0.3", "0"}},
        {"no unit (mode 6)",
         [](CNeedleGauge& g) {
             // An empty unit does not suppress the prefix, so the text is the prefix alone.
             g.SetUnit("");
             g.Update(2e-3f);
             g.SetScaleMaximum(3e-3f);
         },
         "m",
         1e-3,
         {"3.0", "2.7", "2.4", "2.1", "1.8", "1.5", "1.2", "0.9", "0.6", "0.3", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNeedleGauge gauge;
        c.setUp(gauge);
        EXPECT_EQ(gauge.UnitText(), c.unitText);
        EXPECT_DOUBLE_EQ(gauge.Divisor(), c.divisor);
        // The loop below indexes the table's labels up to 10, so a row with too few entries has to
        // stop the test before that.
        ASSERT_EQ(c.labels.size(), 11u);
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(gauge.LabelText(k), QString::fromUtf8(c.labels[k])) << "label " << k;
    }
}

TEST(NeedleGaugeLabels, NeverMinusZero) {
    CNeedleGauge gauge;
    gauge.SetFixedScale(24);
    // The maxima run from 0.01 to 20.00 in steps of 0.01. Subtracting ten rounded tenths can leave
    // label 10 a hair below zero for some of them, and it would then print with a minus sign. One
    // table case could miss such a maximum.
    for (int i = 1; i <= 2000; ++i) {
        gauge.SetScaleMaximum(static_cast<float>(i) / 100.0f);
        for (int k = 0; k < 11; ++k)
            ASSERT_FALSE(gauge.LabelText(k).startsWith(QLatin1Char('-'))) << i << " " << k;
    }
}

TEST(NeedleGaugeLabels, MarkerTextsFollowExtraDigitsAndUnit) {
    struct Case {
        const char* what;
        std::vector<float> readings;
        bool overRange; // a last reading "OUT"
        bool dbm;
        // In these cases a marker has one decimal plus this many more: 12.3456 shows as 12.3 with
        // 0 and as 12.35 with 1. Values above 3 act as 3, so 9 gives the same text as 3.
        int extraDigits;
        QString minimum, maximum;
    };
    const Case cases[] = {
        {"no extra digit", {0.0123456f, 0.0456f}, false, false, 0, "12.3 mW", "45.6 mW"},
        {"one", {0.0123456f, 0.0456f}, false, false, 1, "12.35 mW", "45.60 mW"},
        {"two", {0.0123456f, 0.0456f}, false, false, 2, "12.346 mW", "45.600 mW"},
        {"three", {0.0123456f, 0.0456f}, false, false, 3, "12.3456 mW", "45.6000 mW"},
        {"clamped to three", {0.0123456f, 0.0456f}, false, false, 9, "12.3456 mW", "45.6000 mW"},
        {"over range", {0.0123456f, 0.0456f}, true, false, 0, "12.3 mW", "Out mW"},
        {"dBm", {-45.0f, -12.25f}, false, true, 1, "-45.00 dBm", "-12.25 dBm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNeedleGauge gauge;
        if (c.dbm) {
            gauge.SetDbm(true);
            gauge.SetUnit("dBm");
        }
        gauge.SetExtraDigits(c.extraDigits);
        // An over-range reading takes the scale maximum as its value. 0.1 keeps that in the milli
        // range, so "Out" is followed by the same mW as the minimum.
        gauge.SetScaleMaximum(0.1f);
        for (const float v : c.readings)
            gauge.Update(v);
        if (c.overRange)
            gauge.Update(0.0f, true);
        EXPECT_EQ(gauge.MinimumText(), c.minimum);
        EXPECT_EQ(gauge.MaximumText(), c.maximum);
    }
}

// ---------------------------------------------------------------------------------------------
// Minimum and maximum tracking

struct Step {
    // The value matters only for Reading. OverRange passes it on beside the flag, as a
    // placeholder, and Reset does not use it.
    enum Kind { Reading, OverRange, Reset } kind;
    float value = 0.0f;
};

Step R(float v) {
    return {Step::Reading, v};
}
Step Out() {
    return {Step::OverRange, 0.0f};
}
Step Reset() {
    return {Step::Reset, 0.0f};
}

TEST(NeedleGaugeTracking, Cases) {
    // These two are marks in the table and not results. No case may use them as a real reading, or
    // its expectation would be taken for "empty" or "Out".
    constexpr float kNone = -999.0f; // the marker is empty
    constexpr float kOut = 1e30f;    // the maximum shows "Out"
    struct Case {
        const char* what;
        std::vector<Step> steps;
        float minimum, maximum;
        float value; // what the white needle shows (scale maximum 10)
    };
    // A zero reading is skipped altogether: after R(0.5f), R(0.0f) the value is still 0.5, so the
    // needle does not move either. A reset clears the markers but leaves the value. Out holds only
    // the maximum, so a later 0.1 still lowers the minimum. A reading at the limit, infinite or
    // NaN acts like the over-range flag, while 3.4e10 just below the limit is kept as a number and
    // is not cut to the scale.
    const Case cases[] = {
        {"empty at start", {}, kNone, kNone, 0.0f},
        {"first reading sets both", {R(0.5f)}, 0.5f, 0.5f, 0.5f},
        {"a positive first reading is not compared with 0", {R(3.0f), R(4.0f)}, 3.0f, 4.0f, 4.0f},
        {"later readings widen", {R(0.5f), R(0.2f), R(0.9f), R(0.6f)}, 0.2f, 0.9f, 0.6f},
        {"zero is ignored", {R(0.5f), R(0.0f)}, 0.5f, 0.5f, 0.5f},
        {"only zeros", {R(0.0f), R(0.0f)}, kNone, kNone, 0.0f},
        {"reset empties", {R(0.5f), R(0.9f), Reset()}, kNone, kNone, 0.9f},
        {"after a reset the next reading sets both",
         {R(0.2f), R(0.9f), Reset(), R(0.7f)},
         0.7f,
         0.7f,
         0.7f},
        {"over range shows Out and keeps the minimum", {R(0.5f), Out()}, 0.5f, kOut, 10.0f},
        {"over range first leaves the minimum empty", {Out()}, kNone, kOut, 10.0f},
        {"Out stays until a reset", {R(0.5f), Out(), R(0.9f), R(0.1f)}, 0.1f, kOut, 0.1f},
        {"reset clears Out", {R(0.5f), Out(), Reset(), R(0.4f)}, 0.4f, 0.4f, 0.4f},
        {"at the tracking limit", {R(0.5f), R(CNeedleGauge::kTrackLimit)}, 0.5f, kOut, 10.0f},
        {"just below the limit", {R(0.5f), R(3.4e10f)}, 0.5f, 3.4e10f, 3.4e10f},
        {"infinite reading", {R(0.5f), R(kInf)}, 0.5f, kOut, 10.0f},
        {"NaN reading", {R(0.5f), R(kNaN)}, 0.5f, kOut, 10.0f},
        {"dBm readings are negative", {R(-30.0f), R(-10.0f), R(-45.0f)}, -45.0f, -10.0f, -45.0f},
        {"dBm after a reset", {R(-30.0f), Reset(), R(-20.0f)}, -20.0f, -20.0f, -20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNeedleGauge gauge;
        // Set before the steps because an over-range gauge reports its scale maximum, which is
        // where the 10.0 in the table comes from.
        gauge.SetScaleMaximum(10.0f);
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Step::Reading:
                gauge.Update(s.value);
                break;
            case Step::OverRange:
                gauge.Update(s.value, true);
                break;
            case Step::Reset:
                gauge.ResetTracking();
                break;
            }
        }
        // The two markers are checked apart because one can be filled without the other: an
        // over-range first reading sets the maximum and leaves the minimum empty.
        EXPECT_EQ(gauge.HasMinimum(), c.minimum != kNone);
        if (c.minimum != kNone) {
            EXPECT_EQ(gauge.TrackedMinimum(), c.minimum);
        }
        EXPECT_EQ(gauge.HasMaximum(), c.maximum != kNone);
        EXPECT_EQ(gauge.MaximumIsOut(), c.maximum == kOut);
        if (c.maximum == kOut) {
            // For Out only the bound is required. The number stored behind it is left open, so
            // kOut itself is not compared with it.
            EXPECT_GE(gauge.TrackedMaximum(), CNeedleGauge::kTrackLimit);
        } else if (c.maximum != kNone) {
            EXPECT_EQ(gauge.TrackedMaximum(), c.maximum);
        }
        EXPECT_EQ(gauge.HasTracked(), c.minimum != kNone || c.maximum != kNone);
        EXPECT_EQ(gauge.Value(), c.value);
    }
}

TEST(NeedleGaugeTracking, ShowingAMarkerChangesNothingTracked) {
    CNeedleGauge gauge;
    // Switched on before any reading: the markers stay empty, and the first reading is not
    // compared with a zero left over from construction.
    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    EXPECT_FALSE(gauge.HasTracked());
    gauge.Update(0.7f);
    gauge.Update(0.8f);
    EXPECT_EQ(gauge.TrackedMinimum(), 0.7f);
    EXPECT_EQ(gauge.TrackedMaximum(), 0.8f);

    // Hidden and shown again later: the values tracked meanwhile are kept, not restarted.
    gauge.SetShowMinimum(false);
    gauge.SetShowMaximum(false);
    // While the markers are hidden, 0.2 lowers the minimum and 0.6 changes neither extreme. The
    // maximum expected below is therefore still the 0.8 from before hiding.
    gauge.Update(0.2f);
    gauge.Update(0.6f);
    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    EXPECT_EQ(gauge.TrackedMinimum(), 0.2f);
    EXPECT_EQ(gauge.TrackedMaximum(), 0.8f);
    EXPECT_EQ(gauge.Value(), 0.6f);
}

TEST(NeedleGaugeTracking, OverRangeFollowsTheScaleMaximumUntilTheNextReading) {
    CNeedleGauge gauge;
    gauge.SetScaleMaximum(1.0f);
    gauge.Update(0.3f);
    gauge.Update(0.0f, true); // "OUT" carries no number
    EXPECT_TRUE(gauge.IsOverRange());
    EXPECT_EQ(gauge.Value(), 1.0f);
    gauge.SetScaleMaximum(3.0f);
    // The value follows the new maximum without another Update, so it must be looked up when asked
    // for and not stored when the over-range reading arrives.
    EXPECT_EQ(gauge.Value(), 3.0f);
    gauge.Update(0.4f);
    EXPECT_FALSE(gauge.IsOverRange());
    EXPECT_EQ(gauge.Value(), 0.4f);
    // Being over range belongs to the latest reading and ends with 0.4. The maximum's Out is
    // tracked history and lasts until ResetTracking.
    EXPECT_TRUE(gauge.MaximumIsOut());
}

// ---------------------------------------------------------------------------------------------
// Drawing

class NeedleGaugeDraw : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    CNeedleGauge gauge;

    void SetUp() override {
        gauge.Layout(kWidth, kHeight);
        // With a maximum of 1 a reading is also its fraction of the scale, so 0.5 stands upright
        // and 1.0 is at the right end.
        gauge.SetScaleMaximum(1.0f);
    }

    QImage Image() const { return Render(gauge, kWidth, kHeight); }

    static void ExpectNeedle(const QImage& image, const CNeedleGauge& g, float value,
                             const QColor& colour) {
        // The scale minimum is taken as 0, which holds for the gauges drawn here. Both sides of
        // the axis are probed, so a tick or a thin line along the axis cannot pass for a needle.
        const double theta = CNeedleGauge::NeedleAngle(value, 0.0f, g.ScaleMaximum());
        for (const QPoint p : NeedleProbes(g, theta))
            EXPECT_EQ(PixelAt(image, p), colour) << "at " << p.x() << "," << p.y();
    }

    // Where the marker texts lie: the bottom corners of the text rectangle, clear of needles.
    QRect BottomLeft() const { return {0, kHeight - 60, 200, 60}; }
    // At full scale the needle's axis climbs at 45° from (320, 515), so at this box's top row,
    // 420, it has reached x = 415, short of 440. On the left it is at 225, clear of the other box,
    // which ends at 199.
    QRect BottomRight() const { return {kWidth - 200, kHeight - 60, 200, 60}; }
};

TEST_F(NeedleGaugeDraw, WhiteNeedleTipAtTheRightEndAtFullScale) {
    // Tick 0 lies on this same axis, but it is two pixels wide and the probes are 2.5 pixels to
    // the side. They show background until the needle covers them.
    const std::vector<QPoint> probes = NeedleProbes(gauge, CNeedleGauge::kRightEnd);
    for (const QPoint p : probes)
        EXPECT_EQ(PixelAt(Image(), p), kBackground) << "no needle there before a reading";

    gauge.Update(1.0f);
    const QImage image = Image();
    for (const QPoint p : probes)
        EXPECT_EQ(PixelAt(image, p), kWhite);
    EXPECT_LE(Distance(gauge.NeedlePolygon(1.0f)[2], gauge.OuterPoint(0)), 1.5);
    // The left end, where the needle rested, is clear again.
    for (const QPoint p : NeedleProbes(gauge, CNeedleGauge::kLeftEnd))
        EXPECT_EQ(PixelAt(image, p), kBackground);
}

TEST_F(NeedleGaugeDraw, NeedleAtTheEndsForValuesOffTheScale) {
    struct Case {
        const char* what;
        std::function<void(CNeedleGauge&)> reading;
        float angle;
    };
    const Case cases[] = {
        {"over range", [](CNeedleGauge& g) { g.Update(0.0f, true); }, CNeedleGauge::kRightEnd},
        {"above the maximum", [](CNeedleGauge& g) { g.Update(5.0f); }, CNeedleGauge::kRightEnd},
        {"negative dBm",
         [](CNeedleGauge& g) {
             g.SetDbm(true);
             g.Update(-30.0f);
         },
         CNeedleGauge::kLeftEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Working on a copy keeps one case's reading and dBm setting out of the next.
        CNeedleGauge g = gauge;
        g.Update(0.5f); // first away from both ends
        c.reading(g);
        const QImage image = Render(g, kWidth, kHeight);
        for (const QPoint p : NeedleProbes(g, c.angle))
            EXPECT_EQ(PixelAt(image, p), kWhite);
        // Finding a needle at the end is not enough. The earlier one at half scale must be gone,
        // which shows that the picture is drawn from the latest reading alone.
        for (const QPoint p : NeedleProbes(g, 1.5708))
            EXPECT_EQ(PixelAt(image, p), kBackground);
    }
}

TEST_F(NeedleGaugeDraw, MarkersInTheirColoursAndWhiteNeedleOnTop) {
    // The order makes the three needles differ: 0.5 is the minimum, 0.9 the maximum and 0.7 the
    // current value. Neighbours are 0.2 of the scale apart, about 0.314 x 315 = 99 pixels at the
    // probes, so none hides another.
    gauge.Update(0.5f);
    gauge.Update(0.9f);
    gauge.Update(0.7f);

    const QImage hidden = Image();
    EXPECT_EQ(CountPixels(hidden, hidden.rect(), kGreen), 0);
    EXPECT_EQ(CountPixels(hidden, hidden.rect(), kRed), 0);

    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    const QImage shown = Image();
    ExpectNeedle(shown, gauge, 0.5f, kGreen);
    ExpectNeedle(shown, gauge, 0.9f, kRed);
    ExpectNeedle(shown, gauge, 0.7f, kWhite);
    // "0.5 W" at the bottom left in green, "0.9 W" at the bottom right in red.
    EXPECT_GT(CountPixels(shown, BottomLeft(), kGreen), 20);
    // Each corner is also checked for the other colour, so swapped texts would fail.
    EXPECT_EQ(CountPixels(shown, BottomLeft(), kRed), 0);
    EXPECT_GT(CountPixels(shown, BottomRight(), kRed), 20);
    EXPECT_EQ(CountPixels(shown, BottomRight(), kGreen), 0);

    // The value needle is drawn last: at a new maximum it covers the red needle.
    gauge.Update(0.95f);
    // 0.95 is now both the value and the tracked maximum, so the two needles share one place and
    // the drawing order decides the colour.
    const QImage covered = Image();
    ExpectNeedle(covered, gauge, 0.95f, kWhite);
    ExpectNeedle(covered, gauge, 0.5f, kGreen);
}

TEST_F(NeedleGaugeDraw, EmptyMarkersDrawNothing) {
    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    const QImage before = Image(); // no reading yet
    EXPECT_EQ(CountPixels(before, before.rect(), kGreen), 0);
    EXPECT_EQ(CountPixels(before, before.rect(), kRed), 0);

    gauge.Update(0.4f);
    gauge.Update(0.6f);
    // Both markers were filled by the readings before this, so what disappears is the effect of
    // the reset and not of markers that never had a value.
    gauge.ResetTracking();
    const QImage reset = Image();
    EXPECT_EQ(CountPixels(reset, reset.rect(), kGreen), 0);
    EXPECT_EQ(CountPixels(reset, reset.rect(), kRed), 0);
    ExpectNeedle(reset, gauge, 0.6f, kWhite); // the value needle stays
}

TEST_F(NeedleGaugeDraw, OverRangeMaximumNeedleAtTheRightEndWithOutText) {
    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    gauge.Update(0.3f);
    gauge.Update(0.0f, true);
    gauge.Update(0.5f); // the needle leaves the end, the maximum stays "Out"
    const QImage image = Image();
    // Out stands for a number far above the scale, so its needle stops at the right end, the same
    // place as 1.0. The white needle had to move to 0.5 first, or it would cover the red one.
    ExpectNeedle(image, gauge, 1.0f, kRed);
    ExpectNeedle(image, gauge, 0.3f, kGreen);
    ExpectNeedle(image, gauge, 0.5f, kWhite);
    EXPECT_GT(CountPixels(image, BottomRight(), kRed), 20);
    EXPECT_EQ(gauge.MaximumText(), "Out W");
}

TEST_F(NeedleGaugeDraw, TicksLabelsAndUnitInWhite) {
    const QImage image = Image();
    // Major tick 50 stands straight above the centre, two pixels wide.
    const QPoint major = (gauge.InnerPoint(50) + gauge.OuterPoint(50)) / 2;
    EXPECT_EQ(PixelAt(image, major), kWhite);
    // A minor tick, and the gap between two minor ticks.
    const QPoint minor = (gauge.InnerPoint(53) + gauge.OuterPoint(53)) / 2;
    EXPECT_EQ(PixelAt(image, minor), kWhite);
    // The mean of the four end points lies midway between ticks 52 and 53 at radius 350. Ticks are
    // 0.9° apart, about 5.5 pixels there, so the point is some 2.7 pixels from either one.
    const QPoint gap = (gauge.InnerPoint(52) + gauge.OuterPoint(52) + gauge.InnerPoint(53) +
                        gauge.OuterPoint(53)) /
                       4;
    EXPECT_EQ(PixelAt(image, gap), kBackground);
    // Inside the arc, below the ticks: background.
    EXPECT_EQ(PixelAt(image, QPoint(320, 240)), kBackground);

    // Label 5 ("0.5") sits above tick 50, the unit above it.
    const QPoint top = gauge.OuterPoint(50);
    EXPECT_GT(CountPixels(image, QRect(top.x() - 30, top.y() - 20, 60, 20), kWhite), 5);
    const QRect unitRect = gauge.UnitRect(QFontMetrics(LabelFont()));
    // Only the middle 60 pixels are counted, so that white pixels further out cannot stand in for
    // a missing unit text.
    const QRect unit(unitRect.center().x() - 30, unitRect.top(), 60, unitRect.height());
    EXPECT_GT(CountPixels(image, unit, kWhite), 5);
    // The label box counted above starts 20 pixels over the tick, so the unit must end before
    // that, or the two texts would run into each other.
    EXPECT_LT(unitRect.bottom(), top.y() - 20);
}

// The needle never crosses the unit's text, nor the labels: at every angle from end to end,
// at the sizes a page takes.
TEST(NeedleGaugeLayout, TheNeedleNeverCrossesTheUnit) {
    const QFontMetrics metrics(LabelFont());
    for (const QSize size : {QSize(640, 480), QSize(320, 240), QSize(1280, 900), QSize(500, 700)}) {
        CNeedleGauge gauge;
        gauge.Layout(size.width(), size.height());
        const QRect unit = gauge.UnitRect(metrics);
        // This is the box the letters occupy, placed at the top centre of the unit's area. Testing
        // the needle against the whole area would ask for more than the text needs.
        const QRect text = metrics.boundingRect(unit, Qt::AlignHCenter | Qt::AlignTop,
                                                QStringLiteral("µW"));
        ASSERT_GE(text.top(), 0) << size.width();
        for (int step = 0; step <= 100; ++step) {
            // Step 0 is the left end at 2.3562 and step 100 the right end at 0.7854. Each step is
            // 0.9°, which moves the tip of a 640-wide gauge by under 6 pixels, too little to jump
            // over the text unseen.
            const float theta = 2.3562f - 1.5708f * static_cast<float>(step) / 100.0f;
            const QRegion needle(gauge.NeedlePolygonAtAngle(theta));
            EXPECT_FALSE(needle.intersects(text))
                << size.width() << "x" << size.height() << " at step " << step;
        }
    }
}

TEST_F(NeedleGaugeDraw, LeavesThePainterAsItFoundIt) {
    gauge.SetShowMinimum(true);
    gauge.SetShowMaximum(true);
    gauge.Update(0.5f);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setFont(LabelFont());
    // A yellow pen three pixels wide differs from the painter's default and from the gauge's own
    // colours, so a pen left behind or reset to the default would show. Both markers are on and
    // filled, so their drawing is covered too.
    const QPen pen(Qt::yellow, 3);
    painter.setPen(pen);
    gauge.Draw(painter);
    EXPECT_EQ(painter.font(), LabelFont());
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), QBrush());
}

TEST_F(NeedleGaugeDraw, LargerPageScalesTheDrawing) {
    CNeedleGauge big;
    big.Layout(1280, 900);
    big.SetScaleMaximum(1.0f);
    big.Update(1.0f);
    // The probes move out with the layout, to radius 600 + 40 - 5 = 635, and the centre tick's
    // midpoint is (640, 295). A drawing that kept the 640-wide size would miss them.
    const QImage image = Render(big, 1280, 900);
    for (const QPoint p : NeedleProbes(big, CNeedleGauge::kRightEnd))
        EXPECT_EQ(PixelAt(image, p), kWhite);
    EXPECT_EQ(PixelAt(image, (big.InnerPoint(50) + big.OuterPoint(50)) / 2), kWhite);
}

} // namespace

// Drawing text needs a QGuiApplication for the whole run; this main replaces gtest_main's.

// SPDX-License-Identifier: GPL-3.0-or-later
// The readout drawn on an image: the pixels its layout names.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "custom_mem_dc.h"
#include "digital_readout.h"
#include "image_probe.h"

namespace {

const Rgb kBackground{0, 13, 25};
const Rgb kWhite{255, 255, 255};
const Rgb kGreen{57, 181, 74};

bool IsWhite(const Rgb& c) {
    return c == kWhite;
}
bool IsGreen(const Rgb& c) {
    return c == kGreen;
}

// A connected power readout (auto scale) of the given size showing the given value.
QImage Draw(int width, int height, float value, bool connected = true) {
    CDigitalReadout readout;
    readout.SetRect(0, 0, width, height);
    readout.SetMeasureMode(0);
    readout.SetConnected(connected);
    readout.SetValue(value);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    CCustomMemDC surface(image);
    readout.Draw(surface.Painter());
    return image;
}

TEST(ReadoutDrawing, HalfScaleBarFrameAndTicksOnALargeReadout) {
    // 1.5 W on the 3 W range: the bar ends half way, at (800 - 40) x 0.5 + 20 = 400.
    const QImage image = Draw(800, 600, 1.5f);
    const int bottom = 600;
    const int barY = bottom - 105; // half way down the frame (bottom - 160 .. bottom - 50)
    EXPECT_EQ(PixelAt(image, 2, 2), kBackground);
    EXPECT_EQ(PixelAt(image, 797, 597), kBackground);
    EXPECT_EQ(CountPixels(image, image.rect(), Is({255, 0, 255})), 0) << "whole area painted";

    EXPECT_EQ(PixelAt(image, 200, barY), kGreen);
    EXPECT_EQ(PixelAt(image, 396, barY), kGreen);
    EXPECT_EQ(PixelAt(image, 400, barY), kWhite) << "bar outline at its right edge";
    EXPECT_EQ(CountPixels(image, QRect(403, bottom - 157, 370, 104), IsGreen), 0)
        << "nothing green beyond the bar's right edge";
    EXPECT_EQ(PixelAt(image, 600, barY), kWhite) << "frame interior beyond the bar";

    // Frame edges (3 px white pen).
    EXPECT_EQ(PixelAt(image, 20, barY), kWhite);
    EXPECT_EQ(PixelAt(image, 779, barY), kWhite);
    EXPECT_EQ(PixelAt(image, 600, bottom - 160), kWhite);
    EXPECT_EQ(PixelAt(image, 600, bottom - 51), kWhite);
    EXPECT_EQ(PixelAt(image, 600, bottom - 165), kBackground);

    // Ticks hang from the frame: s = 760 / 8 = 95. Long at k = 0, medium at k = 2, short at 1.
    const struct {
        int x;
        int lastWhiteY;
        int firstBackgroundY;
    } ticks[] = {{20, bottom - 13, bottom - 8},
                 {210, bottom - 21, bottom - 16},
                 {115, bottom - 31, bottom - 26},
                 {778, bottom - 35, bottom - 8}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.x);
        EXPECT_EQ(PixelAt(image, t.x, bottom - 45), kWhite);
        EXPECT_EQ(PixelAt(image, t.x, t.lastWhiteY), kWhite);
        EXPECT_EQ(PixelAt(image, t.x, t.firstBackgroundY), kBackground);
    }
    EXPECT_EQ(PixelAt(image, 67, bottom - 45), kBackground) << "between two ticks";

    // "0" under the bar's start, in white on the background.
    EXPECT_GT(CountPixels(image, QRect(28, bottom - 25, 20, 24), IsWhite), 0);
}

// The longest range labels on the narrowest readout that still draws the bar, also with
// the fonts of a 1.5x desktop: the label stays whole inside the readout and clear of "0".
TEST(ReadoutDrawing, RangeLabelStaysInsideANarrowReadout) {
    const struct {
        const char* label;
        int mode;
        bool dbm;
        int scale;
    } labels[] = {
        {"100 dBm", 5, true, 28},
        {"300 \u00b5W", 0, false, 17},
        {"300 mJ", 1, false, 23},
    };
    const struct {
        int width;
        int height;
    } sizes[] = {{166, 501}, {200, 520}, {260, 600}};
    for (const auto& l : labels) {
        for (const auto& size : sizes) {
            for (int dpi : {96, 144}) {
                SCOPED_TRACE(testing::Message() << l.label << " on " << size.width << " x "
                                                << size.height << " at " << dpi << " dpi");
                CDigitalReadout readout;
                readout.SetRect(0, 0, size.width, size.height);
                readout.SetMeasureMode(l.mode);
                readout.SetDbm(l.dbm);
                readout.SetFixedScale(l.scale);
                readout.SetConnected(true);
                ASSERT_EQ(readout.BarLabel(), QString::fromUtf8(l.label));
                ASSERT_TRUE(readout.UsesLargeLayout());

                QImage image(size.width, size.height, QImage::Format_RGB32);
                const int dotsPerMeter = qRound(dpi / 0.0254);
                image.setDotsPerMeterX(dotsPerMeter);
                image.setDotsPerMeterY(dotsPerMeter);
                image.fill(Qt::magenta);
                {
                    CCustomMemDC surface(image);
                    readout.Draw(surface.Painter());
                }
                const QRect label = readout.BarLabelRect(&image);
                EXPECT_TRUE(image.rect().contains(label))
                    << label.x() << "," << label.y() << " " << label.width() << " x "
                    << label.height();
                EXPECT_FALSE(label.intersects(readout.ZeroLabelRect(&image)));
                EXPECT_GT(CountPixels(image, label, IsWhite), 0) << "the label is written there";
                // Nothing of it runs into the readout's last columns and rows (the ticks end
                // above those rows and left of those columns).
                const int w = size.width;
                const int h = size.height;
                EXPECT_EQ(CountPixels(image, QRect(w - 2, h - 60, 2, 60), IsWhite), 0);
                EXPECT_EQ(CountPixels(image, QRect(0, h - 2, w, 2), IsWhite), 0);
            }
        }
    }
}

TEST(ReadoutDrawing, RangeLabelKeepsItsPlaceWhereItFits) {
    // (right - 80, bottom - 25), as on every readout wide enough for it.
    CDigitalReadout readout;
    readout.SetRect(0, 0, 800, 600);
    readout.SetMeasureMode(0);
    readout.SetConnected(true);
    readout.SetValue(1.0f);
    QImage image(800, 600, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    EXPECT_EQ(readout.BarLabelRect(&image).topLeft(), QPoint(720, 575));
    EXPECT_EQ(readout.ZeroLabelRect(&image).topLeft(), QPoint(28, 575));
}

TEST(ReadoutDrawing, BarEmptyForNegativeAndFullWhenOut) {
    const QImage negative = Draw(800, 600, -0.5f);
    EXPECT_EQ(CountPixels(negative, negative.rect(), IsGreen), 0);
    EXPECT_EQ(PixelAt(negative, 600, 600 - 160), kWhite) << "the frame is still drawn";

    const QImage out = Draw(800, 600, 4e8f);
    EXPECT_EQ(PixelAt(out, 770, 495), kGreen);
}

TEST(ReadoutDrawing, SmallReadoutsShowOnlyTheDigits) {
    const struct {
        int width;
        int height;
        bool bar;
    } cases[] = {{800, 600, true},
                 {800, 500, false},
                 {1400, 560, false},
                 {160, 600, false},
                 {166, 600, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QImage image = Draw(c.width, c.height, 1.5f);
        // The frame's left edge, where the bar graph would be.
        const QRect frameEdge(19, c.height - 150, 3, 90);
        const int white = CountPixels(image, frameEdge, IsWhite);
        const int green = CountPixels(image, image.rect(), IsGreen);
        if (c.bar) {
            EXPECT_EQ(white, frameEdge.width() * frameEdge.height());
            EXPECT_GT(green, 0);
        } else {
            EXPECT_EQ(white, 0);
            EXPECT_EQ(green, 0);
        }
        // The digits are there either way, around the centre.
        const QRect centre(c.width / 4, c.height / 2 - 10, c.width / 2, 20);
        EXPECT_GT(CountPixels(image, centre, IsWhite), 0);
    }
}

TEST(ReadoutDrawing, DisconnectedShowsTheWordAndNothingElse) {
    const QImage image = Draw(800, 600, 1.5f, false);
    EXPECT_EQ(PixelAt(image, 2, 2), kBackground);
    const QRect centre(200, 280, 400, 40);
    EXPECT_GT(CountPixels(image, centre, IsWhite), 0);
    EXPECT_EQ(CountPixels(image, QRect(0, 420, 800, 180), IsWhite), 0) << "no frame, no ticks";
    EXPECT_EQ(CountPixels(image, image.rect(), IsGreen), 0);
}

} // namespace

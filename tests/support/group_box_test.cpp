// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include "colored_group_box.h"
#include "image_probe.h"
#include "xgroup_box.h"

namespace {

const Rgb kMarker{255, 0, 255}; // what the parent would show through the group's interior

// Fills the image with the marker, then draws the box over it. The flags leave out
// DrawWindowBackground, which render() includes by default and which could cover the marker before
// the box paints itself.
QImage Render(QWidget& box) {
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(QColor(kMarker.r, kMarker.g, kMarker.b));
    // Only the widget's own painting: its interior must stay untouched.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// One flat colour makes the expected value the same at any point inside the icon.
QIcon SolidIcon(const QColor& colour) {
    QPixmap pixmap(CXGroupBox::kIconSize, CXGroupBox::kIconSize);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Asks for the Active group explicitly. Without it the palette would answer for the widget's
// current state, and the tests compare this same colour with boxes that are disabled.
Rgb Shadow(const QWidget& w) {
    return ToRgb(w.palette().color(QPalette::Active, QPalette::Dark));
}
Rgb Highlight(const QWidget& w) {
    return ToRgb(w.palette().color(QPalette::Active, QPalette::Light));
}

// The frame is a shadow line with a light line beside it, one pixel further right and down. In a
// box 200 wide the shadow therefore covers columns 0 to 198 of the top row, which is the 199
// counted here.
TEST(XGroupBox, WithoutIconAndTextDrawsOnlyItsFrame) {
    CXGroupBox box;
    box.resize(200, 100);
    const QImage image = Render(box);
    EXPECT_TRUE(box.CaptionRect().isEmpty());
    EXPECT_EQ(box.CaptionBandHeight(), 1);
    const Rgb shadow = Shadow(box);
    const Rgb light = Highlight(box);
    // The top edge is one unbroken frame line: no caption gap anywhere along it.
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 199, 1), Is(shadow)), 199);
    // Everything else is frame or untouched interior.
    EXPECT_EQ(CountPixels(image, image.rect(),
                          [&](const Rgb& c) { return c == kMarker || c == shadow || c == light; }),
              200 * 100);
    // The count above accepts any mix of the three colours, so these points pin which colour
    // belongs where.
    EXPECT_EQ(PixelAt(image, 100, 50), kMarker);
    EXPECT_EQ(PixelAt(image, 0, 50), shadow);
    EXPECT_EQ(PixelAt(image, 1, 50), light) << "etched companion line";
}

// A 260 x 120 box with a red icon and a text, shared by the caption tests. The pixel positions
// they use depend on this size.
struct CaptionedBox {
    CXGroupBox box{QStringLiteral("Wavelength")};
    CaptionedBox() {
        box.resize(260, 120);
        box.SetIcon(SolidIcon(Qt::red));
    }
    int Band() const { return box.CaptionBandHeight(); }
    // Text starts after the inset, the icon and the spacing.
    QRect TextArea() const {
        // Adds up what lies left of the text. The area then ends just inside the caption's right
        // edge, so it holds no pixel of the frame line beyond.
        const int left = CXGroupBox::kMargin + CXGroupBox::kCaptionInset + CXGroupBox::kIconSize +
                         CXGroupBox::kIconSpacing;
        return {left, 0, box.CaptionRect().right() - left, Band()};
    }
};

TEST(XGroupBox, CaptionSitsOnTheFrameLineWithIconThenText) {
    // The two ASSERTs come first because the fixed coordinates below hold only for a 32-pixel icon
    // in a band of 33.
    CaptionedBox fixture;
    ASSERT_EQ(fixture.box.IconSize(), 32);
    // The caption font is shorter than the icon, so the icon sets the band.
    ASSERT_EQ(fixture.Band(), 33);
    const QRect caption = fixture.box.CaptionRect();
    EXPECT_EQ(caption.left(), 8);
    const int textWidth = QFontMetrics(fixture.box.font()).horizontalAdvance("Wavelength");
    EXPECT_EQ(caption.width(), 32 + textWidth + 8 + 6);

    const QImage image = Render(fixture.box);
    const Rgb background = ToRgb(fixture.box.palette().color(QPalette::Button));
    // The top frame line runs through the middle of the caption band: 33 / 2 = 16.
    const int frameTop = fixture.Band() / 2;
    EXPECT_EQ(PixelAt(image, 27, 16), (Rgb{255, 0, 0})) << "icon 3 px into the caption";
    // x = 9 lies between the caption's left edge at 8 and the icon, which starts at 11, so only
    // the caption's own fill can hide the line here.
    EXPECT_EQ(PixelAt(image, 9, frameTop), background) << "caption covers the frame line";
    EXPECT_EQ(PixelAt(image, 240, frameTop), Shadow(fixture.box)) << "frame beyond the caption";
    EXPECT_EQ(PixelAt(image, 240, 2), background) << "caption band";
    EXPECT_EQ(PixelAt(image, 130, 80), kMarker) << "interior shows the parent";
    const int dark = CountPixels(image, fixture.TextArea(),
                                 [](const Rgb& c) { return c.r < 60 && c.g < 60 && c.b < 60; });
    EXPECT_GT(dark, 0) << "enabled caption text in the button text colour";
}

TEST(XGroupBox, DisabledDrawsCaptionTextAndIconInGrey) {
    CaptionedBox fixture;
    fixture.box.setEnabled(false);
    const QImage image = Render(fixture.box);
    // Pure red averages to (255 + 0 + 0) / 3 = 85 in each channel.
    EXPECT_EQ(PixelAt(image, 27, 16), (Rgb{85, 85, 85})) << "red icon greyed";
    EXPECT_EQ(PixelAt(image, 240, fixture.Band() / 2), Shadow(fixture.box));

    const Rgb background = ToRgb(fixture.box.palette().color(QPalette::Button));
    const Rgb grey = ToRgb(fixture.box.palette().color(QPalette::Disabled, QPalette::Text));
    int textPixels = 0;
    // Starts at the brightest value so that the first text pixel replaces it.
    int darkest = 255;
    for (int y = 0; y < fixture.Band(); ++y)
        for (int x = fixture.TextArea().left(); x <= fixture.TextArea().right(); ++x) {
            // Background pixels are skipped and the rest must have equal channels. Antialiased
            // edges mix in the background, so this also relies on the button colour being a
            // neutral grey.
            const Rgb c = PixelAt(image, x, y);
            if (c == background)
                continue;
            ++textPixels;
            EXPECT_EQ(c.r, c.g) << x << "," << y;
            EXPECT_EQ(c.g, c.b) << x << "," << y;
            darkest = std::min(darkest, c.r);
        }
    // With no text drawn, the channel checks in the loop would pass without having looked at a
    // single pixel.
    EXPECT_GT(textPixels, 0);
    // Antialiased edges blend towards the background; the text itself is the grey.
    EXPECT_NEAR(darkest, grey.r, 12);
}

// One point on each side of the frame is tested, the top one to the right of the caption. The same
// points are read again after disabling, when the shadow colour must win although the caption
// colour is still set.
TEST(XGroupBox, FrameTakesTheCaptionColourExceptWhenDisabled) {
    const Rgb caption{0, 79, 121}; // the settings pages' group colour
    CaptionedBox fixture;
    fixture.box.SetCaptionColor(QColor(caption.r, caption.g, caption.b));
    const int frameTop = fixture.Band() / 2;
    // In this 260 x 120 box the bottom line is at y = 118 and the right one at x = 258; the last
    // row and column belong to the light line.
    const int bottom = fixture.box.height() - 2; // the etched companion lies below it
    const int right = fixture.box.width() - 2;
    const QPoint frame[] = {{240, frameTop}, {0, 80}, {130, bottom}, {right, 80}};
    const QImage image = Render(fixture.box);
    for (const QPoint& p : frame)
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), caption) << p.x() << "," << p.y();
    EXPECT_EQ(PixelAt(image, 1, 80), Highlight(fixture.box)) << "etched companion kept";

    fixture.box.setEnabled(false);
    const QImage disabled = Render(fixture.box);
    for (const QPoint& p : frame)
        EXPECT_EQ(PixelAt(disabled, p.x(), p.y()), Shadow(fixture.box)) << p.x() << "," << p.y();
}

TEST(XGroupBox, IconIsDrawnSharpAtTwiceThePixelDensity) {
    // A 32-pixel icon with a one-pixel checker at 2x: an enlarged 1x image would smear it.
    QPixmap big(64, 64);
    QImage checker(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    QIcon icon(QPixmap::fromImage(checker));
    // A plain green pixmap at the logical size. If it were picked for the 2x image, the icon would
    // come out without any checker.
    QPixmap small(32, 32);
    small.fill(Qt::green);
    icon.addPixmap(small);
    CXGroupBox box(QStringLiteral("Digits"));
    box.resize(200, 80);
    box.SetIcon(icon);
    // Twice the pixels at a ratio of 2.0 keeps the box's logical size, so its 32-unit icon covers
    // 64 device pixels, one for each checker pixel.
    QImage image(box.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::magenta);
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The offset is halved in logical units and only then doubled. For a band of 33 that gives 2 *
    // ((33 - 32) / 2) = 0, while doubling first would land one device pixel lower.
    const QPoint iconAt(2 * (CXGroupBox::kMargin + CXGroupBox::kCaptionInset),
                        2 * ((box.CaptionBandHeight() - CXGroupBox::kIconSize) / 2));
    // Neighbours of opposite colour: 10 + 10 is even and blue, 11 + 10 is odd and red. Smoothing
    // would blend the two and fail.
    for (int dx : {10, 11})
        EXPECT_EQ(image.pixel(iconAt + QPoint(dx, 10)), checker.pixel(dx, 10)) << dx;
}

// The null icon has to replace the red one, not be ignored. The band then shrinks from the icon's
// height to that of the text plus one.
TEST(XGroupBox, AFailedIconLeavesNoIcon) {
    CXGroupBox box(QStringLiteral("Trigger"));
    box.SetIcon(SolidIcon(Qt::red));
    box.SetIcon(QIcon());
    EXPECT_EQ(box.IconSize(), 0);
    EXPECT_EQ(box.CaptionBandHeight(), QFontMetrics(box.font()).height() + 1);
}

// The average is cut to a whole number: (254 + 255 + 255) / 3 gives 254. A fully transparent pixel
// that still has colour is greyed too, so the exception goes by the whole pixel value and not by
// alpha alone.
TEST(GreyedIcon, EveryPixelButTransparentBlackBecomesItsAverageGrey) {
    const struct {
        QRgb in;
        QRgb out;
    } cases[] = {
        {qRgba(255, 0, 0, 255), qRgba(85, 85, 85, 255)},
        {qRgba(255, 255, 255, 255), qRgba(254, 254, 254, 255)}, // pure white to 254
        {qRgba(254, 255, 255, 255), qRgba(254, 254, 254, 255)},
        {qRgba(30, 60, 90, 128), qRgba(60, 60, 60, 128)}, // alpha kept
        {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},           // transparent black stays
        {qRgba(10, 20, 30, 0), qRgba(20, 20, 20, 0)},
        {qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 255)},
    };
    // One pixel per case in a single row. The format is not premultiplied, which lets the pixel
    // with alpha 0 keep its 10, 20, 30.
    QImage image(static_cast<int>(std::size(cases)), 1, QImage::Format_ARGB32);
    for (int i = 0; i < image.width(); ++i)
        image.setPixel(i, 0, cases[i].in);
    const QImage grey = GreyedIcon(image);
    for (int i = 0; i < image.width(); ++i)
        EXPECT_EQ(grey.pixel(i, 0), cases[i].out) << "case " << i;
}

// Records the keys that reach it, posted or sent.
class KeyRecorder : public QWidget {
public:
    QList<int> keys;

protected:
    // The event stays accepted and the base class is not called, so a key press that arrives here
    // goes no further.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// A key the box does not accept also travels to the parent during sendEvent. Counting before and
// after processEvents separates that direct delivery from the posted copy.
TEST(ColoredGroupBox, PostsAltAndTabToItsParent) {
    const struct {
        Qt::Key key;
        bool posted;
    } cases[] = {{Qt::Key_Tab, true}, {Qt::Key_Alt, true}, {Qt::Key_A, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        KeyRecorder parent;
        // Deleted by its parent at the end of each round.
        auto* box = new CColoredGroupBox(QStringLiteral("Range"), &parent);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        // Whatever the key did on its own, the posted copy arrives with the next event round.
        const qsizetype before = parent.keys.size();
        QCoreApplication::processEvents();
        if (c.posted) {
            // Fatal, since last() below needs a list that is not empty.
            ASSERT_EQ(parent.keys.size(), before + 1);
            EXPECT_EQ(parent.keys.last(), c.key);
        } else {
            EXPECT_EQ(parent.keys.size(), before);
        }
    }
}

} // namespace

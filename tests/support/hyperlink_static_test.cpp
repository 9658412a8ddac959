// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QUrl>

#include "hyperlink_static.h"
#include "image_probe.h"

namespace {

// Drives a CHyperlinkStatic with simulated mouse events and renders it to an image, to pin down
// that only its text, at the top left of a larger control, looks and acts like a link. LinkFixture
// builds the control, records the urls given to the open handler and measures the text; the tests
// then aim at points inside and outside that measured area.
const QString kAddress = QStringLiteral("https://www.example.com/downloads");

struct LinkFixture {
    CHyperlinkStatic link{QStringLiteral("Download page"), kAddress};
    QList<QUrl> opened;
    int textWidth = 0;
    int textHeight = 0;

    LinkFixture() {
        link.resize(300, 60);
        link.SetOpenHandler([this](const QUrl& url) { opened << url; });
        // Measured with underlining on, as the link is drawn, so that textWidth and textHeight
        // describe the area that should react.
        QFont underlined = link.font();
        underlined.setUnderline(true);
        const QFontMetrics metrics(underlined);
        textWidth = metrics.horizontalAdvance(link.Text());
        textHeight = metrics.height();
    }
};

TEST(HyperlinkStatic, ClickOnTheTextOpensTheAddress) {
    LinkFixture f;
    QTest::mouseClick(&f.link, Qt::LeftButton, Qt::NoModifier, QPoint(5, f.textHeight / 2));
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened.first(), QUrl(kAddress));
}

TEST(HyperlinkStatic, ClickBesideTheTextOpensNothing) {
    LinkFixture f;
    // With a wider font the first point would fall off the 300 pixel wide control, and its click
    // would prove nothing.
    ASSERT_LT(f.textWidth + 10, 300);
    const QPoint beside[] = {
        {f.textWidth + 10, f.textHeight / 2}, // right of the text, same line
        {5, f.textHeight + 10},               // below the text
        {295, 55},                            // far corner of the control
    };
    for (const QPoint& p : beside)
        QTest::mouseClick(&f.link, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(f.opened.isEmpty());
    QTest::mouseClick(&f.link, Qt::RightButton, Qt::NoModifier, QPoint(5, f.textHeight / 2));
    EXPECT_TRUE(f.opened.isEmpty()) << "only the left button opens";
}

TEST(HyperlinkStatic, HandCursorOnlyOverTheText) {
    LinkFixture f;
    f.link.show(); // pointer moves reach only a widget on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.link));
    // Over the text first, so that the arrow expected below has to come from a change back and not
    // from the initial cursor.
    QTest::mouseMove(&f.link, QPoint(5, f.textHeight / 2));
    EXPECT_EQ(f.link.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&f.link, QPoint(f.textWidth + 10, f.textHeight / 2));
    EXPECT_EQ(f.link.cursor().shape(), Qt::ArrowCursor);
}

TEST(HyperlinkStatic, DrawsBlueUnderlinedTextAtTheTopLeftOnly) {
    LinkFixture f;
    QImage image(f.link.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background: where the control paints nothing, the
    // white fill stays, and the last check counts on that.
    f.link.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Pure blue (0,0,255) passes; an edge pixel blended half with white (128,128,255) does not.
    const auto blue = [](const Rgb& c) { return c.b > 200 && c.r < 80 && c.g < 80; };
    const QRect text(0, 0, f.textWidth, f.textHeight);
    EXPECT_GT(CountPixels(image, text, blue), 0);
    // The underline: one row runs blue across most of the text.
    int longestRow = 0;
    for (int y = 0; y < f.textHeight; ++y)
        longestRow = std::max(longestRow, CountPixels(image, QRect(0, y, f.textWidth, 1), blue));
    EXPECT_GT(longestRow, f.textWidth * 9 / 10);
    // Transparent beside the text.
    const QRect rest(f.textWidth + 2, 0, 300 - f.textWidth - 2, 60);
    EXPECT_EQ(CountPixels(image, rest, Is({255, 255, 255})), rest.width() * rest.height());
}

} // namespace

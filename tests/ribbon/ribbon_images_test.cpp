// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "command_ids.h"
#include "icon_pixels.h"
#include "qt_printers.h"
#include "ribbon_bar.h"
#include "ribbon_images.h"
#include "standard_ribbon.h"
#include "svg_icon_engine.h"

namespace {

// A 32-pixel icon drawn with 2-unit strokes on a 24-unit grid covers far more than this;
// an empty or failed rendering covers nothing.
constexpr int kDrawnPixels = 40;

TEST(RibbonImages, EveryImageInUseIsDrawnFromTheBundledIcons) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/icons/connect.svg")))
        << "the icon resource is not linked into this program";
    for (int index : {0, 1, 5, 6, 7, 8, 11, 12, 13, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(index);
        const QIcon icon = RibbonImage(index);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
    }
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        const QIcon icon = PageImage(page);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
        EXPECT_GT(OpaquePixels(icon, 24), kDrawnPixels / 2) << "the compact row's size";
    }
    for (const char* role :
         {"settings", "application", "group-wavelength", "group-range", "group-mode",
          "group-corrections", "group-trigger", "group-digits", "group-file"}) {
        SCOPED_TRACE(role);
        const QIcon icon = RoleIcon(QString::fromLatin1(role));
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
    }
}

TEST(RibbonImages, IndicesAndRolesWithoutAnImageGiveANullIcon) {
    for (int index : {-1, 2, 3, 4, 9, 10, 14, 20, 1000})
        EXPECT_TRUE(RibbonImage(index).isNull()) << index;
    for (int page : {-1, 6})
        EXPECT_TRUE(PageImage(page).isNull()) << page;
    for (const char* role : {"", "no-such-role", "connect.svg"})
        EXPECT_TRUE(RoleIcon(QString::fromLatin1(role)).isNull()) << role;
}

TEST(RibbonImages, ImagesThatReplaceEachOtherOnAButtonDiffer) {
    // Each pair is the two states of one button; they must be told apart at a glance.
    const struct { int a, b; } pairs[] = {{6, 5}, {15, 8}, {7, 8}};
    for (const auto& pair : pairs)
        EXPECT_FALSE(SameImage(RibbonImage(pair.a), RibbonImage(pair.b)))
            << pair.a << " vs " << pair.b;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_FALSE(SameImage(PageImage(a), PageImage(b))) << a << " vs " << b;
}

// The SVG drawn straight at `pixels` square: what a sharp icon of that size looks like.
QImage DirectRendering(const QString& role, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/%1.svg").arg(role)).render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(RibbonImages, IconsAreDrawnAtTheSizeAskedForAlsoAtTwiceThePixelDensity) {
    // 20 is no size the icons were ever prepared at; at 2x an enlarged 1x image would blur.
    for (int size : {16, 20, 32, 48}) {
        for (qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << size << " at " << ratio << "x");
            const int pixels = static_cast<int>(size * ratio);
            const QPixmap pixmap =
                RoleIcon(QStringLiteral("connect")).pixmap(QSize(size, size), ratio);
            EXPECT_EQ(pixmap.size(), QSize(pixels, pixels));
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                      DirectRendering(QStringLiteral("connect"), pixels));
        }
    }
    // Painted straight onto a 2x surface, as a style or a widget's own paint does.
    QImage surface(64, 64, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(2.0);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    RoleIcon(QStringLiteral("settings")).paint(&painter, QRect(0, 0, 32, 32));
    painter.end();
    surface.setDevicePixelRatio(1.0);
    EXPECT_EQ(surface.convertToFormat(QImage::Format_ARGB32),
              DirectRendering(QStringLiteral("settings"), 64));
}

// A widget that paints an icon over its whole area, as a page draws its pictures.
class IconWidget : public QWidget {
public:
    explicit IconWidget(QIcon icon) : m_icon(std::move(icon)) { resize(32, 32); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_icon.paint(&painter, rect());
    }

private:
    QIcon m_icon;
};

TEST(RibbonImages, AWidgetRenderedAtTwiceThePixelDensityGetsTheSharpIcon) {
    // The widget's own painter names the widget (1x here); the image it is rendered into is
    // 2x, and that is what the icon must be drawn for.
    IconWidget widget(RoleIcon(QStringLiteral("page-scope")));
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    image.setDevicePixelRatio(1.0);
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
              DirectRendering(QStringLiteral("page-scope"), 64));
}

TEST(RibbonImages, BuildingTheRibbonDrawsNoIconUntilItIsPaintedAndEachSizeOnce) {
    const int before = CSvgIconEngine::RenderCount();
    CRibbonBar ribbon;
    PopulateStandardRibbon(ribbon);
    EXPECT_EQ(CSvgIconEngine::RenderCount(), before) << "icons drawn before anything showed them";

    ribbon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    ribbon.grab();
    const int painted = CSvgIconEngine::RenderCount() - before;
    // At most every button's image and the application button's, each at the one size shown;
    // icons other tests drew at the same size already may be reused.
    EXPECT_LE(painted, 11);

    // Painting again, and buttons switching between images already drawn, draw nothing new.
    ribbon.SetButtonText(ID_RIBBON_AUTO_CONNECT, QStringLiteral("Disconnect"), 5);
    ribbon.grab();
    const int afterSwitch = CSvgIconEngine::RenderCount();
    ribbon.SetButtonText(ID_RIBBON_AUTO_CONNECT, QStringLiteral("   Connect   "), 6);
    ribbon.SetButtonText(ID_RIBBON_AUTO_CONNECT, QStringLiteral("Disconnect"), 5);
    ribbon.grab();
    EXPECT_EQ(CSvgIconEngine::RenderCount(), afterSwitch);
}

} // namespace

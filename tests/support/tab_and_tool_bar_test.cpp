// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

#include "colored_tab_ctrl.h"
#include "colored_tool_bar.h"
#include "image_probe.h"

namespace {

// Renders CColoredTabCtrl and CColoredToolBar into images and compares pixels with the expected
// colours, next to what the tab control's colour getters report. The tab tests share one geometry:
// a tab's rectangle, moved from the tab bar's coordinates to those of the whole control, tells
// where to look in the image. Events have to be processed after showing the control or removing a
// tab, before the rectangles are read.
const Rgb kDarkBlue{0, 81, 121}; // COLORREF 0x795100, blue in the high byte
const Rgb kLightBlue{0, 174, 239};
const Rgb kToolBarColour{0, 13, 25};

struct TabFixture {
    CColoredTabCtrl tabs;
    TabFixture() {
        tabs.resize(400, 200);
        // The last argument is the image number. Here it equals the tab's position, 0 and 1, which
        // is what gives both tabs their dark blue.
        tabs.AddTab(new QLabel("measure"), QStringLiteral("Set Measure"), 0);
        tabs.AddTab(new QLabel("display"), QStringLiteral("Set Display"), 1);
        tabs.show();
        QCoreApplication::processEvents();
    }
    QImage Render() {
        QImage image(tabs.size(), QImage::Format_RGB32);
        tabs.render(&image);
        return image;
    }
    // A point of tab i clear of its label: near the tab's left edge, half way down.
    QPoint Inside(int i) const {
        // tabRect counts from the tab bar's corner, the image from the control's. With the bar at
        // x 4 and a tab at 100, the tab starts at 104 in the image and the probe lies at 106.
        const QRect r = tabs.tabBar()->tabRect(i).translated(tabs.tabBar()->pos());
        return {r.left() + 2, r.center().y()};
    }
    QRect Area(int i) const { return tabs.tabBar()->tabRect(i).translated(tabs.tabBar()->pos()); }
};

TEST(ColoredTabCtrl, TabAtItsImagePositionGetsDarkBlueWithWhiteText) {
    TabFixture f;
    EXPECT_EQ(ToRgb(f.tabs.TabBackgroundColor(0)), kDarkBlue);
    EXPECT_EQ(ToRgb(f.tabs.TabTextColor(1)), (Rgb{255, 255, 255}));
    const QImage image = f.Render();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PixelAt(image, f.Inside(i).x(), f.Inside(i).y()), kDarkBlue);
        EXPECT_GT(CountPixels(image, f.Area(i), Is({255, 255, 255})), 0) << "white label";
    }
}

TEST(ColoredTabCtrl, ImageNumberOtherThanThePositionLeavesTheNewTabAlone) {
    TabFixture f;
    // Image 0 names the first tab: it is coloured (again), the new third tab is not.
    f.tabs.SetTabColors(0, QColor(255, 0, 0), Qt::white);
    // The first tab is red at this point, so finding it dark blue afterwards shows that AddTab
    // coloured the tab named by the image number.
    const int third = f.tabs.AddTab(new QLabel("acq"), QStringLiteral("Set Acquisition"), 0);
    EXPECT_EQ(third, 2);
    // An invalid QColor stands for a tab without a colour of its own.
    EXPECT_FALSE(f.tabs.TabBackgroundColor(2).isValid());
    EXPECT_EQ(ToRgb(f.tabs.TabBackgroundColor(0)), kDarkBlue);
    const QImage image = f.Render();
    EXPECT_NE(PixelAt(image, f.Inside(2).x(), f.Inside(2).y()), kDarkBlue);
}

TEST(ColoredTabCtrl, ColoursAreSettablePerTabAndFollowRemoval) {
    TabFixture f;
    f.tabs.SetTabColors(0, QColor(0, 174, 239), Qt::white); // the settings view's active tab
    QImage image = f.Render();
    EXPECT_EQ(PixelAt(image, f.Inside(0).x(), f.Inside(0).y()), kLightBlue);
    EXPECT_EQ(PixelAt(image, f.Inside(1).x(), f.Inside(1).y()), kDarkBlue);

    // The second tab moves to index 0. Colours kept by index alone would now show the light blue
    // of the removed tab.
    f.tabs.removeTab(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ToRgb(f.tabs.TabBackgroundColor(0)), kDarkBlue) << "former second tab";
    image = f.Render();
    EXPECT_EQ(PixelAt(image, f.Inside(0).x(), f.Inside(0).y()), kDarkBlue);
}

// A dark icon shape on transparent ground, as the program's icons are drawn.
QIcon DarkRingIcon() {
    QPixmap pixmap(32, 32);
    // A new QPixmap has undefined contents, so the ground must be filled before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x2f, 0x4f, 0x6f), 4));
    painter.drawEllipse(QRect(6, 6, 20, 20));
    painter.end();
    return QIcon(pixmap);
}

// Pixels of the tab's icon that a user can tell from the tab's background.
int VisibleIconPixels(const QImage& image, const QRect& iconArea, const Rgb& background) {
    // Sums the differences of the three channels. The ring's own colour (47,79,111) is 47+95+128 =
    // 270 away from the light blue and counts, but only 47+2+10 = 59 from the dark blue and does
    // not. On the dark tab the icon therefore has to appear in some stronger contrast than its
    // plain colour.
    return CountPixels(image, iconArea, [&](const Rgb& c) {
        return std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                   std::abs(c.b - background.b) >
               200;
    });
}

TEST(ColoredTabCtrl, TabIconsShowOnTheDarkAndOnTheLightTab) {
    CColoredTabCtrl tabs;
    // Both tabs get the same ring, so only the background differs between the two cases.
    tabs.SetImageList({DarkRingIcon(), DarkRingIcon()});
    tabs.resize(400, 200);
    tabs.AddTab(new QLabel("measure"), QStringLiteral("Set Measure"), 0);
    tabs.AddTab(new QLabel("display"), QStringLiteral("Set Display"), 1);
    tabs.SetTabColors(0, QColor(kLightBlue.r, kLightBlue.g, kLightBlue.b), Qt::white);
    tabs.show();
    QCoreApplication::processEvents();
    QImage image(tabs.size(), QImage::Format_RGB32);
    tabs.render(&image);

    const struct {
        int tab;
        Rgb background;
    } cases[] = {{0, kLightBlue}, {1, kDarkBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const QRect tab = tabs.tabBar()->tabRect(c.tab).translated(tabs.tabBar()->pos());
        const QSize icon = tabs.tabBar()->iconSize();
        // The icon sits at the tab's left, before the label.
        const QRect iconArea(tab.left() + 4, tab.top() + (tab.height() - icon.height()) / 2,
                             icon.width(), icon.height());
        EXPECT_GT(VisibleIconPixels(image, iconArea, c.background), 20);
    }
}

TEST(ColoredToolBar, FillsBackgroundAndFrameBehindItsButtons) {
    CColoredToolBar bar;
    bar.addAction(QStringLiteral("Zero"));
    bar.resize(200, 40);
    QImage image(bar.size(), QImage::Format_RGB32);
    // Magenta marks what the bar leaves unpainted; the last check looks for leftovers.
    image.fill(Qt::magenta);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The last valid pixel of a 200 by 40 image is (199,39). The fifth point lies inside the bar,
    // near its right end.
    const QPoint corners[] = {{0, 0}, {199, 0}, {0, 39}, {199, 39}, {190, 20}};
    for (const QPoint& p : corners)
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), kToolBarColour) << p.x() << "," << p.y();
    EXPECT_EQ(CountPixels(image, image.rect(), Is({255, 0, 255})), 0) << "nothing left unpainted";
}

} // namespace

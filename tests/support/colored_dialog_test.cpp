// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "colored_dialog.h"
#include "image_probe.h"

namespace {

const Rgb kDialogBackground{222, 226, 232};

struct DialogWithLabel {
    CColoredDialog dialog;
    // Owned by the dialog as its parent; dialog has to be declared first because this initializer
    // takes its address.
    QLabel* label = new QLabel(QStringLiteral("Wavelength"), &dialog);

    DialogWithLabel() {
        dialog.resize(300, 120);
        label->setGeometry(10, 10, 250, 40);
    }
    QImage Render() {
        QImage image(dialog.size(), QImage::Format_RGB32);
        // A colour neither test expects, so an area left unpainted cannot pass for background.
        image.fill(Qt::magenta);
        dialog.render(&image);
        return image;
    }
    // The label's text occupies its left part; its right part is bare background.
    QRect TextArea() const { return {10, 10, 120, 40}; }
};

TEST(ColoredDialog, PaintsItsBackgroundAndLeavesLabelsTransparent) {
    DialogWithLabel fixture;
    const QImage image = fixture.Render();
    EXPECT_EQ(PixelAt(image, 150, 100), kDialogBackground);
    EXPECT_EQ(PixelAt(image, 245, 30), kDialogBackground) << "label behind its text";
    // Black static text: the darkest text pixel is black or nearly so.
    const int nearBlack = CountPixels(
        image, fixture.TextArea(), [](const Rgb& c) { return c.r < 40 && c.g < 40 && c.b < 40; });
    EXPECT_GT(nearBlack, 0);
}

TEST(ColoredDialog, ChildLabelsFollowTheDialogsColours) {
    DialogWithLabel fixture;
    // Set after the label exists, so the label has to follow later changes too.
    fixture.dialog.SetBackgroundColor(QColor(0, 0, 128));
    fixture.dialog.SetTextColor(QColor(255, 255, 0));
    const QImage image = fixture.Render();
    EXPECT_EQ(PixelAt(image, 150, 100), (Rgb{0, 0, 128}));
    EXPECT_EQ(PixelAt(image, 245, 30), (Rgb{0, 0, 128}));
    const int yellowish = CountPixels(
        image, fixture.TextArea(), [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b < 60; });
    EXPECT_GT(yellowish, 0);
}

} // namespace

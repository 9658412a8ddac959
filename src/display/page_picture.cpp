// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_picture.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "display_page_base.h"

namespace {

// The resolution a QImage has by default, which the pages' point sizes are laid out for.
int ImageDotsPerInch() {
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
}

void PaintOn(const CDisplayPageBase& page, QPaintDevice& device, QSize size) {
    QPainter painter(&device);
    // As the screen paints (CCustomMemDC): crisp lines on whole pixels, text antialiased.
    painter.setRenderHint(QPainter::Antialiasing, false);
    page.PaintPage(painter, size);
}

} // namespace

QSize BoundedPictureSize(QSize size) {
    return {std::clamp(size.width(), kMinPictureSize.width(), kMaxPictureSize.width()),
            std::clamp(size.height(), kMinPictureSize.height(), kMaxPictureSize.height())};
}

QImage PagePicture(const CDisplayPageBase& page, QSize size) {
    size = BoundedPictureSize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(CDisplayPageBase::kBackground);
    PaintOn(page, image, size);
    return image;
}

QByteArray PageSvg(const CDisplayPageBase& page, QSize size, const QString& title) {
    size = BoundedPictureSize(size);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(ImageDotsPerInch());
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("PC-LUMETRA"));
    PaintOn(page, generator, size);
    return svg;
}

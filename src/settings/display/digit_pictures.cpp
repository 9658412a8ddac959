// SPDX-License-Identifier: GPL-3.0-or-later
#include "digit_pictures.h"

#include <array>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace {
const QColor kDarkBlue{0, 79, 121};
const QColor kLightBlue{0, 174, 239};
} // namespace

namespace {

QImage DrawDigitPicture(int extraDigits, bool selected) {
    QImage picture(kDigitPictureSize, kDigitPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it is cleared first; the corners outside the
    // rounded frame then stay transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal rim = selected ? 3.0 : 1.0;
    // The pen is centred on the outline, so the face is moved in by half the rim. With a rim of 3
    // it runs from 1.5 to 48.5, and the frame is not cut off at the edge.
    const QRectF face = QRectF(picture.rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    painter.setPen(QPen(selected ? kLightBlue : kDarkBlue, rim));
    painter.setBrush(selected ? kDarkBlue : QColor(Qt::white));
    painter.drawRoundedRect(face, 6, 6);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(selected ? QColor(Qt::white) : kDarkBlue);
    painter.drawText(face, Qt::AlignCenter, QStringLiteral("+%1").arg(extraDigits));
    return picture;
}

} // namespace

QPixmap DigitPicture(int extraDigits, bool selected) {
    if (extraDigits < 1 || extraDigits > 3)
        return {};
    // Seven settings pages show the same six pictures: each is drawn once, when first asked
    // for. Kept as images, which (unlike pixmaps) may outlive the application object.
    static std::array<QImage, 6> drawn;
    // Pictures lie in pairs, normal before selected: +2 selected is 2 * 1 + 1 = 3. The range test
    // above keeps the index within 0 to 5.
    QImage& image = drawn[static_cast<std::size_t>(2 * (extraDigits - 1) + (selected ? 1 : 0))];
    if (image.isNull())
        image = DrawDigitPicture(extraDigits, selected);
    return QPixmap::fromImage(image);
}

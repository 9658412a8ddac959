// SPDX-License-Identifier: GPL-3.0-or-later
#include "xgroup_box.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// The pixel density of what is really painted on (the window's backing store, or the image a
// widget is rendered into), which the painter's own device, the widget, does not tell.
qreal TargetPixelRatio(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target =
        engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return target ? target->devicePixelRatioF() : 1.0;
}

} // namespace

QImage GreyedIcon(const QImage& icon) {
    // Straight (not premultiplied) alpha, so the channel average is taken on the real colour.
    QImage grey = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            if (pixel == 0)
                continue; // fully transparent black stays as it is
            int level = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
            if (level == 255)
                level = 254; // only pure white averages 255
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    return grey;
}

CXGroupBox::CXGroupBox(QWidget* parent) : CXGroupBox(QString(), parent) {}

CXGroupBox::CXGroupBox(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    CaptionChanged();
}

void CXGroupBox::SetTitle(const QString& title) {
    m_title = title;
    CaptionChanged();
}

void CXGroupBox::SetIcon(const QIcon& icon) {
    m_icon = QIcon();
    m_iconImage = QImage();
    m_iconSize = 0;
    // Asking for the size draws nothing: the image itself is made when first painted.
    if (!icon.isNull() && !icon.actualSize(QSize(kIconSize, kIconSize)).isEmpty()) {
        m_icon = icon;
        m_iconSize = kIconSize;
    }
    CaptionChanged();
}

const QImage& CXGroupBox::IconImage(qreal pixelRatio) const {
    const bool greyed = !isEnabled();
    if (m_iconImage.isNull() || m_iconRatio != pixelRatio || m_iconGreyed != greyed) {
        const int pixels = qRound(kIconSize * pixelRatio);
        const QPixmap pixmap = m_icon.pixmap(QSize(kIconSize, kIconSize), pixelRatio);
        QImage image = pixmap.toImage().scaled(pixels, pixels, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        m_iconImage = greyed ? GreyedIcon(image) : image;
        m_iconImage.setDevicePixelRatio(pixelRatio);
        m_iconRatio = pixelRatio;
        m_iconGreyed = greyed;
    }
    return m_iconImage;
}

void CXGroupBox::SetCaptionColor(const QColor& colour) {
    m_captionColor = colour;
    update();
}

void CXGroupBox::SetBackgroundColor(const QColor& colour) {
    m_backgroundColor = colour;
    update();
}

QColor CXGroupBox::CaptionColor() const {
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::Text); // the grey-text colour
    return m_captionColor.value_or(palette().color(QPalette::Active, QPalette::ButtonText));
}

QColor CXGroupBox::FrameColor() const {
    const QColor shadow = palette().color(QPalette::Active, QPalette::Dark);
    return isEnabled() ? m_captionColor.value_or(shadow) : shadow;
}

QColor CXGroupBox::BackgroundColor() const {
    return m_backgroundColor.value_or(palette().color(QPalette::Active, QPalette::Button));
}

QSize CXGroupBox::TextSize() const {
    if (!m_textSize) {
        const QFontMetrics metrics(font());
        m_textSize = m_title.isEmpty()
                         ? QSize(0, 0)
                         : QSize(metrics.horizontalAdvance(m_title), metrics.height());
    }
    return *m_textSize;
}

int CXGroupBox::CaptionBandHeight() const {
    return std::max(TextSize().height(), m_iconSize) + 1;
}

QRect CXGroupBox::CaptionRect() const {
    const int textWidth = TextSize().width();
    if (m_iconSize == 0 && textWidth == 0)
        return {};
    const int spacing = (m_iconSize > 0 && textWidth > 0) ? kIconSpacing : 0;
    return {kMargin, 0, m_iconSize + textWidth + spacing + kCaptionPadding, CaptionBandHeight()};
}

void CXGroupBox::CaptionChanged() {
    m_textSize.reset();
    // Children laid out inside the group keep clear of the caption band and the frame.
    setContentsMargins(kMargin, CaptionBandHeight() + 4, kMargin, kMargin);
    updateGeometry();
    update();
}

void CXGroupBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        CaptionChanged();
    QWidget::changeEvent(event);
}

QSize CXGroupBox::minimumSizeHint() const {
    const QRect caption = CaptionRect();
    return {caption.right() + 1 + kMargin, CaptionBandHeight() + kMargin};
}

QSize CXGroupBox::sizeHint() const {
    return minimumSizeHint().expandedTo(QWidget::sizeHint());
}

void CXGroupBox::paintEvent(QPaintEvent*) {
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    // Qt composes widgets itself: the interior is simply not painted, so the parent's
    // background shows through, and every paint redraws the whole caption.
    QPainter painter(this);
    const int band = CaptionBandHeight();
    const QRect caption = CaptionRect();
    // Without icon and text there is no caption to sit on the frame: the frame alone.
    if (!caption.isEmpty())
        painter.fillRect(QRect(0, 0, w, band), BackgroundColor());
    DrawEtchedFrame(painter, band / 2);
    if (!caption.isEmpty())
        DrawCaption(painter, caption);
}

void CXGroupBox::DrawEtchedFrame(QPainter& painter, int top) const {
    // The platform has no themed group frame here: a rectangle in the frame colour (the
    // caption's, else the button shadow) preceded by a highlight one offset by a pixel.
    const QRect outer(0, top, width() - 2, height() - top - 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Active, QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
    painter.setPen(FrameColor());
    painter.drawRect(outer);
}

void CXGroupBox::DrawCaption(QPainter& painter, const QRect& caption) const {
    painter.fillRect(caption, BackgroundColor());
    int x = caption.left() + kCaptionInset;
    if (m_iconSize > 0) {
        const int y = (caption.height() - m_iconSize) / 2;
        painter.drawImage(QPoint(x, y), IconImage(TargetPixelRatio(painter)));
        x += m_iconSize + (m_title.isEmpty() ? 0 : kIconSpacing);
    }
    if (!m_title.isEmpty()) {
        painter.setFont(font());
        painter.setPen(CaptionColor());
        painter.drawText(QRect(x, 0, TextSize().width(), caption.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    }
}

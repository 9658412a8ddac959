// SPDX-License-Identifier: GPL-3.0-or-later
#include "pause_glyph.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

// Draws a white triangle when paused, otherwise two bars, on a transparent square pixmap; every
// coordinate is a fraction of the size, so the glyph scales with it.
QIcon PauseGlyphIcon(int size, bool paused) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    const double s = size;
    if (paused) {
        painter.drawPolygon(QPolygonF(
            {QPointF(s * 0.36, s * 0.3), QPointF(s * 0.36, s * 0.7), QPointF(s * 0.7, s * 0.5)}));
    } else {
        painter.drawRect(QRectF(s * 0.34, s * 0.3, s * 0.11, s * 0.4));
        painter.drawRect(QRectF(s * 0.55, s * 0.3, s * 0.11, s * 0.4));
    }
    // The painter lets go of the pixmap before the icon copies it.
    painter.end();
    return QIcon(pixmap);
}

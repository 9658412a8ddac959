// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_glyph.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// Builds the gear as one path, a toothed outline plus a round hole, and fills it white on a
// transparent pixmap. The radii are fractions of the size, so it scales.
QIcon SettingsGlyphIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const double outer = size * 0.36;
    const double inner = size * 0.27;
    const double hole = size * 0.12;
    constexpr int kTeeth = 8;

    // Tooth outline: alternate between the outer and inner radius, a tooth per eighth turn.
    QPainterPath gear;
    for (int i = 0; i < 4 * kTeeth; ++i) {
        const double angle = i * std::numbers::pi / (2 * kTeeth);
        // Points 0 and 1 of each four lie on the outer radius, 2 and 3 on the inner: 32 points,
        // pi/16 apart, make 8 teeth.
        const double radius = (i % 4 < 2) ? outer : inner;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, hole, hole);
    // Odd-even filling leaves the ellipse inside the outline transparent.
    gear.setFillRule(Qt::OddEvenFill);

    painter.fillPath(gear, QColor(255, 255, 255));
    painter.end();
    return QIcon(pixmap);
}

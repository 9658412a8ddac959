// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "chart_painter.h"

// Charts drawn on an image with the pages' label font, and the same image with only the
// labels a test expects, drawn by hand: where the two agree outside the plot, every label
// reads what it should and stands where it should.
namespace ChartLabels {

inline const QColor kOutside{40, 40, 40};
constexpr PlotRect kPlot{75, 80, 565, 565}; // W = 490, H = 485

inline QImage DrawOn(const std::function<void(QPainter&)>& draw, QSize size = {640, 600}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    draw(painter);
    return image;
}

// Pixels that differ inside `area`.
inline int Differences(const QImage& a, const QImage& b, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// Left of the plot (the Y labels) and under it (the X labels, from their top six pixels
// under the plot). The lowest Y label and the first X label meet at the bottom-left corner:
// the two areas part where the X labels begin.
constexpr int kTimeLabelsTop = kPlot.bottom + 6;
inline QRect LeftOfPlot() {
    return QRect(0, 0, kPlot.left - 1, kTimeLabelsTop);
}
inline QRect UnderPlot() {
    return QRect(0, kTimeLabelsTop, 640, 600 - kTimeLabelsTop);
}

} // namespace ChartLabels

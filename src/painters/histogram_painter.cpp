// SPDX-License-Identifier: GPL-3.0-or-later
#include "histogram_painter.h"

#include <algorithm>

#include <QPainter>

#include "histogram_worker.h"
#include "value_format.h"

void DrawHistogramChart(QPainter& painter, const HistogramSnapshot& snapshot, const PlotRect& plot,
                        const QString& unit) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    const int n = static_cast<int>(snapshot.bins.size());
    if (snapshot.samples == 0 || n == 0 || plot.Width() <= 0 || plot.Height() <= 0)
        return;
    painter.setPen(Qt::white);
    // The value axis: the ends with the unit, the fifths between them without.
    const float first = snapshot.bins.front().low;
    const float last = snapshot.bins.back().high;
    const int top = plot.bottom + 6;
    ChartPainter::DrawCentredAbove(painter, plot.left, top, FormatAxisValue(0, first, 1, unit));
    ChartPainter::DrawCentredAbove(painter, plot.right, top, FormatAxisValue(0, last, 1, unit));
    const int firstScale = unit == QLatin1String("dBm") ? kFirstPlainScale : 0;
    for (int k = 1; k <= 4; ++k) {
        const float value = first + static_cast<float>(k) * (last - first) / 5.0f;
        ChartPainter::DrawCentredAbove(painter, ChartPainter::FifthOf(plot.left, plot.Width(), k),
                                       top, FormatScaledValueFrom(firstScale, value, 1));
    }
    // The count axis, from 0 to the highest count.
    const double highest = static_cast<double>(snapshot.highestCount);
    for (int k = 0; k <= 5; ++k) {
        const double count = highest - k * highest / 5.0;
        const int y = k == 5 ? plot.bottom : ChartPainter::FifthOf(plot.top, plot.Height(), k);
        ChartPainter::DrawBesideRow(painter, plot.left - 3, y, QString::asprintf("%.0f", count),
                                    true);
    }
    if (highest <= 0.0)
        return;
    const double slot = static_cast<double>(plot.Width()) / n;
    const double scale = plot.Height() / highest;
    for (int i = 0; i < n; ++i) {
        const std::int64_t count = snapshot.bins[static_cast<std::size_t>(i)].count;
        if (count <= 0)
            continue; // empty bars are not drawn
        const int x1 = static_cast<int>(i * slot + plot.left + 3);
        const int x2 = static_cast<int>(x1 + slot - 3);
        const int y1 = std::max(
            static_cast<int>(plot.bottom - static_cast<double>(count) * scale + 1), plot.top);
        if (x2 >= x1)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, plot.bottom - 1)),
                             ChartColours::kTrace);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "histogram_painter.h"

#include <algorithm>

#include <QList>
#include <QPainter>

#include "axis_labels.h"
#include "histogram_worker.h"

// Both axes are worked out before anything but the frame is drawn, since their labels decide where
// the grid lines go. The bars come last and cover the grid.
void DrawHistogramChart(QPainter& painter, const HistogramSnapshot& snapshot, const PlotRect& plot,
                        const QString& unit) {
    ChartPainter::DrawFrame(painter, plot);
    const int n = static_cast<int>(snapshot.bins.size());
    // front() and back() below need at least one bin, and the slot width divides by n. Without
    // readings the plain grid of fifths stands in for the labelled one.
    if (snapshot.samples == 0 || n == 0 || plot.Width() <= 0 || plot.Height() <= 0) {
        ChartPainter::DrawGrid(painter, plot);
        return;
    }
    // The value axis: the bars' edges from the first to the last, every label with the unit.
    const AxisLabels values =
        ValueAxisLabels(snapshot.bins.front().low, snapshot.bins.back().high, unit);
    // The count axis in whole counts; its grid lines lie on them.
    const AxisLabels counts = CountAxisLabels(snapshot.highestCount);
    // The columns are kept for the labels under the plot, so each label is centred on its own grid
    // line.
    QList<int> columns;
    QList<int> rows;
    for (int i = 0; i < static_cast<int>(values.ticks.size()); ++i)
        columns << ChartPainter::LabelColumn(plot, values, i);
    for (int i = 0; i < static_cast<int>(counts.ticks.size()); ++i)
        rows << ChartPainter::LabelRow(plot, counts, i);
    ChartPainter::DrawGridAt(painter, plot, columns, rows);

    painter.setPen(Qt::white);
    const int top = plot.bottom + 6;
    for (int i = 0; i < static_cast<int>(values.ticks.size()); ++i)
        ChartPainter::DrawCentredAbove(painter, columns[i], top, values.ticks[i].text);
    ChartPainter::DrawValueLabels(painter, plot, counts);
    // The scale divides by this maximum.
    if (!(counts.maximum > 0.0))
        return;
    const double slot = static_cast<double>(plot.Width()) / n;
    const double scale = plot.Height() / counts.maximum;
    for (int i = 0; i < n; ++i) {
        const std::int64_t count = snapshot.bins[static_cast<std::size_t>(i)].count;
        if (count <= 0)
            continue; // empty bars are not drawn
        // With 500 pixels, 25 bins and left = 50 a slot is 20 wide: the first bar covers columns
        // 53 to 70, the next starts at 73.
        const int x1 = static_cast<int>(i * slot + plot.left + 3);
        const int x2 = static_cast<int>(x1 + slot - 3);
        // The lower limit plot.top keeps a bar taller than the axis inside the plot.
        const int y1 = std::max(
            static_cast<int>(plot.bottom - static_cast<double>(count) * scale + 1), plot.top);
        // Slots narrower than 3 pixels can put x2 left of x1; such a bar is skipped.
        if (x2 >= x1)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, plot.bottom - 1)),
                             ChartColours::kTrace);
    }
}

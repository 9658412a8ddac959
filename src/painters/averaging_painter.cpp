// SPDX-License-Identifier: GPL-3.0-or-later
#include "averaging_painter.h"

#include <algorithm>

#include <QList>
#include <QPainter>
#include <QPolygon>

#include "averaging_model.h"
#include "axis_labels.h"

// Draws one column per averaging record, oldest at the left, with a line through the averages on
// top. Frame, grid and labels go down first, so the columns and then the line paint over them.
// With no records, or none seen yet, only the frame and a plain grid appear, and that early return
// also keeps the slot width from dividing by zero.
void DrawAveragingChart(QPainter& painter, const CAveragingModel& model, const PlotRect& plot,
                        const QString& unit, bool recordsSeen) {
    ChartPainter::DrawFrame(painter, plot);
    const int n = model.RecordCount();
    if (!recordsSeen || n == 0 || plot.Width() <= 0 || plot.Height() <= 0) {
        ChartPainter::DrawGrid(painter, plot);
        return;
    }
    const float slot = static_cast<float>(plot.Width()) / static_cast<float>(n);
    const AxisLabels values = ValueAxisLabels(model.YMin(), model.YMax(), unit);
    // A period's time is the time of its end, and its column's slot ends there: each time
    // label (at most five, the newest always) and its grid line stand at a slot's right edge.
    const int every = (n + 4) / 5;
    QList<int> columns;
    QList<int> rows;
    // Steps back from the newest record: 12 records give a step of 3 and label indices 11, 8, 5
    // and 2.
    for (int i = n - 1; i >= 0; i -= every)
        columns << plot.left + static_cast<int>(static_cast<float>(i + 1) * slot);
    for (int i = 0; i < static_cast<int>(values.ticks.size()); ++i)
        rows << ChartPainter::LabelRow(plot, values, i);
    ChartPainter::DrawGridAt(painter, plot, columns, rows);
    painter.setPen(Qt::white);
    // Must step exactly as the loop that filled columns, so that columns[k] is the edge of record
    // i.
    for (int k = 0, i = n - 1; i >= 0; ++k, i -= every)
        ChartPainter::DrawCentredAbove(painter, columns[k], plot.bottom + 6,
                                       QString::asprintf("%.1f sec", model.Record(i).time));
    ChartPainter::DrawValueLabels(painter, plot, values);

    // Rows inside the plot; the middle of it for an empty range.
    auto rowOf = [&](float v) {
        return std::clamp(ChartPainter::ValueRow(plot, v, model.YMin(), model.YMax()), plot.top,
                          plot.bottom - 1);
    };
    QPolygon averages;
    for (int i = 0; i < n; ++i) {
        const AveragingRecord& record = model.Record(i);
        const int x1 =
            static_cast<int>(static_cast<float>(i) * slot + static_cast<float>(plot.left) + 3.0f);
        const int x2 = static_cast<int>(static_cast<float>(x1) + slot - 3.0f);
        // Slots narrower than 3 pixels get no column, but their average still joins the line.
        if (x2 >= x1) {
            const int top = rowOf(record.maximum);
            const int low = rowOf(record.minimum);
            painter.fillRect(QRect(QPoint(x1, top), QPoint(x2, plot.bottom - 1)),
                             ChartColours::kTrace);
            // Painted second, white covers everything from the minimum down, leaving the trace
            // colour only between maximum and minimum.
            painter.fillRect(QRect(QPoint(x1, low), QPoint(x2, plot.bottom - 1)), Qt::white);
        }
        averages << QPoint((x1 + x2) / 2, rowOf(record.average));
    }
    painter.setPen(QPen(ChartColours::kAverage, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(averages);
    painter.setPen(Qt::white);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "averaging_painter.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>

#include "averaging_model.h"

void DrawAveragingChart(QPainter& painter, const CAveragingModel& model, const PlotRect& plot,
                        const QString& unit, bool recordsSeen) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    const int n = model.RecordCount();
    if (!recordsSeen || n == 0 || plot.Width() <= 0 || plot.Height() <= 0)
        return;
    ChartPainter::DrawTimeLabels(painter, plot, model.Record(0).time, model.Record(n - 1).time);
    ChartPainter::DrawValueLabels(painter, plot, model.YMin(), model.YMax(), 0, unit);

    const float slot = static_cast<float>(plot.Width()) / static_cast<float>(n);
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
        if (x2 >= x1) {
            const int top = rowOf(record.maximum);
            const int low = rowOf(record.minimum);
            painter.fillRect(QRect(QPoint(x1, top), QPoint(x2, plot.bottom - 1)),
                             ChartColours::kTrace);
            painter.fillRect(QRect(QPoint(x1, low), QPoint(x2, plot.bottom - 1)), Qt::white);
        }
        averages << QPoint((x1 + x2) / 2, rowOf(record.average));
    }
    painter.setPen(QPen(ChartColours::kAverage, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(averages);
    painter.setPen(Qt::white);
}

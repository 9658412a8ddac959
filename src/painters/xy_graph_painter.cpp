// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_graph_painter.h"

#include <algorithm>
#include <vector>

#include <QLine>
#include <QPainter>

#include "xy_graph.h"

namespace {

void DrawTrace(QPainter& painter, const CXYGraph& graph, const PlotRect& plot) {
    const int width = plot.Width();
    if (width <= 0 || plot.Height() <= 0)
        return;
    // The newest reading is joined only once a newer one arrives.
    thread_local std::vector<SeriesColumn> columns;
    graph.Series().Columns(width, true, columns);
    // Kept one pixel inside the frame.
    auto rowOf = [&](float v) {
        const int row = ChartPainter::ValueRow(plot, v, graph.YMin(), graph.YMax());
        if (row <= plot.top)
            return plot.top + 1;
        if (row >= plot.bottom)
            return plot.bottom - 1;
        return row;
    };
    std::vector<QLine> segments;
    segments.reserve(static_cast<std::size_t>(width) * 2);
    bool havePrevious = false;
    int previousX = 0;
    int previousRow = 0;
    for (int c = 0; c < width; ++c) {
        const SeriesColumn& column = columns[static_cast<std::size_t>(c)];
        if (!column.any)
            continue;
        const int x = plot.left + c;
        if (column.breakBefore)
            havePrevious = false; // a gap in the readings is drawn as a gap
        if (havePrevious)
            segments.emplace_back(previousX, previousRow, x, rowOf(column.first));
        if (column.min != column.max)
            segments.emplace_back(x, rowOf(column.max), x, rowOf(column.min));
        havePrevious = true;
        previousX = x;
        previousRow = rowOf(column.last);
    }
    if (segments.empty())
        return;
    painter.setPen(QPen(ChartColours::kTrace, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

} // namespace

void DrawXYGraph(QPainter& painter, const CXYGraph& graph, const PlotRect& plot) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    if (!graph.HasTrace())
        return;
    DrawTrace(painter, graph, plot);
    ChartPainter::DrawTimeLabels(painter, plot, graph.Series().FirstTime(),
                                 graph.Series().LastTime());
    const AxisLabels values = ValueAxisLabels(graph.YMin(), graph.YMax(), graph.Unit());
    ChartPainter::DrawValueLabels(painter, plot, values);
    if (graph.ShowStatistics())
        ChartPainter::DrawStatisticsLines(painter, plot, graph.YMin(), graph.YMax(),
                                          graph.Minimum(), graph.Average(), graph.Maximum(),
                                          values.format);
}

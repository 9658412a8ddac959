// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_graph_painter.h"

#include <QPainter>

#include "trace_painter.h"
#include "xy_graph.h"

// Paints a graph over the full span of its series, from the lowest layer up. Trace and time labels
// take the same first and last time, and trace and value labels the same YMin and YMax, so the
// scales agree.
void DrawXYGraph(QPainter& painter, const CXYGraph& graph, const PlotRect& plot) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    if (!graph.HasTrace())
        return;
    DrawTraceWindow(painter, graph.Series(), graph.Series().FirstTime(), graph.Series().LastTime(),
                    plot, graph.YMin(), graph.YMax());
    ChartPainter::DrawTimeLabels(painter, plot, graph.Series().FirstTime(),
                                 graph.Series().LastTime());
    // Its format is also passed to the statistics lines below.
    const AxisLabels values = ValueAxisLabels(graph.YMin(), graph.YMax(), graph.Unit());
    ChartPainter::DrawValueLabels(painter, plot, values);
    if (graph.ShowStatistics())
        ChartPainter::DrawStatisticsLines(painter, plot, graph.YMin(), graph.YMax(),
                                          graph.Minimum(), graph.Average(), graph.Maximum(),
                                          values.format);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_graph_window_painter.h"

#include <QPainter>

#include "scope_view.h"
#include "trace_painter.h"
#include "xy_graph.h"

void DrawXYGraphWindow(QPainter& painter, const CXYGraph& graph, const CScopeView& view,
                       const PlotRect& plot) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    if (!graph.HasTrace())
        return;
    DrawTraceWindow(painter, graph.Series(), view.T0(), view.T1(), plot, view.Y0(), view.Y1());
    ChartPainter::DrawTimeLabels(painter, plot, view.T0(), view.T1());
    const AxisLabels values = ValueAxisLabels(view.Y0(), view.Y1(), graph.Unit());
    ChartPainter::DrawValueLabels(painter, plot, values);
    if (graph.ShowStatistics())
        ChartPainter::DrawStatisticsLines(painter, plot, static_cast<float>(view.Y0()),
                                          static_cast<float>(view.Y1()), graph.Minimum(),
                                          graph.Average(), graph.Maximum(), values.format);
}

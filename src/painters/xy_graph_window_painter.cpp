// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_graph_window_painter.h"

#include <QPainter>

#include "scope_view.h"
#include "trace_painter.h"
#include "xy_graph.h"

// Paints a series over the time and value window of a view. DrawXYGraphWindow only gathers a
// graph's unit and statistics and leaves the painting to DrawSeriesWindow, which also serves a
// series without a graph. Trace and labels all take their ranges from the view, so they share one
// scale.
void DrawXYGraphWindow(QPainter& painter, const CXYGraph& graph, const CScopeView& view,
                       const PlotRect& plot) {
    // Returns before the view is read, so its window does not matter until there is a trace.
    if (!graph.HasTrace()) {
        ChartPainter::DrawFrame(painter, plot);
        ChartPainter::DrawGrid(painter, plot);
        return;
    }
    const TraceStatistics statistics{graph.Minimum(), graph.Average(), graph.Maximum()};
    // The pointer refers to a local, valid only during this call; null turns the statistics lines
    // off.
    DrawSeriesWindow(painter, graph.Series(), view, plot, graph.Unit(), true,
                     graph.ShowStatistics() ? &statistics : nullptr);
}

void DrawSeriesWindow(QPainter& painter, const CXYSeries& series, const CScopeView& view,
                      const PlotRect& plot, const QString& unit, bool skipNewest,
                      const TraceStatistics* statistics) {
    ChartPainter::DrawFrame(painter, plot);
    ChartPainter::DrawGrid(painter, plot);
    if (series.Empty())
        return;
    DrawTraceWindow(painter, series, view.T0(), view.T1(), plot, view.Y0(), view.Y1(), skipNewest);
    ChartPainter::DrawTimeLabels(painter, plot, view.T0(), view.T1());
    const AxisLabels values = ValueAxisLabels(view.Y0(), view.Y1(), unit);
    ChartPainter::DrawValueLabels(painter, plot, values);
    if (statistics != nullptr)
        ChartPainter::DrawStatisticsLines(painter, plot, static_cast<float>(view.Y0()),
                                          static_cast<float>(view.Y1()), statistics->minimum,
                                          statistics->average, statistics->maximum, values.format);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_painter.h"

class CScopeView;
class CXYGraph;
class CXYSeries;
class QPainter;

// The statistics lines a trace is drawn with.
struct TraceStatistics {
    float minimum = 0.0f;
    float average = 0.0f;
    float maximum = 0.0f;
};

// Draws a graph as DrawXYGraph does, but over a view's window (zoomed, panned or fitted):
// the trace of the window's readings only, joined to the plot's edges towards the readings
// outside it, the time labels from the window's start to its end and the value labels over
// the window's values. The view is expected to have been updated from the graph's series.
void DrawXYGraphWindow(QPainter& painter, const CXYGraph& graph, const CScopeView& view,
                       const PlotRect& plot);

// The same for a series of its own (a recording shown again): frame, grid, the trace of the
// window's readings (the newest left out with `skipNewest`, as a live trace leaves it),
// the labels in `unit` and, when given, the statistics lines.
void DrawSeriesWindow(QPainter& painter, const CXYSeries& series, const CScopeView& view,
                      const PlotRect& plot, const QString& unit, bool skipNewest,
                      const TraceStatistics* statistics = nullptr);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_painter.h"

class CXYGraph;
class QPainter;

// Draws a graph in its plot: frame and grid, then, once a refresh has seen points, the
// trace, the time labels under the plot, the value labels left of it and, when the graph
// shows them, the statistics lines. The caller selects the label font.
//
// The trace is drawn per pixel column from the graph's series: a vertical stroke from the
// column's minimum to its maximum, joined to the previous column's last reading. However
// many readings the span holds, a paint costs one pass over the series and at most a few
// line segments per column.
void DrawXYGraph(QPainter& painter, const CXYGraph& graph, const PlotRect& plot);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_painter.h"

class CScopeView;
class CXYGraph;
class QPainter;

// Draws a graph as DrawXYGraph does, but over a view's window (zoomed, panned or fitted):
// the trace of the window's readings only, joined to the plot's edges towards the readings
// outside it, the time labels from the window's start to its end and the value labels over
// the window's values. The view is expected to have been updated from the graph's series.
void DrawXYGraphWindow(QPainter& painter, const CXYGraph& graph, const CScopeView& view,
                       const PlotRect& plot);

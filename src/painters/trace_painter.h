// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "chart_painter.h"
#include "xy_series.h"

class QPainter;

// The scope's trace, drawn per pixel column: a vertical stroke from a column's minimum to
// its maximum, joined to the previous column's last reading, in the trace colour with a
// 2-pixel pen, kept one pixel inside the frame. However many readings a column holds, it
// costs at most two line segments.

// Columns as CXYSeries cuts them, column c at x = plot.left + c, values from yMin (the
// bottom row) to yMax (the top). With `edges`, the trace also runs to the plot's left and
// right edges towards the readings just outside a window of `t0`..`t1`, so that a zoomed
// window between sparse readings is not cut short (no joint across a gap).
// `colour` is the trace's (another for a recording laid over the first).
void DrawTraceColumns(QPainter& painter, const std::vector<SeriesColumn>& columns,
                      const PlotRect& plot, double yMin, double yMax,
                      const SeriesWindowEdges* edges = nullptr, double t0 = 0.0, double t1 = 0.0,
                      const QColor& colour = ChartColours::kTrace);

// A window [t0, t1] of a series (everything held, for FirstTime..LastTime): the columns of
// the window only, so a narrow window of a big series costs only its own readings. A live
// trace leaves its newest reading out (`skipNewest`: it is joined once a newer one
// arrives); a recording, which gets no newer one, draws it.
void DrawTraceWindow(QPainter& painter, const CXYSeries& series, double t0, double t1,
                     const PlotRect& plot, double yMin, double yMax, bool skipNewest = true,
                     const QColor& colour = ChartColours::kTrace);

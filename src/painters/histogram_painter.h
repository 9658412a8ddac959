// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "chart_painter.h"

struct HistogramSnapshot;
class QPainter;

// Draws the Histogram chart in its plot: frame and grid; then, once there are readings, the
// value axis under the plot (the end labels with the unit, the inner ones without), the
// count axis at its left ("%.0f") and a bar per bin in the trace colour, empty bars left
// out. The caller selects the label font.
void DrawHistogramChart(QPainter& painter, const HistogramSnapshot& snapshot, const PlotRect& plot,
                        const QString& unit);

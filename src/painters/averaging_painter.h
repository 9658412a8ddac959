// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "chart_painter.h"

class CAveragingModel;
class QPainter;

// Draws the Averaging chart in its plot: frame and grid; then, once a refresh has seen
// records, the time labels, the value labels, a column per period (blue from the period's
// minimum to its maximum, white below the minimum) and the yellow line through the period
// averages, 3 pixels wide. An empty Y range (one value, then silence) puts everything at mid
// height. The caller selects the label font.
void DrawAveragingChart(QPainter& painter, const CAveragingModel& model, const PlotRect& plot,
                        const QString& unit, bool recordsSeen);

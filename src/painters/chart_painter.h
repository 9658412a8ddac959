// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "axis_labels.h"

class QPainter;

// A chart's plot rectangle in the page's pixels: left and top inside, right and bottom just
// outside (width = right - left).
struct PlotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The colours every chart uses.
namespace ChartColours {
inline const QColor kPlot{0, 13, 25};
inline const QColor kTrace{0, 174, 239};
inline const QColor kMinimum{57, 181, 74};
inline const QColor kAverage{255, 226, 38};
inline const QColor kMaximum{237, 28, 36};
// The scope's two cursors, a recording laid over another and a replay's playhead: apart
// from the trace and from the statistics lines.
inline const QColor kCursorA{255, 150, 30};
inline const QColor kCursorB{230, 110, 255};
inline const QColor kOverlay{190, 255, 140};
inline const QColor kPlayhead{255, 255, 255};
} // namespace ChartColours

// What the scope, averaging and histogram charts share. The caller selects the label font;
// text is drawn white.
namespace ChartPainter {

// Text with its horizontal centre at x and its top at `top`, never clipped.
void DrawCentredAbove(QPainter& painter, int x, int top, const QString& text);
// Text with its left end (alignRight false) or its right end at x, vertically centred on y.
void DrawBesideRow(QPainter& painter, int x, int y, const QString& text, bool alignRight);
// x (or y) of the k-th fifth of an extent starting at origin, as the grid lines lie.
int FifthOf(int origin, int extent, int k);

// The plot filled dark blue inside a one-pixel white border.
void DrawFrame(QPainter& painter, const PlotRect& plot);
// Four dotted white lines across and four down, at the fifths of the plot.
void DrawGrid(QPainter& painter, const PlotRect& plot);
// Dotted white lines down at the given columns and across at the given rows; those on the
// frame or outside the plot are left out.
void DrawGridAt(QPainter& painter, const PlotRect& plot, const QList<int>& columns,
                const QList<int>& rows);
// The decimals of the time labels of a window from `first` to `last`: the fewest that tell
// two labels a fifth of the window apart (a zoomed scope may show a few milliseconds), at
// least one, at most six; none for labels 100 s apart or more (a night's file).
int TimeLabelDecimals(double first, double last);
// "12.5 sec" with `decimals` decimals; a time that rounds to zero reads "0 sec".
QString TimeLabelText(double t, int decimals);
// Six labels under the bottom edge, from `first` at the left to `last` at the right, in
// TimeLabelText with TimeLabelDecimals.
void DrawTimeLabels(QPainter& painter, const PlotRect& plot, double first, double last);
// The row of the i-th label of a Y axis: its value's place from the axis's minimum (the
// bottom edge) to its maximum (the top edge); on an axis without a span the labels share the
// height evenly, the first at the bottom.
int LabelRow(const PlotRect& plot, const AxisLabels& labels, int i);
// The column of the i-th label of an X axis, from the left edge to the right one likewise.
int LabelColumn(const PlotRect& plot, const AxisLabels& labels, int i);
// The labels of a Y axis at the left edge, each on its row.
void DrawValueLabels(QPainter& painter, const PlotRect& plot, const AxisLabels& labels);

// The pixel row of value v on a Y axis from yMin (bottom) to yMax (top); the middle of the
// plot when the range is empty. Not clamped.
int ValueRow(const PlotRect& plot, float v, float yMin, float yMax);

// Lines two pixels wide across the plot for the minimum (green), average (yellow) and
// maximum (red), kept inside the plot's top and bottom, and their labels right of the plot
// in the format of the Y axis beside them.
void DrawStatisticsLines(QPainter& painter, const PlotRect& plot, float yMin, float yMax,
                         float minimum, float average, float maximum, const AxisFormat& format);

} // namespace ChartPainter

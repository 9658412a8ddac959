// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include "chart_painter.h"

class QFontMetrics;
class QPainter;

// What the Scope page draws over its trace: the two cursors and the handles they are dragged
// in by, a replay's playhead, the readout box of what lies between the cursors and the
// legend of a recording laid over another. Texts arrive ready (translated by the page); the
// caller selects the label font.
namespace ScopeMarks {

// A handle: a tab just inside the plot's left (or right) edge, centred on the plot's height.
constexpr int kHandleWidth = 9;
constexpr int kHandleHeight = 30;
QRect HandleRect(const PlotRect& plot, bool right);
void DrawHandle(QPainter& painter, const PlotRect& plot, bool right, const QColor& colour);

// A cursor at column x: a line down the plot in `colour`, its texts stacked beside it from
// `firstLine` lines below the plot's top (so two cursors' texts do not cover each other),
// right of the line where they fit, else left of it. Nothing outside the plot.
void DrawCursor(QPainter& painter, const PlotRect& plot, int x, const QColor& colour,
                const QList<QString>& texts, int firstLine);

// The playhead at column x: a line down the plot with a small triangle on top.
void DrawPlayhead(QPainter& painter, const PlotRect& plot, int x);

struct ReadoutRow {
    QString name;
    QString value;
};
// The box's size for its rows in `metrics`, with `extraHeight` below them (a button's room).
QSize ReadoutBoxSize(const QFontMetrics& metrics, const QList<ReadoutRow>& rows, int extraHeight);
// The rows, names left and values right, on a dark box with a frame.
void DrawReadoutBox(QPainter& painter, const QRect& box, const QList<ReadoutRow>& rows);

struct LegendEntry {
    QColor colour;
    QString name;
};
// One line per entry, a short stroke in its colour and the name, above the plot's top left.
void DrawLegend(QPainter& painter, const PlotRect& plot, const QList<LegendEntry>& entries);

} // namespace ScopeMarks

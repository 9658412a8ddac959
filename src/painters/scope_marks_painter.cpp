// SPDX-License-Identifier: GPL-3.0-or-later
#include "scope_marks_painter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace ScopeMarks {

namespace {

// Paints marks over a plot in pixel coordinates, with the painter's current font. PlotRect's right
// and bottom lie one past its last pixel, and the marks are laid out to leave the frame's own
// pixels free. No function keeps state between calls, but the pens and brushes they set stay on
// the painter, so a caller must set its own afterwards. ReadoutBoxSize and DrawReadoutBox share
// the padding, so a box has to be measured in the font it is drawn with.
constexpr int kPadding = 6;
constexpr int kColumnGap = 14;
const QColor kBoxFill{0, 30, 55, 230};

} // namespace

QRect HandleRect(const PlotRect& plot, bool right) {
    const int top = plot.top + (plot.Height() - kHandleHeight) / 2;
    // With plot.right at 600 the right tab covers columns 590 to 598, leaving 599 to the frame;
    // the left tab likewise starts one column in.
    const int left = right ? plot.right - 1 - kHandleWidth : plot.left + 1;
    return {left, top, kHandleWidth, kHandleHeight};
}

void DrawHandle(QPainter& painter, const PlotRect& plot, bool right, const QColor& colour) {
    // Up to 18 pixels of width the two tabs would touch or overlap, so neither is drawn.
    // HandleRect makes no such check and still returns a rectangle.
    if (plot.Width() <= 2 * kHandleWidth || plot.Height() <= kHandleHeight)
        return;
    const QRect rect = HandleRect(plot, right);
    painter.fillRect(rect, colour);
    // Two grip lines, so the tab reads as something to take hold of.
    painter.setPen(QPen(ChartColours::kPlot, 1));
    for (const int dy : {-4, 4})
        painter.drawLine(rect.left() + 2, rect.center().y() + dy, rect.right() - 2,
                         rect.center().y() + dy);
}

void DrawCursor(QPainter& painter, const PlotRect& plot, int x, const QColor& colour,
                const QList<QString>& texts, int firstLine) {
    if (x < plot.left || x >= plot.right || plot.Height() <= 0)
        return;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(x, plot.top + 1, x, plot.bottom - 2);
    const QFontMetrics metrics(painter.font(), painter.device());
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    // The widest text picks one side for all, so the stack stays aligned. With plot.right 600 and
    // x 500, a width of 80 ends at 584 and goes right; 100 would end at 604, so the texts start at
    // 396.
    const int left = x + 4 + width < plot.right - 2 ? x + 4 : x - 4 - width;
    int top = plot.top + 3 + firstLine * metrics.height();
    for (const QString& text : texts) {
        // A line that would cross the plot's bottom is dropped together with all that follow it.
        if (top + metrics.height() > plot.bottom)
            break;
        painter.drawText(QRect(left, top, width + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        top += metrics.height();
    }
}

void DrawPlayhead(QPainter& painter, const PlotRect& plot, int x) {
    if (x < plot.left || x >= plot.right || plot.Height() <= 0)
        return;
    painter.setPen(QPen(ChartColours::kPlayhead, 1));
    painter.drawLine(x, plot.top + 1, x, plot.bottom - 2);
    painter.setBrush(ChartColours::kPlayhead);
    painter.drawPolygon(QPolygon(
        {QPoint(x - 5, plot.top + 1), QPoint(x + 5, plot.top + 1), QPoint(x, plot.top + 7)}));
    // Otherwise the next shape drawn with this painter would be filled in the playhead's colour.
    painter.setBrush(Qt::NoBrush);
}

QSize ReadoutBoxSize(const QFontMetrics& metrics, const QList<ReadoutRow>& rows, int extraHeight) {
    int names = 0;
    int values = 0;
    for (const ReadoutRow& row : rows) {
        names = std::max(names, metrics.horizontalAdvance(row.name));
        values = std::max(values, metrics.horizontalAdvance(row.value));
    }
    // Names 60 wide and values 40 wide give 12 + 60 + 14 + 40 = 126.
    return {2 * kPadding + names + kColumnGap + values,
            2 * kPadding + static_cast<int>(rows.size()) * metrics.height() + extraHeight};
}

void DrawReadoutBox(QPainter& painter, const QRect& box, const QList<ReadoutRow>& rows) {
    painter.fillRect(box, kBoxFill);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines one pixel beyond the rectangle's size, so it is shrunk to keep the
    // frame inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(painter.font(), painter.device());
    int top = box.top() + kPadding;
    const QRect inner = box.adjusted(kPadding, 0, -kPadding, 0);
    for (const ReadoutRow& row : rows) {
        const QRect line(inner.left(), top, inner.width(), metrics.height());
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, row.name);
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, row.value);
        top += metrics.height();
    }
}

void DrawLegend(QPainter& painter, const PlotRect& plot, const QList<LegendEntry>& entries) {
    const QFontMetrics metrics(painter.font(), painter.device());
    // Counted upwards from the plot: two entries of height 15 start 32 pixels above its top, and
    // the last ends 2 above it.
    int top = plot.top - 2 - static_cast<int>(entries.size()) * metrics.height();
    for (const LegendEntry& entry : entries) {
        const int middle = top + metrics.height() / 2;
        painter.setPen(QPen(entry.colour, 2));
        painter.drawLine(plot.left, middle, plot.left + 16, middle);
        painter.setPen(entry.colour);
        painter.drawText(
            QRect(plot.left + 22, top, metrics.horizontalAdvance(entry.name) + 1, metrics.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, entry.name);
        top += metrics.height();
    }
    painter.setPen(Qt::white);
}

} // namespace ScopeMarks

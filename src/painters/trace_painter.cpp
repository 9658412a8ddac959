// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_painter.h"

#include <algorithm>
#include <cmath>

#include <QLine>
#include <QPainter>

namespace {

// The row of value v, as ChartPainter::ValueRow gives it but in double, so that a value
// window narrower than a float's steps is still placed right; unclamped.
double RowOf(const PlotRect& plot, double v, double yMin, double yMax) {
    const double range = yMax - yMin;
    if (!(range != 0.0) || !std::isfinite(range) || !std::isfinite(v))
        return plot.top + plot.Height() / 2;
    const double row = (plot.bottom - 1) - (v - yMin) / range * plot.Height();
    return std::clamp(row, -1.0e6, 1.0e6);
}

// The row where the line from (x0, r0) to (x1, r1) crosses column x.
double RowAt(double x, double x0, double r0, double x1, double r1) {
    return x1 == x0 ? r1 : r0 + (r1 - r0) * (x - x0) / (x1 - x0);
}

} // namespace

void DrawTraceColumns(QPainter& painter, const std::vector<SeriesColumn>& columns,
                      const PlotRect& plot, double yMin, double yMax,
                      const SeriesWindowEdges* edges, double t0, double t1, const QColor& colour) {
    const int width = std::min(plot.Width(), static_cast<int>(columns.size()));
    if (width <= 0 || plot.Height() <= 0)
        return;
    // Kept one pixel inside the frame.
    auto inside = [&](double row) {
        return std::clamp(static_cast<int>(row), plot.top + 1, plot.bottom - 1);
    };
    auto rowOf = [&](float v) { return inside(RowOf(plot, v, yMin, yMax)); };
    std::vector<QLine> segments;
    segments.reserve(static_cast<std::size_t>(width) * 2 + 2);
    bool havePrevious = false;
    int previousX = 0;
    int previousRow = 0;
    int firstDrawn = -1;
    for (int c = 0; c < width; ++c) {
        const SeriesColumn& column = columns[static_cast<std::size_t>(c)];
        if (!column.any)
            continue;
        const int x = plot.left + c;
        if (firstDrawn < 0)
            firstDrawn = c;
        if (column.breakBefore)
            havePrevious = false; // a gap in the readings is drawn as a gap
        if (havePrevious)
            segments.emplace_back(previousX, previousRow, x, rowOf(column.first));
        if (column.min != column.max)
            segments.emplace_back(x, rowOf(column.max), x, rowOf(column.min));
        havePrevious = true;
        previousX = x;
        previousRow = rowOf(column.last);
    }
    if (edges && t1 > t0) {
        // The readings outside the window at their (off-plot) pixels; the joint is cut one
        // pixel inside the frame, where the 2-pixel pen's square cap stays within the plot.
        const double scale = width / (t1 - t0);
        const int leftX = plot.left + 1;
        const int rightX = plot.left + width - 2;
        const double xBefore = plot.left + (edges->beforeT - t0) * scale;
        const double xAfter = plot.left + (edges->afterT - t0) * scale;
        const double rBefore = RowOf(plot, edges->before, yMin, yMax);
        const double rAfter = RowOf(plot, edges->after, yMin, yMax);
        if (firstDrawn < 0) {
            if (edges->hasBefore && edges->hasAfter)
                segments.emplace_back(leftX, inside(RowAt(leftX, xBefore, rBefore, xAfter, rAfter)),
                                      rightX,
                                      inside(RowAt(rightX, xBefore, rBefore, xAfter, rAfter)));
        } else {
            const SeriesColumn& head = columns[static_cast<std::size_t>(firstDrawn)];
            const int xHead = plot.left + firstDrawn;
            if (edges->hasBefore && !head.breakBefore && xHead > leftX)
                segments.emplace_back(leftX,
                                      inside(RowAt(leftX, xBefore, rBefore, xHead,
                                                   RowOf(plot, head.first, yMin, yMax))),
                                      xHead, rowOf(head.first));
            if (edges->hasAfter && previousX < rightX)
                segments.emplace_back(
                    previousX, previousRow, rightX,
                    inside(RowAt(rightX, previousX, previousRow, xAfter, rAfter)));
        }
    }
    if (segments.empty())
        return;
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

void DrawTraceWindow(QPainter& painter, const CXYSeries& series, double t0, double t1,
                     const PlotRect& plot, double yMin, double yMax, bool skipNewest,
                     const QColor& colour) {
    if (plot.Width() <= 0 || plot.Height() <= 0)
        return;
    // Kept between paints: a wide plot's columns are allocated once.
    thread_local std::vector<SeriesColumn> columns;
    SeriesWindowEdges edges;
    series.WindowColumns(t0, t1, plot.Width(), skipNewest, columns, &edges);
    DrawTraceColumns(painter, columns, plot, yMin, yMax, &edges, t0, t1, colour);
}

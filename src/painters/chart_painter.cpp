// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

namespace ChartPainter {

// The width comes from the painter's current font, so the font must be selected before the call.
// Halving is integer division: text 41 pixels wide at x = 100 starts at 80.
void DrawCentredAbove(QPainter& painter, int x, int top, const QString& text) {
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    painter.drawText(QRect(x - width / 2, top, width + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void DrawBesideRow(QPainter& painter, int x, int y, const QString& text, bool alignRight) {
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    const int left = alignRight ? x - width : x;
    painter.drawText(QRect(left, y - height / 2, width + 1, height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

// The product is formed in double and truncated only at the end, so an extent that does not divide
// by five loses less than a pixel: extent 502, k = 3 gives 301.2 and so origin + 301.
int FifthOf(int origin, int extent, int k) {
    return origin + static_cast<int>(static_cast<double>(k) * extent / 5.0);
}

void DrawFrame(QPainter& painter, const PlotRect& plot) {
    if (plot.Width() <= 0 || plot.Height() <= 0)
        return;
    painter.fillRect(QRect(plot.left, plot.top, plot.Width(), plot.Height()), ChartColours::kPlot);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines a rectangle one pixel wider and higher than its size, hence the -
    // 1: the border then lies on the last column and row inside the plot.
    painter.drawRect(QRect(plot.left, plot.top, plot.Width() - 1, plot.Height() - 1));
}

void DrawGrid(QPainter& painter, const PlotRect& plot) {
    QList<int> columns;
    QList<int> rows;
    // k = 0 and k = 5 would fall on the plot's edges, where the frame already is.
    for (int k = 1; k <= 4; ++k) {
        columns << FifthOf(plot.left, plot.Width(), k);
        rows << FifthOf(plot.top, plot.Height(), k);
    }
    DrawGridAt(painter, plot, columns, rows);
}

void DrawGridAt(QPainter& painter, const PlotRect& plot, const QList<int>& columns,
                const QList<int>& rows) {
    if (plot.Width() <= 0 || plot.Height() <= 0)
        return;
    QPen dotted(Qt::white, 1, Qt::DotLine);
    painter.setPen(dotted);
    // The frame occupies columns left and right - 1, so both comparisons are strict: a plot from
    // 10 to 110 takes columns 11 to 108.
    for (const int x : columns)
        if (x > plot.left && x < plot.right - 1)
            painter.drawLine(x, plot.bottom - 1, x, plot.top);
    for (const int y : rows)
        if (y > plot.top && y < plot.bottom - 1)
            painter.drawLine(plot.left, y, plot.right - 1, y);
}

int TimeLabelDecimals(double first, double last) {
    const double step = std::fabs(last - first) / 5.0;
    // The negated comparison also catches NaN, so the logarithm below gets a positive, finite
    // step.
    if (!(step > 0.0) || !std::isfinite(step))
        return 1;
    // Labels 100 s apart and more (a night's file) need no tenths: "6480 sec", not
    // "6480.1 sec", and the last one stays on the page.
    constexpr double kWholeSecondsStep = 100.0;
    if (step >= kWholeSecondsStep)
        return 0;
    // A window of 0.02 s has a step of 0.004; -log10 gives 2.4, rounded up to 3 decimals. A step
    // of 20 gives -1, raised to 1. The 1e-9 keeps a step such as 0.01 from gaining a decimal
    // through rounding in the logarithm.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 1, 6);
}

// With 2 decimals the limit is 0.005: 0.004 reads "0 sec", 0.006 reads "0.01 sec". NaN fails the
// comparison and reads "0 sec" as well.
QString TimeLabelText(double t, int decimals) {
    // Rounding may leave a time next to zero as "-0.00": that reads "0" too.
    if (!(std::fabs(t) >= 0.5 * std::pow(10.0, -decimals)))
        return QStringLiteral("0 sec");
    return QString::asprintf("%.*f sec", decimals, t);
}

void DrawTimeLabels(QPainter& painter, const PlotRect& plot, double first, double last) {
    painter.setPen(Qt::white);
    const int top = plot.bottom + 6;
    const int decimals = TimeLabelDecimals(first, last);
    for (int k = 0; k <= 5; ++k) {
        // The last label takes `last` itself, because the formula can miss it by a rounding error.
        const double t = k == 5 ? last : k * (last - first) / 5.0 + first;
        const int x = k == 5 ? plot.right : FifthOf(plot.left, plot.Width(), k);
        DrawCentredAbove(painter, x, top, TimeLabelText(t, decimals));
    }
}

namespace {

// Where the i-th label lies between an axis's minimum (0) and maximum (1).
double LabelFraction(const AxisLabels& labels, int i) {
    const double span = labels.maximum - labels.minimum;
    const auto count = static_cast<int>(labels.ticks.size());
    if (span > 0.0 && std::isfinite(span))
        return (labels.ticks[i].value - labels.minimum) / span;
    // Without a usable span the index decides: three labels lie at 0, 0.5 and 1. A single label
    // goes to 0, which also avoids dividing by zero.
    return count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
}

// The pixel `fraction` of `extent` from `origin`, as FifthOf places the grid.
int PixelAt(int origin, int extent, double fraction) {
    // The 1e-9 lifts products that land just under a whole pixel: (1.0 - 0.9) * 100 comes out
    // slightly below 10 and would otherwise floor to 9.
    return origin + static_cast<int>(std::floor(fraction * extent + 1e-9));
}

} // namespace

int LabelRow(const PlotRect& plot, const AxisLabels& labels, int i) {
    // Rows grow downwards, so the fraction is reversed: the axis minimum lands on plot.bottom, the
    // maximum on plot.top.
    return PixelAt(plot.top, plot.Height(), 1.0 - LabelFraction(labels, i));
}

int LabelColumn(const PlotRect& plot, const AxisLabels& labels, int i) {
    return PixelAt(plot.left, plot.Width(), LabelFraction(labels, i));
}

void DrawValueLabels(QPainter& painter, const PlotRect& plot, const AxisLabels& labels) {
    painter.setPen(Qt::white);
    for (int i = 0; i < static_cast<int>(labels.ticks.size()); ++i)
        DrawBesideRow(painter, plot.left - 3, LabelRow(plot, labels, i), labels.ticks[i].text,
                      true);
}

int ValueRow(const PlotRect& plot, float v, float yMin, float yMax) {
    const double range = static_cast<double>(yMax) - yMin;
    // A negative range passes, so an axis with yMin above yMax is drawn upside down; only a zero
    // or non-finite one goes to the middle.
    if (!(range != 0.0) || !std::isfinite(range) || !std::isfinite(v))
        return plot.top + plot.Height() / 2;
    // With top 0, bottom 100 and an axis from 0 to 10, 2.5 gives 99 - 25 = row 74. yMax itself
    // gives -1, one row above the plot.
    const double row = (plot.bottom - 1) - (v - static_cast<double>(yMin)) / range * plot.Height();
    // Far outside the plot a double would not fit an int; the callers clamp anyway.
    return static_cast<int>(std::clamp(row, -1.0e6, 1.0e6));
}

void DrawStatisticsLines(QPainter& painter, const PlotRect& plot, float yMin, float yMax,
                         float minimum, float average, float maximum, const AxisFormat& format) {
    const struct {
        float value;
        QColor colour;
    } lines[] = {{maximum, ChartColours::kMaximum},
                 {minimum, ChartColours::kMinimum},
                 {average, ChartColours::kAverage}};
    auto rowOf = [&](float v) {
        // The clamp needs plot.top to be no greater than plot.bottom. Lines and labels both use
        // this row, so a label stays beside its line even when the value is off the axis.
        return std::clamp(ValueRow(plot, v, yMin, yMax), plot.top, plot.bottom);
    };
    // Lines minimum, average, maximum (the maximum on top where they meet); labels maximum,
    // minimum, average.
    for (const int i : {1, 2, 0}) {
        painter.setPen(QPen(lines[i].colour, 2));
        const int y = rowOf(lines[i].value);
        painter.drawLine(plot.left, y, plot.right - 1, y);
    }
    for (const auto& line : lines) {
        painter.setPen(line.colour);
        DrawBesideRow(painter, plot.right + 3, rowOf(line.value), format.Text(line.value), false);
    }
    // The label loop ends with the average's colour in the pen; white is restored for text drawn
    // afterwards.
    painter.setPen(Qt::white);
}

} // namespace ChartPainter

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursor_statistics.h"

#include <algorithm>
#include <cmath>

#include "xy_series.h"

// Tells what a trace reads at one cursor and what lies between two, from the readings the series
// holds. MeasureBetweenCursors takes its ends from ReadAtCursor and gathers the rest span by span,
// so folded buckets enter through their stored sums and extremes.
CursorReading ReadAtCursor(const CXYSeries& series, double t) {
    if (!std::isfinite(t))
        return {};
    const auto held = series.HeldAtOrBefore(t);
    if (!held)
        return {};
    return {true, held->exact, held->t,
            held->exact ? static_cast<double>(held->min) : held->average};
}

CursorStatistics MeasureBetweenCursors(const CXYSeries& series, double a, double b) {
    CursorStatistics out;
    if (!std::isfinite(a) || !std::isfinite(b))
        return out;
    out.a = ReadAtCursor(series, a);
    out.b = ReadAtCursor(series, b);
    out.deltaTime = b - a;
    out.hasDeltaValue = out.a.any && out.b.any;
    if (out.hasDeltaValue)
        out.deltaValue = out.b.value - out.a.value;
    series.ForEachHeldIn(std::min(a, b), std::max(a, b), [&](const CXYSeries::HeldSpan& span) {
        // The first span sets both extremes; starting from the default 0 would give readings of 3
        // to 5 a minimum of 0.
        if (out.count == 0) {
            out.minimum = span.min;
            out.maximum = span.max;
        } else {
            out.minimum = std::min(out.minimum, span.min);
            out.maximum = std::max(out.maximum, span.max);
        }
        out.count += span.count;
        out.sum += span.sum;
        out.exact = out.exact && span.exact;
    });
    if (out.count > 0)
        out.average = out.sum / static_cast<double>(out.count);
    return out;
}

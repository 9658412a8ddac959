// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class CXYSeries;

// The reading a cursor at some time reads: the newest held at or before that time, as the
// monitor's display showed it then (a reading holds until the next one). Before the first
// reading held there is none. Where that reading has been folded into a bucket of older
// readings, the cursor reads the bucket's mean and says it is not exact.
struct CursorReading {
    bool any = false;
    bool exact = true;
    double t = 0.0;     // the reading's time (a bucket's first reading's)
    double value = 0.0; // the reading, or the bucket's mean
};

// Two cursors on a trace, a and b, and the readings between them.
//
// Δt and Δvalue are b minus a, signed, so swapping the cursors swaps their signs. The
// readings between them are those held at times min(a, b)..max(a, b), both included: the
// cursors may be given in either order. A bucket of folded readings counts wholly when its
// first reading's time lies in that range, as a scope column counts it, so the count and
// the sum are exact sums of what is held (no bucket is split by a guess), and the minimum
// and maximum are those of the readings counted.
struct CursorStatistics {
    CursorReading a;
    CursorReading b;
    double deltaTime = 0.0;
    bool hasDeltaValue = false; // both cursors read a value
    double deltaValue = 0.0;
    std::int64_t count = 0;
    double sum = 0.0;
    double average = 0.0; // 0 when no reading lies between
    float minimum = 0.0f;
    float maximum = 0.0f;
    bool exact = true; // no bucket among the readings counted
};

CursorReading ReadAtCursor(const CXYSeries& series, double t);
// Cost: a few binary searches and one pass over what is held between the cursors. Cursors at
// times that are not finite read nothing and count nothing.
CursorStatistics MeasureBetweenCursors(const CXYSeries& series, double a, double b);

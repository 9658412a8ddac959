// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QList>
#include <QString>

// How every label of one axis is written: one SI prefix and one number of decimals for the
// whole axis, so "248 mW" never stands beside "0.3274 W".
struct AxisFormat {
    double factor = 1.0; // 1e-12 ("p") .. 1e6 ("M")
    QString prefix;      // empty for no prefix
    int decimals = 0;    // 0..6
    QString unit;        // "W", "J", "dBm", "dB", "Hz"... or empty
    bool out = false;    // the axis's values are beyond the meter's ranges: every label "Out"

    // "263 mW"; zero reads "0" with the axis's unit ("0 mW"); "Out" for a value that is not
    // finite or lies beyond 300 M, and for every value of an axis that is out.
    QString Text(double v) const;
};

// One label of an axis: the value it stands at and what it reads.
struct AxisTick {
    double value = 0.0;
    QString text;
};

// The labels of one axis, from its minimum up to its maximum.
struct AxisLabels {
    double minimum = 0.0;
    double maximum = 0.0;
    AxisFormat format;
    QList<AxisTick> ticks;
};

// The format of an axis from `minimum` to `maximum` with labels `step` apart: the prefix is
// the one that puts the larger magnitude of the two ends between 1 and 1000, the decimals
// the fewest that tell two labels a step apart from each other (three significant digits
// when the step is zero). dBm and dB take no prefix: "-30 mdBm" would be nonsense.
AxisFormat ChooseAxisFormat(double minimum, double maximum, double step, const QString& unit);

// Six labels at the fifths of a value axis (where the chart's grid lines lie), from
// `minimum` to `maximum`, in one format chosen from the span and the magnitude.
AxisLabels ValueAxisLabels(double minimum, double maximum, const QString& unit);

// A count axis from 0 in whole numbers: for a highest count of 5 or less a label at every
// count up to it, else five equal whole steps up to the first multiple of 5 at or above the
// highest count (which then is the axis's maximum). No labels for a count of 0 or less.
AxisLabels CountAxisLabels(std::int64_t highest);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>

class CStatistics;

// The values of a statistics run as a script or a log reads them, in the Statistics page's
// order: the sample and over-range counts, the average, the extremes, the deviation and the
// stabilities, and for an energy run the repetition rate and the average power. A value that
// cannot be computed (no sample, over range, not finite) has none.
struct StatisticsValue {
    QString name;                // "average", "std_deviation"...
    std::optional<double> value; // none: "OUT"
    QString unit;                // empty for the counts
    bool count = false;          // a whole number, written without an exponent
};

QList<StatisticsValue> StatisticsValues(const CStatistics& statistics);

// "2.500000e-01 W", "1.2e+00 %", "120" for a count, "OUT" for a value that has none.
QString StatisticsValueText(const StatisticsValue& value);

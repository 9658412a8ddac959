// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_values.h"

#include <cmath>

#include "statistics.h"
#include "value_format.h"

namespace {

// Turns a run into a list of named values with units, and each value into text. StatisticsValues
// first judges which figures are valid, then passes them through ValueIf, which also drops
// infinities and NaN, such as a stability over a zero average. A dropped figure keeps its place in
// the list with an empty optional, which StatisticsValueText writes as OUT.
std::optional<double> ValueIf(bool valid, double value) {
    if (!valid || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QList<StatisticsValue> StatisticsValues(const CStatistics& statistics) {
    const QString unit = statistics.UnitText();
    const QString percent = QStringLiteral("%");
    const bool any = statistics.SampleCount() > 0;
    const double average = statistics.Average();
    const double maximum = statistics.Maximum();
    const double minimum = statistics.Minimum();
    // Without samples the average is NaN, which fails both tests.
    const bool averageValid = any && IsMeasuredValue(average);
    // The spread of the samples only means something while every sample was a reading.
    const bool spreadValid = averageValid && IsMeasuredValue(maximum) && IsMeasuredValue(minimum);
    QList<StatisticsValue> values = {
        {QStringLiteral("samples"), static_cast<double>(statistics.SampleCount()), {}, true},
        // Over range has no value: counted apart, in none of the values below.
        {QStringLiteral("over_range"), static_cast<double>(statistics.OverRangeCount()), {}, true},
        {QStringLiteral("average"), ValueIf(averageValid, average), unit},
        {QStringLiteral("maximum"), ValueIf(any && IsMeasuredValue(maximum), maximum), unit},
        {QStringLiteral("minimum"), ValueIf(any && IsMeasuredValue(minimum), minimum), unit},
        {QStringLiteral("std_deviation"), ValueIf(spreadValid, statistics.StandardDeviation()),
         statistics.DeviationUnitText()},
        {QStringLiteral("rms_stability"), ValueIf(spreadValid, statistics.RmsStability()),
         percent},
        {QStringLiteral("ptp_stability"), ValueIf(spreadValid, statistics.PeakToPeakStability()),
         percent},
    };
    if (statistics.Kind() == StatisticsKind::Energy) {
        const double rate = statistics.RepetitionRate();
        // A rate of 0 means no time had passed, so it is not reported as a measurement. Over-range
        // readings alone can give a rate above 0, but without a measured sample it is left out
        // too.
        const bool rateValid = any && rate > 0.0;
        values.append({QStringLiteral("repetition_rate"), ValueIf(rateValid, rate),
                       QStringLiteral("Hz")});
        // Joules per pulse times pulses per second, hence W whatever the unit above.
        values.append({QStringLiteral("average_power"),
                       ValueIf(rateValid && averageValid, statistics.AveragePower()),
                       QStringLiteral("W")});
    }
    return values;
}

QString StatisticsValueText(const StatisticsValue& value) {
    // Tested first, since the lines below read the optional without checking it.
    if (!value.value)
        return QStringLiteral("OUT");
    if (value.count)
        return QString::number(static_cast<qint64>(*value.value));
    return QString::asprintf("%.6e", *value.value) + QLatin1Char(' ') + value.unit;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_labels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLargestValue = 3e8; // the meter's largest range, 300 M
constexpr int kFifths = 5;

struct Prefix {
    double factor;
    const char* text;
};

constexpr Prefix kPrefixes[] = {{1e-12, "p"}, {1e-9, "n"}, {1e-6, "\u00b5"}, {1e-3, "m"},
                                {1.0, ""},    {1e3, "k"},  {1e6, "M"}};

bool IsLogarithmic(const QString& unit) {
    return unit == QLatin1String("dBm") || unit == QLatin1String("dB");
}

bool IsShowable(double v) {
    return std::isfinite(v) && std::fabs(v) <= kLargestValue;
}

// The largest prefix that leaves the magnitude at 1 or more; "p" below a picowatt.
const Prefix& PrefixFor(double magnitude) {
    const Prefix* chosen = &kPrefixes[0];
    for (const Prefix& prefix : kPrefixes)
        // The tolerance keeps a float's 1e-3 (0.0010000000475) and 0.000999999... in "m".
        if (magnitude >= prefix.factor * (1.0 - 1e-6))
            chosen = &prefix;
    return *chosen;
}

// The fewest decimals that show a difference of `step` (in the prefix's units).
int DecimalsForStep(double step) {
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
}

// Three significant digits of a magnitude between 1 and 1000 (in the prefix's units).
int DecimalsForMagnitude(double scaled) {
    if (scaled < 10.0)
        return 2;
    return scaled < 100.0 ? 1 : 0;
}

} // namespace

QString AxisFormat::Text(double v) const {
    if (out || !IsShowable(v))
        return QStringLiteral("Out");
    const QString suffix = QLatin1Char(' ') + prefix + unit;
    // Rounding may leave a value that only lies next to zero as "-0.0": that reads "0" too.
    const double scaled = v / factor;
    const double smallestShown = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(scaled) < smallestShown)
        return QStringLiteral("0") + suffix;
    return QString::asprintf("%.*f", decimals, scaled) + suffix;
}

AxisFormat ChooseAxisFormat(double minimum, double maximum, double step, const QString& unit) {
    AxisFormat format;
    format.unit = unit;
    if (!IsShowable(minimum) || !IsShowable(maximum)) {
        format.out = true;
        return format;
    }
    const double magnitude = std::max(std::fabs(minimum), std::fabs(maximum));
    if (magnitude == 0.0)
        return format; // every label is "0"
    if (!IsLogarithmic(unit)) {
        const Prefix& prefix = PrefixFor(magnitude);
        format.factor = prefix.factor;
        format.prefix = QString::fromUtf8(prefix.text);
    }
    const double scaledStep = std::fabs(step) / format.factor;
    format.decimals = scaledStep > 0.0 && std::isfinite(scaledStep)
                          ? DecimalsForStep(scaledStep)
                          : DecimalsForMagnitude(magnitude / format.factor);
    return format;
}

AxisLabels ValueAxisLabels(double minimum, double maximum, const QString& unit) {
    AxisLabels labels;
    labels.minimum = minimum;
    labels.maximum = maximum;
    const double step = (maximum - minimum) / kFifths;
    labels.format = ChooseAxisFormat(minimum, maximum, step, unit);
    for (int k = 0; k <= kFifths; ++k) {
        // The ends exactly, not a sum that rounds past them.
        const double value = k == kFifths ? maximum : minimum + k * step;
        labels.ticks.append({value, labels.format.Text(value)});
    }
    return labels;
}

AxisLabels CountAxisLabels(std::int64_t highest) {
    AxisLabels labels;
    if (highest <= 0)
        return labels;
    const std::int64_t step = highest <= kFifths ? 1 : (highest + kFifths - 1) / kFifths;
    const std::int64_t top = highest <= kFifths ? highest : step * kFifths;
    labels.maximum = static_cast<double>(top);
    for (std::int64_t count = 0; count <= top; count += step)
        labels.ticks.append({static_cast<double>(count), QString::number(count)});
    return labels;
}

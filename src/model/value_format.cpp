// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_format.h"

#include <algorithm>
#include <cmath>

namespace {

// FormatAxisValue compares its result with this text to decide whether a unit follows, so the
// failure returns of FormatScaledValueFrom must use this same constant.
const QString kOut = QStringLiteral("Out");

// "%.Nf %s": the number, one blank, then the prefix (which may be empty).
QString FormatWithDecimals(double value, int decimals, const QString& prefix) {
    // The sum of table digits and extra digits is limited here: 4 + 3 asks for 7 decimals and gets
    // 6.
    return QString::asprintf("%.*f ", std::clamp(decimals, 0, 6), value) + prefix;
}

int ClampExtraDigits(int extraDigits) {
    return std::clamp(extraDigits, 0, 3);
}

} // namespace

ScaledText FormatScaledValue(const CScaleData& entry, float v, int extraDigits) {
    // A NaN would print as "nan": a reading that cannot be shown is out of range.
    if (std::isnan(v) || std::fabs(v) > entry.fullScale)
        return {kOut, QString()};
    const float scaled = v / entry.factor;
    // The prefix is passed empty and returned separately, so the number text still ends in its
    // blank.
    return {FormatWithDecimals(scaled, entry.digits + ClampExtraDigits(extraDigits), QString()),
            entry.prefix};
}

QString FormatScaledValueFrom(int startIndex, float v, int extraDigits) {
    if (std::isnan(v))
        return kOut;
    const auto& table = ScaleTable();
    const float magnitude = std::fabs(v);
    int index = std::clamp(startIndex, 0, kLastScale);
    // A magnitude equal to an entry's full scale moves on to the next entry; only the last entry
    // accepts equality, through the check below.
    while (index < kLastScale && !(table[index].fullScale > magnitude))
        ++index;
    const CScaleData& entry = table[index];
    if (entry.fullScale < magnitude)
        return kOut;
    return FormatWithDecimals(v / entry.factor, entry.digits + ClampExtraDigits(extraDigits),
                              entry.prefix);
}

QString FormatScaleLabel(float fullScale, const QString& unit) {
    const auto& table = ScaleTable();
    for (int index = 0; index < kScaleCount; ++index) {
        // The tolerance is the decade's own factor: 1e-12 for p up to 1e6 for M.
        const float tolerance = table[index].factor;
        if (std::fabs(fullScale - table[index].fullScale) < tolerance)
            return ScaleEntryName(index) + unit;
    }
    return QStringLiteral("OUT");
}

QString FormatPlainValue(double v) {
    if (std::isnan(v))
        return kOut;
    if (v < 1)
        return QString::asprintf("%.4f", v);
    // Thresholds look at the value before rounding, so 9.9996 stays in this branch and prints as
    // "10.000".
    if (v < 10)
        return QString::asprintf("%.3f", v);
    if (v < 100)
        return QString::asprintf("%.2f", v);
    if (v < 1000)
        return QString::asprintf("%.1f", v);
    return QString::asprintf("%.0f", v);
}

float ToDbm(float watts) {
    // Written as a negated comparison so that NaN is caught too. The result is a substitute, not a
    // floor: 1e-14 W gives -110.
    if (!(watts > 0.0f))
        return -100.0f;
    // The reference is 1 mW: 1 W has a ratio of 1000, a logarithm of 3, and so reads 30 dBm.
    const auto logRatio = static_cast<float>(std::log10(watts / 0.001));
    return 10.0f * logRatio;
}

int ReadoutScaleIndex(float v, bool autoScale, int fixedIndex, bool dbm) {
    if (dbm) {
        // Only the six entries 24 to 29 are accepted as a fixed dBm range; any other index falls
        // through to the search, whose result is raised to at least 24.
        if (!autoScale && fixedIndex >= kFirstPlainScale && fixedIndex < kFirstPlainScale + 6)
            return fixedIndex;
        return std::max(FindAutoScale(v), kFirstPlainScale);
    }
    return autoScale ? FindAutoScale(v) : std::clamp(fixedIndex, 0, kLastScale);
}

QString FormatAxisValue(int startIndex, float v, int extraDigits, const QString& unit) {
    // Zero has no range of its own: "0 W", never "0.000 pW".
    if (v == 0.0f)
        return QStringLiteral("0 ") + unit;
    // Logarithmic units take no prefix: dBm, and dB for a spread of dBm values.
    const bool dbm = unit == QLatin1String("dBm") || unit == QLatin1String("dB");
    const QString text = FormatScaledValueFrom(
        dbm ? std::max(startIndex, kFirstPlainScale) : startIndex, v, extraDigits);
    return text == kOut ? text : text + unit;
}

// An unknown mode leaves the caller's unit untouched, whereas mode 6 succeeds and empties it.
bool MeasureModeUnit(int mode, QString& unit) {
    switch (mode) {
    case 0:
    case 2:
    case 4:
        unit = QStringLiteral("W");
        return true;
    case 1:
    case 3:
        unit = QStringLiteral("J");
        return true;
    case 5:
        unit = QStringLiteral("dBm");
        return true;
    case 6:
        unit.clear();
        return true;
    default:
        return false;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_table.h"

#include <algorithm>
#include <cmath>

CScaleData::CScaleData(float nominalValue, float prefixFactor, int decimals, QString prefixText)
    : nominal(nominalValue), factor(prefixFactor), fullScale(nominalValue * prefixFactor),
      digits(decimals), prefix(std::move(prefixText)) {}

namespace {

struct Decade {
    float factor;
    const char* prefix;
};

constexpr Decade kDecades[] = {{1e-12f, "p"}, {1e-9f, "n"}, {1e-6f, "\u00b5"}, {1e-3f, "m"},
                               {1.0f, ""},    {1e3f, "k"},  {1e6f, "M"}};
constexpr float kNominals[] = {1, 3, 10, 30, 100, 300};
// Decimals by step, parallel to kNominals: 1 shows three, 300 shows none.
constexpr int kDigits[] = {3, 2, 2, 1, 1, 0};
// 13 = 6 x 2 + 1: the third decade, second step.
constexpr int kMicroThree = 13; // "3 µ" keeps three decimals, unlike every other "3" entry

std::array<CScaleData, kScaleCount> BuildTable() {
    std::array<CScaleData, kScaleCount> table;
    for (int decade = 0; decade < 7; ++decade) {
        for (int step = 0; step < 6; ++step) {
            // Both tables run upwards, so full scales rise with the index; the binary search in
            // FindAutoScale relies on that order.
            const int index = 6 * decade + step;
            const int digits = index == kMicroThree ? 3 : kDigits[step];
            table[index] = CScaleData(kNominals[step], kDecades[decade].factor, digits,
                                      QString::fromUtf8(kDecades[decade].prefix));
        }
    }
    return table;
}

} // namespace

const std::array<CScaleData, kScaleCount>& ScaleTable() {
    static const std::array<CScaleData, kScaleCount> table = BuildTable();
    return table;
}

int FindAutoScale(float v) {
    const auto& table = ScaleTable();
    const float magnitude = std::fabs(v);
    // Upper bound over entries 0..40: a value equal to a full scale goes to the next entry.
    const auto end = table.begin() + kLastScale;
    // For 100 the search passes entry 28 (full scale 100) and stops at 29 (300). NaN is below no
    // full scale, so it gives 41, as does a value too large for entries 0..40.
    const auto it = std::upper_bound(table.begin(), end, magnitude,
                                     [](float m, const CScaleData& e) { return m < e.fullScale; });
    return static_cast<int>(it - table.begin());
}

QString ScaleEntryName(int index) {
    if (index < 0 || index > kLastScale)
        return {};
    const CScaleData& entry = ScaleTable()[index];
    const QString number = QString::number(static_cast<int>(entry.nominal));
    return entry.prefix.isEmpty() ? number : number + QLatin1Char(' ') + entry.prefix;
}

int HoldAutoScale(int current, float v) {
    const int fitting = FindAutoScale(v);
    // Going up, staying put or having no valid entry in use needs no hysteresis. Past this point
    // fitting is below current, so fitting + 1 is at most 41 and stays inside the table.
    if (current < 0 || current > kLastScale || fitting >= current)
        return fitting;
    // Within the last tenth below the fitting entry's full scale: one entry above it, never
    // above the one in use.
    const float magnitude = std::fabs(v);
    const bool wellInside = magnitude < kAutoScaleFallFraction * ScaleTable()[fitting].fullScale;
    // With entry 30 (1 k) in use, 95 fits entry 28 (100) but is not below 90, so the result is 29
    // (300); 89 goes straight to 28. With 29 in use, 95 stays at 29.
    return wellInside ? fitting : std::min(fitting + 1, current);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <QString>

// One range of the meter. The scale index (0..41) = 6 x decade + step is used everywhere:
// the monitor's scale commands, the scale notifications and the display pages.
struct CScaleData {
    float nominal = 0.0f;   // 1, 3, 10, 30, 100 or 300
    float factor = 0.0f;    // 1e-12 .. 1e6
    float fullScale = 0.0f; // nominal x factor, always in single precision
    int digits = 0;         // decimals shown in this scale
    QString prefix;         // "p", "n", "µ", "m", "", "k" or "M"

    CScaleData() = default;
    CScaleData(float nominalValue, float prefixFactor, int decimals, QString prefixText);
};

constexpr int kScaleCount = 42;
constexpr int kLastScale = kScaleCount - 1;

// The process-wide table, built on first use and never changed.
const std::array<CScaleData, kScaleCount>& ScaleTable();

// First entry (0..40) whose full scale is strictly above |v|; 41 when none is.
int FindAutoScale(float v);

// Range name as shown in labels: "1 p" .. "300 M", and "1" .. "300" without a prefix.
QString ScaleEntryName(int index);

// Auto scale that holds its range: from the entry in use (below 0: none yet, FindAutoScale
// decides) it goes up as soon as |v| reaches the full scale, but down only once |v| is below
// kAutoScaleFallFraction of the lower entry's full scale. A reading at 99 on the 300 range
// keeps it, one at 89 goes back to 100: the scale never flips at a boundary.
constexpr float kAutoScaleFallFraction = 0.9f;
int HoldAutoScale(int current, float v);

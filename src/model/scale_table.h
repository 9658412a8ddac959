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

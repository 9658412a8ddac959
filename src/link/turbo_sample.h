// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QString>

// Codes the monitor sends in place of a turbo sample.
constexpr std::uint16_t kTurboOverRange = 254;   // the reading is over the current range
constexpr std::uint16_t kTurboNoConnector = 255; // no head is attached to the monitor

// The value of a sample: sample / 16382 x the full scale of `scaleIndex` (clamped to 0..41),
// computed in double and kept as a float. Codes are scaled as any sample.
float TurboSampleValue(std::uint16_t sample, int scaleIndex);

// The reading text of a turbo sample, as a text-mode reading would carry it:
// sample / 16382 x the full scale of `scaleIndex` (clamped to 0..41), computed in double,
// kept as a float and written as "%e" with a three-digit exponent ("1.234568e-003").
// The monitor maps its full scale to 16382, not 16383.
//  - kTurboOverRange gives "OUT".
//  - kTurboNoConnector gives an empty (null) QString: the caller tells the user no head is
//    attached and disconnects; TurboSampleText(255, scale) is the text still handed on.
QString TurboSampleToReading(std::uint16_t sample, int scaleIndex);

// The scaled text of any sample, codes included (no "OUT", no empty result).
QString TurboSampleText(std::uint16_t sample, int scaleIndex);

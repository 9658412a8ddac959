// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QString>

// The measure modes; the same numbers are used throughout the program.
namespace MeasureMode {
constexpr int Power = 0;
constexpr int Energy = 1;
constexpr int MovingAverage = 2;
constexpr int SingleShotEnergy = 3;
constexpr int AveragePower = 4;
constexpr int PowerDbm = 5;
constexpr int NotConnected = 6;
} // namespace MeasureMode

// "Power" .. "Power (dBm)"; "not connected" for 6 and for anything outside 0..6. English,
// as reports, files and lumetra-cli give it.
QString MeasureModeName(int mode);
// The same in the window's language, for the window.
QString TranslatedMeasureModeName(int mode);

// The unit a reading carries in a mode: "J" for 1 and 3, "dBm" for 5, empty for 6, "W" for
// every other value.
QString MeasureModeUnit(int mode);

// The mode a monitor measures in: the mode it was set to, or, while none was set
// (NotConnected), its head's own: energy for pyroelectric heads (categories 1 and 3), power
// for the others.
int MeasureModeInForce(int mode, int headCategory);

// Head categories, from the head type code of the status dump: 0 for codes 1..6; 1 for
// 1001..1004 and 3004; 2 for 3001..3003 and 3005; 3 for 1006; 4 (kHeadCategoryOther) for
// everything else.
constexpr int kHeadCategoryOther = 4;
int HeadCategoryFromType(std::int32_t headTypeCode);

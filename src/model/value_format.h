// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "scale_table.h"

// A value ready for a readout: the number text (with its trailing blank) and the prefix.
// "Out" with an empty prefix when the value does not fit the entry.
struct ScaledText {
    QString text;
    QString prefix;
};

// Extra digits (0..3, from the display settings) are added to the entry's decimals;
// the result never exceeds six decimals.
ScaledText FormatScaledValue(const CScaleData& entry, float v, int extraDigits);

// Picks the first entry from startIndex upward that holds |v| and returns one text with the
// prefix inside ("1.234 m"), or "Out". Used for graph axes and markers.
QString FormatScaledValueFrom(int startIndex, float v, int extraDigits);

// Range label for a full scale taken from the table: "3 mJ", "1W"; "OUT" when nothing matches.
QString FormatScaleLabel(float fullScale, const QString& unit);

// Number without prefix for percentages and rates: decimals shrink as the value grows.
QString FormatPlainValue(double v);

// Power in watts to dBm; -100 for zero, negative or NaN.
float ToDbm(float watts);

// The first entry without a prefix (the "1" range).
constexpr int kFirstPlainScale = 24;

// The entry a readout formats v with: FindAutoScale in auto scale, else the fixed entry.
// A dBm value never takes a prefix ("-300.0 mdBm" would be nonsense): in dBm a fixed entry
// without a prefix (the monitor's dBm ranges) is kept, and otherwise the search runs from
// the first entry without a prefix.
int ReadoutScaleIndex(float v, bool autoScale, int fixedIndex, bool dbm);

// The unit a measure mode reads in: "W" for 0, 2 and 4, "J" for 1 and 3, "dBm" for 5 and
// none for 6 ("not connected"); false for any other mode.
bool MeasureModeUnit(int mode, QString& unit);

// A marker label: FormatScaledValueFrom followed by the unit, without a prefix in dBm;
// zero reads "0" and the unit. (A chart's axes take one format for all their labels:
// axis_labels.h.)
QString FormatAxisValue(int startIndex, float v, int extraDigits, const QString& unit);

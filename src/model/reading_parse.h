// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "reading.h"

// The one conversion of a reading text into a typed reading in `unit`, made once where the
// reading enters the program:
//  - a text holding "No Connector" is NoHead;
//  - a text holding "INF" or "OUT" is over range, and so is a number a float cannot hold
//    (7e41, nan) and the monitor's own stand-in, the largest float ("3.40282e+038");
//  - otherwise the leading number in the C locale ("1.5E-03 W" gives 0.0015), rounded to a
//    float as the pages keep values: exactly 0 (or no number at all) is Zero, anything else
//    Measured; in dBm the monitor's watts are converted (1 mW is 0 dBm, a measured value).
// The text is kept as it came.
Reading ParseReadingText(const QString& text, ReadingUnit unit);

// A reading of `unit` from a number the monitor sent (a turbo sample), with the same rules.
Reading ReadingFromMonitorValue(float monitorValue, ReadingUnit unit);

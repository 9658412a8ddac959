// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The number at the start of a reading text, as the pages convert readings: leading blanks
// and trailing text are allowed ("1.5E-03 W" gives 0.0015), no number at all gives 0.
// Always read with a '.' decimal point, whatever the user's locale says.
double ReadingToDouble(const QString& reading);

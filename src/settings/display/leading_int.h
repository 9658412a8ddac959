// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An entry's text read as an integer the way the settings pages always read them: leading
// blanks skipped, an optional sign, then the leading decimal digits; text without digits
// gives 0. Values beyond the int range stop at its ends instead of wrapping.
int ReadLeadingInt(const QString& text);

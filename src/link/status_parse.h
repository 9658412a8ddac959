// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QString>

// The monitor's status dump: one line per status word, ":" then the word index in hex at
// character positions 1..5 and the signed 16-bit value in hex at positions 6..15.
constexpr int kStatusWordCount = 92;

// Reads one signed 16-bit hexadecimal number the way a formatted stream read does: leading
// white space skipped, an optional sign, an optional "0x", digits up to the first character
// that is not a hex digit. No digit, or a number outside -32768..32767, gives 0; so
// "0001A" is 26, "7FFF" 32767, "-1" -1, and "8000", "FFFF" and "0000FFFF" are all 0.
std::int16_t ParseHex16(const QString& text);

struct StatusLineWord {
    int index = 0;
    std::int16_t value = 0;
};

// Splits a status line into index and value; the caller checks the index range and whether
// the line is a status line at all.
StatusLineWord ParseStatusLine(const QString& line);

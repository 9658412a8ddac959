// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/head_profile.h"

namespace sim {

// The answer to *STS: 92 signed 16-bit words, one per CR LF line, then a closing line.
constexpr int kStatusWordCount = 92;
using StatusWords = std::array<std::int16_t, kStatusWordCount>;

// Where things live in the dump. 32-bit values take two words, low word first.
namespace status_word {
constexpr int kHeadType = 2;
constexpr int kSelector = 4; // always 3: the following values are scale limits
constexpr int kFirstValue = 6;
constexpr int kHighestScale = 8;
constexpr int kLowestScale = 10;
constexpr int kWavelength = 12;
constexpr int kWavelengthMax = 14;
constexpr int kWavelengthMin = 16;
constexpr int kAttenuator = 18;
constexpr int kHeadName = 26; // 16 words: 31 characters and a NUL
constexpr int kHeadNameWords = 16;
constexpr int kSerial = 42; // 50 words, up to the end of the dump
constexpr int kSerialWords = 50;
} // namespace status_word

// Sent after the 92 words. The program stops at a line whose second character is '1';
// its index text "10000" is out of range, so a parser that reads it anyway drops it.
constexpr std::string_view kStatusClosingLine = ":10000000000000\r\n";

// The words for a head at its current wavelength (nm).
StatusWords BuildStatusWords(const HeadProfile& head, int wavelength);

// One line: ':' + index as 5 upper-case hex digits + value as 10 characters + CR LF.
// The program reads the value as a signed 16-bit hex number, so a negative word is
// written as '-' and 9 digits of its magnitude: "0000FFFF" would read as out of range.
std::string StatusLine(int index, std::int16_t value);

// All 92 lines followed by the closing line.
std::string StatusDumpText(const StatusWords& words);

} // namespace sim

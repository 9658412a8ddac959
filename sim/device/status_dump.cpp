// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/status_dump.h"

#include <cstdio>

namespace sim {
namespace {

// Builds the *STS answer in two stages: BuildStatusWords fills a zeroed array from the head's
// profile, then StatusDumpText prints each word through StatusLine and adds the closing line.
// Words that no Put call writes stay 0 and are still sent. PutLong and PutText rely on their
// caller for positions inside the array.
void PutLong(StatusWords& words, int index, std::int32_t value) {
    // Going through unsigned keeps the bit pattern, so -2 is stored as the words -2 and -1, and
    // 70000 (0x11170) as 0x1170 and 1.
    const auto bits = static_cast<std::uint32_t>(value);
    words[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(bits & 0xFFFFu);
    words[static_cast<std::size_t>(index + 1)] = static_cast<std::int16_t>(bits >> 16);
}

// 8-bit text, two characters per word, low byte first, always NUL-terminated: the text
// is cut so the terminator fits.
void PutText(StatusWords& words, int first, int wordCount, const std::string& text) {
    const std::size_t capacity = static_cast<std::size_t>(wordCount) * 2 - 1;
    const std::string kept = text.substr(0, capacity);
    for (int w = 0; w < wordCount; ++w) {
        const std::size_t low = static_cast<std::size_t>(w) * 2;
        const auto byteAt = [&](std::size_t i) -> std::uint16_t {
            // Without the unsigned char cast a character above 0x7F could be sign-extended and
            // spill into the other half of the word.
            return i < kept.size() ? static_cast<unsigned char>(kept[i]) : 0;
        };
        const auto word = static_cast<std::uint16_t>(byteAt(low) | (byteAt(low + 1) << 8));
        words[static_cast<std::size_t>(first + w)] = static_cast<std::int16_t>(word);
    }
}

} // namespace

StatusWords BuildStatusWords(const HeadProfile& head, int wavelength) {
    using namespace status_word;
    StatusWords words{};
    PutLong(words, kHeadType, head.typeCode);
    PutLong(words, kSelector, 3);
    PutLong(words, kFirstValue, head.defaultScale);
    PutLong(words, kHighestScale, head.highestScale);
    PutLong(words, kLowestScale, head.lowestScale);
    PutLong(words, kWavelength, wavelength);
    PutLong(words, kWavelengthMax, head.wavelengthMax);
    PutLong(words, kWavelengthMin, head.wavelengthMin);
    PutLong(words, kAttenuator, head.hasAttenuator ? 1 : 0);
    PutText(words, kHeadName, kHeadNameWords, head.name);
    PutText(words, kSerial, kSerialWords, head.serial);
    return words;
}

std::string StatusLine(int index, std::int16_t value) {
    char line[32];
    // The value is widened to int before it is negated, so even -32768 has a magnitude: it prints
    // as "-000008000".
    if (value < 0)
        std::snprintf(line, sizeof line, ":%05X-%09X\r\n", static_cast<unsigned>(index),
                      static_cast<unsigned>(-static_cast<int>(value)));
    else
        std::snprintf(line, sizeof line, ":%05X%010X\r\n", static_cast<unsigned>(index),
                      static_cast<unsigned>(value));
    return line;
}

std::string StatusDumpText(const StatusWords& words) {
    std::string text;
    // A line is 18 characters: the colon, 5 index digits, 10 value characters and CR LF.
    text.reserve(words.size() * 18 + kStatusClosingLine.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        text += StatusLine(static_cast<int>(i), words[i]);
    text += kStatusClosingLine;
    return text;
}

} // namespace sim

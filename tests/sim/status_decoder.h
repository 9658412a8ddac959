// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads a status dump the way the program does, so the tests check what the program will
// actually see rather than the simulator's own idea of it.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sim_test {

struct DecodedStatus {
    std::vector<int> indices;        // in the order the lines came
    std::vector<std::int16_t> words; // words[i] = value of the line with index i
    bool closed = false;             // the closing line came
    bool closedLast = false;         // ... and nothing after it
    std::vector<std::string> malformed;
};

// A signed 16-bit hexadecimal stream read: optional sign, optional 0x, digits up to the
// first non-hex character; 0 when it fails or does not fit in -32768..32767.
inline std::int16_t ReadSigned16Hex(std::string_view field) {
    std::istringstream in{std::string(field)};
    long value = 0;
    if (!(in >> std::hex >> value) || value < -32768 || value > 32767)
        return 0;
    return static_cast<std::int16_t>(value);
}

inline DecodedStatus DecodeStatusDump(std::string_view text) {
    DecodedStatus status;
    status.words.assign(92, 0);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            status.malformed.emplace_back(text.substr(start)); // unterminated
            break;
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 2;
        if (status.closed) {
            status.malformed.emplace_back(line); // anything after the closing line
            continue;
        }
        if (line.size() > 1 && line[0] == ':' && line[1] == '1') {
            status.closed = true;
            continue;
        }
        if (line.size() != 16 || line[0] != ':') {
            status.malformed.emplace_back(line);
            continue;
        }
        const int index = std::stoi(std::string(line.substr(1, 5)), nullptr, 16);
        status.indices.push_back(index);
        if (index >= 0 && index < 92)
            status.words[static_cast<std::size_t>(index)] = ReadSigned16Hex(line.substr(6, 10));
    }
    status.closedLast = status.closed && start >= text.size();
    return status;
}

// A 32-bit value from two words, low word first.
inline std::int32_t LongAt(const DecodedStatus& status, int index) {
    const auto low = static_cast<std::uint16_t>(status.words[static_cast<std::size_t>(index)]);
    const auto high = static_cast<std::uint16_t>(status.words[static_cast<std::size_t>(index + 1)]);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) |
                                     (static_cast<std::uint32_t>(high) << 16));
}

// 8-bit text packed two characters per word, low byte first, up to the first NUL.
inline std::string TextAt(const DecodedStatus& status, int first, int wordCount) {
    std::string text;
    for (int w = first; w < first + wordCount; ++w) {
        const auto word = static_cast<std::uint16_t>(status.words[static_cast<std::size_t>(w)]);
        for (const unsigned byte : {word & 0xFFu, static_cast<unsigned>(word) >> 8u}) {
            if (byte == 0)
                return text;
            text += static_cast<char>(byte);
        }
    }
    return text;
}

} // namespace sim_test

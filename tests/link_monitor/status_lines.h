// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Status lines as the monitor sends them: ":" + word index (5 hex digits) + signed value
// (10 hex characters; a negative word goes out with a minus sign, since 8000..FFFF would
// not fit a signed 16-bit read).
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "cmonitor.h"

inline QString StatusLine(int index, std::int16_t value) {
    if (value < 0)
        return QString::asprintf(":%05X-%09X", index, -static_cast<int>(value));
    return QString::asprintf(":%05X%010X", index, static_cast<int>(value));
}

inline void StoreWord(CMonitor& monitor, int index, std::int16_t value) {
    monitor.StoreStatusLine(StatusLine(index, value));
}

// A 32-bit value takes two words, low word first.
inline void Store32(CMonitor& monitor, int lowIndex, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    StoreWord(monitor, lowIndex, static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
    StoreWord(monitor, lowIndex + 1,
              static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16)));
}

// 8-bit text, two characters a word, low byte first; `bytes` may or may not end with a NUL.
inline void StoreText(CMonitor& monitor, int firstWord, const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(bytes[i]);
        const auto high = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0u;
        const auto word = static_cast<std::uint16_t>(high << 8 | low);
        StoreWord(monitor, firstWord + static_cast<int>(i / 2), static_cast<std::int16_t>(word));
    }
}

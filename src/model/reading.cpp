// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading.h"

#include <charconv>
#include <cstring>

ReadingUnit ReadingUnitOfMode(int mode) {
    switch (mode) {
    case 1:
    case 3:
        return ReadingUnit::Joule;
    case 5:
        return ReadingUnit::Dbm;
    default:
        return mode >= 0 && mode < 6 ? ReadingUnit::Watt : ReadingUnit::None;
    }
}

QString MonitorNumberText(float value) {
    // std::to_chars writes what "%e" writes in the C locale, whatever locale the
    // application has set (a decimal comma would break every reader of the file).
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, static_cast<double>(value),
                                      std::chars_format::scientific, 6);
    char* end = result.ptr;
    // "%e" writes at least two exponent digits; readings carry three, as the monitor's own.
    char* e = static_cast<char*>(std::memchr(text, 'e', static_cast<std::size_t>(end - text)));
    if (e && end - e == 4) { // e, sign, two digits
        std::memmove(e + 3, e + 2, 2);
        e[2] = '0';
        ++end;
    }
    return QString::fromLatin1(text, static_cast<qsizetype>(end - text));
}

QString RecordedText(const Reading& reading) {
    if (reading.kind == Reading::Kind::OverRange)
        return QStringLiteral("OUT");
    if (!reading.text.isNull())
        return reading.text;
    return MonitorNumberText(static_cast<float>(reading.monitorValue));
}

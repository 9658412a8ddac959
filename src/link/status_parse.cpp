// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_parse.h"

#include <limits>

namespace {

bool IsStreamSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::int16_t ParseHex16(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsStreamSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // "0x" counts as a prefix only when a hex digit follows; a lone "0" is itself a digit.
    if (i + 2 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
        HexDigit(text[i + 2]) >= 0)
        i += 2;

    constexpr long long kLimit = 0x10000; // anything at or above this is out of range anyway
    long long magnitude = 0;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            break;
        anyDigit = true;
        // Growth stops once the limit is reached, so a digit string of any length cannot overflow:
        // the largest magnitude possible is 0xFFFF * 16 + 15 = 0xFFFFF.
        if (magnitude < kLimit)
            magnitude = magnitude * 16 + digit;
    }
    if (!anyDigit)
        return 0;
    // The sign goes on before the range check because the range is lopsided: "-8000" gives -32768,
    // while "8000" is out of range and gives 0.
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(value);
}

StatusLineWord ParseStatusLine(const QString& line) {
    StatusLineWord word;
    // mid() cuts short at the end of the line, so a truncated line yields an empty field, which
    // parses as 0.
    word.index = ParseHex16(line.mid(1, 5));
    word.value = ParseHex16(line.mid(6, 10));
    return word;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "leading_int.h"

#include <algorithm>
#include <limits>

int ReadLeadingInt(const QString& text) {
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < length && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // One past INT_MAX, so the most negative int can still be read exactly.
    constexpr qint64 kCap = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    // Capping after each digit keeps the next multiplication by ten far from overflow, however
    // long the text is.
    for (; i < length && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = std::min(value * 10 + (text.at(i).unicode() - u'0'), kCap);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

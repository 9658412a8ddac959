// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_entry.h"

#include <cmath>
#include <limits>

#include <QLocale>
#include <QRegularExpression>

int LeadingInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulated beyond the int range only far enough to know it is beyond.
    constexpr long long kBeyond = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (magnitude <= kBeyond)
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float LeadingFloat(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0f;
    // An overflowing number reads as an infinity (ok is false then), an underflowing one
    // as 0: both are what a C-style read gives.
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    // Converting a double beyond the float range is undefined; say what it becomes.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString FixedText(float value) {
    return QString::asprintf("%f", static_cast<double>(value));
}

QString GeneralText(float value) {
    return QString::asprintf("%g", static_cast<double>(value));
}

namespace {

BilingualText RangeMessage(const QString& minimum, const QString& maximum) {
    return BilingualText::translate("MeasureEntry", "Please enter a value between %1 and %2")
        .arg(minimum)
        .arg(maximum);
}

} // namespace

BilingualText RangeMessage(int minimum, int maximum) {
    return RangeMessage(QString::number(minimum), QString::number(maximum));
}

BilingualText RangeMessage(float minimum, float maximum) {
    return RangeMessage(FixedText(minimum), FixedText(maximum));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scpi_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Converts parsed parameters to C++ values and formats values for query answers. Each reader tests
// the parameter's kind before it uses the text or the number, and returns an empty optional on a
// mismatch. Choosing the error code is left to the caller.
std::optional<bool> ReadScpiBool(const ScpiParameter& parameter) {
    if (IsScpiWord(parameter, u"ON"))
        return true;
    if (IsScpiWord(parameter, u"OFF"))
        return false;
    if (parameter.kind == ScpiParameter::Kind::Number &&
        (parameter.number == 0.0 || parameter.number == 1.0))
        return parameter.number == 1.0;
    return std::nullopt;
}

std::optional<int> ReadScpiInteger(const ScpiParameter& parameter) {
    // NaN is refused by name; an infinity equals its own floor, so it passes and is clamped below.
    if (parameter.kind != ScpiParameter::Kind::Number || std::isnan(parameter.number) ||
        parameter.number != std::floor(parameter.number))
        return std::nullopt;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The clamp must precede the cast, which is undefined beyond the int range: 3e9 gives
    // 2147483647.
    return static_cast<int>(std::clamp(parameter.number, lowest, highest));
}

std::optional<float> ReadScpiFloat(const ScpiParameter& parameter) {
    if (parameter.kind != ScpiParameter::Kind::Number)
        return std::nullopt;
    return static_cast<float>(parameter.number);
}

bool IsScpiWord(const ScpiParameter& parameter, QStringView longForm) {
    return parameter.kind == ScpiParameter::Kind::Word &&
           ScpiKeywordMatches(parameter.text, longForm);
}

QString ScpiNumber(double value) {
    return QString::number(value, 'g', 7);
}

QString ScpiBool(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

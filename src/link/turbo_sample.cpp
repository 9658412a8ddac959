#include "turbo_sample.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "scale_table.h"

QString TurboSampleText(std::uint16_t sample, int scaleIndex) {
    const int index = std::clamp(scaleIndex, 0, kLastScale);
    const double fullScale = ScaleTable()[static_cast<std::size_t>(index)].fullScale;
    const auto value = static_cast<float>(sample / 16382.0 * fullScale);
    // std::to_chars writes what "%e" writes in the C locale, whatever locale the
    // application has set (a decimal comma would break every page's conversion).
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

QString TurboSampleToReading(std::uint16_t sample, int scaleIndex) {
    if (sample == kTurboOverRange)
        return QStringLiteral("OUT");
    if (sample == kTurboNoConnector)
        return QString();
    return TurboSampleText(sample, scaleIndex);
}

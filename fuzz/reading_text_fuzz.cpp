// SPDX-License-Identifier: GPL-3.0-or-later
// Reading texts as the program converts them where a reading enters: ReadingToDouble and
// ParseReadingText on any text (what a line hands on), in every unit.
//
// Input: two texts separated by LF; the first is read as UTF-8, the second as Latin-1.
//
// Properties:
//  - ReadingToDouble reads the leading number only: blanks in front and any text after a
//    blank change nothing;
//  - ParseReadingText keeps its promises: a Measured reading is a finite float other than
//    zero (in dBm converted from it); a text holding "INF" or "OUT" is over range; so is a
//    number that a float cannot hold; the no-connector text is no head; the text is kept;
//  - the text an acquisition file records of it is never empty for a text that was not.

#include <cmath>
#include <cstdint>
#include <cstring>

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "reading_parse.h"
#include "reading_text.h"

namespace {

bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckText(const QString& text) {
    const double value = ReadingToDouble(text);
    FUZZ_CHECK(SameDouble(ReadingToDouble(QStringLiteral(" \t ") + text), value));
    FUZZ_CHECK(SameDouble(ReadingToDouble(text + QStringLiteral(" W")), value));

    const bool overRangeText =
        text.contains(QLatin1String("INF")) || text.contains(QLatin1String("OUT"));
    const bool noHeadText = text.contains(QLatin1String("No Connector"));
    const auto asFloat = static_cast<float>(value);
    for (const ReadingUnit unit : {ReadingUnit::Watt, ReadingUnit::Joule, ReadingUnit::Dbm}) {
        const Reading parsed = ParseReadingText(text, unit);
        FUZZ_CHECK(parsed.unit == unit);
        FUZZ_CHECK(parsed.text == text);
        switch (parsed.kind) {
        case Reading::Kind::Measured:
            FUZZ_CHECK(!overRangeText && !noHeadText);
            FUZZ_CHECK(std::isfinite(parsed.value));
            FUZZ_CHECK(asFloat != 0.0f && std::isfinite(asFloat));
            FUZZ_CHECK(unit == ReadingUnit::Dbm || parsed.value == asFloat);
            break;
        case Reading::Kind::OverRange:
            FUZZ_CHECK(overRangeText || !std::isfinite(asFloat) || std::fabs(asFloat) >= 3.4e38f);
            break;
        case Reading::Kind::NoHead:
            FUZZ_CHECK(noHeadText);
            break;
        case Reading::Kind::Zero:
            FUZZ_CHECK(!overRangeText && !noHeadText);
            FUZZ_CHECK(asFloat == 0.0f);
            break;
        }
        if (noHeadText)
            FUZZ_CHECK(parsed.kind == Reading::Kind::NoHead);
        else if (overRangeText)
            FUZZ_CHECK(parsed.kind == Reading::Kind::OverRange);
        FUZZ_CHECK(text.isEmpty() || !RecordedText(parsed).isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const QString first = QString::fromUtf8(in.Until('\n'));
    const QString second = QString::fromLatin1(in.Rest());
    CheckText(first);
    CheckText(second);
    CheckText(QString());
    return 0;
}

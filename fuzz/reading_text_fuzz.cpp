// Reading texts as the display pages convert them: ReadingToDouble and ParseReading on any
// text (what a line, a turbo sample or a recorder hands on).
//
// Input: two texts separated by LF; the first is read as UTF-8, the second as Latin-1.
//
// Properties:
//  - ReadingToDouble reads the leading number only: blanks in front and any text after a
//    blank change nothing;
//  - ParseReading keeps its promises: a Value is a finite float other than zero; a text
//    holding "INF" or "OUT" is over range; so is a number that a float cannot hold; the
//    no-connector text is ignored;
//  - ParseReading's answer depends on the text alone, whatever was asked before it (the
//    pages ask in turn, and it remembers the last answer).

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

bool SameParse(const ParsedReading& a, const ParsedReading& b) {
    return a.kind == b.kind && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

void CheckText(const QString& text, const QString& other) {
    const double value = ReadingToDouble(text);
    FUZZ_CHECK(SameDouble(ReadingToDouble(QStringLiteral(" \t ") + text), value));
    FUZZ_CHECK(SameDouble(ReadingToDouble(text + QStringLiteral(" W")), value));

    const ParsedReading parsed = ParseReading(text);
    const bool overRangeText =
        text.contains(QLatin1String("INF")) || text.contains(QLatin1String("OUT"));
    const auto asFloat = static_cast<float>(value);
    switch (parsed.kind) {
    case ReadingKind::Value:
        FUZZ_CHECK(!overRangeText);
        FUZZ_CHECK(std::isfinite(parsed.value));
        FUZZ_CHECK(parsed.value != 0.0f);
        FUZZ_CHECK(parsed.value == asFloat);
        break;
    case ReadingKind::OverRange:
        FUZZ_CHECK(overRangeText || !std::isfinite(asFloat));
        break;
    case ReadingKind::Ignore:
        FUZZ_CHECK(!overRangeText);
        FUZZ_CHECK(text == QLatin1String("No Connector") || asFloat == 0.0f);
        break;
    }
    if (text == QLatin1String("No Connector"))
        FUZZ_CHECK(parsed.kind == ReadingKind::Ignore);
    else if (overRangeText)
        FUZZ_CHECK(parsed.kind == ReadingKind::OverRange);

    // Asked again, after another text and after itself, as the pages ask in turn.
    FUZZ_CHECK(SameParse(ParseReading(text), parsed));
    static_cast<void>(ParseReading(other));
    FUZZ_CHECK(SameParse(ParseReading(text), parsed));
    FUZZ_CHECK(SameParse(ParseReading(QString(text)), parsed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const QString first = QString::fromUtf8(in.Until('\n'));
    const QString second = QString::fromLatin1(in.Rest());
    CheckText(first, second);
    CheckText(second, first);
    CheckText(QString(), first); // a null text, as a page may be handed
    return 0;
}

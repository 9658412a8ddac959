// SPDX-License-Identifier: GPL-3.0-or-later
#include <random>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "reading_line.h"
#include "scale_table.h"
#include "turbo_sample.h"

namespace {

const char* Name(LineKind kind) {
    switch (kind) {
    case LineKind::Reading:
        return "Reading";
    case LineKind::OverRange:
        return "OverRange";
    case LineKind::NoConnector:
        return "NoConnector";
    case LineKind::Other:
        return "Other";
    }
    return "?";
}

struct Case {
    const char* latin1;
    LineKind kind;
};

LineKind Classify(const std::string& latin1) {
    return ClassifyLine(QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())));
}

TEST(ClassifyLine, TellsReadingsFromNoiseAndFromTheMonitorsOtherTexts) {
    using enum LineKind;
    const Case cases[] = {
        // Numbers of every shape the monitor's exponent notation allows.
        {"1.234e-003", Reading},
        {"-5.000e+000", Reading},
        {"+1.250e+001", Reading},
        {"0.000e+000", Reading},
        {"7E5", Reading},
        {"7e+05", Reading},
        {"1.0E-3", Reading},
        {"1.000000e+000", Reading},

        // Numbers, but not in the monitor's notation: a junk digit in front of a reading
        // would make one ten times too large.
        {"15.172e-001", Other},
        {"95.0e-001", Other},
        {"0", Other},
        {"12.5", Other},
        {"+12.5", Other},
        {"-0", Other},
        {"0000.0000e0000", Other},
        {"123456789012345678901234567890", Other},
        {"3.40282e+038", Reading}, // the monitor's float maximum is a number
        {" 1.0e-003 ", Reading},
        {"\t1.0e-003\t ", Reading},

        // Noise that starts like a number.
        {"9\x01\x02", Other},
        {"8abc", Other},
        {"4.0.1", Other},
        {"1e", Other},
        {"1e+", Other},
        {"1e-3.5", Other},
        {"1.0e-003x", Other},
        {"1.0e-003\x7f", Other},
        {"1.", Other},
        {".5", Other},
        {"-", Other},
        {"+-1", Other},
        {"--1", Other},
        {"1 000", Other},
        {"1.0e -003", Other},
        {"1.0 e-003", Other},
        {"1.0e-003 W", Other},
        {"0x1A", Other},
        {"0x1p3", Other},
        {"1,5", Other},
        {"nan", Other},
        {"inf", Other},
        {"-infinity", Other},
        {"1.0e-003\v", Other},
        {"\xa0"
         "1.0",
         Other}, // a Latin-1 no-break space is no blank
        {"", Other},
        {"   ", Other},
        {"1.0e-003 2.0e-003", Other}, // two readings run together

        // Over range.
        {"OUT", OverRange},
        {"#INF", OverRange},
        {"1.#INF00e+000", OverRange},
        {"-1.#INF00e+000", OverRange},
        {" OUT ", OverRange},
        {"out", Other},
        {"Out", Other},
        {"3.40282e+038x", Other},

        // No head on the monitor, in each language, alone or inside a longer line.
        {"No Connector", NoConnector},
        {"Pas de connecteur", NoConnector},
        {"Kein Anschluss", NoConnector},
        {"???????????", NoConnector},
        {"  No Connector\x01", NoConnector},
        {"??????????", Other}, // ten question marks
        {"no connector", Other},
        {"No Connector OUT", NoConnector}, // no head wins over over range
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Name(Classify(c.latin1)), Name(c.kind)) << '"' << c.latin1 << '"';
    }
}

// Every text the turbo conversion produces is a reading, except the over-range code's "OUT"
// and the no-connector code, which the caller sets apart before any text is made.
TEST(ClassifyLine, EveryTurboSampleTextIsAReading) {
    for (int scale = 0; scale <= kLastScale; ++scale) {
        for (int sample = 0; sample <= 16383; ++sample) {
            const auto value = static_cast<std::uint16_t>(sample);
            const QString text = TurboSampleToReading(value, scale);
            const LineKind expected = sample == kTurboOverRange     ? LineKind::OverRange
                                      : sample == kTurboNoConnector ? LineKind::Other
                                                                    : LineKind::Reading;
            ASSERT_STREQ(Name(ClassifyLine(text)), Name(expected))
                << "sample " << sample << " at scale " << scale << ": " << text.toStdString();
            ASSERT_EQ(ClassifyLine(TurboSampleText(value, scale)), LineKind::Reading);
        }
    }
}

// Random lines made of the characters that matter, checked against the notation written
// as a regular expression: the two must agree on every line.
TEST(ClassifyLine, AgreesWithTheNotationOnRandomLines) {
    const std::regex notation("[ \\t]*[+-]?[0-9](\\.[0-9]+)?[eE][+-]?[0-9]+[ \\t]*");
    const std::string alphabet = "0123456789.eE+- \tx\x01";
    std::mt19937 rng(2024);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Digits are made common so that well-formed numbers come up often.
    std::uniform_int_distribution<int> digit('0', '9');
    int readings = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string line(length(rng), ' ');
        for (char& c : line)
            c = rng() % 2 ? static_cast<char>(digit(rng)) : alphabet[pick(rng)];
        const bool isNumber = std::regex_match(line, notation);
        readings += isNumber;
        ASSERT_EQ(Classify(line) == LineKind::Reading, isNumber) << '"' << line << '"';
    }
    EXPECT_GT(readings, 1000) << "too few numbers among the random lines to test anything";
}

} // namespace

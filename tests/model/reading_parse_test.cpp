#include <gtest/gtest.h>

#include "qt_printers.h"
#include "reading_parse.h"

namespace {

TEST(ReadingParse, SortsEveryTextIntoIgnoreValueOrOverRange) {
    const struct {
        const char* text;
        ReadingKind kind;
        float value;
    } cases[] = {
        {"1.000e-003", ReadingKind::Value, 1e-3f},
        {"-5.0E-01", ReadingKind::Value, -0.5f},
        {"2.5E+00 W", ReadingKind::Value, 2.5f},
        {"3.40282e+038", ReadingKind::Value, 3.40282e38f}, // the largest float still counts
        {"No Connector", ReadingKind::Ignore, 0.0f},
        {"0.000e+000", ReadingKind::Ignore, 0.0f}, // a zero keeps what is shown
        {"", ReadingKind::Ignore, 0.0f},
        {"garbage", ReadingKind::Ignore, 0.0f},
        {"1e-50", ReadingKind::Ignore, 0.0f}, // underflows to a float zero
        {"OUT", ReadingKind::OverRange, 0.0f},
        {"#INF", ReadingKind::OverRange, 0.0f},
        {"1.0E+00 OUT", ReadingKind::OverRange, 0.0f}, // the marker wins over the number
        {"7e41", ReadingKind::OverRange, 0.0f},        // finite double, inf as a float
        {"-7e41", ReadingKind::OverRange, 0.0f},
        {"nan", ReadingKind::OverRange, 0.0f},
        {"inf", ReadingKind::OverRange, 0.0f},
        {"No Connector ", ReadingKind::Ignore, 0.0f}, // no number in it either
    };
    for (const auto& c : cases) {
        const ParsedReading parsed = ParseReading(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.kind, c.kind) << c.text;
        if (c.kind == ReadingKind::Value) {
            EXPECT_FLOAT_EQ(parsed.value, c.value) << c.text;
        }
    }
}

} // namespace

namespace {

TEST(ReadingParse, TheSameTextTwiceAndThenAnotherGiveEachTheirOwnResult) {
    // Six pages take one text in a row; the parser keeps the last result for them.
    const QString reading = QStringLiteral("2.500E-03");
    for (int page = 0; page < 6; ++page)
        EXPECT_FLOAT_EQ(ParseReading(reading).value, 2.5e-3f);
    EXPECT_EQ(ParseReading(QStringLiteral("OUT")).kind, ReadingKind::OverRange);
    EXPECT_EQ(ParseReading(QString()).kind, ReadingKind::Ignore);
    EXPECT_EQ(ParseReading(QStringLiteral("")).kind, ReadingKind::Ignore);
    EXPECT_FLOAT_EQ(ParseReading(QStringLiteral("2.500E-03")).value, 2.5e-3f);
    EXPECT_FLOAT_EQ(ParseReading(QStringLiteral("2.600E-03")).value, 2.6e-3f);
}

} // namespace

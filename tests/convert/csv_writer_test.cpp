// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV writer's rules: quoting as RFC 4180 has it, numbers that read back to the same
// double and never carry an exponent, the UTC time of any millisecond, and the spreadsheet
// flavour of a locale with a decimal comma.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include "csv_writer.h"

namespace {

// Checks the writer's output byte for byte. The first three tests go through one helper, which
// lets a lambda fill a single row in a fresh writer and returns the buffer, line end included; it
// does not begin a file, so no byte order mark is expected in those rows. Two of the tables hold
// each input in the standard format and in the German spreadsheet format, where the comma is the
// decimal sign and the semicolon parts the fields. The last test looks at the format's own fields
// and at a file's opening bytes.
std::string Row(const CsvFormat& format, const auto& fill) {
    CsvWriter csv(format);
    fill(csv);
    csv.EndRow();
    return csv.Buffer();
}

// The separator in force decides: a,b is quoted in the standard format but not in the German one,
// and a;b the other way round. Quotes and line breaks force quoting in both, and an inner quote is
// doubled. Non-ASCII letters pass as plain UTF-8.
TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* text;
        const char* standard;    // comma between fields
        const char* spreadsheet; // semicolon between fields
    };
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"a,b", "\"a,b\"", "a,b"},
        {"a;b", "a;b", "\"a;b\""},
        {"5\" head", "\"5\"\" head\"", "\"5\"\" head\""},
        {"two\r\nlines", "\"two\r\nlines\"", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\"", "\"lf\nonly\""},
        {"", "", ""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    const CsvFormat german = CsvFormat::Spreadsheet(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Row(CsvFormat::Standard(),
                      [&](CsvWriter& csv) {
                          csv.Text(c.text);
                          // A second field makes the separator visible, even after an empty text:
                          // the standard row is then ,1.
                          csv.Integer(1);
                      }),
                  std::string(c.standard) + ",1\r\n");
        EXPECT_EQ(Row(german,
                      [&](CsvWriter& csv) {
                          csv.Text(c.text);
                          csv.Integer(1);
                      }),
                  std::string(c.spreadsheet) + ";1\r\n");
    }
}

// 3.333e-10 is written out with all its leading zeros, and 0.1 + 0.2 needs 17 digits to read back
// to the same double. In the German column only the decimal sign changes, and no quotes are needed
// since the separator there is a semicolon.
TEST(CsvWriter, NumbersArePlainAndReadBackExactly) {
    struct Case {
        double value;
        const char* standard;
        const char* german;
    };
    const Case cases[] = {
        {0.001234, "0.001234", "0,001234"},
        {1.0e-3, "0.001", "0,001"},
        {2.5, "2.5", "2,5"},
        {0.0, "0", "0"},
        {-5.0, "-5", "-5"},
        {3.333e-10, "0.0000000003333", "0,0000000003333"},
        {12345678.9, "12345678.9", "12345678,9"}, // no grouping separator
        {0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},
    };
    const CsvFormat german = CsvFormat::Spreadsheet(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        const std::string standard =
            Row(CsvFormat::Standard(), [&](CsvWriter& csv) { csv.Number(c.value); });
        EXPECT_EQ(standard, std::string(c.standard) + "\r\n");
        // stod stops at the line end, so the row can be passed whole. The comparison is exact, as
        // a digit too few could give a neighbouring double.
        EXPECT_EQ(std::stod(standard), c.value);
        EXPECT_EQ(Row(german, [&](CsvWriter& csv) { csv.Number(c.value); }),
                  std::string(c.german) + "\r\n");
    }
    // A float as short as reads back to the same float, not its digits in double.
    EXPECT_EQ(Row(CsvFormat::Standard(), [](CsvWriter& csv) { csv.Number(0.00075f); }),
              "0.00075\r\n");
    // No number is no text either: an empty field.
    EXPECT_EQ(Row(CsvFormat::Standard(),
                  [](CsvWriter& csv) {
                      // Three fields make two commas, so the non-finite numbers must hold their
                      // column rather than vanish.
                      csv.Number(std::numeric_limits<double>::infinity());
                      csv.Empty();
                      csv.Number(std::numeric_limits<double>::quiet_NaN());
                  }),
              ",,\r\n");
}

// The cases sit on edges: -1 must step back into 1969 instead of rounding toward zero, 2000 is a
// leap year though divisible by 100, and the last case is the final millisecond with a four-digit
// year.
TEST(CsvWriter, UtcTimeOfAnyMillisecond) {
    struct Case {
        std::int64_t epochMs;
        const char* text;
    };
    const Case cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {1797253509123, "2026-12-14T13:05:09.123Z"},
        {1709164800001, "2024-02-29T00:00:00.001Z"}, // a leap day
        {951868799999, "2000-02-29T23:59:59.999Z"},  // a leap year of 400
        {-1, "1969-12-31T23:59:59.999Z"},
        {253402300799999, "9999-12-31T23:59:59.999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Row(CsvFormat::Standard(), [&](CsvWriter& csv) { csv.UtcTime(c.epochMs); }),
                  std::string(c.text) + "\r\n");
        // Qt's calendar agrees.
        EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(c.epochMs, Qt::UTC)
                      .toString(Qt::ISODateWithMs)
                      .toStdString(),
                  std::string(c.text));
    }
}

// Language alone does not decide: German in Switzerland has a decimal point and so keeps the comma
// between fields, while German in Germany needs the semicolon.
TEST(CsvWriter, TheSpreadsheetFlavourFollowsTheLocalesDecimalSeparator) {
    struct Case {
        QLocale locale;
        char field;
        char decimal;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), ';', ','},
        {QLocale(QLocale::French, QLocale::France), ';', ','},
        {QLocale(QLocale::English, QLocale::UnitedStates), ',', '.'},
        {QLocale(QLocale::German, QLocale::Switzerland), ',', '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const CsvFormat format = CsvFormat::Spreadsheet(c.locale);
        EXPECT_EQ(format.fieldSeparator, c.field);
        EXPECT_EQ(format.decimalSeparator, c.decimal);
        EXPECT_TRUE(format.byteOrderMark);
    }
    EXPECT_FALSE(CsvFormat::Standard().byteOrderMark);

    CsvWriter csv(CsvFormat::Spreadsheet(QLocale(QLocale::German, QLocale::Germany)));
    csv.BeginFile();
    // CR and LF each become a space, hence the two spaces expected, and the comment stays on one
    // line.
    csv.Comment(QStringLiteral("Detector Name: K\u00F6pfchen\r\nzwei"));
    EXPECT_EQ(csv.Buffer(), "\xEF\xBB\xBF# Detector Name: K\xC3\xB6pfchen  zwei\r\n");
}

} // namespace

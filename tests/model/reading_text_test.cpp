// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "reading_text.h"

namespace {

TEST(ReadingText, TakesTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.000E-03", 1e-3},
        {"3.40282e+038", 3.40282e38}, // three-digit exponent as the monitor writes it
        {"-5.0E-01", -0.5},
        {"  2.5E+00 W", 2.5}, // leading blanks and trailing text
        {"1.5e-003\r", 1.5e-3},
        {"1,5", 1.0}, // a comma is not a decimal point
        {"abc", 0.0},
        {"", 0.0},
        {"No Connector", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadingToDouble(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ReadingText, TextOutsideLatin1EndsTheNumber) {
    EXPECT_DOUBLE_EQ(ReadingToDouble(QStringLiteral("2.5\u00b5W")), 2.5);
    EXPECT_DOUBLE_EQ(ReadingToDouble(QStringLiteral("2\u20ac5")), 2.0);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "measure_entry.h"

// How typed text becomes a value before the limits judge it.

TEST(MeasureEntry, LeadingIntReadsLikeACRead) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"1064", 1064},
        {"  532nm", 532},
        {"+7", 7},
        {"-5", -5},
        {"", 0},
        {"nm", 0},
        {"12 34", 12},
        {"99999999999", kMax},
        {"-99999999999", kMin},
        {"2147483648", kMax}, // one past the range is held, not wrapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(MeasureEntry, LeadingFloatReadsTheLeadingNumber) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"2.5", 2.5f},       {"12.5abc", 12.5f}, {" +3", 3.0f}, {".5", 0.5f},
        {"1e3", 1000.0f},    {"5e", 5.0f}, // an exponent without digits is not part of the number
        {"1,5", 1.0f},                     // the decimal mark is always a full stop
        {"99.9", 99.9f},                   // narrowed to single precision, as the limits are
        {"0.0002", 0.0002f}, {"abc", 0.0f},      {"nan", 0.0f}, // never a value that is not a
                                                                // number
        {"inf", 0.0f},       {"1e999", kInf},                   // too large: refused by every limit
        {"-1e999", -kInf},   {"1e39", kInf},                    // fits a double, not a float
        {"1e-999", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "device/reading_encoding.h"

namespace {

// Mantissas are rounded to three decimals and exponents padded to three digits: 12346.0 becomes
// 1.235e+004.
TEST(SimReadingEncoding, MonitorExponentNotation) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.234e-3, "1.234e-003"},  {5.0, "5.000e+000"},     {-2.1e-4, "-2.100e-004"},
        {0.0, "0.000e+000"},       {0.5, "5.000e-001"},     {12346.0, "1.235e+004"},
        {9.9996e-5, "1.000e-004"}, // rounding carries into the exponent
        {3e8, "3.000e+008"},       {1.5e-12, "1.500e-012"}, {1e100, "1.000e+100"},
        {-1e-100, "-1.000e-100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::FormatMonitorExponent(c.value), c.text) << c.value;
    // Infinity leaves the table's format: five decimals instead of three, and the largest finite
    // float as its text.
    EXPECT_EQ(sim::FormatMonitorExponent(std::numeric_limits<double>::infinity()), "3.40282e+038");
}

// The reading is scaled to 16382 steps per full scale and rounded to nearest: 1e-3 of 3e-3 is
// 5460.67, so 5461; 2.0 of 3.0 is 10921.33, so 10921. Results stay within 0..16381, and the two
// reserved codes move outwards, 254 down and 255 up.
TEST(SimReadingEncoding, TurboValueOfAReading) {
    const double fs = 1.0;
    const auto at = [](int v) { return v / 16382.0; }; // the reading that encodes to v
    const struct {
        double reading;
        double fullScale;
        int value;
    } cases[] = {
        {0.5, fs, 8191},        {0.0, fs, 0},       {-0.2, fs, 0},    // no negative values
        {at(16381), fs, 16381}, {fs, fs, 16381},    {1.2, fs, 16381}, // full scale is 16382
        {at(253), fs, 253},     {at(254), fs, 253},                   // 254 means over range
        {at(255), fs, 256},     {at(256), fs, 256},                   // 255 means no connector
        {1e-3, 3e-3, 5461},     {2.0, 3.0, 10921},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::TurboValueOf(c.reading, c.fullScale), c.value)
            << c.reading << " of " << c.fullScale;
}

// The upper seven bits go first with bit 7 clear, the lower seven follow with bit 7 set: 8191 is
// 63 * 128 + 127, hence 0x3F, then 0x80 | 0x7F = 0xFF. The codes 254 and 255 must pack too;
// keeping readings off them is up to TurboValueOf().
TEST(SimReadingEncoding, TurboSampleBytes) {
    const struct {
        int value;
        unsigned char first, second;
    } cases[] = {{0, 0x00, 0x80},
                 {254, 0x01, 0xFE},
                 {255, 0x01, 0xFF},
                 {8191, 0x3F, 0xFF},
                 {16381, 0x7F, 0xFD}};
    for (const auto& c : cases) {
        const std::string bytes = sim::TurboSampleBytes(c.value);
        ASSERT_EQ(bytes.size(), 2u);
        // Where plain char is signed, 0x80 would read as -128 and never equal the expected 128,
        // hence the casts.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.first) << c.value;
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.second) << c.value;
    }
    // Every 14-bit value keeps the pattern a reader synchronises on, and comes back whole.
    for (int v = 0; v < (1 << 14); ++v) {
        const std::string bytes = sim::TurboSampleBytes(v);
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        ASSERT_EQ(first & 0x80, 0) << v;
        ASSERT_EQ(second & 0x80, 0x80) << v;
        ASSERT_EQ(((first & 0x7F) << 7) | (second & 0x7F), v);
    }
}

} // namespace

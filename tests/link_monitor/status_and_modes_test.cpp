// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "lumetra_monitor.h"
#include "measure_mode.h"
#include "qt_printers.h"
#include "status_lines.h"
#include "status_parse.h"

namespace {

TEST(ParseHex16, ReadsLikeASignedShortStreamRead) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0001A", 26},
        {"7FFF", 32767},
        {"8000", 0}, // above 32767: the read fails
        {"FFFF", 0},
        {"0000FFFF", 0},
        {"-1", -1},
        {"-8000", -32768},
        {"-8001", 0},
        {"ab", 171},
        {"  \t1f", 31}, // leading white space skipped
        {"+10", 16},
        {"0x10", 16},
        {"0X1a", 26},
        {"-0x10", -16},
        {"12G4", 0x12}, // stops at the first non-hex character
        {"0000000000000000000001", 1},
        {"10000000000000001", 0}, // 2^64 + 1: far out of range, no wrap-around
        {"", 0},
        {"G", 0},
        {"-", 0},
        {"- 1", 0}, // no blank between sign and digits
        {"0x", 0},
        {"0xG", 0},
        {"1 2", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHex16(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

TEST(StatusLine, StoresOneWordAtItsIndex) {
    const struct {
        const char* line;
        int index; // where the word lands, -1: nowhere
        int value;
    } cases[] = {
        {":0000C0000000428", 12, 1064},
        {":0000C0000000428FFFF", 12, 1064}, // only 10 value characters count
        {"X0000C0000000428", 12, 1064},     // the first character is not looked at
        {":0005B0000000007", 91, 7},        // the last word
        {":00002-000000002", 2, -2},
        {":zzzzz0000000009", 0, 9},  // an index that is no number is 0
        {":1", 1, 0},                // no value text at all: 0
        {":0000C000000G428", 12, 0}, // "000000G428" reads as 0
        {":0005C0000000001", -1, 0}, // index 92: beyond the table
        {":-00010000000001", -1, 0}, // index -1
        {":0FFFF0000000001", 0, 1},  // past 7FFF the index read fails: 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CLumetraMonitor monitor;
        // Something else in every word, so that storing 0 shows and nothing moves silently.
        for (int i = 0; i < kStatusWordCount; ++i)
            StoreWord(monitor, i, static_cast<std::int16_t>(1000 + i));
        auto expected = monitor.StatusWords();
        if (c.index >= 0)
            expected[c.index] = static_cast<std::int16_t>(c.value);
        monitor.StoreStatusLine(QString::fromLatin1(c.line));
        EXPECT_EQ(monitor.StatusWords(), expected);
    }
}

TEST(StatusLine, SplitsIndexAndValueFields) {
    const StatusLineWord word = ParseStatusLine(QStringLiteral(":0002A-000007FFF"));
    EXPECT_EQ(word.index, 42);
    EXPECT_EQ(word.value, -32767);
}

TEST(MeasureMode, NamesAndUnits) {
    const struct {
        int mode;
        const char* name;
        const char* unit;
    } cases[] = {
        {0, "Power", "W"},          {1, "Energy", "J"},
        {2, "Moving Average", "W"}, {3, "Single Shot Energy", "J"},
        {4, "Average Power", "W"},  {5, "Power (dBm)", "dBm"},
        {6, "not connected", ""},   {7, "not connected", "W"},
        {-1, "not connected", "W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MeasureModeName(c.mode), QString::fromLatin1(c.name)) << c.mode;
        EXPECT_EQ(MeasureModeUnit(c.mode), QString::fromLatin1(c.unit)) << c.mode;
    }
}

TEST(HeadCategory, FromHeadTypeCode) {
    const struct {
        std::int32_t code;
        int category;
    } cases[] = {
        {1, 0},    {3, 0},    {6, 0},    {7, 4},    {0, 4},    {-1, 4},    {INT_MIN, 4},
        {1000, 4}, {1001, 1}, {1004, 1}, {1005, 4}, {1006, 3}, {1007, 4},  {3000, 4},
        {3001, 2}, {3003, 2}, {3004, 1}, {3005, 2}, {3006, 4}, {65537, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadCategoryFromType(c.code), c.category) << c.code;
        // The monitor reads the code from words 2-3 and remembers the category.
        CLumetraMonitor monitor;
        Store32(monitor, 2, c.code);
        EXPECT_EQ(monitor.GetHeadCategory(), c.category) << c.code;
    }
}

} // namespace

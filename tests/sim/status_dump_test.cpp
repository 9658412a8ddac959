// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "device/head_profile.h"
#include "device/status_dump.h"
#include "status_decoder.h"

namespace {

using sim::HeadProfile;
using sim_test::DecodedStatus;
using sim_test::DecodeStatusDump;
using sim_test::LongAt;
using sim_test::TextAt;

DecodedStatus DumpOf(const HeadProfile& head, int wavelength) {
    return DecodeStatusDump(sim::StatusDumpText(sim::BuildStatusWords(head, wavelength)));
}

// A line is a colon, five hex digits of index, ten characters of signed hex value and CR LF. Index
// 12 with 1064 gives 0000C and 0000000428; a minus sign uses up one of the ten characters.
TEST(SimStatusDump, LinesAsTheProgramReadsThem) {
    const struct {
        int index;
        std::int16_t value;
        const char* line;
    } cases[] = {
        {0, 0, ":000000000000000\r\n"},
        {12, 1064, ":0000C0000000428\r\n"},
        {2, 32767, ":000020000007FFF\r\n"},
        {1, -1, ":00001-000000001\r\n"}, // not "000000FFFF": that reads as 65535
        {91, -32768, ":0005B-000008000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string line = sim::StatusLine(c.index, c.value);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(sim_test::ReadSigned16Hex(std::string_view(line).substr(6, 10)), c.value);
    }
}

TEST(SimStatusDump, EveryProfileDecodesToItsHead) {
    for (const HeadProfile& head : sim::HeadProfiles()) {
        SCOPED_TRACE(head.key);
        const int wavelength = head.wavelengthDefault;
        const DecodedStatus status = DumpOf(head, wavelength);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(status.malformed.empty()) << status.malformed.front();
        // Must stop the test on a mismatch, because the loop below indexes 92 entries.
        ASSERT_EQ(status.indices.size(), 92u);
        for (int i = 0; i < 92; ++i)
            ASSERT_EQ(status.indices[static_cast<std::size_t>(i)], i) << "lines out of order";
        EXPECT_TRUE(status.closedLast);

        EXPECT_EQ(LongAt(status, 2), head.typeCode);
        EXPECT_EQ(LongAt(status, 4), 3); // selector: scale limits follow
        EXPECT_EQ(LongAt(status, 6), head.defaultScale);
        EXPECT_EQ(LongAt(status, 8), head.highestScale);
        EXPECT_EQ(LongAt(status, 10), head.lowestScale);
        EXPECT_EQ(LongAt(status, 12), wavelength);
        EXPECT_EQ(LongAt(status, 14), head.wavelengthMax);
        EXPECT_EQ(LongAt(status, 16), head.wavelengthMin);
        EXPECT_EQ(LongAt(status, 18) != 0, head.hasAttenuator);
        EXPECT_EQ(TextAt(status, 26, 16), head.name);
        EXPECT_EQ(TextAt(status, 42, 50), head.serial);
        // Together with the number pairs in words 2 to 19 and the texts in 26 to 91, these account
        // for all 92 words.
        for (int unused : {0, 1, 20, 21, 22, 23, 24, 25})
            EXPECT_EQ(status.words[static_cast<std::size_t>(unused)], 0) << unused;
    }
}

// A head the built-in profiles do not exercise: a type code beyond 16 bits and a negative
// one, 8-bit characters (words with the top bit set go out negative) and texts too long
// for their words.
TEST(SimStatusDump, WideValuesEightBitTextAndTruncation) {
    // A copy, so the changes below leave the built-in profile alone. 'T' and 0xE9 pack into
    // 0xE954, a word that is negative as 16 bits.
    HeadProfile head = sim::HeadProfiles().front();
    head.name = std::string("T\xE9te-\xFF") + std::string(40, 'N');
    head.serial = std::string(120, '7');
    // 70000 needs the high word (1 and 0x1170). 0x8000 has a negative low word under a zero high
    // word, so it comes back wrong if the low word is sign-extended when the two are joined.
    const struct { std::int32_t typeCode; } codes[] = {{70000}, {-2}, {0x8000}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.typeCode);
        head.typeCode = c.typeCode;
        const DecodedStatus status = DumpOf(head, 99);
        ASSERT_TRUE(status.malformed.empty());
        EXPECT_EQ(LongAt(status, 2), c.typeCode);
        EXPECT_EQ(LongAt(status, 12), 99);
        EXPECT_EQ(TextAt(status, 26, 16), head.name.substr(0, 31)); // room for the NUL
        EXPECT_EQ(TextAt(status, 42, 50), head.serial.substr(0, 99));
        // Word 41 is the last of the name's 16, and its upper byte is the 32nd. Without a NUL
        // there, a reader going by the terminator would run on into the serial at word 42.
        EXPECT_EQ(status.words[41] & 0xFF00, 0) << "the name must stay NUL-terminated";
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "cmonitor.h"
#include "lumetra_monitor.h"
#include "monitor_link_state.h"
#include "qt_printers.h"
#include "status_lines.h"

namespace {

// Status words (32-bit values take two, low word first).
constexpr int kHeadType = 2;
// Selects whether the first scale is reported: GetScaleLimits fills it in when the whole 32-bit
// value is 3 and leaves it alone for the other values tried here, 0 and 0x30003.
constexpr int kFirstSelector = 4;
constexpr int kFirst = 6;
// The table holds the highest value before the lowest, here and for the wavelength, while the
// getters hand back the lowest first. Swapping these constants to match the getters would break
// the layout.
constexpr int kHighest = 8;
constexpr int kLowest = 10;
constexpr int kWavelength = 12;
constexpr int kMaxWavelength = 14;
constexpr int kMinWavelength = 16;
constexpr int kAttenuator = 18;
// The name has words 26 to 41, two characters to a word, so 32 bytes fill it and the serial number
// follows directly at 42.
constexpr int kHeadName = 26;
constexpr int kSerial = 42;

TEST(Placeholder, AnswersNothingIsAttached) {
    std::unique_ptr<CMonitor> monitor = std::make_unique<CMonitor>();
    EXPECT_EQ(monitor->GetMonitorType(), 3);
    EXPECT_EQ(monitor->GetMeasureMode(), 6);
    EXPECT_EQ(monitor->GetHeadCategory(), 4);
    EXPECT_FALSE(monitor->Open(QStringLiteral("/dev/null")));
    EXPECT_FALSE(monitor->IsConnected());
    EXPECT_FALSE(monitor->StartMeasuring());
    EXPECT_FALSE(monitor->SetAutoScale());
    EXPECT_FALSE(monitor->SetScale(1));
    EXPECT_FALSE(monitor->IsDbmSelected());
    EXPECT_EQ(monitor->HasAttenuator(), 0);
    EXPECT_FALSE(monitor->RequestStatus());
    EXPECT_FALSE(monitor->StopStreaming());
    // Index 24 is a valid scale that CLumetraMonitor names "1 ", so the empty answer shows that
    // the placeholder has no scale names at all.
    EXPECT_EQ(monitor->GetScaleName(24), QString());

    // Starting from 7 proves that the placeholder writes the zeros itself, unlike CLumetraMonitor,
    // which can leave the first scale untouched.
    int a = 7, b = 7, c = 7;
    monitor->GetScaleLimits(a, b, c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    a = b = c = 7;
    monitor->GetWavelengthInfo(a, b, c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);

    // Status lines and setters leave it as it was.
    monitor->StoreStatusLine(QStringLiteral(":00002000000000001"));
    monitor->SetUnitText(QStringLiteral("W"));
    monitor->SetMultiplierEnabled(true);
    monitor->SetOffsetEnabled(true);
    monitor->SetTriggerLevelAvailable(true);
    EXPECT_EQ(monitor->GetHeadCategory(), 4);

    const QString texts[] = {
        monitor->GetHeadName(),         monitor->GetHeadSerialNumber(),
        monitor->GetRangeMinText(),     monitor->GetRangeMaxText(),
        monitor->GetMultiplierText(),   monitor->GetOffsetText(),
        monitor->GetWavelengthText(),   monitor->GetMeasureModeText(),
        monitor->GetTriggerLevelText(),
    };
    for (const QString& text : texts)
        EXPECT_EQ(text, QStringLiteral("not connected"));
}

TEST(LumetraMonitor, FreshMonitorAnswers) {
    CLumetraMonitor monitor;
    EXPECT_EQ(monitor.GetMonitorType(), 0);
    EXPECT_EQ(monitor.GetMeasureMode(), 6);
    EXPECT_EQ(monitor.GetMeasureModeText(), QStringLiteral("not connected"));
    EXPECT_EQ(monitor.GetHeadCategory(), 4);
    // Has to be asked before GetWavelengthInfo further down, which replaces this starting value
    // with the 0 from the empty table.
    EXPECT_EQ(monitor.GetWavelengthText(), QStringLiteral("1064 nm"));
    EXPECT_EQ(monitor.GetMultiplierText(), QStringLiteral("not activated"));
    EXPECT_EQ(monitor.GetOffsetText(), QStringLiteral("not activated"));
    EXPECT_EQ(monitor.GetTriggerLevelText(), QStringLiteral("not available"));
    EXPECT_FALSE(monitor.IsConnected());
    EXPECT_FALSE(monitor.IsDbmSelected());
    EXPECT_EQ(monitor.HasAttenuator(), 0);
    EXPECT_EQ(monitor.GetHeadName(), QString());
    EXPECT_EQ(monitor.GetHeadSerialNumber(), QString());
    // Lowest and highest scale 0 from the empty table: "1 p" and no unit yet.
    EXPECT_EQ(monitor.GetRangeMinText(), QStringLiteral("1 p"));

    // The value -7 is one the getters would not produce here, so an argument left alone can be
    // told from one set to 0.
    int first = -7, lowest = -7, highest = -7;
    monitor.GetScaleLimits(first, lowest, highest);
    EXPECT_EQ(first, -7); // not reported: the selector is 0
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 0);
    int current = -7, minimum = -7, maximum = -7;
    monitor.GetWavelengthInfo(current, minimum, maximum);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
    // The head's wavelength becomes the last wavelength.
    EXPECT_EQ(monitor.GetWavelengthText(), QStringLiteral("0 nm"));
}

TEST(LumetraMonitor, ConstructionResetsTheLinkFlags) {
    MonitorLinkState& link = MonitorLinkState::Instance();
    // Both flags are raised first because the instance is shared: they could already be false, and
    // the test would then pass without the constructor doing anything.
    link.binaryMode = true;
    link.resyncPending = true;
    CLumetraMonitor monitor;
    EXPECT_FALSE(link.binaryMode);
    EXPECT_FALSE(link.resyncPending);
    EXPECT_FALSE(link.port.IsOpen());
}

// Scales run in groups of six to a prefix, with the steps inside a group starting at 1 and 3 and
// ending at 300. Index 17 is 2 * 6 + 5, the last step of the third group, hence "300 u". Valid
// indexes are 0 to 41, and the rows -1 and 42 sit just outside both ends.
TEST(LumetraMonitor, ScaleNames) {
    const struct {
        int index;
        const char* name;
    } cases[] = {
        {0, "1 p"},
        {1, "3 p"},
        {5, "300 p"},
        {6, "1 n"},
        {12, "1 u"},
        {17, "300 u"},
        {18, "1 m"},
        {23, "300 m"},
        {24, "1 "},
        {25, "3 "},
        {29, "300 "}, // no prefix, the blank
                      // stays
        {30, "1 k"},
        {36, "1 M"},
        {41, "300 M"},
        {-1, ""},
        {42, ""},
    };
    CLumetraMonitor monitor;
    for (const auto& c : cases)
        EXPECT_EQ(monitor.GetScaleName(c.index), QString::fromLatin1(c.name)) << c.index;
}

TEST(LumetraMonitor, ReadsTheStatusTable) {
    CLumetraMonitor monitor;
    Store32(monitor, kHeadType, 3004);
    Store32(monitor, kFirstSelector, 3);
    Store32(monitor, kFirst, 20);
    Store32(monitor, kHighest, 27);
    Store32(monitor, kLowest, 18);
    // 70000 is 1 * 65536 + 4464, so word 12 holds 4464 and word 13 holds 1. A reader that dropped
    // the high word would answer 4464.
    Store32(monitor, kWavelength, 70000); // needs the high word
    Store32(monitor, kMaxWavelength, 2500);
    Store32(monitor, kMinWavelength, 190);
    Store32(monitor, kAttenuator, 0x10000); // nonzero in the high word only

    EXPECT_EQ(monitor.GetHeadCategory(), 1);
    // The stored value comes back unchanged, not reduced to 0 or 1, so callers should test it for
    // nonzero. Cutting it to 16 bits would turn it into 0.
    EXPECT_EQ(monitor.HasAttenuator(), 0x10000);
    int first = -7, lowest = -7, highest = -7;
    monitor.GetScaleLimits(first, lowest, highest);
    EXPECT_EQ(first, 20);
    EXPECT_EQ(lowest, 18);
    EXPECT_EQ(highest, 27);
    int current = 0, minimum = 0, maximum = 0;
    monitor.GetWavelengthInfo(current, minimum, maximum);
    EXPECT_EQ(current, 70000);
    EXPECT_EQ(minimum, 190);
    EXPECT_EQ(maximum, 2500);
    // Correct only after the GetWavelengthInfo call above, which carries the table's 70000 over
    // into the text.
    EXPECT_EQ(monitor.GetWavelengthText(), QStringLiteral("70000 nm"));

    // Any other selector leaves the caller's first value alone.
    Store32(monitor, kFirstSelector, 0x30003);
    // Reset because the earlier call left 20 here. The selector 0x30003 has 3 in its low word, so
    // comparing that word alone would wrongly report the first scale again.
    first = -7;
    monitor.GetScaleLimits(first, lowest, highest);
    EXPECT_EQ(first, -7);

    // A negative head type falls back to category 4, the same answer a fresh monitor gives.
    Store32(monitor, kHeadType, -5);
    EXPECT_EQ(monitor.GetHeadCategory(), 4);
}

// The range text is the scale name followed by the unit: scale 18 is "1 m", which with "W" gives
// "1 mW". With an empty unit, scale 24 keeps its trailing blank. For -1 and 42 the unit is dropped
// too, so the text is empty and not a bare "W".
TEST(LumetraMonitor, RangeTexts) {
    const struct {
        std::int32_t lowest;
        std::int32_t highest;
        const char* unit;
        const char* minText;
        const char* maxText;
    } cases[] = {
        {18, 23, "W", "1 mW", "300 mW"},
        {24, 25, "J", "1 J", "3 J"},
        {13, 41, "W", "3 \u00b5W", "300 MW"}, // the display's micro sign, unlike the scale names
        {5, 24, "", "300 p", "1 "},
        {-1, 42, "W", "", ""}, // a scale the table does not have: no text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minText);
        CLumetraMonitor monitor;
        Store32(monitor, kLowest, c.lowest);
        Store32(monitor, kHighest, c.highest);
        monitor.SetUnitText(QString::fromUtf8(c.unit));
        EXPECT_EQ(monitor.GetRangeMinText(), QString::fromUtf8(c.minText));
        EXPECT_EQ(monitor.GetRangeMaxText(), QString::fromUtf8(c.maxText));
    }
}

TEST(LumetraMonitor, HeadNameAndSerialNumber) {
    // The byte arrays are given explicit lengths so that the closing NUL is stored as well, since
    // that is what ends a text in the table. The 32-byte name has none, so reading goes on through
    // word 42 and picks up "S9".
    const struct {
        QByteArray name;
        QByteArray serial;
        const char* nameText;
        const char* serialText;
    } cases[] = {
        {QByteArray("LM-10 UV\0", 9), QByteArray("A1234\0", 6), "LM-10 UV", "A1234"},
        {QByteArray("PH100\0", 6), QByteArray("\0", 1), "PH100", ""},
        {QByteArray("\xb5J-3\0", 5), QByteArray("7\0", 2), "\u00b5J-3", "7"}, // 8-bit text
        // A name that fills its 16 words runs on into the serial number.
        {QByteArray(32, 'N'), QByteArray("S9\0", 3), "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNS9", "S9"},
        // A serial number without a NUL ends with the table.
        {QByteArray("X\0", 2), QByteArray(100, 'S'), "X", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameText);
        CLumetraMonitor monitor;
        StoreText(monitor, kSerial, c.serial);
        StoreText(monitor, kHeadName, c.name);
        EXPECT_EQ(monitor.GetHeadName(), QString::fromUtf8(c.nameText));
        // A null serialText marks the row whose expected text is 100 times 'S'. Those 100 bytes
        // take 50 words, 42 to 91.
        const QString serial =
            c.serialText ? QString::fromUtf8(c.serialText) : QString(100, QLatin1Char('S'));
        EXPECT_EQ(monitor.GetHeadSerialNumber(), serial);
    }
}

TEST(LumetraMonitor, CorrectionTextsFollowTheirFlags) {
    CLumetraMonitor monitor;
    monitor.SetUnitText(QStringLiteral("W"));
    monitor.SetMultiplierEnabled(true);
    monitor.SetOffsetEnabled(true);
    monitor.SetTriggerLevelAvailable(true);
    EXPECT_EQ(monitor.GetMultiplierText(), QStringLiteral("0"));
    EXPECT_EQ(monitor.GetOffsetText(), QStringLiteral("0 W"));
    EXPECT_EQ(monitor.GetTriggerLevelText(), QStringLiteral("0 %"));
    monitor.SetMultiplierEnabled(false);
    monitor.SetOffsetEnabled(false);
    monitor.SetTriggerLevelAvailable(false);
    EXPECT_EQ(monitor.GetMultiplierText(), QStringLiteral("not activated"));
    EXPECT_EQ(monitor.GetOffsetText(), QStringLiteral("not activated"));
    EXPECT_EQ(monitor.GetTriggerLevelText(), QStringLiteral("not available"));
}

TEST(LumetraMonitor, HeadDefaultsOverrideTheHeadWavelength) {
    CLumetraMonitor monitor; // no port: the commands fail, and nobody is told
    Store32(monitor, kHeadType, 3001);
    // Hex 428 is 4 * 256 + 2 * 16 + 8 = 1064. It differs from the 300 expected below, so the test
    // can tell the head's value from the default.
    monitor.StoreStatusLine(QStringLiteral(":0000C0000000428")); // the head says 1064
    ASSERT_EQ(monitor.GetHeadCategory(), 2);
    // Works without a port: the wavelength and the measure mode, 6 on a fresh monitor, change
    // locally even though the commands fail.
    monitor.ApplyHeadDefaults();
    int current = 0, minimum = 0, maximum = 0;
    monitor.GetWavelengthInfo(current, minimum, maximum);
    EXPECT_EQ(current, 300);
    EXPECT_EQ(monitor.GetWavelengthText(), QStringLiteral("300 nm"));
    EXPECT_EQ(monitor.GetMeasureMode(), 0);

    // Disconnecting ends the override: the head's own wavelength counts again.
    monitor.Disconnect();
    // No status line has arrived since, so getting 1064 back shows that the override only hid the
    // table's value and that Disconnect keeps the table.
    monitor.GetWavelengthInfo(current, minimum, maximum);
    EXPECT_EQ(current, 1064);
}

} // namespace

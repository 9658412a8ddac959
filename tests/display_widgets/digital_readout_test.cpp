// SPDX-License-Identifier: GPL-3.0-or-later
// What the readout shows: texts, range labels, bar edge, layout choice and font sizes.
#include <gtest/gtest.h>

#include "digital_readout.h"
#include "qt_printers.h"

namespace {

// Marks a row that uses auto scale. Range indices count from 0, so a negative value can't be
// mistaken for one.
constexpr int kAuto = -1;

// One readout setup and what it must show. The value is given in watts or joules, also in the dBm
// rows. The entry is the index of the range in use, which equals the scale when that is fixed. The
// two labels are checked apart because they can differ: at 300 MW the range still reads "300 MW"
// while the bar's end reads "OUT".
struct ReadoutCase {
    const char* name;
    int mode;
    bool dbm;
    int scale; // kAuto or a fixed index
    int extraDigits;
    float value;
    int entry;
    const char* text;
    const char* rangeLabel;
    const char* barLabel;
    int barRight; // on an 800 x 600 readout: (800 - 40) x fraction + 20
};

// The bar's edge loses its fraction of a pixel: 1 W on the 3 W range gives 760 / 3 + 20 = 273.3,
// so 273. On auto scale a value that reaches the top of its range moves up: 0.999 W stays on entry
// 24, 1 W goes to entry 25. Entry 41 has no range above it, so 300 MW is still shown there as a
// number and 400 MW as "Out".
const ReadoutCase kCases[] = {
    {"auto 1 W", 0, false, kAuto, 0, 1.0f, 25, "1.00 W", "3W", "3W", 273},
    {"auto 0.999 W", 0, false, kAuto, 0, 0.999f, 24, "0.999 W", "1W", "1W", 779},
    {"auto zero", 0, false, kAuto, 0, 0.0f, 0, "0.000 pW", "1 pW", "1 pW", 20},
    {"auto 300 MW", 0, false, kAuto, 0, 3e8f, 41, "300 MW", "300 MW", "OUT", 780},
    {"auto above 300 MW", 0, false, kAuto, 0, 4e8f, 41, "Out", "300 MW", "OUT", 780},
    {"auto 2.5 uW", 0, false, kAuto, 0, 2.5e-6f, 13, "2.500 \u00b5W", "3 \u00b5W", "3 \u00b5W",
     653},
    {"fixed 30 mW", 0, false, 21, 2, 0.0125f, 21, "12.500 mW", "30 mW", "30 mW", 336},
    {"fixed 30 mW over", 0, false, 21, 2, 0.04f, 21, "Out", "30 mW", "30 mW", 780},
    {"auto negative", 0, false, kAuto, 0, -0.5f, 24, "-0.500 W", "1W", "1W", 20},
    // In dBm mode the main frame puts the readout on the last dBm range, index 28.
    // The bar shows the power against the range that holds it (1 mW of 3 mW); no power at
    // all leaves it empty.
    {"dBm 1 mW", 5, true, 28, 0, 0.001f, 28, "0.0 dBm", "100 dBm", "3 mW", 273},
    {"dBm zero", 5, true, 28, 0, 0.0f, 28, "-100.0 dBm", "100 dBm", "100 dBm", 20},
    {"dBm negative", 5, true, 28, 0, -1.0f, 28, "-100.0 dBm", "100 dBm", "100 dBm", 20},
    {"fixed 1 J", 1, false, 24, 0, 0.5f, 24, "0.500 J", "1 J", "1 J", 400},
    {"no unit", 6, false, kAuto, 0, 0.5f, 24, "0.500 ", "1", "1", 400},
};

CDigitalReadout MakeReadout(const ReadoutCase& c) {
    CDigitalReadout readout;
    readout.SetRect(0, 0, 800, 600);
    readout.SetMeasureMode(c.mode);
    readout.SetDbm(c.dbm);
    if (c.scale == kAuto)
        readout.SetAutoScale();
    else
        readout.SetFixedScale(c.scale);
    readout.SetExtraDigits(c.extraDigits);
    // Has to come before SetValue: connecting puts the value back to zero, so in the other order
    // the rows would be checked against 0.
    readout.SetConnected(true);
    readout.SetValue(c.value);
    return readout;
}

TEST(DigitalReadout, TextRangeLabelAndBar) {
    for (const ReadoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const CDigitalReadout readout = MakeReadout(c);
        EXPECT_EQ(readout.EntryIndex(), c.entry);
        // The micro sign takes two bytes in UTF-8; read as Latin-1 it would become two characters
        // and the comparison would fail.
        EXPECT_EQ(readout.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(readout.RangeLabel(), QString::fromUtf8(c.rangeLabel));
        EXPECT_EQ(readout.BarLabel(), QString::fromUtf8(c.barLabel));
        EXPECT_EQ(readout.BarRight(), c.barRight);
    }
}

TEST(DigitalReadout, UnitFollowsTheMeasureMode) {
    const struct {
        int mode;
        const char* unit;
    } cases[] = {{0, "W"}, {1, "J"}, {2, "W"}, {3, "J"}, {4, "W"}, {5, "dBm"}, {6, ""}, {7, "W"}};
    for (const auto& c : cases) {
        // A new readout for each mode, so no unit can be left over from the mode before.
        CDigitalReadout readout;
        readout.SetMeasureMode(c.mode);
        EXPECT_EQ(readout.Unit(), QString::fromLatin1(c.unit)) << "mode " << c.mode;
    }
}

TEST(DigitalReadout, ConnectingResetsTheValue) {
    CDigitalReadout readout;
    readout.SetValue(2.0f);
    readout.SetConnected(true);
    EXPECT_EQ(readout.Value(), 0.0f);
    EXPECT_TRUE(readout.IsConnected());

    readout.SetDbm(true);
    // 0.01 W is 10 mW, and 10 x log10(10 mW / 1 mW) = 10 dBm.
    readout.SetValue(0.01f);
    EXPECT_FLOAT_EQ(readout.Value(), 10.0f) << "converted to dBm";
    readout.SetConnected(false);
    // Zero power has no logarithm, so -100 dBm takes its place, the same floor as in the "dBm
    // zero" row.
    EXPECT_EQ(readout.Value(), -100.0f) << "nothing measured yet, in dBm";
    EXPECT_EQ(readout.Text(), QStringLiteral("Disconnected"));
}

// All three conditions must hold at once, so the sizes come in pairs just on either side of a
// limit while the other two conditions are met.
TEST(DigitalReadout, LargeLayoutNeedsHeightWidthAndAModestRatio) {
    const struct {
        int width;
        int height;
        bool large;
    } cases[] = {
        {800, 600, true},  {800, 500, false},  // the height must exceed 500
        {800, 501, true},  {1400, 560, false}, // ratio 2.5
        {1152, 501, true}, {1153, 501, false}, // ratio 2.299 and 2.301
        {160, 600, false}, {165, 600, false},  // the width must exceed 165
        {166, 600, true},  {0, 600, false},
    };
    for (const auto& c : cases) {
        CDigitalReadout readout;
        readout.SetRect(0, 0, c.width, c.height);
        EXPECT_EQ(readout.UsesLargeLayout(), c.large) << c.width << " x " << c.height;
    }
}

// The size is the smaller of two products, cut to a whole number of tenths: width x 1.15 and
// height x 5.5 when connected, width x 0.75 and height x 2.5 when not. For 101 x 41 disconnected
// that is 75.75 against 102.5, so 75; rounding would give 76.
TEST(DigitalReadout, FontSizeInTenthsTruncatesEachProduct) {
    const struct {
        int width;
        int height;
        bool connected;
        int tenths;
    } cases[] = {
        {800, 600, true, 919},  // 800 x 1.15 is 919.99.. in binary floating point
        {800, 600, false, 600}, // min(600, 1500)
        {101, 41, true, 116},   // 116.15 against 225.5
        {101, 41, false, 75},   // 75.75 against 102.5
        {1000, 41, true, 225},  // the height's 225.5
        {1000, 41, false, 102}, // the height's 102.5
    };
    for (const auto& c : cases) {
        CDigitalReadout readout;
        readout.SetRect(0, 0, c.width, c.height);
        readout.SetConnected(c.connected);
        EXPECT_EQ(readout.TextFontTenths(), c.tenths)
            << c.width << " x " << c.height << (c.connected ? " connected" : " disconnected");
    }
}

} // namespace

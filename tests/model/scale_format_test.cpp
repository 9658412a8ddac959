// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "scale_table.h"
#include "value_format.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScaleTable, LayoutOfTheFortyTwoEntries) {
    const auto& table = ScaleTable();
    struct Row {
        int index;
        float fullScale;
        int digits;
        const char* prefix;
    };
    const Row rows[] = {
        {0, 1e-12f, 3, "p"},      {5, 300e-12f, 0, "p"}, {12, 1e-6f, 3, "\u00b5"},
        {13, 3e-6f, 3, "\u00b5"}, // the one "3" entry with three decimals
        {14, 10e-6f, 2, "\u00b5"}, {19, 3e-3f, 2, "m"},  {21, 30e-3f, 1, "m"},
        {24, 1.0f, 3, ""},         {25, 3.0f, 2, ""},    {31, 3e3f, 2, "k"},
        {41, 3e8f, 0, "M"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_FLOAT_EQ(table[row.index].fullScale, row.fullScale);
        EXPECT_EQ(table[row.index].digits, row.digits);
        EXPECT_EQ(table[row.index].prefix, QString::fromUtf8(row.prefix));
    }
    for (int i = 1; i < kScaleCount; ++i)
        EXPECT_LT(table[i - 1].fullScale, table[i].fullScale) << "entries must rise at " << i;
    // Every "3" entry outside the micro decade has two decimals.
    for (int decade = 0; decade < 7; ++decade)
        if (decade != 2) {
            EXPECT_EQ(table[6 * decade + 1].digits, 2) << decade;
        }
}

TEST(ScaleTable, FullScaleIsTheSinglePrecisionProduct) {
    for (const CScaleData& e : ScaleTable())
        EXPECT_EQ(e.fullScale, e.nominal * e.factor);
}

TEST(ScaleTable, FindAutoScale) {
    const struct {
        float value;
        int index;
    } cases[] = {
        {1.0f, 25},     // equal to a full scale goes up
        {0.999f, 24},   {0.0f, 0},       {3e8f, 41},   {4e8f, 41},
        {2.5e-6f, 13},  {-2.5e-6f, 13},  // the magnitude counts
        {1e-13f, 0},    {3e-3f, 20},     {2.99e8f, 41}, {1.5e8f, 41},
        {1e8f, 41},     // equal to 100 M goes to the last entry
        {kNaN, 41},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindAutoScale(c.value), c.index) << c.value;
}

TEST(ScaleTable, AutoScaleHoldsItsRangeUntilTheValueLeavesItByAMargin) {
    // Up as soon as the full scale is reached, down only below 90 % of the lower one; a
    // fall of several ranges goes there at once. Each value, then the full scale after it.
    const struct {
        float value;
        float fullScale;
    } steps[] = {
        {95.0f, 100.0f},  {99.9f, 100.0f}, {100.0f, 300.0f}, // 100 is not on the 100 range
        {99.0f, 300.0f},  {100.5f, 300.0f}, {95.0f, 300.0f}, // no flipping back at 100
        {90.0f, 300.0f},  {89.0f, 100.0f},                   // below 90 % of 100: down
        {99.0f, 100.0f},  {101.0f, 300.0f}, {350.0f, 1000.0f},
        {5.0f, 10.0f},                                       // three ranges down at once
        {2.8f, 10.0f},                                       // within 90 % of 3: held at 10
        {2.6f, 3.0f},     {-95.0f, 100.0f},                  // the magnitude counts
    };
    int entry = -1;
    for (const auto& step : steps) {
        entry = HoldAutoScale(entry, step.value);
        ASSERT_GE(entry, 0);
        EXPECT_EQ(ScaleTable()[entry].fullScale, step.fullScale) << step.value;
    }
    // With no entry in use yet, or one that is not in the table, the value's own range.
    EXPECT_EQ(HoldAutoScale(-1, 0.29f), FindAutoScale(0.29f));
    EXPECT_EQ(HoldAutoScale(kScaleCount, 0.29f), FindAutoScale(0.29f));
    // Across a decade: 0.29 W on the 1 W range stays there (0.9 x 0.3 = 0.27).
    EXPECT_EQ(HoldAutoScale(24, 0.29f), 24);
    EXPECT_EQ(HoldAutoScale(24, 0.26f), 23);
}

TEST(ValueFormat, FormatScaledValue) {
    const auto& table = ScaleTable();
    const struct {
        int entry;
        float value;
        int extra;
        const char* text;
        const char* prefix;
    } cases[] = {
        {21, 0.0125f, 2, "12.500 ", "m"},
        {21, 0.04f, 2, "Out", ""},          // above the full scale 0.03
        {21, 0.03f, 0, "30.0 ", "m"},       // equal to the full scale still fits
        {41, 4e8f, 0, "Out", ""},
        {24, -0.5f, 0, "-0.500 ", ""},
        {24, -1.5f, 0, "Out", ""},           // the magnitude counts for negatives too
        {13, 2.5e-6f, 0, "2.500 ", "\u00b5"},
        {5, 1e-10f, 3, "100.000 ", "p"},     // 0 digits + 3 extra
        {12, 1e-6f, 3, "1.000000 ", "\u00b5"}, // 3 + 3 = 6 decimals, the most there are
        {12, 1e-6f, 9, "1.000000 ", "\u00b5"}, // extra digits beyond 3 are not taken
        {24, kNaN, 0, "Out", ""},
        {24, std::numeric_limits<float>::infinity(), 0, "Out", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.value << " " << c.extra);
        const ScaledText out = FormatScaledValue(table[c.entry], c.value, c.extra);
        EXPECT_EQ(out.text, QString::fromUtf8(c.text));
        EXPECT_EQ(out.prefix, QString::fromUtf8(c.prefix));
    }
}

TEST(ValueFormat, FormatScaledValueFrom) {
    const struct {
        int start;
        float value;
        int extra;
        const char* text;
    } cases[] = {
        {0, 1.234e-3f, 0, "1.23 m"},      // the "3 m" entry: two decimals
        {0, 1.234e-3f, 1, "1.234 m"},
        {0, 1.0f, 0, "1.00 "},           // no prefix: the blank stays
        {22, 1.234e-3f, 0, "1.2 m"},     // from "100 m" on: one decimal
        {0, 4e8f, 0, "Out"},
        {0, 3e8f, 0, "300 M"},           // the last entry holds its own full scale
        {41, 2e8f, 1, "200.0 M"},
        {0, -2.5e-6f, 0, "-2.500 \u00b5"},
        {0, kNaN, 0, "Out"},
        {-5, 2.0f, 0, "2.00 "},          // a start below 0 is taken as 0
        {99, 2.0f, 0, "0 M"},            // a start past the end is taken as the last entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScaledValueFrom(c.start, c.value, c.extra), QString::fromUtf8(c.text))
            << c.start << " " << c.value;
}

TEST(ValueFormat, FormatScaleLabel) {
    const struct {
        float fullScale;
        const char* unit;
        const char* label;
    } cases[] = {
        {3e-3f, "J", "3 mJ"},  {1.0f, "W", "1W"},     {300.0f, "W", "300W"},
        {5e8f, "W", "OUT"},    {0.5f, "W", "1W"},     // wide tolerance of the plain decade
        {1e-12f, "W", "1 pW"}, {3e-6f, "W", "3 \u00b5W"}, {3e8f, "J", "300 MJ"},
        {30e3f, "", "30 k"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScaleLabel(c.fullScale, QString::fromUtf8(c.unit)),
                  QString::fromUtf8(c.label))
            << c.fullScale;
    // Every table entry labels itself.
    for (int i = 0; i < kScaleCount; ++i)
        EXPECT_EQ(FormatScaleLabel(ScaleTable()[i].fullScale, QStringLiteral("W")),
                  ScaleEntryName(i) + "W");
}

TEST(ValueFormat, FormatPlainValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5000"}, {12.345, "12.35"}, {2500, "2500"}, {-3.0, "-3.0000"},
        {9.9999, "10.000"}, {10.0, "10.00"}, {999.94, "999.9"}, {1000.0, "1000"},
        {std::nan(""), "Out"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlainValue(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(ValueFormat, ToDbm) {
    EXPECT_NEAR(ToDbm(0.001f), 0.0f, 1e-5f);
    EXPECT_NEAR(ToDbm(1.0f), 30.0f, 1e-5f);
    EXPECT_NEAR(ToDbm(1e-6f), -30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ToDbm(0.0f), -100.0f);
    EXPECT_FLOAT_EQ(ToDbm(-1.0f), -100.0f);
    EXPECT_FLOAT_EQ(ToDbm(kNaN), -100.0f);
}

} // namespace

namespace {

TEST(ReadoutScale, DbmNeverTakesAPrefix) {
    const struct {
        float value;
        bool autoScale;
        int fixed;
        bool dbm;
        int entry;
    } cases[] = {
        {2.5e-3f, true, 0, false, 19},   // 3 m
        {2.5e-3f, false, 25, false, 25}, // the fixed 3 W entry
        {-0.5f, true, 0, true, 24},      // auto: "1", never "1 m"
        {-30.0f, true, 0, true, 28},     // "100"
        {-0.5f, false, 28, true, 28},    // the monitor's dBm range is kept
        {-0.5f, false, 10, true, 24},    // a watt range with a prefix is not
        {-100.0f, false, 12, true, 29},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadoutScaleIndex(c.value, c.autoScale, c.fixed, c.dbm), c.entry)
            << c.value << " auto " << c.autoScale << " fixed " << c.fixed << " dbm " << c.dbm;
}

TEST(ReadoutScale, UnitsOfTheMeasureModes) {
    const char* units[] = {"W", "J", "W", "J", "W", "dBm", ""};
    for (int mode = 0; mode <= 6; ++mode) {
        QString unit = QStringLiteral("kept");
        EXPECT_TRUE(MeasureModeUnit(mode, unit)) << mode;
        EXPECT_EQ(unit, QString::fromLatin1(units[mode])) << mode;
    }
    for (int mode : {-1, 7, 100}) {
        QString unit = QStringLiteral("kept");
        EXPECT_FALSE(MeasureModeUnit(mode, unit)) << mode;
        EXPECT_EQ(unit, QStringLiteral("kept"));
    }
}

} // namespace

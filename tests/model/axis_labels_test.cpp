// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "axis_labels.h"
#include "qt_printers.h"

namespace {

// Checks the tick labels of chart axes as the text a reader sees. A value axis is cut into fifths,
// giving six ticks that share one unit prefix and one number of decimals; a count axis takes
// whole-number steps and may have fewer ticks. The tests turn ticks into plain string lists,
// compare those with expected lists, and then check the tick values behind them. Values that stand
// beside an axis are formatted through the same kind of format object, so they match its labels.
QStringList Texts(const AxisLabels& labels) {
    QStringList texts;
    for (const AxisTick& tick : labels.ticks)
        texts << tick.text;
    return texts;
}

// Decodes as UTF-8 because the micro sign takes two bytes in these literals; read as Latin-1 it
// would become two characters and the microjoule case would fail.
QStringList Utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The expected decimals follow the step, a fifth of the span in the prefixed unit: they reach as
// far as its first significant digit. From 0.8 to 1.2 W the step is 0.08, so two decimals; from
// 248 to 327 mW it is 15.8, so none.
TEST(AxisLabels, OnePrefixAndOneNumberOfDecimalsPerAxis) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double minimum, maximum;
        const char* unit;
        std::initializer_list<const char*> texts;
    } cases[] = {
        // The prefix comes from the larger end: 327 mW, not "0.3274 W" beside "263.5 mW".
        {"a span within a range",
         0.248,
         0.327,
         "W",
         {"248 mW", "264 mW", "280 mW", "295 mW", "311 mW", "327 mW"}},
        {"from zero", 0.0, 0.3274, "W", {"0 mW", "65 mW", "131 mW", "196 mW", "262 mW", "327 mW"}},
        {"exactly one unit", 0.0, 1.0, "W", {"0 W", "0.2 W", "0.4 W", "0.6 W", "0.8 W", "1.0 W"}},
        {"across a prefix boundary",
         0.8,
         1.2,
         "W",
         {"0.80 W", "0.88 W", "0.96 W", "1.04 W", "1.12 W", "1.20 W"}},
        {"tiny span",
         1.0,
         1.0001,
         "W",
         {"1.00000 W", "1.00002 W", "1.00004 W", "1.00006 W", "1.00008 W", "1.00010 W"}},
        // A label on zero reads "0", however many decimals its neighbours have.
        {"across zero",
         -1e-4,
         4e-4,
         "J",
         {"-100 µJ", "0 µJ", "100 µJ", "200 µJ", "300 µJ", "400 µJ"}},
        {"symmetric about zero",
         -1e-3,
         1e-3,
         "W",
         {"-1.0 mW", "-0.6 mW", "-0.2 mW", "0.2 mW", "0.6 mW", "1.0 mW"}},
        {"below a picowatt",
         1e-13,
         5e-13,
         "W",
         {"0.10 pW", "0.18 pW", "0.26 pW", "0.34 pW", "0.42 pW", "0.50 pW"}},
        {"megajoules", 1e6, 3e8, "J", {"1 MJ", "61 MJ", "121 MJ", "180 MJ", "240 MJ", "300 MJ"}},
        // Logarithmic units never take a prefix ("-300 mdBm" is nonsense).
        {"dBm",
         -30.0,
         -10.0,
         "dBm",
         {"-30 dBm", "-26 dBm", "-22 dBm", "-18 dBm", "-14 dBm", "-10 dBm"}},
        {"dBm below one",
         -0.6,
         -0.2,
         "dBm",
         {"-0.60 dBm", "-0.52 dBm", "-0.44 dBm", "-0.36 dBm", "-0.28 dBm", "-0.20 dBm"}},
        {"dB across zero", -2.0, 3.0, "dB", {"-2 dB", "-1 dB", "0 dB", "1 dB", "2 dB", "3 dB"}},
        // No span: three significant digits of the value.
        {"no span",
         2.5e-3,
         2.5e-3,
         "W",
         {"2.50 mW", "2.50 mW", "2.50 mW", "2.50 mW", "2.50 mW", "2.50 mW"}},
        {"all zero", 0.0, 0.0, "W", {"0 W", "0 W", "0 W", "0 W", "0 W", "0 W"}},
        {"beyond the largest range", 0.0, 4e8, "W", {"Out", "Out", "Out", "Out", "Out", "Out"}},
        {"not a number", kNaN, 1.0, "W", {"Out", "Out", "Out", "Out", "Out", "Out"}},
    };
    for (const auto& c : cases) {
        const AxisLabels labels = ValueAxisLabels(c.minimum, c.maximum, QString::fromUtf8(c.unit));
        EXPECT_EQ(Texts(labels), Utf8List(c.texts)) << c.name;
        // An axis that reads "Out" throughout still has its six ticks. The assertion also stops
        // the test before front() and back() could touch an empty list.
        ASSERT_EQ(labels.ticks.size(), 6) << c.name;
        // The ends are labelled exactly, not as a sum of steps that rounds past them.
        if (std::isfinite(c.minimum) && std::isfinite(c.maximum)) {
            EXPECT_EQ(labels.ticks.front().value, c.minimum) << c.name;
            EXPECT_EQ(labels.ticks.back().value, c.maximum) << c.name;
        }
    }
}

// The factor 3.7 is no power of ten, so the leading digits change from one magnitude to the next:
// 1.5, 5.55, 20.5 and so on. The bound of 3e8 keeps the values within the largest range, beyond
// which labels read "Out".
TEST(AxisLabels, NeighboursNeverReadTheSameAcrossMagnitudesAndSpans) {
    // Readings are single precision: spans down to 1e-4 of the value must still be told
    // apart, in every decade from picowatts to hundreds of megawatts.
    for (double magnitude = 1.5e-12; magnitude < 3e8; magnitude *= 3.7) {
        // The span is a share of the upper end: 1.0 puts the lower end on zero, and 1.9 puts it at
        // -0.9 times the magnitude, so the axis crosses zero.
        for (const double relativeSpan : {1e-4, 3e-3, 0.05, 0.5, 1.0, 1.9}) {
            const double low = magnitude * (1.0 - relativeSpan);
            const double high = magnitude;
            const QStringList texts = Texts(ValueAxisLabels(low, high, QStringLiteral("W")));
            ASSERT_EQ(texts.size(), 6);
            // Everything after the first space, such as "mW", taken from the last tick because the
            // upper end has the larger size and so sets the prefix.
            const QString suffix = texts.back().section(QLatin1Char(' '), 1);
            for (int k = 0; k < 5; ++k) {
                EXPECT_NE(texts[k], texts[k + 1]) << magnitude << " " << relativeSpan;
                // Needed beside the check above, since "999 mW" and "1 W" differ as texts but
                // would break the rule of one prefix per axis.
                EXPECT_EQ(texts[k].section(QLatin1Char(' '), 1), suffix)
                    << magnitude << " " << relativeSpan << " " << texts[k].toStdString();
            }
        }
    }
}

TEST(AxisLabels, ValuesBesideAnAxisTakeItsFormat) {
    // The third argument is the tick step: (0.327 - 0.248) / 5 = 0.0158 W, or 15.8 mW, which calls
    // for no decimals.
    const AxisFormat format = ChooseAxisFormat(0.248, 0.327, 0.0158, QStringLiteral("W"));
    EXPECT_EQ(format.Text(0.2871), QStringLiteral("287 mW"));
    EXPECT_EQ(format.Text(1.2), QStringLiteral("1200 mW"));  // the axis's prefix, not "1.20 W"
    // -0.4 mW rounds to zero at no decimals, and plain number formatting would keep the minus
    // sign.
    EXPECT_EQ(format.Text(-0.0004), QStringLiteral("0 mW")); // never "-0 mW"
    EXPECT_EQ(format.Text(std::numeric_limits<double>::infinity()), QStringLiteral("Out"));
    EXPECT_EQ(format.Text(5e8), QStringLiteral("Out"));
}

// Up to 5 the expected axis counts in ones and ends at the highest count. Above that its top is
// the next multiple of five, so that fifths stay whole: 12 gives 15 in steps of 3, and 101 gives
// 105 in steps of 21. A highest count of 0 has no ticks.
TEST(AxisLabels, CountsInWholeNumbers) {
    const struct {
        std::int64_t highest;
        double maximum;
        QStringList texts;
    } cases[] = {
        {0, 0.0, {}},
        {1, 1.0, {"0", "1"}},
        {2, 2.0, {"0", "1", "2"}}, // never "2, 2" from fifths of 2
        {3, 3.0, {"0", "1", "2", "3"}},
        {5, 5.0, {"0", "1", "2", "3", "4", "5"}},
        {6, 10.0, {"0", "2", "4", "6", "8", "10"}},
        {12, 15.0, {"0", "3", "6", "9", "12", "15"}},
        {100, 100.0, {"0", "20", "40", "60", "80", "100"}},
        {101, 105.0, {"0", "21", "42", "63", "84", "105"}},
    };
    for (const auto& c : cases) {
        const AxisLabels labels = CountAxisLabels(c.highest);
        EXPECT_EQ(Texts(labels), c.texts) << c.highest;
        EXPECT_EQ(labels.maximum, c.maximum) << c.highest;
        EXPECT_EQ(labels.minimum, 0.0) << c.highest;
        // The cast cuts off any fraction, so a tick at 2.6 labelled "3" would fail here even
        // though its text looks whole.
        for (const AxisTick& tick : labels.ticks)
            EXPECT_EQ(tick.text, QString::number(static_cast<qint64>(tick.value)));
    }
}

} // namespace

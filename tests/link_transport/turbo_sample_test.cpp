// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "turbo_sample.h"

namespace {

TEST(TurboSample, ScaledToTheCurrentRangeLikeATextReading) {
    const struct {
        int sample;
        int scaleIndex;
        const char* reading;
    } cases[] = {
        {16382, 24, "1.000000e+000"}, // 16382 is the full scale, not 16383
        {16383, 24, "1.000061e+000"},
        {8191, 0, "5.000000e-013"}, // half of 1 p, rounded to float on the way
        {0, 24, "0.000000e+000"},
        {10000, 19, "1.831278e-003"}, // the "3 m" range
        {1234, 41, "2.259797e+007"},  // the "300 M" range
        {253, 0, "1.544378e-014"},
        {254, 24, "OUT"}, // over range, at any scale
        {254, 0, "OUT"},
        {8191, -3, "5.000000e-013"}, // an index below the table is its first entry
        {1234, 99, "2.259797e+007"}, // and one past it the last
    };
    for (const auto& c : cases)
        EXPECT_EQ(TurboSampleToReading(static_cast<std::uint16_t>(c.sample), c.scaleIndex),
                  QString::fromLatin1(c.reading))
            << c.sample << " at " << c.scaleIndex;
}

TEST(TurboSample, NoConnectorIsSetApartButKeepsItsScaledText) {
    EXPECT_TRUE(TurboSampleToReading(kTurboNoConnector, 24).isNull());
    EXPECT_EQ(TurboSampleText(kTurboNoConnector, 24), QStringLiteral("1.556586e-002"));
    EXPECT_EQ(TurboSampleText(kTurboOverRange, 24), QStringLiteral("1.550482e-002"));
}

} // namespace

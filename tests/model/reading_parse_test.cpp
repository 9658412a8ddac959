// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "reading_parse.h"

namespace {

TEST(ReadingParse, SortsEveryTextIntoItsKindInTheUnitGiven) {
    using Kind = Reading::Kind;
    const struct {
        const char* text;
        ReadingUnit unit;
        Kind kind;
        float value;
    } cases[] = {
        {"1.000e-003", ReadingUnit::Watt, Kind::Measured, 1e-3f},
        {"-5.0E-01", ReadingUnit::Joule, Kind::Measured, -0.5f},
        {"2.5E+00 W", ReadingUnit::Watt, Kind::Measured, 2.5f},
        {"3.40282e+038", ReadingUnit::Watt, Kind::OverRange, 0}, // the monitor's stand-in
        {"No Connector", ReadingUnit::Watt, Kind::NoHead, 0},
        {"0.000e+000", ReadingUnit::Watt, Kind::Zero, 0}, // a zero keeps what is shown
        {"", ReadingUnit::Watt, Kind::Zero, 0},
        {"garbage", ReadingUnit::Watt, Kind::Zero, 0},
        {"1e-50", ReadingUnit::Watt, Kind::Zero, 0}, // underflows to a float zero
        {"OUT", ReadingUnit::Joule, Kind::OverRange, 0},
        {"#INF", ReadingUnit::Watt, Kind::OverRange, 0},
        {"1.0E+00 OUT", ReadingUnit::Watt, Kind::OverRange, 0}, // the marker wins
        {"7e41", ReadingUnit::Watt, Kind::OverRange, 0},        // finite double, inf as a float
        {"-7e41", ReadingUnit::Watt, Kind::OverRange, 0},
        {"nan", ReadingUnit::Watt, Kind::OverRange, 0},
        // In dBm the monitor's watts are converted once: 1 mW is 0 dBm, a value like any
        // other, never "no reading".
        {"1.000E-03", ReadingUnit::Dbm, Kind::Measured, 0.0f},
        {"1.000E-04", ReadingUnit::Dbm, Kind::Measured, -10.0f},
        {"2.000E-03", ReadingUnit::Dbm, Kind::Measured, 3.0103f},
        {"0.000E+00", ReadingUnit::Dbm, Kind::Zero, 0},
        {"OUT", ReadingUnit::Dbm, Kind::OverRange, 0},
    };
    for (const auto& c : cases) {
        const Reading reading = ParseReadingText(QString::fromLatin1(c.text), c.unit);
        EXPECT_EQ(reading.kind, c.kind) << c.text;
        EXPECT_EQ(reading.unit, c.unit) << c.text;
        EXPECT_EQ(reading.text, QString::fromLatin1(c.text)); // kept as it came
        if (c.kind == Kind::Measured) {
            EXPECT_NEAR(reading.value, c.value, 1e-4f * std::max(1.0f, std::fabs(c.value)))
                << c.text;
        }
    }
}

TEST(ReadingParse, WhatAFileRecordsOfAReading) {
    const struct {
        Reading reading;
        const char* recorded;
    } cases[] = {
        // A text line as it came, over range as OUT whatever the monitor wrote.
        {ParseReadingText(QStringLiteral("1.234E-03"), ReadingUnit::Watt), "1.234E-03"},
        {ParseReadingText(QStringLiteral("3.40282e+038"), ReadingUnit::Watt), "OUT"},
        {ParseReadingText(QStringLiteral("#INF"), ReadingUnit::Watt), "OUT"},
        // A turbo sample as a text line would carry it, in its monitor's watts even in dBm.
        {ReadingFromMonitorValue(1.5e-3f, ReadingUnit::Watt), "1.500000e-003"},
        {ReadingFromMonitorValue(1.5e-3f, ReadingUnit::Dbm), "1.500000e-003"},
        {ReadingFromMonitorValue(2.5e+1f, ReadingUnit::Joule), "2.500000e+001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordedText(c.reading), QString::fromLatin1(c.recorded)) << c.recorded;
}

TEST(ReadingParse, UnitsOfTheMeasureModes) {
    const ReadingUnit units[] = {ReadingUnit::Watt, ReadingUnit::Joule, ReadingUnit::Watt,
                                 ReadingUnit::Joule, ReadingUnit::Watt, ReadingUnit::Dbm,
                                 ReadingUnit::None};
    for (int mode = 0; mode <= 6; ++mode)
        EXPECT_EQ(ReadingUnitOfMode(mode), units[mode]) << mode;
    EXPECT_EQ(ReadingUnitOfMode(7), ReadingUnit::None);
}

} // namespace

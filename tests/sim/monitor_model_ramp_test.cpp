// SPDX-License-Identifier: GPL-3.0-or-later
// The counting pattern: readings that carry their own number, so a consumer can check
// the stream for loss by sequence.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/monitor_model.h"
#include "device/reading_ramp.h"
#include "model_driver.h"

namespace {

using sim::MonitorConfig;
using sim::ReadingPattern;
using sim_test::Driver;
using sim_test::Lines;
using sim_test::Quiet;
using sim_test::Samples;
using namespace std::chrono_literals;

MonitorConfig Ramp(const char* headKey = "thermal") {
    MonitorConfig config = Quiet(headKey);
    config.pattern = ReadingPattern::Ramp;
    config.noiseRelative = 0.05; // the count is not a measurement: noise must not touch it
    config.driftAmplitude = 0.3;
    return config;
}

std::vector<std::string> TextReadings(std::int64_t first, std::int64_t last) {
    std::vector<std::string> readings;
    for (std::int64_t k = first; k <= last; ++k)
        readings.push_back(sim::RampTextReading(k));
    return readings;
}

std::vector<int> SampleValues(std::int64_t first, std::int64_t last) {
    std::vector<int> values;
    for (std::int64_t k = first; k <= last; ++k)
        values.push_back(sim::RampSampleValue(k));
    return values;
}

// Corrections and a range too small for any level leave the count alone.
TEST(SimMonitorModelRamp, TextReadingsCountFromOne) {
    MonitorConfig config = Ramp();
    config.readingRate = 100;
    Driver monitor(config);
    monitor.Send("*MUL2.000000*OFF-0.250000*SCS10*CAU");
    const std::vector<std::string> lines = Lines(monitor.Run(2s));
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "1.000e-003");
    EXPECT_EQ(lines[99], "1.000e-001");
    EXPECT_EQ(lines.back(), "2.000e-001");
    EXPECT_EQ(lines, TextReadings(1, 200));
}

// An energy head at the full turbo rate goes through a whole cycle in under three
// seconds: the codes never appear and the count wraps to 1 after the full scale.
TEST(SimMonitorModelRamp, TurboSamplesSkipTheCodesAndWrap) {
    MonitorConfig config = Ramp("pyro");
    config.repetitionRate = 5760;
    Driver monitor(config);
    monitor.Send("*SS11*CAU");
    const std::vector<int> samples = Samples(monitor.Run(3s));
    ASSERT_EQ(samples.size(), 17280u);
    EXPECT_EQ(samples, SampleValues(1, 17280));
    EXPECT_EQ(samples[252], 253);
    EXPECT_EQ(samples[253], 256);
    EXPECT_EQ(samples[16379], 16382);
    EXPECT_EQ(samples[16380], 1);
    for (int value : samples)
        ASSERT_TRUE(value != 254 && value != 255);
}

// The count follows the readings sent: a pause sends none, a mode switch changes only
// the encoding, a closed port starts again from 1.
TEST(SimMonitorModelRamp, CountGoesOnAcrossPausesAndModesAndRestartsAfterAClose) {
    Driver monitor(Ramp());
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(1s)), TextReadings(1, 10));
    monitor.Send("*CSU");
    EXPECT_EQ(monitor.Run(1s), "");
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(500ms)), TextReadings(11, 15));
    monitor.Send("*CSU*SS11*CAU*CAU"); // the program's turbo switch
    EXPECT_EQ(Samples(monitor.Run(10ms)), SampleValues(16, 25));
    monitor.Send("*CSU*SS10*CAU");
    EXPECT_EQ(Lines(monitor.Run(200ms)), TextReadings(26, 27));
    monitor.model.ResetLink();
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(300ms)), TextReadings(1, 3));
}

// Readings replaced by a code keep their number, so the consumer sees exactly that many
// missing; pulses that never came (no trigger) take none.
TEST(SimMonitorModelRamp, CodedReadingsTakeTheirNumber) {
    Driver monitor(Ramp());
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(300ms)), TextReadings(1, 3));
    sim::Faults faults;
    faults.noHead = true;
    monitor.model.SetFaults(faults, monitor.now);
    EXPECT_EQ(Lines(monitor.Run(200ms)), sim_test::Repeated(2, "No Connector"));
    faults = {};
    faults.overRange = true;
    monitor.model.SetFaults(faults, monitor.now);
    EXPECT_EQ(Lines(monitor.Run(100ms)), sim_test::Repeated(1, "3.40282e+038"));
    monitor.Send("*SS11");
    EXPECT_EQ(Samples(monitor.Run(2ms)), (std::vector<int>{254, 254}));
    monitor.model.SetFaults(sim::Faults{}, monitor.now);
    EXPECT_EQ(Samples(monitor.Run(3ms)), SampleValues(9, 11));

    MonitorConfig config = Ramp("pyro");
    Driver pulsed(config);
    pulsed.Send("*CAU");
    EXPECT_EQ(Lines(pulsed.Run(200ms)), TextReadings(1, 2));
    pulsed.Send("*ET1");
    EXPECT_EQ(pulsed.Run(1s), "") << "no trigger, no pulse";
    pulsed.Send("*ET0");
    EXPECT_EQ(Lines(pulsed.Run(200ms)), TextReadings(3, 4));
}

TEST(SimMonitorModelRamp, GarbageOnlyPrecedesTheReadings) {
    MonitorConfig config = Ramp();
    config.readingRate = 200;
    config.faults.garbageRate = 0.5;
    Driver monitor(config);
    monitor.Send("*CAU");
    const std::vector<std::string> lines = Lines(monitor.Run(2s));
    ASSERT_EQ(lines.size(), 400u);
    std::size_t dirty = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string expected = sim::RampTextReading(static_cast<std::int64_t>(i) + 1);
        ASSERT_GE(lines[i].size(), expected.size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - expected.size()), expected);
        dirty += lines[i].size() > expected.size() ? 1 : 0;
    }
    EXPECT_GT(dirty, 100u);
}

} // namespace

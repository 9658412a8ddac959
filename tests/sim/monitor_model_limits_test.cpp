// SPDX-License-Identifier: GPL-3.0-or-later
// The model at the edges: rates up to what the line carries, and due times of "never".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/monitor_model.h"
#include "model_driver.h"

namespace {

using sim::kNever;
using sim::MonitorConfig;
using sim::MonitorModel;
using sim::SimTime;
using sim_test::Driver;
using sim_test::Lines;
using sim_test::Quiet;
using sim_test::Samples;
using namespace std::chrono_literals;

constexpr std::size_t kLineBytesPerSecond = 11520; // 115200 baud, 10 bits a byte

TEST(SimMonitorModelLimits, RatesUpToWhatTheLineCarries) {
    const struct {
        double readingRate, repetitionRate, turboRate;
        const char* problem; // a word the message must contain, or nullptr when usable
    } cases[] = {
        {820, 10, 1000, nullptr},    {820.5, 10, 1000, "820"}, {10, 5760, 1000, nullptr},
        {10, 5761, 1000, "5760"},    {10, 10, 5760, nullptr},  {10, 10, 5761, "5760"},
        {10, 0, 1000, "repetition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.readingRate << " " << c.repetitionRate << " " << c.turboRate);
        MonitorConfig config;
        config.readingRate = c.readingRate;
        config.repetitionRate = c.repetitionRate;
        config.turboRate = c.turboRate;
        const auto problem = sim::ConfigProblem(config);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// At 5760 pulses a second an energy head in turbo mode fills the line exactly: one
// two-byte sample per pulse, 11,520 bytes in every second of the run.
TEST(SimMonitorModelLimits, TurboCarriesEveryPulseAtTheFullLineRate) {
    for (const char* head : {"pyro", "thermal"}) {
        SCOPED_TRACE(head);
        MonitorConfig config = Quiet(head);
        config.repetitionRate = 5760;
        Driver monitor(config);
        monitor.Send(std::string(head) == "thermal" ? "*SSE1*SS11*CAU" : "*SS11*CAU");
        std::size_t samples = 0;
        for (int second = 0; second < 4; ++second) {
            const std::string bytes = monitor.Run(1s);
            EXPECT_EQ(bytes.size(), kLineBytesPerSecond) << "second " << second;
            samples += Samples(bytes).size();
        }
        EXPECT_EQ(samples, 4u * 5760u);
    }
}

// Text lines are longer than samples: fast pulses in text mode give at most 820 readings
// a second, and even the longest lines then still fit the line.
TEST(SimMonitorModelLimits, TextReadingsStayWithinTheLine) {
    const struct {
        const char* head;
        double repetitionRate;
        bool overRange;
        std::size_t perSecond;
    } cases[] = {
        {"pyro", 5760, false, 820},
        {"pyro", 5760, true, 820}, // "3.40282e+038" CR LF: 14 bytes
        {"pyro", 500, false, 500},
        {"thermal", 5760, false, 10}, // a power head streams at its reading rate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.head << " " << c.repetitionRate << " " << c.overRange);
        MonitorConfig config = Quiet(c.head);
        config.repetitionRate = c.repetitionRate;
        config.faults.overRange = c.overRange;
        Driver monitor(config);
        monitor.Send("*CAU");
        for (int second = 0; second < 2; ++second) {
            const std::string text = monitor.Run(1s);
            EXPECT_EQ(Lines(text).size(), c.perSecond);
            EXPECT_LE(text.size(), kLineBytesPerSecond);
        }
    }
}

// A reply delayed beyond what SimTime holds is never sent; it must not wrap round to a
// time in the past and go out at once.
TEST(SimMonitorModelLimits, IdentificationDelayedForeverNeverComes) {
    MonitorConfig config = Quiet();
    config.faults.slowIdentification = std::chrono::milliseconds::max();
    Driver monitor(config);
    monitor.Send("*VER*CAU");
    EXPECT_EQ(Lines(monitor.Run(2s)), sim_test::Repeated(20, "5.000e-001"));
    monitor.Send("*CSU");
    monitor.Run(1s);
    EXPECT_EQ(monitor.model.NextEventAt(), kNever);
}

// Asking for everything up to the end of time ends: the backlog is bounded as for a
// stalled host, and ticks past the end of SimTime never come.
TEST(SimMonitorModelLimits, OutputUntilNeverIsBounded) {
    for (const char* commands : {"*CAU", "*SS11*CAU"}) {
        SCOPED_TRACE(commands);
        MonitorModel model(Quiet());
        model.Receive(commands, SimTime{0});
        const std::string out = model.TakeOutput(kNever);
        const std::size_t readings =
            commands == std::string("*CAU") ? Lines(out).size() : Samples(out).size();
        const std::size_t perTwoSeconds = commands == std::string("*CAU") ? 20 : 2000;
        EXPECT_GE(readings, perTwoSeconds - 1);
        EXPECT_LE(readings, perTwoSeconds + 1);
        EXPECT_EQ(model.NextEventAt(), kNever);
        EXPECT_EQ(model.TakeOutput(kNever), "");
    }
}

// A command still open at the end of SimTime completes then, not at a wrapped time.
TEST(SimMonitorModelLimits, ArgumentOpenAtTheEndOfTime) {
    MonitorModel model(Quiet());
    model.Receive("*PWC0099", kNever - SimTime(50ms));
    EXPECT_EQ(model.NextEventAt(), kNever);
    EXPECT_EQ(model.TakeReceivedCommands(), std::vector<std::string>{});
    model.TakeOutput(kNever - SimTime(1));
    EXPECT_EQ(model.State().wavelength, 1064) << "still open";
    model.TakeOutput(kNever);
    EXPECT_EQ(model.TakeReceivedCommands(), std::vector<std::string>{"*PWC0099"});
    EXPECT_EQ(model.State().wavelength, 190);
}

} // namespace

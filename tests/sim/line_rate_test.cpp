// SPDX-License-Identifier: GPL-3.0-or-later
// The model and the pacer together, in simulated time: at 5760 pulses a second an energy
// head in turbo mode needs the whole line, and the pacer must hand it all of it.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "device/monitor_model.h"
#include "device/reading_ramp.h"
#include "host/line_pacer.h"

namespace {

using sim::LinePacer;
using sim::MonitorModel;
using sim::SimTime;
using namespace std::chrono_literals;

struct LineRun {
    std::string delivered;        // what went onto the line, in order
    std::size_t longestQueue = 0; // most bytes ever waiting for the line
};

// Serves the model the way the host does: wake, take the model's output, write what the
// pacer allows, tell it what still waits. The wake-ups come at irregular times up to
// `longestSleep` apart (a loaded machine wakes the host late).
LineRun Serve(MonitorModel& model, SimTime span, SimTime longestSleep, std::uint64_t seed) {
    LinePacer pacer;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<SimTime::rep> sleep(50, longestSleep.count());
    LineRun run;
    std::string waiting;
    for (SimTime t{0}; t <= span; t += SimTime(sleep(random))) {
        waiting += model.TakeOutput(t);
        run.longestQueue = std::max(run.longestQueue, waiting.size());
        const std::size_t n = std::min(pacer.Allowance(t), waiting.size());
        pacer.Consume(n);
        run.delivered += waiting.substr(0, n);
        waiting.erase(0, n);
        pacer.SetWaiting(waiting.size());
    }
    return run;
}

TEST(SimLineRate, TurboAtTheFullPulseRateKeepsUpWithTheLine) {
    constexpr double kBytesPerMicro = LinePacer::kLineBytesPerSecond / 1e6;
    for (const SimTime longestSleep :
         {SimTime(250us), SimTime(5ms), SimTime(20ms), SimTime(60ms)}) {
        SCOPED_TRACE(longestSleep.count());
        sim::MonitorConfig config;
        config.head = *sim::FindHeadProfile("pyro");
        config.pattern = sim::ReadingPattern::Ramp;
        config.repetitionRate = 5760;
        MonitorModel model(config);
        model.Receive("*SS11*CAU", SimTime{0});
        const LineRun run = Serve(model, 10s, longestSleep, 7);

        // All of 10 s of 5760 samples is on the line but what came during the last two
        // sleeps (bytes produced during a sleep are made up from the next wake-up on):
        // late wake-ups must not leave the stream behind for good.
        const auto oneSleep =
            static_cast<std::size_t>(static_cast<double>(longestSleep.count()) * kBytesPerMicro);
        const std::size_t samples = run.delivered.size() / 2;
        EXPECT_GE(samples, 10u * 5760u - oneSleep - LinePacer::kDefaultBurst / 2);
        EXPECT_LE(samples, 10u * 5760u);
        EXPECT_LE(run.longestQueue, 2 * oneSleep + LinePacer::kDefaultBurst)
            << "the stream fell behind the line";
        // Whole, in order, nothing lost on the way.
        for (std::size_t i = 0; i < samples; ++i) {
            const auto first = static_cast<unsigned char>(run.delivered[2 * i]);
            const auto second = static_cast<unsigned char>(run.delivered[2 * i + 1]);
            ASSERT_EQ(((first & 0x7F) << 7) | (second & 0x7F),
                      sim::RampSampleValue(static_cast<std::int64_t>(i) + 1))
                << "sample " << i;
        }
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a MonitorModel in simulated time and splits what it sends, for the tests of the
// device model.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "device/monitor_model.h"

namespace sim_test {

using namespace std::chrono_literals;

// Noise and drift off, so every reading of a head is its exact level.
inline sim::MonitorConfig Quiet(const char* headKey = "thermal") {
    sim::MonitorConfig config;
    config.head = *sim::FindHeadProfile(headKey);
    config.noiseRelative = 0;
    config.driftAmplitude = 0;
    return config;
}

// Drives a model the way the host does: commands at the present time, output taken every
// 50 ms of simulated time.
struct Driver {
    explicit Driver(sim::MonitorConfig config) : model(std::move(config)) {}

    void Send(std::string_view bytes) { model.Receive(bytes, now); }

    std::string Run(sim::SimTime span) {
        std::string out;
        const sim::SimTime end = now + span;
        while (now < end) {
            now = std::min(end, now + sim::SimTime(50ms));
            out += model.TakeOutput(now);
        }
        return out;
    }

    sim::MonitorModel model;
    sim::SimTime now{0};
};

// Complete CR LF lines; a trailing fragment is reported as a failure.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "unterminated line";
    return lines;
}

// Two-byte samples, checking the bit-7 pattern of every pair.
inline std::vector<int> Samples(const std::string& bytes) {
    EXPECT_EQ(bytes.size() % 2, 0u);
    std::vector<int> values;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        EXPECT_EQ(first & 0x80, 0) << "at byte " << i;
        EXPECT_EQ(second & 0x80, 0x80) << "at byte " << i + 1;
        values.push_back(((first & 0x7F) << 7) | (second & 0x7F));
    }
    return values;
}

inline std::vector<std::string> Repeated(std::size_t n, const std::string& line) {
    return std::vector<std::string>(n, line);
}

} // namespace sim_test

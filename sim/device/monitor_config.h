// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "device/head_profile.h"

namespace sim {

// Misbehaviours the simulated monitor can show, each switchable on its own. Losing the
// device altogether (unplug) belongs to the host, which owns the port.
struct Faults {
    bool silent = false;    // answers nothing and streams nothing (commands are still read)
    bool noHead = false;    // readings become "No Connector" lines / turbo code 255
    double garbageRate = 0; // chance (0..1) that junk bytes precede a streamed text line
    std::chrono::milliseconds slowIdentification{0}; // delay of the *VER reply
    bool overRange = false;                          // every reading is over range
    // Not empty: the device on the port is no monitor (a GPS receiver, a modem, a meter in
    // its boot loader). It takes no command and answers none, and sends these bytes as they
    // are (a line with its CR LF, or junk without one) at the reading rate from power-up.
    std::string foreignOutput;
};

// What the readings carry.
enum class ReadingPattern {
    Level, // the head's level with drift and noise, corrected and ranged as set
    Ramp,  // a count, so a consumer can check for loss by sequence (reading_ramp.h)
};

struct MonitorConfig {
    HeadProfile head = HeadProfiles().front();
    std::optional<double> level;            // W or J; the head's typical level when unset
    std::optional<double> singleShotEnergy; // J per pulse after *SSE1 (category 0 heads)
    double noiseRelative = 0.01;            // std dev as a fraction of the level
    double noiseAbsolute = 0;               // std dev in W or J, added to the relative part
    double driftAmplitude = 0.02;           // slow sine, as a fraction of the level; 0 = off
    double driftPeriodSeconds = 40;
    ReadingPattern pattern = ReadingPattern::Level;
    double readingRate = 10;    // text readings per second from power heads
    double repetitionRate = 10; // laser pulses per second seen by energy heads
    double turboRate = 1000;    // binary samples per second from power heads
    std::string firmware = "2.01.07";
    std::uint64_t seed = 1;
    // An energy head waits for the external trigger after *ET1: unless this is set, no
    // pulses arrive while external triggering is on.
    bool pulsesWithExternalTrigger = false;
    Faults faults;
};

// The line carries 11,520 bytes per second, so at most 5760 two-byte samples: the limit
// of the turbo rate, and of the repetition rate (one sample per pulse in turbo mode).
constexpr double kMaxTurboRate = 5760;
// The longest text line is 14 bytes ("3.40282e+038", "No Connector", CR LF): the line
// carries 822 of them a second, so no more text readings than this. Pulses beyond it
// still arrive, but in text mode the monitor sends a reading at most this often.
constexpr double kMaxReadingRate = 820;

// What is wrong with a configuration, in one line, or nothing when it is usable.
std::optional<std::string> ConfigProblem(const MonitorConfig& config);

} // namespace sim

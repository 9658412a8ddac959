// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "device/command_parser.h"
#include "device/monitor_config.h"
#include "device/reading_generator.h"
#include "device/sim_time.h"

namespace sim {

// Everything the program can set on the monitor, as the monitor holds it.
struct MonitorState {
    bool streaming = false; // off at power-up, on after *CAU, off after *CSU
    bool turbo = false;     // binary samples (*SS11) instead of text lines (*SS10)
    bool singleShot = false;
    bool autoScale = true;
    int fixedScale = 0; // the range in use while autoScale is off
    int wavelength = 0; // nm, always within the head's limits
    bool anticipation = false;
    bool attenuator = false;
    bool externalTrigger = false;
    double multiplier = 1;
    double offset = 0;
    double triggerLevel = 2; // percent
    double zero = 0;         // subtracted from the head's signal, in W or J
};

// The monitor as the program sees it through the serial line: bytes in, bytes out, as a
// function of simulated time. It never reads a clock or sleeps, so the same seed and the
// same calls give the same bytes.
//
// Readings: reading = (signal - zero) x multiplier + offset, where the signal is the
// head's level with drift and noise. In a fixed range a reading beyond that range's full
// scale is over range; in auto range a reading is never over range (text readings carry
// any value; turbo samples are scaled to the auto range and clamp at its full scale).
// With ReadingPattern::Ramp the readings count instead (reading_ramp.h): the count starts
// at 1 with the first reading after power-up or a closed port, goes on across *CSU/*CAU
// and mode switches, and coded readings (over range, no connector) take their number.
class MonitorModel {
public:
    explicit MonitorModel(MonitorConfig config);

    // Bytes the program wrote, received at `now`. Readings due before `now` are produced
    // first, so a command takes effect from `now` on.
    void Receive(std::string_view bytes, SimTime now);

    // The bytes the monitor has sent by `now` and that were not taken yet.
    std::string TakeOutput(SimTime now);

    // Commands completed since the last call, as received ("*PWC01064"), in order.
    std::vector<std::string> TakeReceivedCommands();

    // When the model next has something to do (a reading, a delayed reply, a command to
    // complete); nothing while it is idle.
    std::optional<SimTime> NextEventAt() const;

    // The program closed the port: stop streaming, return to text mode, forget queued
    // output and half-received commands, count the ramp from 1 again. Everything else
    // the program set stays.
    void ResetLink();

    // Switches faults at run time (readings due before `now` use the old ones).
    void SetFaults(const Faults& faults, SimTime now);

    const MonitorState& State() const { return state_; }
    const MonitorConfig& Config() const { return config_; }

    // True while readings come one per pulse: energy heads, and single-shot mode on a
    // category 0 head.
    bool Pulsed() const;

    // The range in use at time t: the fixed one, or in auto range the lowest of the
    // head's ranges that holds the present noise-free reading with some headroom.
    int CurrentScale(SimTime t) const;

    // The text of the identification reply, CR LF included.
    std::string VersionReply() const;

private:
    void AdvanceTo(SimTime now);
    void EmitReadingsUntil(SimTime now);
    void EmitTick(SimTime t);
    void EmitRamp(SimTime t);
    void Apply(const Command& command, SimTime now);
    void RestartTicks(SimTime now);
    SimTime TickTime(std::int64_t tick) const;
    double TickPeriodMicros() const;
    double BaseLevel() const;
    double ToReading(double signal) const;
    std::string Junk();
    // Another device than the monitor (Faults::foreignOutput).
    bool Foreign() const { return !config_.faults.foreignOutput.empty(); }
    // Readings (or a foreign device's output) are due at the tick rate.
    bool Sending() const { return state_.streaming || Foreign(); }

    MonitorConfig config_;
    MonitorState state_;
    CommandParser parser_;
    ReadingGenerator generator_;
    std::mt19937_64 junkRandom_;
    std::multimap<SimTime, std::string> pending_; // output by the time it is sent
    std::vector<std::string> received_;
    SimTime tickOrigin_{0};
    std::int64_t nextTick_ = 1;
    std::int64_t readingsSent_ = 0; // the ramp's count: number of the last reading sent
};

} // namespace sim

// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/monitor_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "device/reading_encoding.h"
#include "device/reading_ramp.h"
#include "device/scale_range.h"
#include "device/status_dump.h"

namespace sim {
namespace {

// A host that stalls (a stopped process, a slow machine) gets at most this much of the
// missed stream afterwards, like a device whose output buffer overflowed.
constexpr SimTime kMaxBacklog = std::chrono::seconds(2);

// Auto range keeps this headroom above the noise-free reading, so noise does not flip it.
constexpr double kAutoScaleHeadroom = 1.1;

std::optional<double> ParseReal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> ParseDigits(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The one-digit switches: '1' on, '0' off, anything else leaves the setting alone.
void Switch(bool& setting, const std::string& argument) {
    if (argument == "1")
        setting = true;
    else if (argument == "0")
        setting = false;
}

} // namespace

MonitorModel::MonitorModel(MonitorConfig config)
    : config_(std::move(config)),
      generator_(config_.noiseRelative, config_.noiseAbsolute, config_.driftAmplitude,
                 config_.driftPeriodSeconds, config_.seed),
      junkRandom_(config_.seed ^ 0x9E3779B97F4A7C15ull) {
    state_.wavelength = config_.head.wavelengthDefault;
    state_.fixedScale = config_.head.defaultScale;
}

void MonitorModel::Receive(std::string_view bytes, SimTime now) {
    AdvanceTo(now);
    for (const Command& command : parser_.Feed(bytes, now))
        Apply(command, now);
}

std::string MonitorModel::TakeOutput(SimTime now) {
    AdvanceTo(now);
    std::string out;
    const auto due = pending_.upper_bound(now);
    for (auto it = pending_.begin(); it != due; ++it)
        out += it->second;
    pending_.erase(pending_.begin(), due);
    return out;
}

std::vector<std::string> MonitorModel::TakeReceivedCommands() {
    std::vector<std::string> taken;
    taken.swap(received_);
    return taken;
}

std::optional<SimTime> MonitorModel::NextEventAt() const {
    std::optional<SimTime> next = parser_.ExpiryTime();
    const auto consider = [&next](SimTime t) { next = next ? std::min(*next, t) : t; };
    if (!pending_.empty())
        consider(pending_.begin()->first);
    if (Sending())
        consider(TickTime(nextTick_));
    return next;
}

void MonitorModel::ResetLink() {
    state_.streaming = false;
    state_.turbo = false;
    readingsSent_ = 0;
    parser_.Reset();
    pending_.clear();
}

void MonitorModel::SetFaults(const Faults& faults, SimTime now) {
    AdvanceTo(now);
    const double period = TickPeriodMicros();
    const bool wasSending = Sending();
    config_.faults = faults;
    // No head streams at the reading rate, not the pulse rate; a foreign device starts
    // talking (or stops) now.
    if (TickPeriodMicros() != period || Sending() != wasSending)
        RestartTicks(now);
}

bool MonitorModel::Pulsed() const {
    const HeadCategory category = config_.head.Category();
    return IsEnergyCategory(category) ||
           (category == HeadCategory::PowerWithSingleShot && state_.singleShot);
}

int MonitorModel::CurrentScale(SimTime t) const {
    if (!state_.autoScale)
        return state_.fixedScale;
    const double reading = std::fabs(ToReading(generator_.Clean(BaseLevel(), t)));
    for (int scale = config_.head.lowestScale; scale < config_.head.highestScale; ++scale)
        if (FullScaleOf(scale) >= reading * kAutoScaleHeadroom)
            return scale;
    return config_.head.highestScale;
}

std::string MonitorModel::VersionReply() const {
    return "Lumetra Monitor Version " + config_.firmware + "\r\n";
}

void MonitorModel::AdvanceTo(SimTime now) {
    // A variable-length argument that timed out completes at its expiry time, after the
    // readings due before it.
    if (const auto due = parser_.ExpiryTime(); due && *due <= now) {
        EmitReadingsUntil(*due);
        if (auto command = parser_.Expire(*due))
            Apply(*command, *due);
    }
    EmitReadingsUntil(now);
}

void MonitorModel::EmitReadingsUntil(SimTime now) {
    if (!Sending())
        return;
    if (SaturatingSub(now, TickTime(nextTick_)) > kMaxBacklog)
        RestartTicks(SaturatingSub(now, kMaxBacklog));
    // A tick at kNever never comes (asked for output "until the end of time").
    for (SimTime t = TickTime(nextTick_); t <= now && t != kNever; t = TickTime(nextTick_)) {
        EmitTick(t);
        ++nextTick_;
    }
}

void MonitorModel::RestartTicks(SimTime now) {
    tickOrigin_ = now;
    nextTick_ = 1; // the first reading comes one period after the start, not at once
}

SimTime MonitorModel::TickTime(std::int64_t tick) const {
    // Counted from the origin rather than summed, so fractional periods do not drift.
    const double offset = static_cast<double>(tick) * TickPeriodMicros();
    // Beyond what llround and SimTime hold the tick is never (ticks of a model asked
    // for output at kNever).
    if (!(offset < 9e18))
        return kNever;
    return SaturatingAdd(tickOrigin_, SimTime(static_cast<SimTime::rep>(std::llround(offset))));
}

double MonitorModel::TickPeriodMicros() const {
    double rate = state_.turbo ? config_.turboRate : config_.readingRate;
    if (Pulsed() && !config_.faults.noHead && !Foreign())
        rate = config_.repetitionRate;
    // Fast pulses fill the line only in turbo mode: text lines are longer than samples.
    if (!state_.turbo)
        rate = std::min(rate, kMaxReadingRate);
    return 1e6 / rate;
}

double MonitorModel::BaseLevel() const {
    if (config_.head.Category() == HeadCategory::PowerWithSingleShot && state_.singleShot)
        return config_.singleShotEnergy.value_or(config_.head.typicalEnergy);
    return config_.level.value_or(config_.head.typicalLevel);
}

double MonitorModel::ToReading(double signal) const {
    return (signal - state_.zero) * state_.multiplier + state_.offset;
}

void MonitorModel::EmitTick(SimTime t) {
    if (config_.faults.silent)
        return;
    if (Foreign()) {
        pending_.emplace(t, Junk() + config_.faults.foreignOutput);
        return;
    }
    // An energy head waiting for a trigger that never comes sends nothing.
    if (!config_.faults.noHead && Pulsed() && state_.externalTrigger &&
        !config_.pulsesWithExternalTrigger)
        return;
    // Coded readings take a number too: a consumer of the ramp sees them as a gap.
    ++readingsSent_;
    if (config_.faults.noHead) {
        pending_.emplace(t, state_.turbo ? TurboSampleBytes(kTurboNoConnector)
                                         : std::string(kNoConnectorText) + "\r\n");
        return;
    }
    if (config_.pattern == ReadingPattern::Ramp) {
        EmitRamp(t);
        return;
    }
    const double reading = ToReading(generator_.Noisy(BaseLevel(), t));
    // Auto range always finds a range for the reading; a fixed one can be too small.
    const bool overRange =
        config_.faults.overRange ||
        (!state_.autoScale && !(std::fabs(reading) <= FullScaleOf(state_.fixedScale)));
    if (state_.turbo) {
        const int value =
            overRange ? kTurboOverRange : TurboValueOf(reading, FullScaleOf(CurrentScale(t)));
        pending_.emplace(t, TurboSampleBytes(value));
        return;
    }
    std::string line = overRange ? std::string(kOverRangeText) : FormatMonitorExponent(reading);
    pending_.emplace(t, Junk() + line + "\r\n");
}

void MonitorModel::EmitRamp(SimTime t) {
    // The count is not a measurement: no range, corrections or noise apply to it.
    const bool overRange = config_.faults.overRange;
    if (state_.turbo) {
        const int value = overRange ? kTurboOverRange : RampSampleValue(readingsSent_);
        pending_.emplace(t, TurboSampleBytes(value));
        return;
    }
    const std::string line =
        overRange ? std::string(kOverRangeText) : RampTextReading(readingsSent_);
    pending_.emplace(t, Junk() + line + "\r\n");
}

std::string MonitorModel::Junk() {
    if (config_.faults.garbageRate <= 0)
        return {};
    if (std::uniform_real_distribution<double>(0, 1)(junkRandom_) >= config_.faults.garbageRate)
        return {};
    std::string junk(std::uniform_int_distribution<std::size_t>(1, 6)(junkRandom_), '\0');
    for (char& c : junk) {
        do
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(junkRandom_));
        while (c == '\r' || c == '\n');
    }
    return junk;
}

void MonitorModel::Apply(const Command& command, SimTime now) {
    received_.push_back(command.text);
    if (Foreign())
        return; // the monitor's commands mean nothing to another device
    const HeadProfile& head = config_.head;
    const std::string& arg = command.argument;
    const bool silent = config_.faults.silent;
    switch (command.kind) {
    case CommandKind::StopStreaming:
        state_.streaming = false;
        break;
    case CommandKind::StartStreaming:
        if (!state_.streaming) {
            state_.streaming = true;
            RestartTicks(now);
        }
        break;
    case CommandKind::Version:
        if (!silent)
            pending_.emplace(
                SaturatingAdd(now, ToSimTimeSaturated(config_.faults.slowIdentification)),
                VersionReply());
        break;
    case CommandKind::Status:
        if (!silent)
            pending_.emplace(now, StatusDumpText(BuildStatusWords(head, state_.wavelength)));
        break;
    case CommandKind::SingleShot: {
        const bool wasPulsed = Pulsed();
        Switch(state_.singleShot, arg);
        if (Pulsed() != wasPulsed)
            RestartTicks(now);
        break;
    }
    case CommandKind::Wavelength:
        // "*PWC" alone changes nothing; out-of-range values are clamped to the head.
        if (const auto nm = ParseDigits(arg))
            state_.wavelength = std::clamp(*nm, head.wavelengthMin, head.wavelengthMax);
        break;
    case CommandKind::FixedScale:
        if (const auto scale = ParseDigits(arg)) {
            state_.fixedScale = std::clamp(*scale, head.lowestScale, head.highestScale);
            state_.autoScale = false;
        }
        break;
    case CommandKind::AutoScale:
        if (arg == "1") {
            state_.autoScale = true;
        } else if (arg == "0" && state_.autoScale) {
            state_.fixedScale = CurrentScale(now); // hold the range auto range had chosen
            state_.autoScale = false;
        }
        break;
    case CommandKind::Anticipation:
        Switch(state_.anticipation, arg);
        break;
    case CommandKind::Attenuator:
        Switch(state_.attenuator, arg);
        break;
    case CommandKind::ExternalTrigger:
        Switch(state_.externalTrigger, arg);
        break;
    case CommandKind::Multiplier:
        if (const auto value = ParseReal(arg))
            state_.multiplier = *value;
        break;
    case CommandKind::Offset:
        if (const auto value = ParseReal(arg))
            state_.offset = *value;
        break;
    case CommandKind::TriggerLevel:
        if (const auto value = ParseReal(arg))
            state_.triggerLevel = *value;
        break;
    case CommandKind::SetZero:
    case CommandKind::ZeroAllScales: // takes seconds on a real monitor; here it is at once
        state_.zero = generator_.Clean(BaseLevel(), now);
        break;
    case CommandKind::ClearZero:
        state_.zero = 0;
        break;
    case CommandKind::TurboMode: {
        const bool wasTurbo = state_.turbo;
        Switch(state_.turbo, arg);
        if (state_.turbo != wasTurbo)
            RestartTicks(now);
        break;
    }
    }
}

} // namespace sim

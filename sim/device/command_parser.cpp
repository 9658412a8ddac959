// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/command_parser.h"

#include <array>
#include <cctype>

namespace sim {
namespace {

enum class Shape {
    None,     // complete as soon as the name is
    OneDigit, // exactly one digit follows
    Digits,   // a run of digits, possibly empty, up to maxLength
    Real,     // optional '-', digits, optional '.', digits, up to maxLength
};

struct CommandSpec {
    std::string_view name;
    CommandKind kind;
    Shape shape;
    std::size_t maxLength;
};

// "ET" has two letters and "SS1" a digit in its name: the names are matched as prefixes,
// so neither needs special casing.
constexpr std::array<CommandSpec, 18> kCommands = {{
    {"CSU", CommandKind::StopStreaming, Shape::None, 0},
    {"CAU", CommandKind::StartStreaming, Shape::None, 0},
    {"VER", CommandKind::Version, Shape::None, 0},
    {"STS", CommandKind::Status, Shape::None, 0},
    {"SOU", CommandKind::SetZero, Shape::None, 0},
    {"COU", CommandKind::ClearZero, Shape::None, 0},
    {"SDZ", CommandKind::ZeroAllScales, Shape::None, 0},
    {"SSE", CommandKind::SingleShot, Shape::OneDigit, 1},
    {"SAS", CommandKind::AutoScale, Shape::OneDigit, 1},
    {"ANT", CommandKind::Anticipation, Shape::OneDigit, 1},
    {"ATT", CommandKind::Attenuator, Shape::OneDigit, 1},
    {"ET", CommandKind::ExternalTrigger, Shape::OneDigit, 1},
    {"SS1", CommandKind::TurboMode, Shape::OneDigit, 1},
    // Wavelengths up to 99999 nm: the program never writes more than five digits.
    {"PWC", CommandKind::Wavelength, Shape::Digits, 5},
    // Scale indices 0..41 always go out as two digits.
    {"SCS", CommandKind::FixedScale, Shape::Digits, 2},
    // Long enough for "-10000.0", "5000.000" and "1.000000" with room to spare.
    {"MUL", CommandKind::Multiplier, Shape::Real, 14},
    {"OFF", CommandKind::Offset, Shape::Real, 14},
    {"STL", CommandKind::TriggerLevel, Shape::Real, 14},
}};

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::vector<Command> CommandParser::Feed(std::string_view bytes, SimTime now) {
    std::vector<Command> done;
    if (auto expired = Expire(now))
        done.push_back(std::move(*expired));
    for (char c : bytes)
        if (auto command = Step(c))
            done.push_back(std::move(*command));
    if (!bytes.empty())
        lastByteAt_ = now;
    return done;
}

std::optional<SimTime> CommandParser::ExpiryTime() const {
    if (phase_ != Phase::Argument)
        return std::nullopt;
    return SaturatingAdd(lastByteAt_, kArgumentIdleTime);
}

std::optional<Command> CommandParser::Expire(SimTime now) {
    const auto due = ExpiryTime();
    if (!due || now < *due)
        return std::nullopt;
    return Complete();
}

void CommandParser::Reset() {
    phase_ = Phase::Idle;
    name_.clear();
    argument_.clear();
    spec_ = -1;
}

std::optional<Command> CommandParser::Step(char c) {
    switch (phase_) {
    case Phase::Idle:
        break;
    case Phase::Name: {
        const std::string candidate = name_ + c;
        for (std::size_t i = 0; i < kCommands.size(); ++i) {
            const CommandSpec& entry = kCommands[i];
            if (entry.name == candidate) {
                name_ = candidate;
                spec_ = static_cast<int>(i);
                if (entry.shape == Shape::None)
                    return Complete();
                phase_ = Phase::Argument;
                return std::nullopt;
            }
        }
        for (const CommandSpec& entry : kCommands)
            if (entry.name.starts_with(candidate)) {
                name_ = candidate;
                return std::nullopt;
            }
        Reset(); // not a command the monitor knows: drop it and look for the next '*'
        break;
    }
    case Phase::Argument: {
        const CommandSpec& entry = kCommands[static_cast<std::size_t>(spec_)];
        if (ArgumentAccepts(c)) {
            argument_ += c;
            if (argument_.size() >= entry.maxLength)
                return Complete();
            return std::nullopt;
        }
        if (entry.shape == Shape::OneDigit) {
            Reset(); // "*SSE" followed by something else is not a command
            break;
        }
        // The byte that cannot continue the argument ends the command; it is looked at
        // again below, since it is usually the '*' of the next command.
        std::optional<Command> command = Complete();
        if (c == '*')
            phase_ = Phase::Name;
        return command;
    }
    }
    if (c == '*')
        phase_ = Phase::Name;
    return std::nullopt;
}

bool CommandParser::ArgumentAccepts(char c) const {
    const CommandSpec& entry = kCommands[static_cast<std::size_t>(spec_)];
    switch (entry.shape) {
    case Shape::None:
        return false;
    case Shape::OneDigit:
    case Shape::Digits:
        return IsDigit(c);
    case Shape::Real:
        if (IsDigit(c))
            return true;
        if (c == '-')
            return argument_.empty();
        if (c == '.')
            return argument_.find('.') == std::string::npos;
        return false;
    }
    return false;
}

std::optional<Command> CommandParser::Complete() {
    const CommandSpec& entry = kCommands[static_cast<std::size_t>(spec_)];
    Command command{entry.kind, "*" + name_ + argument_, argument_};
    Reset();
    return command;
}

} // namespace sim

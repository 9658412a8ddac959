// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/sim_time.h"

namespace sim {

enum class CommandKind {
    StopStreaming,   // *CSU
    StartStreaming,  // *CAU
    Version,         // *VER
    Status,          // *STS
    SingleShot,      // *SSE0 / *SSE1
    Wavelength,      // *PWC + digits
    FixedScale,      // *SCS + two digits
    AutoScale,       // *SAS1
    Anticipation,    // *ANT0 / *ANT1
    Attenuator,      // *ATT0 / *ATT1
    ExternalTrigger, // *ET0 / *ET1
    Multiplier,      // *MUL + real
    Offset,          // *OFF + real
    TriggerLevel,    // *STL + real (percent)
    SetZero,         // *SOU
    ClearZero,       // *COU
    ZeroAllScales,   // *SDZ
    TurboMode,       // *SS11 / *SS10
};

struct Command {
    CommandKind kind = CommandKind::Version;
    std::string text;     // as received, e.g. "*PWC01064"
    std::string argument; // e.g. "01064"; may be empty or malformed, the model checks it
};

// Cuts the byte stream the program writes into commands. The monitor's commands have no
// terminator, so each command's argument shape says where it ends: a fixed digit count,
// or a run of digits / a real number that ends at the first byte that cannot continue it
// (typically the '*' of the next command), at its maximum length, or when the line has
// been idle for kArgumentIdleTime. Bytes outside a command are ignored, as the monitor
// ignores them.
class CommandParser {
public:
    // A command whose variable-length argument is still open is completed after this
    // much silence: the program writes a command in one go, so a pause ends it.
    static constexpr SimTime kArgumentIdleTime = std::chrono::milliseconds(100);

    // Feeds bytes received at `now`; returns the commands they complete, in order.
    std::vector<Command> Feed(std::string_view bytes, SimTime now);

    // Completes an open variable-length argument once the line has been idle long enough.
    std::optional<Command> Expire(SimTime now);

    // When Expire would complete the open command, if one is open.
    std::optional<SimTime> ExpiryTime() const;

    // Forgets a partly received command (the program went away).
    void Reset();

private:
    enum class Phase { Idle, Name, Argument };

    std::optional<Command> Step(char c);
    std::optional<Command> Complete();
    bool ArgumentAccepts(char c) const;

    Phase phase_ = Phase::Idle;
    std::string name_;
    std::string argument_;
    int spec_ = -1; // index into the command table once the name is known
    SimTime lastByteAt_{0};
};

} // namespace sim

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>

#include <QString>

#include "serial_port.h"

// Asks one port whether a monitor is behind it: stop any stream ("*CSU"), ask for the
// identification ("*VER") at once and look for "Lumetra" in what comes back. A monitor that
// was streaming may send readings before its identification; they are passed over, so there
// is no need to wait for the line to go quiet first.
struct ProbeTimings {
    // The identification must arrive within this time after "*VER".
    std::chrono::milliseconds answerTimeout{1000};
};

enum class ProbeOutcome {
    Found,      // the answer held "Lumetra"
    NoAnswer,   // the port opened but nothing answered as a monitor
    OpenFailed, // see the port error
    Cancelled,
};

struct ProbeResult {
    ProbeOutcome outcome = ProbeOutcome::NoAnswer;
    PortError error = PortError::None;
    QString errorText;
    QString answer; // the identification line (or, with no monitor, the last bytes seen)
};

// Blocks for at most about answerTimeout; checks `cancel` every few milliseconds.
// The port is closed again before it returns.
ProbeResult ProbePort(const QString& path, const std::atomic<bool>* cancel = nullptr,
                      const ProbeTimings& timings = {});

#pragma once

#include <atomic>
#include <chrono>

#include <QString>

#include "serial_port.h"

// Asks one port whether a monitor is behind it: stop any stream ("*CSU"), let the line go
// quiet, ask for the identification ("*VER") and look for "Lumetra" in the answer.
struct ProbeTimings {
    // After "*CSU": discard what still arrives until the line has been quiet this long...
    std::chrono::milliseconds quietAfterStop{150};
    // ...but never wait longer than this for a stream to stop.
    std::chrono::milliseconds maxDrain{500};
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
    QString answer; // what the port sent after "*VER" (at most 512 bytes)
};

// Blocks for at most about maxDrain + answerTimeout; checks `cancel` every few milliseconds.
// The port is closed again before it returns.
ProbeResult ProbePort(const QString& path, const std::atomic<bool>* cancel = nullptr,
                      const ProbeTimings& timings = {});

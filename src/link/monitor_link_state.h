// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

#include "serial_port.h"

// The one link to a monitor that can exist at a time: the open port and the two flags
// that tell the reader thread how to cut the stream. The UI thread writes the flags, the
// reader reads them on every pass, so a change takes effect at the reader's next pass.
struct MonitorLinkState {
    SerialPort port;
    std::atomic<bool> binaryMode{false};     // two-byte samples instead of text lines
    std::atomic<bool> resyncPending{false};  // drop text until a chunk brings a line end

    void ResetFlags() {
        binaryMode = false;
        resyncPending = false;
    }

    static MonitorLinkState& Instance();
};

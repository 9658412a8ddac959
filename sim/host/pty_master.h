// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sim {

// The device end of a pseudo-terminal: the program opens the slave path as its serial
// port, the simulator reads and writes the master. Non-blocking and raw from the start.
class PtyMaster {
public:
    // Opens a new pseudo-terminal; throws std::system_error when none can be had.
    PtyMaster();
    ~PtyMaster();
    PtyMaster(const PtyMaster&) = delete;
    PtyMaster& operator=(const PtyMaster&) = delete;

    int Fd() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& SlavePath() const { return slavePath_; }

    // Linux reports POLLHUP on the master only after a slave was opened and closed, not
    // before the first open. Opening and closing the slave once at start makes POLLHUP
    // mean "nobody has the port open" from the beginning.
    void ArmHangupDetection();

    // Bytes written to the port that the program did not read before closing it would
    // greet the next program that opens it; the master cannot flush them, the slave can.
    void DiscardUnreadOutput();

    // The device disappears: the program's side sees POLLHUP / EIO and the path goes.
    void Close();

private:
    int fd_ = -1;
    std::string slavePath_;
};

} // namespace sim

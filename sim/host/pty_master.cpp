// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pty_master.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace sim {
namespace {

[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

PtyMaster::PtyMaster() {
    // Not inherited by a program the host's process starts (a test running lumetra-cli): a
    // child holding the master would keep the port alive through an unplug.
    fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        ThrowErrno("posix_openpt");
    try {
        if (grantpt(fd_) != 0)
            ThrowErrno("grantpt");
        if (unlockpt(fd_) != 0)
            ThrowErrno("unlockpt");
        // Raw at once: a cooked tty would echo the program's commands back to it and turn
        // the monitor's CR LF into something else before the program sets the port up.
        termios settings{};
        if (tcgetattr(fd_, &settings) != 0)
            ThrowErrno("tcgetattr");
        cfmakeraw(&settings);
        cfsetspeed(&settings, B115200);
        if (tcsetattr(fd_, TCSANOW, &settings) != 0)
            ThrowErrno("tcsetattr");
        const int flags = fcntl(fd_, F_GETFL);
        if (flags < 0 || fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
            ThrowErrno("fcntl");
        const char* name = ptsname(fd_);
        if (name == nullptr)
            ThrowErrno("ptsname");
        slavePath_ = name;
    } catch (...) {
        Close();
        throw;
    }
}

PtyMaster::~PtyMaster() {
    Close();
}

void PtyMaster::ArmHangupDetection() {
    const int slave = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0)
        ThrowErrno("open pseudo-terminal slave");
    close(slave);
}

void PtyMaster::DiscardUnreadOutput() {
    const int slave = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0)
        return; // nothing to flush if it cannot be opened; the next reader sees leftovers
    tcflush(slave, TCIFLUSH);
    close(slave);
}

void PtyMaster::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

} // namespace sim

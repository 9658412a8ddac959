// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the simulator's port the way the program opens a serial port (O_RDWR|O_NOCTTY,
// raw 115200 8N1) and reads with poll() time-outs, so no test can hang on it.
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace sim_test {

class TestSerialPort {
public:
    explicit TestSerialPort(const std::string& path) {
        fd_ = open(path.c_str(), O_RDWR | O_NOCTTY);
        if (fd_ < 0)
            return;
        termios settings{};
        tcgetattr(fd_, &settings);
        cfmakeraw(&settings);
        cfsetspeed(&settings, B115200);
        settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
        settings.c_cflag |= CS8 | CLOCAL | CREAD;
        tcsetattr(fd_, TCSANOW, &settings);
    }
    ~TestSerialPort() { Close(); }
    TestSerialPort(const TestSerialPort&) = delete;
    TestSerialPort& operator=(const TestSerialPort&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    void Close() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    bool Write(std::string_view bytes) {
        return write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Reads until `done(received)` holds or the time-out runs out; stops early when the
    // other end hangs up (then HungUp() is true).
    template <class Done> std::string ReadUntil(Done done, std::chrono::milliseconds timeout) {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done(received)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            if (p.revents & POLLIN) {
                char buffer[4096];
                const ssize_t n = read(fd_, buffer, sizeof buffer);
                if (n > 0) {
                    received.append(buffer, static_cast<std::size_t>(n));
                    continue;
                }
            }
            hungUp_ = true;
            break;
        }
        return received;
    }

    // Everything that arrives within `span`.
    std::string ReadFor(std::chrono::milliseconds span) {
        return ReadUntil([](const std::string&) { return false; }, span);
    }

    // Reads until `needle` has arrived; the result may run past it.
    std::string ReadThrough(std::string_view needle, std::chrono::milliseconds timeout) {
        return ReadUntil(
            [needle](const std::string& s) { return s.find(needle) != std::string::npos; },
            timeout);
    }

    bool HungUp() const { return hungUp_; }

private:
    int fd_ = -1;
    bool hungUp_ = false;
};

} // namespace sim_test

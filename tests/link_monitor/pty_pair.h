// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pseudo-terminal pair standing in for the monitor's serial line: the program opens the
// slave path as its port, the test reads and writes the master side.
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

class PtyPair {
public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0)
            return;
        termios tio{};
        if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::tcgetattr(master_, &tio) != 0) {
            CloseMaster();
            return;
        }
        // Raw at once, or the tty echoes and rewrites line ends.
        ::cfmakeraw(&tio);
        ::tcsetattr(master_, TCSANOW, &tio);
        slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~PtyPair() { CloseMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool IsOpen() const { return master_ >= 0; }
    QString SlavePath() const { return slavePath_; }

    // After this, every write on the slave side fails (EIO), as with an unplugged device.
    void CloseMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    // What the "monitor" sends to the program.
    bool Send(const QByteArray& bytes) {
        return master_ >= 0 && ::write(master_, bytes.constData(),
                                       static_cast<size_t>(bytes.size())) == bytes.size();
    }

    // Reads until `marker` has arrived and returns what came before it; `ok` is false when
    // the deadline passed or the line hung up first.
    QByteArray ReadUntil(const QByteArray& marker, bool& ok, int timeoutMs = 5000) {
        QByteArray got;
        ok = ReadWhile([&] { return !got.contains(marker); }, got, timeoutMs);
        if (ok)
            got.truncate(got.indexOf(marker));
        return got;
    }

    // Reads until every slave descriptor is closed; `ok` is false when the deadline passed.
    QByteArray ReadUntilHangUp(bool& ok, int timeoutMs = 5000) {
        QByteArray got;
        ReadWhile([] { return true; }, got, timeoutMs);
        ok = hungUp_;
        return got;
    }

private:
    template <typename More> bool ReadWhile(More more, QByteArray& got, int timeoutMs) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        hungUp_ = false;
        while (more()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (master_ < 0 || left.count() <= 0)
                return false;
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                got.append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                // EIO once the last slave descriptor is closed and its bytes are read.
                hungUp_ = true;
                return false;
            }
        }
        return true;
    }

    int master_ = -1;
    bool hungUp_ = false;
    QString slavePath_;
};

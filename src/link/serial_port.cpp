// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_port.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

long long NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

PortError ErrorFromErrno(int e) {
    switch (e) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortError::NotFound;
    case EBUSY:
    case EWOULDBLOCK:
        return PortError::Busy;
    case EACCES:
    case EPERM:
        return PortError::PermissionDenied;
    case ENOTTY:
        return PortError::NotASerialPort;
    default:
        return PortError::Io;
    }
}

} // namespace

SerialPort::~SerialPort() {
    Close();
}

void SerialPort::SetError(PortError error, int errnoValue) {
    lastError_ = error;
    lastErrorText_ = QString::fromLocal8Bit(std::strerror(errnoValue));
}

bool SerialPort::Open(const QString& path) {
    Close();
    path_ = path;
    lastError_ = PortError::None;
    lastErrorText_.clear();
    const QByteArray native = path.toLocal8Bit();
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(ErrorFromErrno(errno), errno);
        return false;
    }
    if (!isatty(fd)) {
        SetError(PortError::NotASerialPort, ENOTTY);
        ::close(fd);
        return false;
    }
    // Unshared: TIOCEXCL keeps other users out, the lock keeps out other programs that
    // honour it, root included (TIOCEXCL does not stop root).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetError(PortError::Busy, EBUSY);
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    fd_ = fd;
    return true;
}

bool SerialPort::ConfigurePort() {
    const int fd = fd_.load();
    termios tio{};
    if (fd < 0 || tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tcsetattr(fd, TCSANOW, &tio); // as with the line settings of the monitor: result ignored
    return true;
}

bool SerialPort::ConfigureTimeouts() {
    const int fd = fd_.load();
    termios tio{};
    if (fd < 0 || tcgetattr(fd, &tio) != 0)
        return false;
    // VMIN 0 / VTIME 0: a read returns at once with whatever is buffered.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        SetError(PortError::Io, errno);
        return false;
    }
    // Raise DTR and RTS; a pseudo-terminal has no modem lines and refuses (ENOTTY).
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);
    return true;
}

bool SerialPort::Write(const QByteArray& bytes) {
    const int fd = fd_.load();
    if (fd < 0)
        return false;
    const long long deadline = NowMs() + 1000 + 10LL * bytes.size();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            SetError(ErrorFromErrno(errno), errno);
            return false;
        }
        const long long left = deadline - NowMs();
        if (left <= 0) {
            SetError(PortError::Io, ETIMEDOUT);
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(left));
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            SetError(PortError::Io, EIO);
            return false;
        }
    }
    return true;
}

long SerialPort::Read(char* buffer, long capacity) {
    const int fd = fd_.load();
    if (fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, static_cast<size_t>(capacity));
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            return 0;
        // Not SetError: the UI thread may be failing a write at this very moment.
        lastReadErrno_ = errno;
        return -1;
    }
}

SerialPort::WaitResult SerialPort::WaitReadable(int timeoutMs, int wakeFd) const {
    const int fd = fd_.load();
    if (fd < 0)
        return WaitResult::HangUp; // poll would wait out the whole time-out on it
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    for (;;) {
        const int r = ::poll(fds, count, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return WaitResult::HangUp;
        if (r == 0)
            return WaitResult::Timeout;
        if (count == 2 && (fds[1].revents & POLLIN))
            return WaitResult::Woken;
        // Data still buffered is read before a hang-up is believed.
        if (fds[0].revents & POLLIN)
            return WaitResult::Readable;
        return WaitResult::HangUp;
    }
}

void SerialPort::Close() {
    // Closed for every other thread before the descriptor is released.
    const int fd = fd_.exchange(-1);
    if (fd < 0)
        return;
    ::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

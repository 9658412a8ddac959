// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

#include <QByteArray>
#include <QString>

// Why an open or a transfer failed, so callers can tell the user what to do about it.
enum class PortError {
    None,
    NotFound,         // no such device
    Busy,             // another program holds the port
    PermissionDenied, // typically: not in the dialout group
    NotASerialPort,   // the path is not a terminal device
    Io,               // any other failure of the system call
};

// A serial port on POSIX termios. Opened exclusively, for synchronous writes with a
// time-out and non-blocking reads (a read returns at once with what is buffered).
// Writes come from the UI thread while the reader thread reads: the two directions are
// independent and never locked against each other. The handle is atomic so the reader may
// ask IsOpen() while the UI thread closes the port.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens an existing device for reading and writing, unshared.
    bool Open(const QString& path);
    // 115200 baud, 8 data bits, no parity, 1 stop bit, raw, no flow control. False only when
    // the current settings cannot be read; the result of writing them back is ignored.
    bool ConfigurePort();
    // Reads return at once with whatever is buffered; DTR and RTS raised (a pseudo-terminal
    // refuses the modem lines, which is tolerated).
    bool ConfigureTimeouts();
    // Writes every byte within 10 ms per byte plus 1000 ms; nothing is appended.
    bool Write(const QByteArray& bytes);
    // Non-blocking read: bytes read, 0 when nothing is buffered (or, after WaitReadable said
    // Readable, when the other end has gone), -1 when the port failed. A failure is kept in
    // LastReadErrno(), apart from LastError(): reads and writes run on different threads.
    long Read(char* buffer, long capacity);

    enum class WaitResult { Readable, Timeout, Woken, HangUp };
    // Waits until bytes can be read, the port hangs up, `wakeFd` becomes readable or the
    // time-out (ms; -1 for none) passes. Never spins. A closed port answers HangUp at once.
    WaitResult WaitReadable(int timeoutMs, int wakeFd = -1) const;

    // Closes the port; a second call does nothing.
    void Close();

    bool IsOpen() const { return fd_.load() >= 0; }
    int Handle() const { return fd_.load(); }
    QString Path() const { return path_; }
    PortError LastError() const { return lastError_; }
    QString LastErrorText() const { return lastErrorText_; }
    int LastReadErrno() const { return lastReadErrno_.load(); }

private:
    void SetError(PortError error, int errnoValue);

    std::atomic<int> fd_{-1};
    QString path_;
    PortError lastError_ = PortError::None;
    QString lastErrorText_;
    std::atomic<int> lastReadErrno_{0};
};

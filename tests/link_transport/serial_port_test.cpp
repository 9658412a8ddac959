// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "pty_pair.h"
#include "qt_printers.h"
#include "serial_port.h"

namespace {

using namespace std::chrono_literals;

TEST(SerialPort, OpenRefusesWhatIsNoSerialPort) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file has to be opened before fileName() gives a real path, and it has to outlive the
    // loop: it is removed on destruction, and its row would then meet a missing path instead of a
    // plain file.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const struct {
        QString path;
        PortError error;
    } cases[] = {
        {dir.filePath(QStringLiteral("ttyUSB9")), PortError::NotFound},
        {file.fileName(), PortError::NotASerialPort},
        {dir.path(), PortError::Io}, // a directory cannot be opened for writing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A fresh port for each row, so that an error left by one path cannot satisfy the check
        // for the next.
        SerialPort port;
        EXPECT_FALSE(port.Open(c.path));
        EXPECT_EQ(port.LastError(), c.error);
        EXPECT_FALSE(port.LastErrorText().isEmpty());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(port.Handle(), -1);
    }
}

TEST(SerialPort, AFailedOpenLeavesThePortClosed) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    EXPECT_FALSE(port.Open(QDir::temp().filePath(QStringLiteral("no-such-lumetra-port"))));
    EXPECT_FALSE(port.IsOpen());
    // And the earlier port was really let go.
    SerialPort other;
    // An open port makes a second open fail as Busy, so this succeeds only if the failed open
    // above also released the descriptor it replaced.
    EXPECT_TRUE(other.Open(pty.SlavePath()));
}

TEST(SerialPort, ASecondOpenOfTheSamePortIsBusyUntilTheFirstCloses) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort first;
    ASSERT_TRUE(first.Open(pty.SlavePath())) << first.LastErrorText().toStdString();
    SerialPort second;
    EXPECT_FALSE(second.Open(pty.SlavePath()));
    EXPECT_EQ(second.LastError(), PortError::Busy);
    EXPECT_FALSE(second.IsOpen());
    // The refused attempt must not disturb the holder of the port.
    EXPECT_TRUE(first.IsOpen());

    first.Close();
    first.Close(); // harmless
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(second.Open(pty.SlavePath()));
}

TEST(SerialPort, ConfiguresTheLineAndWritesExactlyTheCommand) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    EXPECT_FALSE(port.ConfigurePort()); // nothing open yet
    EXPECT_FALSE(port.ConfigureTimeouts());
    EXPECT_FALSE(port.Write("*VER"));
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    EXPECT_TRUE(port.ConfigurePort());
    EXPECT_TRUE(port.ConfigureTimeouts()); // the refused DTR/RTS do not count

    // Read back through the port's own descriptor, so the checks see what the terminal driver
    // holds rather than what was asked for.
    termios tio{};
    ASSERT_EQ(tcgetattr(port.Handle(), &tio), 0);
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B115200));
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
    // CSIZE is a mask of several bits, so the character size is compared as a whole.
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    // With VMIN and VTIME both 0 a read returns at once with whatever is buffered, even nothing;
    // waiting is left to WaitReadable.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);

    ASSERT_TRUE(port.Write("*VER"));
    // Reading goes on until 100 ms pass in silence, so a CR or LF added behind the command would
    // show up here.
    EXPECT_EQ(pty.ReadUntilQuiet(100ms), QByteArray("*VER"));
    ASSERT_TRUE(port.Write("*PWC01064"));
    ASSERT_TRUE(port.Write("*CAU"));
    // The terminal keeps no boundary between writes: the two commands arrive joined, with no
    // separator.
    EXPECT_EQ(pty.ReadUntilQuiet(100ms), QByteArray("*PWC01064*CAU"));
}

TEST(SerialPort, ReadsWhatArrivesAndWaitsWithoutSpinning) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.ConfigurePort());
    ASSERT_TRUE(port.ConfigureTimeouts());

    char buffer[64];
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0); // nothing buffered: at once
    EXPECT_EQ(port.WaitReadable(20), SerialPort::WaitResult::Timeout);

    // The length is given because of the NUL: 8 characters, CR, LF, NUL and 0x85 make 12 bytes.
    ASSERT_TRUE(pty.Write(QByteArray("1.0e-003\r\n\0\x85", 12)));
    ASSERT_EQ(port.WaitReadable(2000), SerialPort::WaitResult::Readable);
    QByteArray got;
    // The bytes may come in several pieces; 50 waits of 100 ms limit the waiting to about 5 s.
    for (int i = 0; i < 50 && got.size() < 12; ++i) {
        if (port.WaitReadable(100) == SerialPort::WaitResult::Readable)
            got.append(buffer, port.Read(buffer, sizeof buffer));
    }
    EXPECT_EQ(got, QByteArray("1.0e-003\r\n\0\x85", 12)); // raw: CR, LF and NUL untouched

    int wake[2];
    ASSERT_EQ(pipe(wake), 0);
    // The byte is in the pipe before the wait, which has no time limit and no port data left to
    // end it.
    ASSERT_EQ(write(wake[1], "x", 1), 1);
    EXPECT_EQ(port.WaitReadable(-1, wake[0]), SerialPort::WaitResult::Woken);
    close(wake[0]);
    close(wake[1]);

    // The other end goes away: the wait says so (or the read finds nothing) at once.
    pty.CloseMaster();
    // A hang-up may be reported as such or as readable; in the second case the read must yield no
    // bytes.
    const auto result = port.WaitReadable(2000);
    if (result == SerialPort::WaitResult::Readable)
        EXPECT_LE(port.Read(buffer, sizeof buffer), 0);
    else
        EXPECT_EQ(result, SerialPort::WaitResult::HangUp);
    EXPECT_FALSE(port.Write("*VER"));

    port.Close();
    EXPECT_EQ(port.WaitReadable(-1), SerialPort::WaitResult::HangUp); // closed: no endless wait
    EXPECT_EQ(port.Read(buffer, sizeof buffer), -1);
}

} // namespace

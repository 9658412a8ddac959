// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <thread>

#include <termios.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include "monitor_rig.h"
#include "reader_unit.h"

namespace {

// Queued delivery from the reader needs an event loop on this thread.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_link_monitor";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct RecordingSink : ReaderSink {
    QStringList lines;
    int timeOuts = 0;
    QStringList lost;
    void OnReaderUnits(const ReaderBatch& units) override {
        for (const ReaderUnit& unit : units)
            lines << unit.line;
    }
    void OnReaderTimedOut() override { ++timeOuts; }
    void OnReaderDeviceLost(const QString& reason) override { lost << reason; }
};

TEST(MonitorLink, OpenConfiguresClearsTheFlagsAndSendsTheOpeningCommands) {
    MonitorRig rig;
    MonitorLinkState& link = MonitorLinkState::Instance();
    link.binaryMode = true; // left over from someone else
    link.resyncPending = true;
    ASSERT_TRUE(rig.Open()); // "*CSU", "*COU", "*VER", nothing else
    EXPECT_FALSE(link.binaryMode);
    EXPECT_FALSE(link.resyncPending);
    EXPECT_TRUE(link.port.IsOpen());
    EXPECT_TRUE(rig.monitor->IsReaderRunning());
    EXPECT_EQ(rig.monitor->LastOpenError().error, PortError::None);
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
    EXPECT_FALSE(rig.monitor->IsConnected()); // only StartMeasuring connects

    termios tio{};
    ASSERT_EQ(::tcgetattr(link.port.Handle(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB), 0u);
}

TEST(MonitorLink, OpenFailuresSayWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plainFile = dir.filePath(QStringLiteral("not-a-port"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    PtyPair busyPty;
    SerialPort otherProgram; // holds the port, as another program would
    ASSERT_TRUE(otherProgram.Open(busyPty.SlavePath()));

    const struct {
        QString path;
        PortError error;
    } cases[] = {
        {dir.filePath(QStringLiteral("no-such-port")), PortError::NotFound},
        {busyPty.SlavePath(), PortError::Busy},
        {plainFile, PortError::NotASerialPort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        RecordingPrompt prompt;
        CLumetraMonitor monitor(MonitorEnvironment{nullptr, &prompt, nullptr, nullptr});
        EXPECT_FALSE(monitor.Open(c.path));
        EXPECT_EQ(monitor.LastOpenError().error, c.error);
        EXPECT_FALSE(monitor.LastOpenError().text.isEmpty());
        EXPECT_FALSE(MonitorLinkState::Instance().port.IsOpen());
        EXPECT_FALSE(monitor.IsReaderRunning());
        EXPECT_TRUE(prompt.messages.isEmpty()); // the connection code words its own message
    }
    EXPECT_TRUE(otherProgram.IsOpen());
}

TEST(MonitorLink, ClosePortStopsTheReaderAndMayBeRepeated) {
    App();
    RecordingSink sink;
    QObject context;
    {
        MonitorRig rig(&sink, &context);
        ASSERT_TRUE(rig.Open());

        // The reader hands what the monitor sends to the sink on this thread.
        ASSERT_TRUE(rig.pty.Send("Lumetra Version 1.0\r\n"));
        QElapsedTimer timer;
        timer.start();
        while (sink.lines.isEmpty() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(sink.lines, QStringList{"Lumetra Version 1.0"});

        // Whatever the reader has taken but not yet delivered when the port closes is
        // dropped: give it time to take the line, then close before delivering.
        ASSERT_TRUE(rig.pty.Send("1.234e-003\r\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        rig.monitor->ClosePort();
        EXPECT_FALSE(rig.monitor->IsReaderRunning());
        EXPECT_FALSE(MonitorLinkState::Instance().port.IsOpen());
        rig.monitor->ClosePort();
        QCoreApplication::processEvents();
        bool hungUp = false;
        EXPECT_EQ(rig.pty.ReadUntilHangUp(hungUp), QByteArray());
        EXPECT_TRUE(hungUp);
    }
    EXPECT_EQ(sink.lines, QStringList{"Lumetra Version 1.0"});
    EXPECT_EQ(sink.timeOuts, 0);
    EXPECT_TRUE(sink.lost.isEmpty());

    // Another link opens cleanly after the first one.
    MonitorRig next(&sink, &context);
    EXPECT_TRUE(next.Open());
}

TEST(MonitorLink, ReopeningTheSameMonitorReplacesItsLink) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    PtyPair second;
    ASSERT_TRUE(rig.monitor->Open(second.SlavePath()));
    bool ok = false;
    EXPECT_EQ(second.ReadUntil("*VER", ok), QByteArray("*CSU*COU"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rig.monitor->IsReaderRunning());
    // The first port was given up.
    EXPECT_EQ(rig.pty.ReadUntilHangUp(ok), QByteArray());
    EXPECT_TRUE(ok);
}

} // namespace

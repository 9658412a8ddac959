// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli finding its monitor: why no port held one, and a monitor without a head.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli_run.h"
#include "connection_messages.h"
#include "host/pty_host.h"
#include "serial_port.h"

namespace {

using namespace cli_test;

const QString kNoMonitorLine =
    QStringLiteral("lumetra-cli: No LUMETRA was found on your computer. Please verify your "
                   "connection setup and your serial command settings.");

// Ports refused for each reason the tests can bring about (root opens any file, so
// permission is covered by the message's own tests, in tests/link_transport), and a port
// that answers nothing. A folder fails to open for reading and writing, and the system's
// reason is passed on.
TEST(CliNoMonitor, InfoAndStreamSayWhyEachPortCouldNotBeUsed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("ttyUSB0"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString plainFile = dir.filePath(QStringLiteral("ttyUSB1"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("ttyUSB2"));
    ScriptedMonitor::Script silentScript;
    silentScript.silent = true;
    ScriptedMonitor held(silentScript);
    SerialPort otherProgram; // holds its port, as a terminal program would
    ASSERT_TRUE(otherProgram.Open(held.PortPath()));
    // lumetra-cli names the holder: this test, by its process name and pid.
    QFile comm(QStringLiteral("/proc/self/comm"));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString holder = QStringLiteral("%1 (pid %2)")
                               .arg(QString::fromLocal8Bit(comm.readAll()).trimmed())
                               .arg(QCoreApplication::applicationPid());
    ScriptedMonitor silent(silentScript);
    const QString ports =
        QStringList{folder, plainFile, held.PortPath(), missing, silent.PortPath()}.join(':');

    for (const char* command : {"info", "stream"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command}, ports);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 3) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        // The ports of this machine come after the ones named here, if any is scanned.
        ASSERT_GE(run.err.size(), 6) << Trace(run);
        EXPECT_EQ(
            run.err.mid(0, 5),
            (QStringList{
                kNoMonitorLine, "The serial port " + folder + " could not be used: Is a directory.",
                plainFile + " is not a serial port.",
                "The serial port " + held.PortPath() + " is in use by another program: " +
                    holder + ". Close that program and try again.",
                "The serial port " + missing +
                    " does not exist (any more): the monitor is unplugged or switched off, or "
                    "its cable is loose. Plug it in, switch it on and try again."}))
            << Trace(run);
        EXPECT_TRUE(run.err.last().startsWith("No monitor answered on " + silent.PortPath()))
            << Trace(run);
    }
}

// A folder given as the port is named as such, whichever command connects.
TEST(CliPort, AFolderIsNotASerialPort) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QStringList& command :
         {QStringList{"info"}, QStringList{"stream"}, QStringList{"stats"},
          QStringList{"record", "--output", dir.filePath(QStringLiteral("run.acq"))}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const CliRun run = RunCli(command + QStringList{"--port", dir.path()});
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 4) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        EXPECT_EQ(run.err,
                  QStringList{"lumetra-cli: " + dir.path() + " is a folder, not a serial port."})
            << Trace(run);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("run.acq"))));
}

// The status dump describes a head even when none is attached: only the stream, which
// carries "No Connector" in place of readings, tells. Both commands wait for it.
TEST(CliNoHead, InfoAndStreamFailWithTheNoConnectorMessage) {
    sim::PtyHostOptions options;
    options.paced = false;
    options.monitor.faults.noHead = true;
    sim::PtyHost host(options);
    host.Start();
    const QString port = QString::fromStdString(host.PortPath());

    for (const char* command : {"info", "stream"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command, "--port", port});
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 7) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        EXPECT_EQ(run.err, QStringList{"lumetra-cli: No connector is attached to the monitor. "
                                       "Please verify your connection and try again."})
            << Trace(run);
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
}

// A status dump with a range outside the program's table: nothing is printed from it (the
// ranges would be empty, turbo readings scaled wrongly); the message names the value.
TEST(CliUnknownRange, InfoAndStreamRefuseTheMonitor) {
    ScriptedMonitor::Script script;
    script.status = ScriptedMonitor::MakeStatus(2, 19, 57, 1064, 190, 11000, false, "LM-30", "1");
    script.textStream = "1.000e-003\r\n";
    ScriptedMonitor emulator(script);
    for (const QStringList& command :
         {QStringList{"info"}, QStringList{"stream", "--count", "1"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const CliRun run = RunCli(command + QStringList{"--port", emulator.PortPath()});
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 11) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        EXPECT_EQ(run.err, QStringList{"lumetra-cli: " + ConnectionMessages::UnknownRange(57)})
            << Trace(run);
        EXPECT_TRUE(run.err.value(0).contains(QStringLiteral("range 57"))) << Trace(run);
    }
}

} // namespace

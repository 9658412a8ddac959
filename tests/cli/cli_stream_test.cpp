// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli stream against the simulator: over range printed alike in text and turbo, a
// monitor falling silent mid-stream, and output that is written in blocks into a pipe (and
// flushed on every way out) but line by line on a terminal.
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli_run.h"
#include "host/pty_host.h"
#include "reading_streams.h"

namespace {

using namespace cli_test;

bool IsNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Each printed line is one whole reading; lists the first that is not.
::testing::AssertionResult AllNumbers(const QStringList& lines) {
    for (const QString& line : lines)
        if (!IsNumber(line))
            return ::testing::AssertionFailure() << "not a reading: " << line.toStdString();
    return ::testing::AssertionSuccess();
}

// The commands up to the stream's start: the connection, and for turbo the fixed range and
// the switch to samples.
std::size_t CommandsBeforeStream(bool turbo) {
    return turbo ? 10 : 6;
}

// Waits until the simulator has been streaming for `bytes` bytes.
bool WaitForStream(const sim::PtyHost& host, bool turbo, std::uint64_t bytes) {
    if (!host.WaitForCommandCount(CommandsBeforeStream(turbo), 10s) ||
        host.ReceivedCommands().back() != "*CAU")
        return false;
    const std::uint64_t start = host.BytesSent();
    return Eventually([&] { return host.BytesSent() >= start + bytes; });
}

TEST(CliOverRange, TextMarksAndTheTurboCodePrintAsOut) {
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream =
        AsStream({"1.000e-003", "3.40282e+038", "#INF", "OUT", "3.402823e+38", "2.000e-003"});
    ScriptedMonitor emulator(script);
    const CliRun text = RunCli({"stream", "--port", emulator.PortPath(), "--count", "6"});
    ASSERT_TRUE(text.finished) << Trace(text);
    EXPECT_EQ(text.exitCode, 0) << Trace(text);
    EXPECT_EQ(text.out, (QStringList{"1.000e-003", "OUT", "OUT", "OUT", "OUT", "2.000e-003"}));

    // The simulated monitor over its range: "3.40282e+038" lines, or turbo code 254.
    sim::PtyHostOptions options;
    options.paced = false;
    options.monitor.faults.overRange = true;
    sim::PtyHost host(options);
    host.Start();
    const QString port = QString::fromStdString(host.PortPath());
    for (const QStringList& mode : {QStringList{}, QStringList{"--turbo"}}) {
        SCOPED_TRACE(mode.join(' ').toStdString());
        const CliRun run =
            RunCli(QStringList{"stream", "--port", port, "--scale", "19", "--count", "5"} + mode);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_EQ(run.out, QStringList(5, "OUT")) << Trace(run);
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
}

TEST(CliIdle, AMonitorFallingSilentMidStreamEndsWithTheTimeOut) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "text");
        sim::PtyHostOptions options;
        options.paced = false;
        sim::PtyHost host(options);
        host.Start();
        QStringList args = {"stream",  "--port",  QString::fromStdString(host.PortPath()),
                            "--count", "1000000", "--idle",
                            "1"};
        if (turbo)
            args << "--turbo";
        const std::unique_ptr<QProcess> cli = StartCli(args);
        ASSERT_TRUE(WaitForStream(host, turbo, 200));
        sim::Faults silent;
        silent.silent = true;
        host.SetFaults(silent);

        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 5) << Trace(run);
        EXPECT_EQ(run.err, QStringList{"lumetra-cli: Connection time out. Please verify your "
                                       "connection and try again."});
        // What came before the silence was printed, flushed ahead of the message.
        EXPECT_FALSE(run.out.isEmpty());
        EXPECT_TRUE(AllNumbers(run.out));
    }
}

// Into a pipe nothing is written per reading; what was held back comes out whole when the
// user stops the stream with Ctrl-C, the system with SIGTERM, or the terminal with SIGHUP.
TEST(CliOutput, InAPipeIsWrittenInBlocksAndFlushedWhenStopped) {
    sim::PtyHostOptions options; // paced: ten readings a second
    sim::PtyHost host(options);
    host.Start();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        host.ClearReceivedCommands();
        const std::unique_ptr<QProcess> cli =
            StartCli({"stream", "--port", QString::fromStdString(host.PortPath())});
        ASSERT_TRUE(WaitForStream(host, false, 100)); // several readings
        EXPECT_FALSE(cli->waitForReadyRead(300)) << "a reading was written on its own";
        ASSERT_EQ(::kill(static_cast<pid_t>(cli->processId()), signal), 0);

        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_GE(run.out.size(), 3) << Trace(run);
        EXPECT_TRUE(AllNumbers(run.out));
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
        // Stopped as a clean disconnection does.
        EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
}

const QString kOutputClosed =
    "lumetra-cli: standard output was closed: the program reading it has ended.";

// `lumetra-cli stream | head -1`: once head has its line and is gone, the stream ends with
// a message and exit code 12, rather than being killed by SIGPIPE.
TEST(CliOutput, AClosedPipeEndsTheStreamWithExitCode12) {
    sim::PtyHostOptions options;
    options.monitor.turboRate = 5760; // the block fills at once
    sim::PtyHost host(options);
    host.Start();
    App();
    QProcess shell;
    shell.start("bash",
                {"-c", "\"$0\" stream --turbo --port \"$1\" | head -1; exit ${PIPESTATUS[0]}",
                 LUMETRA_CLI_PATH, QString::fromStdString(host.PortPath())});
    ASSERT_TRUE(shell.waitForStarted(10000));
    const CliRun run = FinishCli(shell);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 12) << Trace(run);
    EXPECT_EQ(run.err, QStringList{kOutputClosed}) << Trace(run);
    ASSERT_EQ(run.out.size(), 1) << Trace(run); // head's line
    EXPECT_TRUE(IsNumber(run.out[0])) << Trace(run);
    EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
}

// A slow stream into a pipe holds its readings in the block for minutes: a reader that goes
// away meanwhile is noticed without a write.
TEST(CliOutput, AReaderLeavingASlowStreamIsNoticed) {
    sim::PtyHostOptions options; // paced: ten readings a second
    sim::PtyHost host(options);
    host.Start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("readings");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Not inherited by lumetra-cli, which would then hold the reading end open itself.
    const int reader =
        ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::unique_ptr<QProcess> cli = StartCli(
        {"stream", "--port", QString::fromStdString(host.PortPath()), "--idle", "0"}, {}, fifo);
    ASSERT_TRUE(WaitForStream(host, false, 50));
    ::close(reader);

    const CliRun run = FinishCli(*cli);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 12) << Trace(run);
    EXPECT_EQ(run.err, QStringList{kOutputClosed}) << Trace(run);
    EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
}

// Every command whose output cannot be written (here a full disk) says so and exits with
// 12; record still completes its file.
TEST(CliOutput, AFailedWriteEndsWithExitCode12) {
    sim::PtyHostOptions options; // paced: ten readings a second
    sim::PtyHost host(options);
    host.Start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("run.acq");
    for (const QStringList& command :
         {QStringList{"info"}, QStringList{"stream", "--count", "3"},
          QStringList{"stats", "--count", "3"},
          QStringList{"record", "--output", path, "--duration", "1"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const std::unique_ptr<QProcess> cli =
            StartCli(command + QStringList{"--port", QString::fromStdString(host.PortPath())}, {},
                     "/dev/full");
        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 12) << Trace(run);
        EXPECT_EQ(run.err, QStringList{"lumetra-cli: writing to standard output failed (No "
                                       "space left on device)."})
            << Trace(run);
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
    // The header and ten samples, each line whole.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 18); // and nothing after the last line end
    EXPECT_TRUE(lines[16].startsWith("1.0\t")) << lines[16].toStdString();
    EXPECT_TRUE(lines[17].isEmpty());
}

// A terminal shows each reading as it arrives, while the stream goes on: the readings sent
// before the monitor fell silent are on the screen while lumetra-cli still waits for more.
TEST(CliOutput, OnATerminalEachLineShowsAtOnce) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QString terminal = QString::fromLocal8Bit(::ptsname(master));
    sim::PtyHostOptions options;
    options.paced = false;
    sim::PtyHost host(options);
    host.Start();
    const std::unique_ptr<QProcess> cli =
        StartCli({"stream", "--port", QString::fromStdString(host.PortPath()), "--idle", "60"}, {},
                 terminal);
    ASSERT_TRUE(WaitForStream(host, false, 50));
    sim::Faults silent;
    silent.silent = true;
    host.SetFaults(silent);

    QByteArray shown;
    while (!shown.contains('\n')) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 15000) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        shown.append(buffer, n);
    }
    EXPECT_EQ(cli->state(), QProcess::Running);
    // The terminal ends each line with CR LF.
    const QString first = QString::fromLatin1(shown).section('\n', 0, 0).trimmed();
    EXPECT_TRUE(IsNumber(first)) << shown.toStdString();

    cli->terminate();
    const CliRun run = FinishCli(*cli);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    ::close(master);
}

} // namespace

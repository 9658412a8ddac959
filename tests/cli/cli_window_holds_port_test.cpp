// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli against the port of a monitor the window is connected to: the real window,
// started offscreen and told to connect, holds the simulator's port, and lumetra-cli names
// it with its process id and says what to do, whether it was given the port or scanned.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli_run.h"
#include "host/pty_host.h"

namespace {

using namespace cli_test;

// The window, with settings of its own (no instrument server remembered from elsewhere),
// connecting at start as Auto-Connect does, to the ports in `lumetraPorts` first.
std::unique_ptr<QProcess> StartWindow(const QString& home, const QString& lumetraPorts) {
    App();
    auto window = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("LUMETRA_PORTS"), lumetraPorts);
    window->setProcessEnvironment(env);
    window->start(QStringLiteral(LUMETRA_WINDOW_PATH), {QStringLiteral("--connect")});
    return window;
}

// Ends the window as a desktop session would (SIGTERM), or kills it should it hang.
struct WindowReaper {
    QProcess& window;
    ~WindowReaper() {
        if (window.state() == QProcess::NotRunning)
            return;
        window.terminate();
        if (!window.waitForFinished(15000)) {
            window.kill();
            window.waitForFinished(5000);
        }
    }
};

// The window is connected once it has switched the monitor to streaming ("*CAU", the last
// command of a connection) and still has the port open. False when the window ended first or
// the generous deadline (it scans this machine's ports too) passed.
bool WindowConnected(QProcess& window, const sim::PtyHost& host) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
        const std::vector<std::string> commands = host.ReceivedCommands();
        if (std::find(commands.begin(), commands.end(), "*CAU") != commands.end() &&
            host.PortOpen())
            return true;
        if (window.waitForFinished(50) || window.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

TEST(CliPortHeldByTheWindow, NamesTheWindowsProcessAndItsInstrumentServer) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    sim::PtyHostOptions options;
    options.paced = false;
    options.linkPath = home.filePath(QStringLiteral("lumetra-port")).toStdString();
    sim::PtyHost host(options);
    host.Start();
    const QString port = QString::fromStdString(host.PortPath());

    const std::unique_ptr<QProcess> window = StartWindow(home.path(), port);
    WindowReaper reaper{*window};
    ASSERT_TRUE(window->waitForStarted(10000)) << window->errorString().toStdString();
    ASSERT_TRUE(WindowConnected(*window, host)) << "the window did not connect; it said:\n"
                                                << window->readAllStandardError().toStdString();

    const QString held = QStringLiteral("The serial port %1 is used by PC-LUMETRA, process %2: "
                                        "turn on its instrument server, or disconnect it.")
                             .arg(port)
                             .arg(window->processId());
    // Given the port, lumetra-cli cannot open it (exit 4); scanning, it finds no monitor it
    // can use (exit 3) and gives the same reason for that port.
    const struct {
        const char* what;
        QStringList args;
        int exitCode;
        QStringList err;
    } cases[] = {
        {"info --port", {"info", "--port", port}, 4, {"lumetra-cli: " + held}},
        {"info, scanning",
         {"info"},
         3,
         {"lumetra-cli: No LUMETRA was found on your computer. Please verify your connection "
          "setup and your serial command settings.",
          held}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunCli(c.args, port);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        // This machine's own ports, when the scan finds any, follow the one named here.
        EXPECT_EQ(run.err.mid(0, c.err.size()), c.err) << Trace(run);
    }
    // Still connected: lumetra-cli's attempts took nothing from the window.
    EXPECT_EQ(window->state(), QProcess::Running);
    EXPECT_TRUE(host.PortOpen());
}

} // namespace

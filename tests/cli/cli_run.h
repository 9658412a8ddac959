// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of lumetra-cli share: running it as a program (to its end, or started and
// left running), what it printed, and the scripted monitor's typical head.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "qt_printers.h"
#include "scripted_monitor.h"

namespace cli_test {

using namespace std::chrono_literals;

inline QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct CliRun {
    bool finished = false;
    int exitCode = -1;
    QStringList out; // lines, without their line ends
    QStringList err;
};

inline QStringList Lines(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// lumetra-cli started and left running, for a test that acts while it runs. Its standard
// output goes to `stdoutPath` when one is given (a terminal, say), else to a pipe.
inline std::unique_ptr<QProcess> StartCli(const QStringList& args,
                                          const QString& lumetraPorts = QString(),
                                          const QString& stdoutPath = QString()) {
    App();
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETRA_PORTS"), lumetraPorts);
    process->setProcessEnvironment(env);
    if (!stdoutPath.isEmpty())
        process->setStandardOutputFile(stdoutPath);
    process->start(QStringLiteral(LUMETRA_CLI_PATH), args);
    process->waitForStarted(10000);
    return process;
}

// Waits for a started lumetra-cli to end (killed after a generous deadline, should it hang).
inline CliRun FinishCli(QProcess& process) {
    CliRun run;
    if (process.error() == QProcess::FailedToStart)
        return run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = Lines(process.readAllStandardOutput());
    run.err = Lines(process.readAllStandardError());
    return run;
}

// Runs lumetra-cli to its end.
inline CliRun RunCli(const QStringList& args, const QString& lumetraPorts = QString()) {
    const std::unique_ptr<QProcess> process = StartCli(args, lumetraPorts);
    return FinishCli(*process);
}

inline std::string Trace(const CliRun& run) {
    return ("exit " + QString::number(run.exitCode) + "\nstdout:\n" + run.out.join('\n') +
            "\nstderr:\n" + run.err.join('\n'))
        .toStdString();
}

// The emulator reads what the program wrote a moment after the program has gone.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

inline QStringList Commands(const ScriptedMonitor& emulator) {
    QStringList commands;
    for (const std::string& c : emulator.Commands())
        commands << QString::fromStdString(c);
    return commands;
}

// A thermal head: ranges 19 (3 mW) to 24 (1 W), so a turbo sample of 16382 at the highest
// range is exactly 1 W.
inline ScriptedMonitor::Script ThermalHead() {
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(2, 19, 24, 1064, 190, 11000, false, "LM-30-TH", "123456");
    script.textLead = "\r\n"; // the readings start in step with the reader
    return script;
}

inline const QStringList kConnectCommands = {"*CSU", "*COU", "*VER", "*STS", "*SS10", "*CAU"};

// Two bytes a sample: the high seven bits with bit 7 clear, then the low seven with it set.
inline std::string AsSamples(const std::vector<std::uint16_t>& samples) {
    std::string bytes;
    for (std::uint16_t s : samples) {
        bytes += static_cast<char>((s >> 7) & 0x7F);
        bytes += static_cast<char>(0x80 | (s & 0x7F));
    }
    return bytes;
}

} // namespace cli_test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include "monitor_session.h"
#include "stderr_prompt.h"
#include "transcript.h"

class CliReconnect;

// Set by Ctrl-C, SIGTERM and SIGHUP; the scan and every wait of a command watch it, so the
// command ends on its normal path (link closed, output flushed) rather than being killed.
// SIGPIPE is ignored: a closed standard output shows as a failed write.
void InstallCliInterruptHandlers();
bool CliInterrupted();
const std::atomic<bool>* CliInterruptFlag();

// A session connected up to the start of the stream, or the exit code of whatever went
// wrong on the way. Every failure prints one message on `err` (after flushing `out`, so
// what was printed before it comes first) and closes the link.
class CliConnection {
public:
    // With `transcript`, the commands written and the monitor's lines that are no reading
    // are printed on `err` as they happen.
    CliConnection(std::FILE* out, std::FILE* err, bool transcript = false);
    ~CliConnection();

    MonitorSession& Session() { return session_; }
    QEventLoop& Loop() { return loop_; }
    int Failure() const { return failure_; }
    QString Port() const { return port_; }

    // Finds the port when none is given, opens it and waits for the stream to start.
    // kExitOk with the session not measuring: interrupted on the way.
    int Connect(QString port);

    // Runs the loop until something quits it, at the latest after `timeoutMs` (-1: no limit).
    // The interrupt flag quits it too.
    void Wait(int timeoutMs = -1);

    // Ends the command with `code`; `message` goes to `err` (none when empty: it is out).
    void Fail(const QString& message, int code);
    // A message on `err` that ends nothing, after what `out` holds.
    void Say(const QString& message);
    // The monitor sent nothing for the command's idle time: a time-out that ends the command,
    // or with --reconnect a monitor to open again and wait for.
    void LinkFellSilent();

    // From here on a lost link (the port gone, or silent) is waited for up to `waitSeconds`
    // (0: not at all), and the monitor back is set up again by `setUp` (CliReconnect).
    CliReconnect& EnableReconnect(double waitSeconds, std::function<int()> setUp);
    // Whether readings are to be taken: the stream runs, no failure, no monitor waited for.
    bool TakesReadings() const;

private:
    // The link was lost (`lost`: the port gone or silent, which a wait may mend) or failed
    // otherwise; a monitor coming back that fails goes back to waiting.
    void OnLinkFailure(const QString& message, int code, bool lost);

    std::FILE* out_;
    std::FILE* err_;
    StderrPrompt prompt_;
    Transcript transcript_; // outlives the session, which writes into it
    MonitorSession session_;
    QEventLoop loop_;
    QTimer interruptCheck_;
    QString port_;
    int failure_ = 0;
    std::unique_ptr<CliReconnect> reconnect_; // last: gone before the session and loop it uses
};

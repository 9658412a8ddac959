#pragma once

#include <atomic>
#include <cstdio>

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include "monitor_session.h"
#include "stderr_prompt.h"
#include "transcript.h"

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

    void Fail(const QString& message, int code);

private:
    std::FILE* out_;
    std::FILE* err_;
    StderrPrompt prompt_;
    Transcript transcript_; // outlives the session, which writes into it
    MonitorSession session_;
    QEventLoop loop_;
    QTimer interruptCheck_;
    QString port_;
    int failure_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QTimer>

#include "cli_options.h"

class CliConnection;
class CliReconnect;
class CMonitor;

// Runs one command; needs a QCoreApplication. Readings and key: value lines go to `out`,
// messages to `err`. `out` is flushed before the command returns, whatever its end.
int RunCliCommand(const CliOptions& options, std::FILE* out, std::FILE* err);

// What the commands that take readings (stream, stats) share once the stream has started.

// Fixes the range --scale asks for (in turbo, the head's highest by default) and switches
// turbo on when asked. A scale the head does not have prints its message, closes the link
// and returns kExitUsage; otherwise kExitOk.
int ApplyReadingOptions(const CliOptions& options, CliConnection& connection, std::FILE* err);

// Once ApplyReadingOptions has set the monitor up: a monitor lost from here on is waited for
// as --reconnect says, and the one that comes back is set up by ApplyReadingOptions again.
// The caller tells its runs about the loss and the return through the handlers.
CliReconnect& WaitForLostMonitor(const CliOptions& options, CliConnection& connection,
                                 std::FILE* err);

// The measure mode readings are taken in. A monitor just connected reports no mode yet; the
// program would start the head in energy for pyroelectric heads (categories 1 and 3) and in
// power for the others, so such a monitor counts in that mode.
int ReadingMeasureMode(CMonitor& monitor);

// The reader only notices a monitor that never sent anything; one that falls silent in the
// middle of a stream is noticed here: without a reading for the idle time (0: no limit) the
// connection fails with the time-out message and exit code 5, or, with --reconnect, the
// monitor is opened again and waited for as a lost one. Restart on every reading.
class IdleWatch {
public:
    IdleWatch(CliConnection& connection, double idleSeconds);
    void Restart();
    void Stop() { timer_.stop(); }

private:
    QTimer timer_;
    int idleMs_;
};

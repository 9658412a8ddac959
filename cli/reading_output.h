// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QString>

// The text printed for one reading. The monitor marks a reading over its range with the
// largest float, "3.40282e+038"; turbo's over-range code arrives as "OUT", and other
// firmware writes an infinity ("INF", "#INF"). All of them print as "OUT", so a script sees
// one word for over range whichever stream it reads. Any other text is printed as it came.
QString ReadingOutputText(const QString& reading);

// Why what is printed on `out` no longer reaches its reader, or empty when it does: a pipe
// (or socket) whose reading end is closed, seen without writing, since a block may hold a
// slow stream's readings for minutes; or a write that failed (a full disk), with its reason.
QString OutputProblem(std::FILE* out);

// Where the readings of a stream go: a line each, in order. On a terminal every line shows
// as it arrives; into a file or a pipe the lines are written in large blocks, as a stream of
// hundreds of readings a second would otherwise cost a system call each.
class ReadingOutput {
public:
    // Sets the stream's buffering: call before anything is written to it, once a process
    // (the buffer it installs is shared).
    explicit ReadingOutput(std::FILE* out);
    ~ReadingOutput(); // flushes

    void Print(const QString& reading);
    void Flush();
    // Why the readings no longer reach their reader (OutputProblem), or empty.
    QString Problem() const { return OutputProblem(out_); }

private:
    std::FILE* out_;
};

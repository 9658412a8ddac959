// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QStringList>

#include "cli_options.h"

class CStatistics;

// The statistics as stats prints them, one "key: value" line each, numbers as %.6e with a
// '.' in every locale: samples, average, maximum, minimum, std_deviation, rms_stability,
// ptp_stability, and for energy repetition_rate and average_power. A value that is no
// reading prints "OUT": every value before the first sample; an average, maximum or minimum
// beyond the meter's largest range (an over-range stand-in); the deviation and the
// stabilities once any of those three is OUT, or when they are not finite (a zero average);
// the repetition rate before time has passed, and the average power with it or with the
// average.
QStringList StatisticsOutputLines(const CStatistics& statistics);

// stats: connects as stream does, feeds every reading to a statistics run until the count,
// the time, Ctrl-C or SIGTERM, prints the statistics on `out` and, when asked, appends the
// statistics report to a file.
//
// The kind follows the monitor's measure mode, as the program's (a monitor just connected,
// whose mode nothing has set yet, counts in the mode the program starts the head in: energy
// for pyroelectric heads, else power). A failure once the run has started (the monitor
// lost, no head, the idle time-out) still prints the statistics, and writes the report,
// when any reading was taken, and returns its own exit code. A report that cannot be
// written prints the statistics first, then the reason on `err`, and returns
// kExitReportFailed.
int RunStats(const CliOptions& options, std::FILE* out, std::FILE* err);

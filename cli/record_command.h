#pragma once

#include <cstdio>

#include "cli_options.h"

// record: connects as stream does and writes an acquisition file (.acq) with the program's
// recorder (CAcquisitionRecorder), the same writer as the window's.
//
// By time (power modes): a line every period with the last reading, for the duration. By
// pulse (energy modes 1 and 3): a line every N readings, for a number of pulses. Options
// of one kind only; without any the measure mode decides (a monitor that reports no mode
// yet counts as energy for pyroelectric heads, categories 1 and 3, else power, as stats
// counts it), and options of the kind the mode cannot give are refused. Readings over range
// go into the file as "OUT", as stream prints them.
//
// A time-based run starts with the first reading, so that every line holds one. At the end
// (duration or pulses done, Ctrl-C or SIGTERM, the monitor lost, no head, the idle time-out)
// the file is complete, flushed and synced, and `out` gets "file: PATH", "samples: N" and
// "ended: duration|pulses|interrupted|failure". The exit code is 0, or the connection's
// failure code, or kExitRecordFailed when the recorder could not create the file (nothing
// printed on `out` then) or a write failed (its text on `err` after the lines). Settings the
// recorder refuses and an existing file without --force are refused with kExitUsage before
// anything is written.
int RunRecord(const CliOptions& options, std::FILE* out, std::FILE* err);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include "acquisition_run_kind.h"
#include "cli_options.h"

class CMonitor;

// record: connects as stream does and writes an acquisition file (.acq) with the program's
// recorder (CAcquisitionRecorder), the same writer as the window's.
//
// By time: a line every period with the last reading, for the duration. By pulse: a line
// every N readings, for a number of pulses. Which one the measure mode records, on the head
// it has, is the window's rule (AcquisitionRunKindOf): power by time, energy by pulse, a
// moving average by pulse on a category 2 head and by time on a category 0 head, and
// nothing in the other modes (refused with kExitUsage). A monitor that reports no mode yet
// counts in the mode the program starts its head in (energy for categories 1 and 3, power
// for 0 and 2; a head of another category has none). Options of one kind only; without any
// the mode decides, and options of the kind the mode cannot give are refused. Readings over
// range go into the file as "OUT", as stream prints them.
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

// The kind of run the monitor records: its measure mode (ReadingMeasureMode: a monitor just
// connected counts in the mode the program starts its head in) on its head category.
AcquisitionRunKind RecordRunKind(CMonitor& monitor);

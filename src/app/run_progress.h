// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QString>

// How far a run is, as the status bar and the ribbon button's tooltip say it: its file, the
// samples taken, the time or pulses done and left.
struct RunProgress {
    QString what;              // "Acquisition", "Statistics", in the language in use
    QString file;              // empty: no file (a statistics run not saved)
    std::int64_t samples = -1; // -1: not counted
    bool pulses = false;       // done and total count pulses, else seconds
    std::int64_t done = 0;
    std::int64_t total = 0; // 0: no bound (runs until stopped)
};

// "Acquisition night.acq: 120 samples, 0:00:12 of 0:01:00, 0:00:48 left";
// "Statistics: 1,200 of 4,000 pulses, 2,800 left"; in the language in use.
QString RunProgressText(const RunProgress& progress);
// 0..100, or -1 for a run without a bound.
int RunProgressPercent(const RunProgress& progress);
// "0:00:12", "3:04:05:06" (days when there are any).
QString RunTimeText(std::int64_t seconds);

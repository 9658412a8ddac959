// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class CWaitDialog;

enum class WaitEnd {
    Completed, // every pass ran
    Satisfied, // what the wait was for has arrived
    Cancelled, // the user pressed Cancel
};

// A wait that keeps the window responsive: `passes` steps of `passMs` milliseconds on a
// timer inside a local event loop, so everything else (the monitor's lines included) is
// handled meanwhile. After pass i the dialog's progress is progress(i). The wait ends early
// when `satisfied` answers true or the dialog is cancelled.
struct WaitSteps {
    int passes = 0;
    int passMs = 10;
    std::function<int(int pass)> progress;
    std::function<bool()> satisfied;
};

WaitEnd RunWait(CWaitDialog* dialog, const WaitSteps& steps);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How an acquisition samples the readings of a measure mode: a line every period of time, a
// line every N pulses, or no acquisition at all. The window and lumetra-cli both ask here,
// so that a mode records the same way whichever starts the run.
enum class AcquisitionRunKind {
    None,       // the mode has no acquisition
    TimeBased,  // N samples per second, minute, hour or day, each the latest reading
    PulseBased, // one line every N pulses, each reading one pulse
};

// Power (0) streams steadily: by time. Energy (1) and single-shot energy (3) send one
// reading per pulse and nothing between pulses: by pulse. A moving average (2) averages what
// the head gives: pulses on a category 2 head, a steady stream on a category 0 head; on other
// heads it is not offered for recording. Average power (4) and dBm (5) have no sampling of
// their own (the window shows the energy page for them, which would start a run on the last
// run's values), and 6 is no mode at all.
AcquisitionRunKind AcquisitionRunKindOf(int measureMode, int headCategory);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "acquisition_file_reader.h"
#include "reading.h"

// A sample line read back as the reading it was when the recorder wrote it, so that the pages
// take a file's samples by the rules they take the monitor's readings by.

// The readings' unit a header names: "W", "J" or "dBm".
ReadingUnit ReadingUnitOfAcquisition(const AcquisitionHeader& header);

// The line holds the monitor's text as it came ("OUT" for over range), so it goes through the
// conversion every reading goes through (ParseReadingText's rules): over range, a zero that no
// page takes, a value (watts turned into dBm in a dBm file).
Reading ReadingOfSample(const AcquisitionSample& sample, ReadingUnit unit);

// Where a sample lies along the file: its time in seconds, or its pulse number.
inline double PositionOf(const AcquisitionSample& sample, bool pulseBased) {
    return pulseBased ? static_cast<double>(sample.pulse) : sample.elapsedSeconds;
}

// Pulses a pulse-based file's sample stands for: the N of its rate "1 / N pulse(s)"; 1 when the
// text names none.
std::int64_t PulsesPerSampleOf(const AcquisitionHeader& header);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QString>

#include "acquisition_file_reader.h"
#include "acquisition_overview.h"
#include "reading.h"

// Reading parts of an opened acquisition file again, from the index entry just before them
// (never from the file's start), with the same strict reader: a file changed or damaged since
// it was opened ends the reading with the reader's message.

struct AcquisitionRangeResult {
    bool ok = false;
    bool cancelled = false;
    QString failure;
    std::int64_t samples = 0; // handed to the visitor
};

// Hands every sample whose time (or pulse number) lies in [from, to], in the file's order, to
// `visit`; a visit that returns false ends the reading there (ok). An empty range (from after
// to, or either not a number) or one outside the file reads nothing and is ok. `cancel` is
// looked at every few thousand lines. Any thread.
using AcquisitionSampleVisit = std::function<bool(const AcquisitionSample&)>;
AcquisitionRangeResult ReadAcquisitionRange(const AcquisitionOverview& overview, double from,
                                            double to, const AcquisitionSampleVisit& visit,
                                            const std::atomic<bool>* cancel = nullptr);

struct AcquisitionValueAt {
    bool found = false; // false before the first reading a page takes, or on a failure
    AcquisitionSample sample;
    Reading reading;
    QString failure;
};

// What the Real Time and Needle pages show at `at` (seconds, or a pulse number): the last
// sample at or before it that a page takes (a value or over range; a zero leaves the page
// showing the reading before it, as it does live).
AcquisitionValueAt ShownReadingAt(const AcquisitionOverview& overview, double at);

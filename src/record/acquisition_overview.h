// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "acquisition_format.h"
#include "acquisition_index.h"
#include "reading.h"
#include "xy_series.h"

// What one pass over a whole acquisition file keeps of it (ScanAcquisitionFile): enough for
// the window to show the file at once (the header, the Scope's trace of the whole file, the
// reports at its end) and to read any part of it again (the index). Never changed once made:
// the window and the workers that read ranges share it.
struct AcquisitionOverview {
    QString path;
    // The file as it was opened; a range is read again only from the same file.
    std::int64_t fileBytes = 0;
    QDateTime fileModified;

    AcquisitionHeader header;
    ReadingUnit unit = ReadingUnit::Watt;
    bool stamped = false;             // the sample lines carry time stamps
    std::int64_t pulsesPerSample = 1; // pulse-based: the N of "1 / N pulse(s)"

    std::int64_t samples = 0;          // sample lines
    std::int64_t overRangeSamples = 0; // of them, "OUT" lines
    // The first and last sample's time in seconds, or pulse number; 0 without samples.
    double firstPosition = 0;
    double lastPosition = 0;
    // Stamped files: the first and last line's stamp (UTC milliseconds, to the second).
    std::int64_t firstStampEpochMs = 0;
    std::int64_t lastStampEpochMs = 0;
    // When the recording started, from the first time stamp (less its elapsed time in a
    // time-based file), to the second the stamps give; unknown in a file without stamps.
    std::optional<std::int64_t> startEpochMs;

    // The statistics reports appended at the end, oldest first, each its lines as written
    // ("Average Value: 0.001 W").
    std::vector<QStringList> reports;

    CXYSeries series; // the Scope's trace of the whole file (AcquisitionSeriesBuilder)
    AcquisitionIndex index;

    bool PulseBased() const { return header.pulseBased; }
};

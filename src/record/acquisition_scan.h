// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "acquisition_overview.h"

struct AcquisitionScanResult {
    std::shared_ptr<const AcquisitionOverview> overview; // null unless the whole file was good
    bool cancelled = false;
    QString failure; // the reader's message naming the line, or why the file did not open
};

// Told the share of the file's bytes read (0 to 1) every few thousand lines; false cancels.
using AcquisitionScanProgress = std::function<bool(double fraction)>;

// Reads a whole acquisition file once, with the strict reader (any file the recorder writes:
// time- or pulse-based, with or without time stamps, over-range lines, statistics reports
// at the end), and keeps its overview. A damaged or foreign file gives no overview, only the
// reader's message naming the line: what was read before it is no picture of the file.
// A cancel gives nothing either. Runs on the caller's thread, in the memory of the overview
// and the reader's fixed buffer whatever the file's size.
AcquisitionScanResult
ScanAcquisitionFile(const QString& path, const AcquisitionScanProgress& progress = {},
                    std::int64_t indexStride = AcquisitionIndex::kDefaultStride,
                    std::size_t seriesExactCapacity = CXYSeries::kDefaultExactCapacity);

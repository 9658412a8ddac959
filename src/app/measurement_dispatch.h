// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include <QString>

#include "reading.h"

class CDisplayPage;

// Hands every reading and every measurement setting to the display pages, in the fixed
// order Real Time, Scope, Needle, Averaging, Histogram, Statistics (the pages that exist).
class CMeasurementDispatch {
public:
    void SetPages(std::vector<CDisplayPage*> pagesInOrder) { pages_ = std::move(pagesInOrder); }

    // One reading to every page; it also becomes the last reading, which the acquisition
    // recorder's thread samples.
    void HandOff(const Reading& reading);

    // Ignored outside 0..41. (The current scale that turbo samples are scaled with is kept
    // by the session, which converts them.)
    void OnScaleChanged(int scaleIndex);
    void OnAutoScale();
    void OnMeasureModeChanged(int mode);
    void OnDbmChanged(bool dbm);
    void SetExtraDigits(int digits);
    // Also forgets the last reading.
    void SetConnected(bool connected);
    void StartDisplays();

    // The last reading of this connection (none since it began), from any thread.
    std::optional<Reading> LastReading() const;

private:
    std::vector<CDisplayPage*> pages_;
    mutable std::mutex lastReadingMutex_;
    std::optional<Reading> lastReading_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurement_dispatch.h"

#include "display_page.h"

void CMeasurementDispatch::HandOff(const Reading& reading) {
    {
        std::lock_guard lock(lastReadingMutex_);
        lastReading_ = reading;
    }
    for (CDisplayPage* page : pages_)
        page->AddReading(reading);
}

void CMeasurementDispatch::OnScaleChanged(int scaleIndex) {
    if (scaleIndex < 0 || scaleIndex > 41)
        return;
    for (CDisplayPage* page : pages_)
        page->SetFixedScale(scaleIndex);
}

void CMeasurementDispatch::OnAutoScale() {
    for (CDisplayPage* page : pages_)
        page->SetAutoScale();
}

void CMeasurementDispatch::OnMeasureModeChanged(int mode) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The Real Time readout keeps its unit for a mode it does not know.
        if (i == 0 && mode > 6)
            continue;
        pages_[i]->SetMeasureMode(mode);
    }
}

void CMeasurementDispatch::OnDbmChanged(bool dbm) {
    for (CDisplayPage* page : pages_)
        page->SetDbm(dbm);
}

void CMeasurementDispatch::SetExtraDigits(int digits) {
    for (CDisplayPage* page : pages_)
        page->SetExtraDigits(digits);
}

void CMeasurementDispatch::SetConnected(bool connected) {
    {
        // A reading of the last connection, perhaps of another monitor, is no reading of
        // this one: a time-based acquisition must not record it.
        std::lock_guard lock(lastReadingMutex_);
        lastReading_.reset();
    }
    for (CDisplayPage* page : pages_)
        page->SetConnected(connected);
}

void CMeasurementDispatch::StartDisplays() {
    for (CDisplayPage* page : pages_)
        page->StartDisplay();
}

std::optional<Reading> CMeasurementDispatch::LastReading() const {
    std::lock_guard lock(lastReadingMutex_);
    return lastReading_;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_real_time.h"

#include "settings_record.h"

// Offers the digit choice as the page's one setting: the base class holds it, construction and
// reset put it at 0, and record.digits carries it in and out.
CTabSetDisplayRealTime::CTabSetDisplayRealTime(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent) {
    SetDigits(0);
    FinishInitialisation();
}

void CTabSetDisplayRealTime::ResetDefaults() {
    SetDigits(0);
}

void CTabSetDisplayRealTime::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
}

void CTabSetDisplayRealTime::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
}

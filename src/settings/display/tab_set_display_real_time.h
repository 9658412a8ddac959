// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "set_display_page.h"

// Set Display page of the Real Time display: the digit choice only.
class CTabSetDisplayRealTime final : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1102;

    explicit CTabSetDisplayRealTime(CSettingsHost* host, QWidget* parent = nullptr);

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_entry.h"
#include "set_display_page.h"

// Declares the page that edits one number, the averaging period, on top of the shared digit
// choice. The entry object keeps both the edit field and the last accepted value, so readers of
// the period are unaffected by half-typed text.
class QLabel;
class CColoredGroupBox;

// Set Display page of the Averaging display: digit choice and the averaging period.
class CTabSetDisplayAveraging final : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1131;
    static constexpr int kGroupId = 1132;
    static constexpr int kPeriodId = 1141;
    static constexpr int kMinPeriod = 1;
    static constexpr int kMaxPeriod = 120;
    // Used twice: as the accepted value before the first check, and as the text that construction
    // and ResetDefaults put in.
    static constexpr int kDefaultPeriod = 10;

    explicit CTabSetDisplayAveraging(CSettingsHost* host, QWidget* parent = nullptr);

    // The last accepted period in seconds.
    int PeriodSeconds() const { return m_period.Current(); }

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void CheckPeriod();
    void SetPeriodText(int seconds);

    CCheckedEntry m_period;
    CColoredGroupBox* m_group = nullptr;
    QLabel* m_periodLabel = nullptr;
    QLabel* m_periodUnit = nullptr;
};

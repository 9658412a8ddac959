// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_entry.h"
#include "set_display_page.h"

// Declares the page with two checked numbers, bars and samples, beside the shared digit choice.
// Each number has a pair of private methods: one puts a text in and then calls the other, which
// checks it and tells the host.
class QLabel;
class CColoredGroupBox;

// Set Display page of the Histogram display: digit choice, the number of bars and the
// number of samples the histogram covers.
class CTabSetDisplayHistogram final : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1133;
    static constexpr int kGroupId = 1140;
    static constexpr int kBarsId = 1162;
    static constexpr int kPeriodId = 1163;
    static constexpr int kMinBars = 5;
    static constexpr int kMaxBars = 100;
    // Not what m_bars starts with: the source file gives it another value, and the constructor
    // then puts this one in as text.
    static constexpr int kDefaultBars = 50;
    static constexpr int kMinPeriod = 10;
    static constexpr int kMaxPeriod = 100000;
    static constexpr int kDefaultPeriod = 1000;

    explicit CTabSetDisplayHistogram(CSettingsHost* host, QWidget* parent = nullptr);

    // The last accepted values.
    int Bars() const { return m_bars.Current(); }
    // Follows the accepted value, so it does not change while the user is still typing.
    int PeriodSamples() const { return m_period.Current(); }

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void CheckBars();
    void CheckPeriod();
    void SetBarsText(int bars);
    void SetPeriodText(int samples);

    // Each entry carries its own limits and accepted value, so one can be refused without touching
    // the other.
    CCheckedEntry m_bars;
    CCheckedEntry m_period;
    CColoredGroupBox* m_group = nullptr;
    QLabel* m_barsLabel = nullptr;
    QLabel* m_periodLabel = nullptr;
    QLabel* m_periodUnit = nullptr;
};

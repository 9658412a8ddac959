// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statistics_settings_page.h"

class QLabel;

// Set Display page of the Statistics display in the energy modes: digit choice and the
// settings of a pulse-bounded statistics run. The pulse count is the same as the energy
// acquisition page's; the application keeps the two in step (SetPulsesText).
class CTabSetDisplayStatsE final : public CStatisticsSettingsPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1142;
    static constexpr int kGroupId = 1143;
    static constexpr int kContinuousId = 1147;
    static constexpr int kFixedId = 1148;
    static constexpr int kPulsesId = 1156;
    static constexpr int kMinPulses = 1;
    static constexpr int kMaxPulses = 1000000;

    explicit CTabSetDisplayStatsE(CSettingsHost* host, QWidget* parent = nullptr);

    // The application writes the shared pulse count with synchronisation suppressed; the
    // text is taken as it is.
    void SetPulsesTextSilently(const QString& pulses);
    QString PulsesText() const;
    // What a statistics run starts with: the pulse text read as an integer.
    int PulseLimit() const;

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // The check of the pulse entry when it is left.
    void CheckPulses();

    QLineEdit* m_pulses = nullptr;
    QLabel* m_pulsesUnit = nullptr;
};

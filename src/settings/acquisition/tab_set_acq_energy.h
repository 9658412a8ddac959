// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "acquisition_settings_page.h"

// The "Set Acquisition" page of the pulse-based acquisitions (the energy modes): one reading
// recorded every N pulses, the duration in pulses, the file name and the time stamp. The
// duration is the same as the energy statistics page's pulse count; the application keeps
// the two in step (SetPulsesText).
class CTabSetAcqEnergy final : public CAcquisitionSettingsPage {
    Q_OBJECT
public:
    static constexpr int kGroupId = 1068;
    static constexpr int kPulsesPerSampleId = 1088;
    static constexpr int kPulseDurationId = 1087;
    static constexpr int kFileNameId = 1089;
    static constexpr int kTimeStampId = 1090;
    static constexpr int kMaxPulses = 1000000;

    explicit CTabSetAcqEnergy(CSettingsHost* host, QWidget* parent = nullptr);

    // N: one reading is recorded every N pulses.
    QString PulsesPerSampleText() const;
    // The duration of the acquisition in pulses.
    QString PulseDurationText() const;
    // The application writes the shared pulse count with synchronisation suppressed: the
    // entry's check runs, nothing is handed back.
    void SetPulsesTextSilently(const QString& pulses);

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void CheckPulsesPerSample();
    void CheckPulseDuration();

    QLineEdit* m_pulsesPerSample = nullptr;
    QLineEdit* m_pulseDuration = nullptr;
    QLabel* m_rateLabel = nullptr;
    QLabel* m_rateUnit = nullptr;
    QLabel* m_durationLabel = nullptr;
    QLabel* m_durationUnit = nullptr;
};

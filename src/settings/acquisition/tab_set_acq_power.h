// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "acquisition_settings_page.h"
#include "duration_entries.h"

// The "Set Acquisition" page of the time-based acquisitions (measure modes 0 and 2 with a
// power head): N measurements per second, minute, hour or day, the duration in days, hours,
// minutes and seconds, the file name and the time stamp. The duration is the same as the
// power statistics page's; the application keeps the two in step (SetDurationText).
class CTabSetAcqPower final : public CAcquisitionSettingsPage {
    Q_OBJECT
public:
    static constexpr int kGroupId = 1091;
    static constexpr int kRateId = 1075;
    // "Second", "Minute", "Hour" and "Day": one choice, in the order of RateUnit().
    static constexpr std::array<int, 4> kUnitIds = {1071, 1072, 1073, 1074};
    // Ten measurements per second in each unit.
    static constexpr std::array<int, 4> kRateMaxima = {10, 600, 36000, 864000};
    // Days, hours, minutes and seconds.
    static constexpr std::array<int, 4> kDurationIds = {1077, 1079, 1081, 1083};
    static constexpr int kFileNameId = 1085;
    static constexpr int kTimeStampId = 1066;

    explicit CTabSetAcqPower(CSettingsHost* host, QWidget* parent = nullptr);

    // The text of the rate entry: N measurements per unit.
    QString RateText() const;
    // 0 second, 1 minute, 2 hour, 3 day; -1 when no unit is checked.
    int RateUnit() const;

    CDurationTexts DurationTexts() const;
    // ((days x 24 + hours) x 60 + minutes) x 60 + seconds, the texts read as integers; a
    // negative total counts as 0.
    qint64 DurationSeconds() const;
    // The application writes the shared duration with synchronisation suppressed; the texts
    // are taken as they are, without a check.
    void SetDurationTexts(const QString& days, const QString& hours, const QString& minutes,
                          const QString& seconds);

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // Checks `unit` and clears the other three.
    void SetUnit(int unit);
    void ChooseUnit(int unit);
    // Keeps N within 1 and ten measurements per second in the checked unit.
    void CheckRate();
    void CheckDuration(int index);

    QLineEdit* m_rate = nullptr;
    std::array<QCheckBox*, 4> m_units{};
    std::optional<CDurationEntries> m_duration;
    QLabel* m_rateLabel = nullptr;
    QLabel* m_rateUnit = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_durationLabel = nullptr;
};

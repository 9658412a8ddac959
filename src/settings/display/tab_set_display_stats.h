// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "duration_entries.h"
#include "statistics_settings_page.h"

// Set Display page of the Statistics display in the power modes: digit choice and the
// settings of a time-bounded statistics run. The duration is the same as the power
// acquisition page's; the application keeps the two in step (SetDurationText).
class CTabSetDisplayStats final : public CStatisticsSettingsPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1138;
    static constexpr int kGroupId = 1139;
    static constexpr int kContinuousId = 1109;
    static constexpr int kFixedId = 1111;
    // Days, hours, minutes and seconds.
    static constexpr std::array<int, 4> kDurationIds = {1119, 1120, 1121, 1122};
    static constexpr std::array<int, 4> kDurationMaxima = CDurationEntries::kMaxima;

    explicit CTabSetDisplayStats(CSettingsHost* host, QWidget* parent = nullptr);

    // The application writes the shared duration with synchronisation suppressed; the texts
    // are taken as they are.
    void SetDurationTexts(const QString& days, const QString& hours, const QString& minutes,
                          const QString& seconds);
    CDurationTexts DurationTexts() const;
    // What a statistics run starts with: ((days x 24 + hours) x 60 + minutes) x 60 + seconds,
    // the texts read as integers. The entries have no lower bound; a negative total counts
    // as 0, a bound reached at once.
    qint64 DurationSeconds() const;

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The check of one entry (0 days to 3 seconds) when it is left.
    void CheckDuration(int index);

    CDurationEntries m_duration;
};

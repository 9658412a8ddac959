// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_stats.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "settings_host.h"
#include "settings_record.h"

// Builds the page for a time-bounded statistics run on top of the shared statistics page, which
// supplies the group, the duration row and the continuous, fixed and save controls. The four
// duration entries sit in m_duration, indexed 0 for days to 3 for seconds, and each is checked
// when it is left. A check is told whether synchronisation is suppressed, so that a duration
// written by the application is not sent back to it. Records are filled from the entries' values
// and loaded back through the same checks.
CTabSetDisplayStats::CTabSetDisplayStats(CSettingsHost* host, QWidget* parent)
    : CStatisticsSettingsPage(host, kDigitsGroupId, kGroupId, kContinuousId, kFixedId,
                              QStringLiteral("Statistics/PowerPdfReport"), parent),
      m_duration(Host(), kDurationIds, DurationRow(), Group()) {
    for (int index = 0; index < 4; ++index)
        CheckOnLeave(m_duration.Edit(index), [this, index] { CheckDuration(index); });
    // The stretch follows the entries, so spare width gathers at the end of the row and they stay
    // together.
    DurationRow()->addStretch(1);

    SetDigits(0);
    SetContinuousAndFixed(true, false);
    SetSaveStatistics(false);
    // Starts at one minute: ((0 x 24 + 0) x 60 + 1) x 60 + 0 = 60 seconds.
    m_duration.SetTexts(
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    FinishInitialisation();
}

void CTabSetDisplayStats::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_duration.RetranslateUi();
    CStatisticsSettingsPage::changeEvent(event);
}

void CTabSetDisplayStats::SetDurationTexts(const QString& days, const QString& hours,
                                           const QString& minutes, const QString& seconds) {
    // The guard lasts until the function returns, so it must be declared before the texts are
    // written; a check that runs meanwhile sees the suppression.
    SynchronisationSuppressor suppressed(*this);
    m_duration.SetTexts({days, hours, minutes, seconds});
}

CDurationTexts CTabSetDisplayStats::DurationTexts() const {
    return m_duration.Texts();
}

qint64 CTabSetDisplayStats::DurationSeconds() const {
    return m_duration.Seconds();
}

void CTabSetDisplayStats::CheckDuration(int index) {
    m_duration.Check(index, !IsSynchronisationSuppressed());
}

void CTabSetDisplayStats::ResetDefaults() {
    SetDigits(0);
    Host().OnDigitsChosen(0);
    SetContinuousAndFixed(true, false);
    m_duration.SetTexts({QString(), QString(), QStringLiteral("1"), QString()});
    SetSaveStatistics(false);
    SetFileNameText(QString());
}

void CTabSetDisplayStats::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.statsPowerContinuous = IsContinuousChecked();
    record.statsPowerFixed = IsFixedChecked();
    record.statsDays = m_duration.Value(0);
    record.statsHours = m_duration.Value(1);
    record.statsMinutes = m_duration.Value(2);
    record.statsSeconds = m_duration.Value(3);
    record.statsPowerSave = IsSaveStatisticsChecked();
    record.statsPowerFileName = FileNameText();
}

void CTabSetDisplayStats::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    SetContinuousAndFixed(record.statsPowerContinuous, record.statsPowerFixed);
    m_duration.SetTexts({QString::number(record.statsDays), QString::number(record.statsHours),
                         QString::number(record.statsMinutes),
                         QString::number(record.statsSeconds)});
    // The checks wait until all four texts are in place, so none of them works on a mix of old and
    // loaded parts.
    for (int index = 0; index < 4; ++index)
        CheckDuration(index);
    SetSaveStatistics(record.statsPowerSave);
    SetFileNameText(record.statsPowerFileName);
}

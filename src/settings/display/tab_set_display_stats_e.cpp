// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_stats_e.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"
#include "user_prompt.h"

namespace {
// The constructor and ResetDefaults both write this text without running CheckPulses, so it has to
// stay within kMinPulses to kMaxPulses.
const QString kDefaultPulses = QStringLiteral("10000");
} // namespace

CTabSetDisplayStatsE::CTabSetDisplayStatsE(CSettingsHost* host, QWidget* parent)
    : CStatisticsSettingsPage(host, kDigitsGroupId, kGroupId, kContinuousId, kFixedId,
                              QStringLiteral("Statistics/EnergyPdfReport"), parent) {
    m_pulses = MakeValueEdit(kPulsesId, Group());
    // The base class owns the row; the entry, its unit and then the stretch are appended in the
    // order they appear on screen.
    DurationRow()->addWidget(m_pulses);
    m_pulsesUnit = MakeLabel(QString(), Group());
    DurationRow()->addWidget(m_pulsesUnit);
    DurationRow()->addStretch(1);
    CheckOnLeave(m_pulses, [this] { CheckPulses(); });
    // Needs m_pulsesUnit, which was made with an empty text a few lines above.
    RetranslateUi();

    SetDigits(0);
    SetContinuousAndFixed(true, false);
    SetSaveStatistics(false);
    m_pulses->setText(kDefaultPulses);
    FinishInitialisation();
}

void CTabSetDisplayStatsE::RetranslateUi() {
    m_pulsesUnit->setText(tr("Pulse(s)"));
}

void CTabSetDisplayStatsE::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CStatisticsSettingsPage::changeEvent(event);
}

void CTabSetDisplayStatsE::SetPulsesTextSilently(const QString& pulses) {
    // Holds the suppression until the function returns, so a CheckPulses that runs while the text
    // changes does not send the count back to the host it came from.
    SynchronisationSuppressor suppressed(*this);
    m_pulses->setText(pulses);
}

QString CTabSetDisplayStatsE::PulsesText() const {
    return m_pulses->text();
}

int CTabSetDisplayStatsE::PulseLimit() const {
    return ReadLeadingInt(PulsesText());
}

void CTabSetDisplayStatsE::CheckPulses() {
    const int pulses = PulseLimit();
    // Both bounds are allowed values. An entry of 500 stays as typed, while 0 and 2000000 both
    // become 1000000.
    if (pulses < kMinPulses || pulses > kMaxPulses) {
        // The toggle decides only whether the message appears; the text is corrected either way.
        if (DurationToggle().NextShows())
            Prompt().ShowMessage(tr("Please enter a value between 1 and 1000000 pulses."));
        // Too few pulses end up at the maximum too, as on the energy acquisition page.
        m_pulses->setText(QString::number(kMaxPulses));
    }
    // Comes after the correction, so the host receives the count that now stands in the entry and
    // not the refused one.
    if (!IsSynchronisationSuppressed())
        Host().SetPulsesText(PulsesText());
}

void CTabSetDisplayStatsE::ResetDefaults() {
    SetDigits(0);
    // The host is told of the digit choice separately from setting it on the page.
    Host().OnDigitsChosen(0);
    SetContinuousAndFixed(true, false);
    m_pulses->setText(kDefaultPulses);
    SetSaveStatistics(false);
    SetFileNameText(QString());
}

void CTabSetDisplayStatsE::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.statsEnergyContinuous = IsContinuousChecked();
    record.statsEnergyFixed = IsFixedChecked();
    // Stores the integer read from the text, the same number a run would start with, even if the
    // entry has not been checked yet.
    record.statsPulses = PulseLimit();
    record.statsEnergySave = IsSaveStatisticsChecked();
    record.statsEnergyFileName = FileNameText();
}

void CTabSetDisplayStatsE::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    SetContinuousAndFixed(record.statsEnergyContinuous, record.statsEnergyFixed);
    m_pulses->setText(QString::number(record.statsPulses)); // as stored, without the check
    SetSaveStatistics(record.statsEnergySave);
    SetFileNameText(record.statsEnergyFileName);
}

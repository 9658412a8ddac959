// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "measurement_settings.h"
#include "tab_set_measure.h"
#include "user_prompt.h"

// What the user does on the page, each asked of the measurement settings. The checked
// entries (wavelength, multiplier, offset, trigger level) run their check when the edit loses
// the focus and on Enter or Tab in the edit; a refused value is said and the value held is
// shown again; an accepted one has been sent.

void CTabSetMeasure::TellRefusal(RefusalToggle& toggle, const SettingOutcome& outcome,
                                 QLineEdit* edit, Messages messages) {
    // The order of the tests matters: only a real refusal advances the toggle, and a silent one
    // advances it too. The toggle moves before the message box opens, because the box takes the
    // focus and that focus-out runs the same check again while the typed text is still in the
    // edit.
    if (outcome.kind == SettingOutcome::Kind::Refused && toggle.NextShowsMessage() &&
        messages == Messages::Shown)
        m_prompt.ShowMessage(outcome.reason);
    // The value held goes back, whatever was typed.
    edit->setModified(false);
    // Show skips an edit that has the focus and is marked modified, so the mark must be cleared
    // first or the refused text would stay.
    Show();
}

// Accepted outcomes come through here as well. Without a connection a refusal is silent, but the
// control still returns to the held state.
void CTabSetMeasure::TellOutcome(const SettingOutcome& outcome) {
    if (outcome.kind == SettingOutcome::Kind::Refused && m_settings.IsConnected())
        m_prompt.ShowMessage(outcome.reason);
    Show();
}

void CTabSetMeasure::CheckEntry(QObject* edit) {
    if (edit == m_wavelengthEdit)
        CheckWavelength(Messages::Shown);
    else if (edit == m_multiplierEdit)
        CheckMultiplier();
    else if (edit == m_offsetEdit)
        CheckOffset();
    else if (edit == m_triggerLevelEdit)
        CheckTriggerLevel(LeadingFloat(m_triggerLevelEdit->text()));
}

void CTabSetMeasure::CheckWavelength(Messages messages) {
    if (!m_settings.IsConnected())
        return;
    const SettingOutcome outcome = m_settings.SetWavelength(LeadingInt(m_wavelengthEdit->text()));
    if (!outcome.IsAccepted())
        TellRefusal(m_wavelengthToggle, outcome, m_wavelengthEdit, messages);
}

// The on/off state comes from the settings, not the box, so checking the text never switches the
// correction.
void CTabSetMeasure::CheckMultiplier() {
    if (!m_settings.IsConnected())
        return;
    const SettingOutcome outcome = m_settings.SetMultiplier(m_settings.State().multiplierOn,
                                                            LeadingFloat(m_multiplierEdit->text()));
    if (!outcome.IsAccepted())
        TellRefusal(m_multiplierToggle, outcome, m_multiplierEdit, Messages::Shown);
}

void CTabSetMeasure::CheckOffset() {
    if (!m_settings.IsConnected())
        return;
    const SettingOutcome outcome =
        m_settings.SetOffset(m_settings.State().offsetOn, LeadingFloat(m_offsetEdit->text()));
    if (!outcome.IsAccepted())
        TellRefusal(m_offsetToggle, outcome, m_offsetEdit, Messages::Shown);
}

// Takes the number rather than reading the edit, so that the Default button can share this check
// and its toggle.
void CTabSetMeasure::CheckTriggerLevel(float percent) {
    if (!m_settings.IsConnected())
        return;
    const SettingOutcome outcome = m_settings.SetTriggerLevel(percent);
    if (!outcome.IsAccepted())
        TellRefusal(m_triggerLevelToggle, outcome, m_triggerLevelEdit, Messages::Shown);
}

// The click has already flipped the box, so isChecked is the state being asked for; a refusal
// flips it back through Show.
void CTabSetMeasure::OnMultiplierClicked() {
    // Switched on, the edit's value goes out; switched off, the neutral 1.
    const SettingOutcome outcome = m_settings.SetMultiplier(m_multiplierBox->isChecked(),
                                                            LeadingFloat(m_multiplierEdit->text()));
    if (!outcome.IsAccepted())
        TellRefusal(m_multiplierToggle, outcome, m_multiplierEdit, Messages::Shown);
}

void CTabSetMeasure::OnOffsetClicked() {
    const SettingOutcome outcome =
        m_settings.SetOffset(m_offsetBox->isChecked(), LeadingFloat(m_offsetEdit->text()));
    if (!outcome.IsAccepted())
        TellRefusal(m_offsetToggle, outcome, m_offsetEdit, Messages::Shown);
}

void CTabSetMeasure::OnDefaultClicked() {
    CheckTriggerLevel(MeasurementSettings::kDefaultTriggerLevel);
}

void CTabSetMeasure::OnAnticipationClicked() {
    TellOutcome(m_settings.SetAnticipation(m_anticipation->isChecked()));
}

void CTabSetMeasure::OnAttenuatorClicked() {
    TellOutcome(m_settings.SetAttenuator(m_attenuator->isChecked()));
}

void CTabSetMeasure::OnExternalTriggerClicked() {
    TellOutcome(m_settings.SetExternalTrigger(m_externalTrigger->isChecked()));
}

void CTabSetMeasure::OnRangeSelected(int position) {
    if (position < 0)
        return;
    TellOutcome(m_settings.SelectRange(position));
}

// The mode number is the entry's item data, not its position: an entry at position 2 holding mode
// 5 asks for mode 5.
void CTabSetMeasure::OnModeSelected(int position) {
    if (position < 0)
        return;
    TellOutcome(m_settings.ChangeMode(m_modeList->itemData(position).toInt()));
}

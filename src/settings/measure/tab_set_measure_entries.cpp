#include <QCheckBox>
#include <QLineEdit>

#include "cmonitor.h"
#include "settings_host.h"
#include "tab_set_measure.h"
#include "user_prompt.h"

// The checked entries (wavelength, multiplier, offset, trigger level), the correction
// switches and the switches sent as they are. Each check runs when its edit loses the focus,
// on Enter or Tab in the edit, and from the steps named in each function; a refused value
// puts the last accepted one back and sends nothing, an accepted one is sent at once.

void CTabSetMeasure::TellRefusal(RefusalToggle& toggle, const QString& message, Messages messages) {
    if (toggle.NextShowsMessage() && messages == Messages::Shown)
        m_host->Prompt().ShowMessage(message);
}

void CTabSetMeasure::CheckEntry(QObject* edit) {
    CMonitor& monitor = m_host->Monitor();
    if (edit == m_wavelengthEdit)
        CheckWavelength(monitor, Messages::Shown);
    else if (edit == m_multiplierEdit)
        CheckMultiplier(monitor);
    else if (edit == m_offsetEdit)
        CheckOffset(monitor);
    else if (edit == m_triggerLevelEdit)
        CheckTriggerLevel(monitor);
}

void CTabSetMeasure::CheckWavelength(CMonitor& monitor, Messages messages) {
    if (!m_connected)
        return;
    const int nm = LeadingInt(m_wavelengthEdit->text());
    if (nm < m_wavelengthMinimum || nm > m_wavelengthMaximum) {
        TellRefusal(m_wavelengthToggle, RangeMessage(m_wavelengthMinimum, m_wavelengthMaximum),
                    messages);
        m_wavelengthEdit->setText(QString::number(m_wavelength));
        return;
    }
    m_wavelength = nm;
    monitor.SetWavelength(nm);
}

void CTabSetMeasure::CheckMultiplier(CMonitor& monitor) {
    if (!m_connected)
        return;
    const float value = m_multiplierOn ? LeadingFloat(m_multiplierEdit->text()) : 1.0f;
    if (!(value >= kMultiplierMinimum && value <= kMultiplierMaximum)) {
        TellRefusal(m_multiplierToggle, RangeMessage(kMultiplierMinimum, kMultiplierMaximum),
                    Messages::Shown);
        m_multiplierEdit->setText(FixedText(m_multiplier));
        RefreshControls();
        return;
    }
    m_multiplier = value;
    monitor.SetMultiplier(value);
}

void CTabSetMeasure::CheckOffset(CMonitor& monitor) {
    if (!m_connected)
        return;
    const float value = m_offsetOn ? LeadingFloat(m_offsetEdit->text()) : 0.0f;
    if (!(value >= kOffsetMinimum && value <= kOffsetMaximum)) {
        TellRefusal(m_offsetToggle, RangeMessage(kOffsetMinimum, kOffsetMaximum), Messages::Shown);
        m_offsetEdit->setText(FixedText(m_offset));
        return;
    }
    m_offset = value;
    monitor.SetOffset(value);
}

void CTabSetMeasure::CheckTriggerLevel(CMonitor& monitor) {
    if (!m_connected)
        return;
    const float value =
        m_triggerDefaultRequested ? kDefaultTriggerLevel : LeadingFloat(m_triggerLevelEdit->text());
    m_triggerDefaultRequested = false;
    if (!(value >= kTriggerLevelMinimum && value <= kTriggerLevelMaximum)) {
        TellRefusal(m_triggerLevelToggle, RangeMessage(kTriggerLevelMinimum, kTriggerLevelMaximum),
                    Messages::Shown);
        m_triggerLevelEdit->setText(FixedText(m_triggerLevel));
        return;
    }
    m_triggerLevel = value;
    monitor.SetTriggerLevel(value);
}

void CTabSetMeasure::OnMultiplierClicked() {
    m_multiplierOn = m_multiplierBox->isChecked();
    m_multiplierEdit->setEnabled(m_multiplierOn);
    if (!m_connected)
        return;
    CMonitor& monitor = m_host->Monitor();
    monitor.SetMultiplierEnabled(m_multiplierOn);
    m_host->ShowVirtualScale(m_multiplierOn || m_offsetOn); // 1042
    CheckMultiplier(monitor);
}

void CTabSetMeasure::OnOffsetClicked() {
    m_offsetOn = m_offsetBox->isChecked();
    m_offsetEdit->setEnabled(m_offsetOn);
    if (!m_connected)
        return;
    CMonitor& monitor = m_host->Monitor();
    monitor.SetOffsetEnabled(m_offsetOn);
    m_host->ShowVirtualScale(m_multiplierOn || m_offsetOn); // 1042
    CheckOffset(monitor);
}

void CTabSetMeasure::OnDefaultClicked() {
    m_triggerLevel = kDefaultTriggerLevel;
    m_triggerDefaultRequested = true;
    CheckTriggerLevel(m_host->Monitor());
    RefreshControls();
}

void CTabSetMeasure::OnAnticipationClicked() {
    if (m_connected)
        m_host->Monitor().SetAnticipation(m_anticipation->isChecked() ? 1 : 0);
}

void CTabSetMeasure::OnAttenuatorClicked() {
    if (m_connected)
        m_host->Monitor().SetAttenuator(m_attenuator->isChecked() ? 1 : 0);
}

void CTabSetMeasure::OnExternalTriggerClicked() {
    if (m_connected)
        m_host->Monitor().SetExternalTrigger(m_externalTrigger->isChecked() ? 1 : 0);
}

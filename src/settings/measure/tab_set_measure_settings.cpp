#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "cmonitor.h"
#include "settings_host.h"
#include "settings_record.h"
#include "tab_set_measure.h"

// The page's part of the settings record (fields 4 to 15 of a settings file).

void CTabSetMeasure::CaptureSettings(CSettingsRecord& record) const {
    record.wavelength = LeadingInt(m_wavelengthEdit->text());
    record.rangePosition = m_rangeList->currentIndex();
    record.modePosition = m_modeList->currentIndex();
    record.movingAveragePeriod = m_movingAveragePeriod;
    record.anticipation = m_anticipation->isChecked();
    record.attenuator = m_attenuator->isChecked();
    record.multiplierOn = m_multiplierOn;
    record.multiplier = LeadingFloat(m_multiplierEdit->text());
    record.offsetOn = m_offsetOn;
    record.offset = LeadingFloat(m_offsetEdit->text());
    record.triggerLevel = LeadingFloat(m_triggerLevelEdit->text());
    record.externalTrigger = m_externalTrigger->isChecked();
}

void CTabSetMeasure::ApplySettings(const CSettingsRecord& record) {
    m_wavelengthEdit->setText(QString::asprintf("%i", record.wavelength));
    CheckWavelength(m_host->Monitor(), Messages::Shown);

    // The mode goes first: it may run the whole measure-mode change, which rebuilds the
    // range list for the new mode (and selects "Auto"). The record's range position belongs
    // to the record's mode, so it is applied to that rebuilt list.
    // A file written for another head of the same category may name a position the lists
    // do not have; such a position is left alone.
    if (record.modePosition >= 0 && record.modePosition < m_modeList->count()) {
        m_modeList->setCurrentIndex(record.modePosition);
        OnModeSelected(record.modePosition);
    }
    if (record.rangePosition >= 0 && record.rangePosition < m_rangeList->count()) {
        m_rangeList->setCurrentIndex(record.rangePosition);
        OnRangeSelected(record.rangePosition);
    }
    m_movingAverageEdit->setText(QString::asprintf("%i", record.movingAveragePeriod));

    // The switches are sent too, so the monitor does what the page shows; a switch the
    // current head or mode does not offer (disabled) is only shown.
    m_anticipation->setChecked(record.anticipation);
    m_attenuator->setChecked(record.attenuator);
    if (m_connected && m_anticipation->isEnabled())
        m_host->Monitor().SetAnticipation(record.anticipation ? 1 : 0);
    if (m_connected && m_attenuator->isEnabled())
        m_host->Monitor().SetAttenuator(record.attenuator ? 1 : 0);

    m_multiplierBox->setChecked(record.multiplierOn);
    m_multiplierEdit->setText(FixedText(record.multiplier));
    OnMultiplierClicked();
    m_offsetBox->setChecked(record.offsetOn);
    m_offsetEdit->setText(FixedText(record.offset));
    OnOffsetClicked();
    m_triggerLevelEdit->setText(FixedText(record.triggerLevel));
    m_externalTrigger->setChecked(record.externalTrigger);
    CheckTriggerLevel(m_host->Monitor());
    if (m_connected)
        m_host->Monitor().SetExternalTrigger(m_externalTrigger->isChecked() ? 1 : 0);
}

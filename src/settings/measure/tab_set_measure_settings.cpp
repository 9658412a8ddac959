// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurement_settings.h"
#include "settings_record.h"
#include "tab_set_measure.h"

// The page's part of the settings record (fields 4 to 15 of a settings file), taken from and
// given to the measurement settings.

void CTabSetMeasure::CaptureSettings(CSettingsRecord& record) const {
    const MeasurementState& state = m_settings.State();
    record.wavelength = state.wavelength;
    record.rangePosition = state.rangePosition;
    record.modePosition = -1;
    for (int i = 0; i < state.modes.size(); ++i) {
        if (state.modes[i].mode == state.mode)
            record.modePosition = i;
    }
    record.movingAveragePeriod = 0;
    record.anticipation = state.anticipation;
    record.attenuator = state.attenuator;
    record.multiplierOn = state.multiplierOn;
    record.multiplier = state.multiplier;
    record.offsetOn = state.offsetOn;
    record.offset = state.offset;
    record.triggerLevel = state.triggerLevel;
    record.externalTrigger = state.externalTrigger;
}

void CTabSetMeasure::ApplySettings(const CSettingsRecord& record) {
    if (!m_settings.IsConnected())
        return;
    const auto held = [this] { return m_settings.State(); };
    const SettingOutcome wavelength = m_settings.SetWavelength(record.wavelength);
    if (wavelength.kind == SettingOutcome::Kind::Refused)
        TellRefusal(m_wavelengthToggle, wavelength, m_wavelengthEdit, Messages::Shown);

    // The mode goes first: it may run the whole measure-mode change, which rebuilds the
    // range list for the new mode (and selects "Auto"). The record's range position belongs
    // to the record's mode, so it is applied to that rebuilt list.
    // A file written for another head of the same category may name a position the lists
    // do not have; such a position is left alone.
    if (record.modePosition >= 0 && record.modePosition < held().modes.size())
        TellOutcome(m_settings.ChangeMode(held().modes[record.modePosition].mode));
    if (record.rangePosition >= 0 && record.rangePosition < held().ranges.size())
        TellOutcome(m_settings.SelectRange(record.rangePosition));

    // A switch the head or mode does not offer is left as it is.
    if (held().controls.anticipation)
        m_settings.SetAnticipation(record.anticipation);
    if (held().controls.attenuator)
        m_settings.SetAttenuator(record.attenuator);

    const SettingOutcome multiplier =
        m_settings.SetMultiplier(record.multiplierOn, record.multiplier);
    if (!multiplier.IsAccepted())
        TellRefusal(m_multiplierToggle, multiplier, m_multiplierEdit, Messages::Shown);
    const SettingOutcome offset = m_settings.SetOffset(record.offsetOn, record.offset);
    if (!offset.IsAccepted())
        TellRefusal(m_offsetToggle, offset, m_offsetEdit, Messages::Shown);
    CheckTriggerLevel(record.triggerLevel);
    if (held().controls.externalTrigger)
        m_settings.SetExternalTrigger(record.externalTrigger);
    Show();
}

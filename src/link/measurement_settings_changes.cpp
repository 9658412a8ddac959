#include "cmonitor.h"
#include "measure_entry.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "user_prompt.h"

// The changes asked of the measurement settings: each checked, sent, and taken into the
// state once the monitor took it.

namespace {

const QString kNotConnected = QStringLiteral("No monitor is connected.");

// The measure-mode change waits about two seconds for the monitor to switch and send its
// status again; the window keeps handling what arrives meanwhile.
ProgressWait ModeChangeWait() {
    ProgressWait wait;
    wait.caption = QStringLiteral("Please wait...");
    wait.text = QStringLiteral("Changing measure mode.");
    wait.passes = 201;
    wait.passMs = 10;
    wait.cancellable = false;
    return wait;
}

bool IsEnergyMode(int mode) {
    return mode == MeasureMode::Energy || mode == MeasureMode::SingleShotEnergy;
}

} // namespace

SettingOutcome MeasurementSettings::CheckedWrite(bool written) {
    // A failed write has been reported by the monitor; a link that ended under its box has
    // taken the state down with it.
    if (!written || !state_.connected)
        return SettingOutcome::Fail();
    Changed();
    return SettingOutcome::Accept();
}

SettingOutcome MeasurementSettings::SetWavelength(int nm) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (nm < state_.wavelengthMinimum || nm > state_.wavelengthMaximum)
        return SettingOutcome::Refuse(
            RangeMessage(state_.wavelengthMinimum, state_.wavelengthMaximum));
    if (!Monitor().SetWavelength(nm) || !state_.connected)
        return SettingOutcome::Fail();
    state_.wavelength = nm;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SelectRange(int position) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (position < 0 || position >= state_.ranges.size())
        return SettingOutcome::Refuse(
            QStringLiteral("Please choose a range between 0 and %1").arg(state_.ranges.size() - 1));
    CMonitor& monitor = Monitor();
    if (state_.IsDbm()) {
        // The monitor is told of the dBm range even when its write failed (and says so).
        monitor.SetDbmScale(position);
    } else if (position == kAutoRangePosition) {
        // After a failed auto-range request the user is told to reconnect; asking for the
        // scale below the head's lowest as well would only add a second failure.
        if (!monitor.SetAutoScale()) {
            link_.Prompt().ShowWarning(kAutoRangeFailed);
            return SettingOutcome::Fail();
        }
    } else if (!monitor.SetScale(position)) {
        return SettingOutcome::Fail();
    }
    if (!state_.connected)
        return SettingOutcome::Fail();
    state_.rangePosition = position;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::ChangeMode(int mode) {
    using namespace MeasureMode;
    if (!state_.connected || Monitor().GetMonitorType() == kMonitorTypeNone)
        return SettingOutcome::Refuse(kNotConnected);
    if (mode == Monitor().GetMeasureMode())
        return SettingOutcome::Accept();
    // Refused before anything changes: the monitor stays in its mode, and so do the unit of
    // every page and the acquisition tab.
    if (mode == MovingAverage || mode == AveragePower)
        return SettingOutcome::Refuse(kNotYetAvailable);
    bool offered = false;
    for (const ModeListEntry& entry : state_.modes)
        offered = offered || entry.mode == mode;
    if (!offered)
        return SettingOutcome::Refuse(QStringLiteral("The head does not offer the measure mode %1.")
                                          .arg(MeasureModeName(mode)));

    if (mode == PowerDbm)
        Monitor().SetAutoScale();
    Monitor().SetMeasureMode(mode);
    if (!state_.connected)
        return SettingOutcome::Fail();
    SetMode(mode);
    // The acquisition tab and the statistics settings follow the new mode here.
    Changed();
    if (!state_.connected)
        return SettingOutcome::Fail();

    // The status dump that answers "*STS" rebuilds the lists for the new mode.
    link_.SetStatusRereadPending();
    if (!Monitor().StopStreaming())
        link_.Prompt().ShowWarning(QStringLiteral(
            "Stop real time acquisition before switching mode failed. Please restart the "
            "application."));
    if (!state_.connected)
        return SettingOutcome::Fail();
    state_.ranges.clear();
    state_.modes.clear();
    state_.rangePosition = -1;
    Changed();
    if (!Monitor().RequestStatus())
        link_.Prompt().ShowWarning(QStringLiteral(
            "Retrieve informations from the head failed. Please disconnect, connect and try "
            "again."));
    if (!state_.connected)
        return SettingOutcome::Fail();
    link_.Prompt().RunProgressWait(ModeChangeWait());
    if (!state_.connected)
        return SettingOutcome::Fail();
    return SettingOutcome::Accept();
}

SettingOutcome MeasurementSettings::SetAnticipation(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (!state_.controls.anticipation)
        return SettingOutcome::Refuse(
            QStringLiteral("Anticipation cannot be switched with this head and measure mode."));
    if (!Monitor().SetAnticipation(on ? 1 : 0))
        return SettingOutcome::Fail();
    state_.anticipation = on;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetAttenuator(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (!state_.controls.attenuator)
        return SettingOutcome::Refuse(QStringLiteral("The head has no attenuator."));
    if (!Monitor().SetAttenuator(on ? 1 : 0))
        return SettingOutcome::Fail();
    state_.attenuator = on;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetExternalTrigger(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (!state_.controls.externalTrigger)
        return SettingOutcome::Refuse(
            QStringLiteral("The external trigger is not used with this head."));
    if (!Monitor().SetExternalTrigger(on ? 1 : 0))
        return SettingOutcome::Fail();
    state_.externalTrigger = on;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetMultiplier(bool on, float value) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    const float sent = on ? value : 1.0f;
    if (!(sent >= kMultiplierMinimum && sent <= kMultiplierMaximum))
        return SettingOutcome::Refuse(RangeMessage(kMultiplierMinimum, kMultiplierMaximum));
    Monitor().SetMultiplierEnabled(on);
    if (!Monitor().SetMultiplier(sent)) {
        if (state_.connected)
            Monitor().SetMultiplierEnabled(state_.multiplierOn);
        return SettingOutcome::Fail();
    }
    state_.multiplierOn = on;
    if (on)
        state_.multiplier = value;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetOffset(bool on, float value) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    const float sent = on ? value : 0.0f;
    if (!(sent >= kOffsetMinimum && sent <= kOffsetMaximum))
        return SettingOutcome::Refuse(RangeMessage(kOffsetMinimum, kOffsetMaximum));
    Monitor().SetOffsetEnabled(on);
    if (!Monitor().SetOffset(sent)) {
        if (state_.connected)
            Monitor().SetOffsetEnabled(state_.offsetOn);
        return SettingOutcome::Fail();
    }
    state_.offsetOn = on;
    if (on)
        state_.offset = value;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetTriggerLevel(float percent) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (!(percent >= kTriggerLevelMinimum && percent <= kTriggerLevelMaximum))
        return SettingOutcome::Refuse(RangeMessage(kTriggerLevelMinimum, kTriggerLevelMaximum));
    if (!Monitor().SetTriggerLevel(percent))
        return SettingOutcome::Fail();
    state_.triggerLevel = percent;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetZero(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    Monitor().PauseStream();
    if (!state_.connected)
        return SettingOutcome::Fail();
    const bool written = Monitor().SetZero(on ? 1 : 0);
    if (!state_.connected)
        return SettingOutcome::Fail();
    Monitor().ResumeStream();
    if (!written)
        return SettingOutcome::Fail();
    state_.zero = on;
    return CheckedWrite(true);
}

SettingOutcome MeasurementSettings::SetTurbo(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(kNotConnected);
    if (on && !IsEnergyMode(state_.mode))
        return SettingOutcome::Refuse(
            QStringLiteral("Turbo is available in the energy measure modes only."));
    if (on == state_.turbo)
        return SettingOutcome::Accept();
    link_.SwitchTurbo(on);
    if (!state_.connected)
        return SettingOutcome::Fail();
    state_.turbo = on;
    return CheckedWrite(true);
}

bool MeasurementSettings::Restore(const MeasurementState& held) {
    if (!state_.connected)
        return false;
    const bool sameMode = held.mode == state_.mode;
    // Each step only where the rebuild left something else; a link lost meanwhile ends it.
    const auto step = [this](bool needed, auto&& send) {
        if (needed && state_.connected)
            send();
        return state_.connected;
    };
    const bool done =
        step(sameMode && held.rangePosition >= 0 && held.rangePosition != state_.rangePosition,
             [&] { SelectRange(held.rangePosition); }) &&
        step(held.wavelength > 0 && held.wavelength != state_.wavelength,
             [&] { SetWavelength(held.wavelength); }) &&
        step(state_.controls.anticipation && held.anticipation != state_.anticipation,
             [&] { SetAnticipation(held.anticipation); }) &&
        step(state_.controls.attenuator && held.attenuator != state_.attenuator,
             [&] { SetAttenuator(held.attenuator); }) &&
        step(state_.controls.externalTrigger && held.externalTrigger != state_.externalTrigger,
             [&] { SetExternalTrigger(held.externalTrigger); }) &&
        step(held.multiplierOn != state_.multiplierOn ||
                 (held.multiplierOn && held.multiplier != state_.multiplier),
             [&] { SetMultiplier(held.multiplierOn, held.multiplier); }) &&
        step(held.offsetOn != state_.offsetOn || (held.offsetOn && held.offset != state_.offset),
             [&] { SetOffset(held.offsetOn, held.offset); }) &&
        step(sameMode && held.triggerLevel != state_.triggerLevel,
             [&] { SetTriggerLevel(held.triggerLevel); }) &&
        step(held.zero && !state_.zero, [&] { SetZero(true); }) &&
        step(sameMode && held.turbo && !state_.turbo, [&] { SetTurbo(true); });
    return done && sameMode;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "cmonitor.h"
#include "measure_entry.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "user_prompt.h"

// The changes asked of the measurement settings: each checked, sent, and taken into the
// state once the monitor took it.

namespace {

// Carries each requested change from check to monitor to state. A setter refuses without a
// connection, tests the request, sends the command, and as a rule writes the field and ends in
// Taken(), which announces the change. The on/off switches share SetSwitch, and the two
// corrections share SetCorrection. ChangeMode takes another path: it empties the lists and leaves
// refilling them to the status dump that arrives during its wait. Restore replays a kept state
// through the same setters. Since a command can end the link, `state_.connected` is tested again
// after commands and boxes.
BilingualText NoMonitorConnected() {
    return BilingualText::translate("MeasurementSettings", "No monitor is connected.");
}

// Shared by ChangeMode and ModeUnavailableReason, so the greyed entry and the refusal give the
// same reason.
BilingualText NotYetAvailable() {
    return BilingualText::translate("MeasurementSettings",
                                    "This functionality is not yet available");
}

bool IsUnavailableMode(int mode) {
    return mode == MeasureMode::MovingAverage || mode == MeasureMode::AveragePower;
}

// The measure-mode change waits about two seconds for the monitor to switch and send its
// status again; the window keeps handling what arrives meanwhile.
ProgressWait ModeChangeWait() {
    ProgressWait wait;
    wait.caption = QCoreApplication::translate("MeasurementSettings", "Please wait...");
    wait.text = QCoreApplication::translate("MeasurementSettings", "Changing measure mode.");
    // 201 passes of 10 ms make 2010 ms, the two seconds of the wait. It cannot be cancelled
    // because the lists are empty by then and the status dump has yet to refill them.
    wait.passes = 201;
    wait.passMs = 10;
    wait.cancellable = false;
    return wait;
}

bool IsEnergyMode(int mode) {
    return mode == MeasureMode::Energy || mode == MeasureMode::SingleShotEnergy;
}

} // namespace

SettingOutcome MeasurementSettings::Taken() {
    // A link that ended under a box the command showed has taken the state down with it.
    if (!state_.connected)
        return SettingOutcome::Fail();
    // The field is already written here, so whoever follows the signal reads the new value.
    Changed();
    return SettingOutcome::Accept();
}

SettingOutcome MeasurementSettings::SetWavelength(int nm) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // Both limits are themselves allowed. They are 0 and 0 in a fresh state, which is why the
    // connection is tested first: the reason given is then the missing monitor, not a meaningless
    // range.
    if (nm < state_.wavelengthMinimum || nm > state_.wavelengthMaximum)
        return SettingOutcome::Refuse(
            RangeMessage(state_.wavelengthMinimum, state_.wavelengthMaximum));
    // A write can succeed and the link still be gone when the call returns. Storing the wavelength
    // then would put a value into the state of no monitor.
    if (!Monitor().SetWavelength(nm) || !state_.connected)
        return SettingOutcome::Fail();
    state_.wavelength = nm;
    return Taken();
}

SettingOutcome MeasurementSettings::SelectRange(int position) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // With 8 names in the list, positions 0 to 7 pass. An empty list, as ChangeMode leaves it
    // until the status dump arrives, refuses every position.
    if (position < 0 || position >= state_.ranges.size())
        return SettingOutcome::Refuse(
            BilingualText::translate("MeasurementSettings",
                                     "Please choose a range between 0 and %1")
                .arg(qlonglong(state_.ranges.size() - 1)));
    // One reference is enough here: each branch sends a single command and does not touch the
    // monitor after it.
    CMonitor& monitor = Monitor();
    if (state_.IsDbm()) {
        // The monitor is told of the dBm range even when its write failed (and says so).
        monitor.SetDbmScale(position);
    } else if (position == kAutoRangePosition) {
        // After a failed auto-range request the user is told to reconnect; asking for the
        // scale below the head's lowest as well would only add a second failure.
        if (!monitor.SetAutoScale()) {
            link_.Prompt().ShowWarning(QCoreApplication::translate(
                "MeasurementSettings",
                "Auto set range failed. Please disconnect, connect and try again."));
            return SettingOutcome::Fail();
        }
    } else if (!monitor.SetScale(position)) {
        return SettingOutcome::Fail();
    }
    // The dBm branch does not look at its result, so this test is what catches a link that ended
    // during that command.
    if (!state_.connected)
        return SettingOutcome::Fail();
    state_.rangePosition = position;
    return Taken();
}

QString MeasurementSettings::ModeUnavailableReason(int mode) {
    return IsUnavailableMode(mode) ? NotYetAvailable().shown : QString();
}

SettingOutcome MeasurementSettings::ChangeMode(int mode) {
    using namespace MeasureMode;
    // The monitor's type is asked for only when connected. A link whose monitor has no type counts
    // as no monitor.
    if (!state_.connected || Monitor().GetMonitorType() == kMonitorTypeNone)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // Compared with the monitor's own mode, not the state's. Asking for the mode already in use
    // succeeds at once, without stopping the stream or waiting.
    if (mode == Monitor().GetMeasureMode())
        return SettingOutcome::Accept();
    // Refused before anything changes: the monitor stays in its mode, and so do the unit of
    // every page and the acquisition tab.
    if (IsUnavailableMode(mode))
        return SettingOutcome::Refuse(NotYetAvailable());
    // Only modes in the head's current list pass. While an earlier change has emptied that list
    // and its status dump has not refilled it, a request for another mode ends here too.
    bool offered = false;
    for (const ModeListEntry& entry : state_.modes)
        offered = offered || entry.mode == mode;
    if (!offered)
        return SettingOutcome::Refuse(
            BilingualText::translate("MeasurementSettings",
                                     "The head does not offer the measure mode %1.")
                .arg(BilingualText{MeasureModeName(mode), TranslatedMeasureModeName(mode)}));

    // Auto range goes out ahead of the switch, while the old mode still holds. In dBm SelectRange
    // treats every position as a dBm range, so position 0 no longer means auto.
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
    // A failed stop or a failed status request only warns, and the change goes on. What ends it
    // early is a lost link, tested after each box because the box's event loop may have brought
    // that about.
    if (!Monitor().StopStreaming())
        link_.Prompt().ShowWarning(QCoreApplication::translate(
            "MeasurementSettings", "Stop real time acquisition before switching mode failed. "
                                   "Please restart the application."));
    if (!state_.connected)
        return SettingOutcome::Fail();
    // These entries belong to the old mode. Emptied, they leave nothing to choose during the wait,
    // and -1 marks that nothing is selected.
    state_.ranges.clear();
    state_.modes.clear();
    state_.rangePosition = -1;
    Changed();
    if (!Monitor().RequestStatus())
        link_.Prompt().ShowWarning(QCoreApplication::translate(
            "MeasurementSettings", "Retrieve informations from the head failed. Please "
                                   "disconnect, connect and try again."));
    if (!state_.connected)
        return SettingOutcome::Fail();
    // The status dump comes in while this wait handles events, so the caller normally gets control
    // back with the new mode's lists in place rather than the emptied ones.
    link_.Prompt().RunProgressWait(ModeChangeWait());
    if (!state_.connected)
        return SettingOutcome::Fail();
    return SettingOutcome::Accept();
}

// `send` and `held` are pointers to members that pick the command and the state field, so the
// three switches share one sequence. The connection is tested before `offered`, so without a
// monitor the reason names that and not a missing feature.
SettingOutcome MeasurementSettings::SetSwitch(bool on, bool offered,
                                              const BilingualText& notOffered,
                                              bool (CMonitor::*send)(int),
                                              bool MeasurementState::*held) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    if (!offered)
        return SettingOutcome::Refuse(notOffered);
    if (!(Monitor().*send)(on ? 1 : 0))
        return SettingOutcome::Fail();
    state_.*held = on;
    return Taken();
}

SettingOutcome MeasurementSettings::SetAnticipation(bool on) {
    return SetSwitch(
        on, state_.controls.anticipation,
        BilingualText::translate("MeasurementSettings",
                                 "Anticipation cannot be switched with this head and measure "
                                 "mode."),
        &CMonitor::SetAnticipation, &MeasurementState::anticipation);
}

SettingOutcome MeasurementSettings::SetAttenuator(bool on) {
    return SetSwitch(on, state_.controls.attenuator,
                     BilingualText::translate("MeasurementSettings", "The head has no attenuator."),
                     &CMonitor::SetAttenuator, &MeasurementState::attenuator);
}

SettingOutcome MeasurementSettings::SetExternalTrigger(bool on) {
    return SetSwitch(on, state_.controls.externalTrigger,
                     BilingualText::translate("MeasurementSettings",
                                              "The external trigger is not used with this head."),
                     &CMonitor::SetExternalTrigger, &MeasurementState::externalTrigger);
}

SettingOutcome MeasurementSettings::SetCorrection(const Correction& correction, bool on,
                                                  float value) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // Switched off, the neutral value is sent and checked, and `value` is ignored.
    // SetMultiplier(false, 9000) therefore sends 1 and succeeds, while SetMultiplier(true, 9000)
    // is refused for exceeding 5000.
    const float sent = on ? value : correction.neutral;
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused. Testing for "below or above" would let it through to the monitor.
    if (!(sent >= correction.minimum && sent <= correction.maximum))
        return SettingOutcome::Refuse(RangeMessage(correction.minimum, correction.maximum));
    // The monitor's read-outs say whether the correction is on; put back should the write fail.
    (Monitor().*correction.enable)(on);
    if (!(Monitor().*correction.send)(sent)) {
        // The state is written only after a successful send, so it still holds the earlier flag to
        // put back. Once the link has ended there is nothing to put back.
        if (state_.connected)
            (Monitor().*correction.enable)(state_.*correction.on);
        return SettingOutcome::Fail();
    }
    state_.*correction.on = on;
    // The stored value survives switching off: with 2.5 on and then off, the monitor gets 1 while
    // the state keeps 2.5.
    if (on)
        state_.*correction.value = value;
    return Taken();
}

SettingOutcome MeasurementSettings::SetMultiplier(bool on, float value) {
    // The neutral 1 lies inside the limits, so switching off is never refused by the range test.
    // The same holds for the offset's 0.
    static const Correction multiplier{1.0f,
                                       kMultiplierMinimum,
                                       kMultiplierMaximum,
                                       &CMonitor::SetMultiplier,
                                       &CMonitor::SetMultiplierEnabled,
                                       &MeasurementState::multiplierOn,
                                       &MeasurementState::multiplier};
    return SetCorrection(multiplier, on, value);
}

SettingOutcome MeasurementSettings::SetOffset(bool on, float value) {
    static const Correction offset{0.0f,
                                   kOffsetMinimum,
                                   kOffsetMaximum,
                                   &CMonitor::SetOffset,
                                   &CMonitor::SetOffsetEnabled,
                                   &MeasurementState::offsetOn,
                                   &MeasurementState::offset};
    return SetCorrection(offset, on, value);
}

SettingOutcome MeasurementSettings::SetTriggerLevel(float percent) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // Negated for NaN as in SetCorrection; 0.1 and 99.9 themselves pass.
    if (!(percent >= kTriggerLevelMinimum && percent <= kTriggerLevelMaximum))
        return SettingOutcome::Refuse(RangeMessage(kTriggerLevelMinimum, kTriggerLevelMaximum));
    if (!Monitor().SetTriggerLevel(percent))
        return SettingOutcome::Fail();
    state_.triggerLevel = percent;
    return Taken();
}

SettingOutcome MeasurementSettings::SetZero(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    Monitor().PauseStream();
    if (!state_.connected)
        return SettingOutcome::Fail();
    // The result is kept rather than acted on at once, because the stream has to be resumed after
    // a failed write too. Returning here would leave it paused.
    const bool written = Monitor().SetZero(on ? 1 : 0);
    if (!state_.connected)
        return SettingOutcome::Fail();
    Monitor().ResumeStream();
    if (!written)
        return SettingOutcome::Fail();
    state_.zero = on;
    return Taken();
}

SettingOutcome MeasurementSettings::SetTurbo(bool on) {
    if (!state_.connected)
        return SettingOutcome::Refuse(NoMonitorConnected());
    // Only switching on depends on the mode; switching off is let through in any mode.
    if (on && !IsEnergyMode(state_.mode))
        return SettingOutcome::Refuse(BilingualText::translate(
            "MeasurementSettings", "Turbo is available in the energy measure modes only."));
    // A repeated request sends nothing.
    if (on == state_.turbo)
        return SettingOutcome::Accept();
    link_.SwitchTurbo(on);
    if (!state_.connected)
        return SettingOutcome::Fail();
    state_.turbo = on;
    return Taken();
}

// The setters' outcomes are not examined: a refused or failed setting does not keep the later ones
// from being tried. True therefore means that the link lasted and the mode matches, not that every
// setting was taken.
bool MeasurementSettings::Restore(const MeasurementState& held) {
    if (!state_.connected)
        return false;
    const bool sameMode = held.mode == state_.mode;
    // Each step only where the rebuild left something else; a link lost meanwhile ends it.
    const auto step = [this](bool needed, auto&& send) {
        if (needed && state_.connected)
            send();
        // Reports the link, not the success of `send`. The first false stops the && chain, so no
        // later condition is evaluated and nothing more is sent.
        return state_.connected;
    };
    // With range 3 held and 0 after the rebuild, SelectRange(3) is called; with equal positions
    // nothing is sent. A held position of -1 or wavelength of 0 means there was none and is
    // skipped. Range, trigger level and turbo need the same mode. A correction's value is compared
    // only if it was held switched on, so two differing values that are both off cause no command.
    // Zero and turbo are only ever switched on here, never off.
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

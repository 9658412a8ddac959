// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurement_settings.h"

#include <algorithm>

#include "cmonitor.h"
#include "measure_entry.h"
#include "measurement_link.h"
#include "user_prompt.h"

// Building the state from the monitor's status, and the disconnected state. The changes
// asked of the settings are in measurement_settings_changes.cpp.

MeasurementSettings::MeasurementSettings(MeasurementLink& link, QObject* parent)
    : QObject(parent), link_(link) {}

CMonitor& MeasurementSettings::Monitor() {
    return link_.Monitor();
}

void MeasurementSettings::Changed() {
    if (state_.mode != notifiedMode_) {
        notifiedMode_ = state_.mode;
        emit modeChanged(state_.mode);
    }
    emit changed();
}

void MeasurementSettings::SetConnected(bool connected) {
    if (state_.connected == connected)
        return;
    state_.connected = connected;
    Changed();
}

void MeasurementSettings::OnDisconnected() {
    state_ = MeasurementState{};
    switchesTaken_ = false;
    Changed();
}

void MeasurementSettings::OnLinkLost() {
    state_.connected = false;
    // What only the link held: a monitor powered up again has no zero offset and streams in
    // text; its switches are sent again as to a new link.
    state_.turbo = false;
    state_.zero = false;
    switchesTaken_ = false;
    Changed();
}

void MeasurementSettings::SetMode(int mode) {
    state_.mode = mode;
    state_.unitSuffix = MeasureModeUnit(mode);
    CMonitor& monitor = Monitor();
    monitor.SetUnitText(state_.unitSuffix);
    state_.controls = ControlsFor(state_.headCategory, mode, monitor.HasAttenuator() != 0);
    monitor.SetTriggerLevelAvailable(state_.controls.triggerLevel);
    // Turbo exists for energy readings only: another mode clears the switch.
    if (state_.turbo && mode != MeasureMode::Energy && mode != MeasureMode::SingleShotEnergy) {
        link_.SwitchTurbo(false);
        state_.turbo = false;
    }
}

void MeasurementSettings::BuildModeList(CMonitor& monitor) {
    using namespace MeasureMode;
    const int category = state_.headCategory;
    state_.modes = ModeListEntries(category);
    if (state_.modes.isEmpty()) {
        // A head the program does not know: no mode is offered, and none is commanded.
        state_.mode = monitor.GetMeasureMode();
        state_.controls = DisconnectedControls();
        return;
    }
    // Each category starts in one mode: power for thermal and photodiode heads (0, 2),
    // energy for pyroelectric ones (1, 3). A monitor that reports no mode is put in it.
    const bool energyHead = category == 1 || category == 3;
    int mode = monitor.GetMeasureMode();
    if (mode == NotConnected)
        mode = energyHead ? Energy : Power;
    // The switches of this link stay as the user left them across a status re-read; a new
    // link starts with what the head starts with. Category 3 heads keep the external trigger
    // as it was.
    if (!switchesTaken_) {
        state_.anticipation = AnticipationOfHead(category);
        state_.attenuator = false;
    }
    if (category != 3)
        state_.externalTrigger = false;
    SetMode(mode);
    monitor.SetMeasureMode(mode);
}

void MeasurementSettings::BuildRangeList(CMonitor& monitor) {
    const bool dbm = state_.mode == MeasureMode::PowerDbm;
    state_.ranges = RangeListEntries(monitor, dbm, state_.unitSuffix);
    if (dbm) {
        state_.rangePosition = kDbmDefaultPosition;
        monitor.SetDbmScale(kDbmDefaultPosition);
    } else {
        state_.rangePosition = kAutoRangePosition;
        monitor.SetAutoScale();
    }
}

void MeasurementSettings::TakeStatus() {
    const bool connected = state_.connected;
    state_.modes.clear();
    state_.ranges.clear();
    state_.rangePosition = -1;
    state_.wavelength = 0;
    state_.multiplierOn = false;
    state_.multiplier = 1.0f;
    state_.offsetOn = false;
    state_.offset = 0.0f;
    state_.headCategory = Monitor().GetHeadCategory();
    BuildModeList(Monitor());
    if (TornDown(connected))
        return;

    int current = 0;
    Monitor().GetWavelengthInfo(current, state_.wavelengthMinimum, state_.wavelengthMaximum);
    // A wavelength the head cannot take (the head defaults' 300 nm on a head that starts at
    // 350 nm) would be held here and clamped by the monitor: the nearest limit is taken and
    // sent instead, so both hold the same.
    if (state_.wavelengthMinimum <= state_.wavelengthMaximum)
        current = std::clamp(current, state_.wavelengthMinimum, state_.wavelengthMaximum);
    state_.wavelength = current;
    if (connected)
        Monitor().SetWavelength(current);
    if (TornDown(connected))
        return;

    BuildRangeList(Monitor());
    if (TornDown(connected))
        return;

    // Corrections start switched off on the monitor as well.
    Monitor().SetMultiplierEnabled(false);
    Monitor().SetOffsetEnabled(false);
    state_.triggerLevel = kDefaultTriggerLevel;
    if (!connected) {
        Changed();
        return;
    }
    for (auto send :
         {+[](CMonitor& m) { m.SetMultiplier(1.0f); }, +[](CMonitor& m) { m.SetOffset(0.0f); },
          +[](CMonitor& m) { m.SetTriggerLevel(kDefaultTriggerLevel); }}) {
        send(Monitor());
        if (TornDown(connected))
            return;
    }
    Monitor().SetExternalTrigger(state_.externalTrigger ? 1 : 0);
    if (TornDown(connected))
        return;
    // The switches go out too, so that the monitor holds what the boxes show.
    if (!state_.modes.isEmpty()) {
        Monitor().SetAnticipation(state_.anticipation ? 1 : 0);
        if (TornDown(connected))
            return;
        if (state_.controls.attenuator)
            Monitor().SetAttenuator(state_.attenuator ? 1 : 0);
        if (TornDown(connected))
            return;
        switchesTaken_ = true;
    }
    Changed();
}

void MeasurementSettings::ShowRangePosition(int position) {
    if (position < 0 || position >= state_.ranges.size() || position == state_.rangePosition)
        return;
    state_.rangePosition = position;
    Changed();
}

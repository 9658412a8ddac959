// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "measure_lists.h"
#include "measure_mode.h"

// What the monitor measures with, as the program last set it and the monitor accepted it:
// the one account the Set Measure page, the status bar, the ribbon, the acquisition tab and
// the settings files read.
struct MeasurementState {
    bool connected = false;
    int headCategory = kHeadCategoryOther;
    int mode = MeasureMode::NotConnected;
    // The lists the head and mode offer, and what is selected in them (-1: nothing).
    QList<ModeListEntry> modes;
    QStringList ranges;
    int rangePosition = -1;
    QString unitSuffix; // "W", "J", "dBm" or empty, appended to each range name
    MeasureControls controls = DisconnectedControls();

    int wavelength = 0; // 0 while nothing is connected
    int wavelengthMinimum = 0;
    int wavelengthMaximum = 0;
    bool anticipation = false;
    bool attenuator = false;
    bool externalTrigger = false;
    // The values the user set; what goes to the monitor is the value while switched on and
    // the neutral one (1, 0) while off.
    bool multiplierOn = false;
    float multiplier = 1.0f;
    bool offsetOn = false;
    float offset = 0.0f;
    float triggerLevel = 2.0f;
    bool zero = false;
    bool turbo = false;

    bool VirtualScale() const { return multiplierOn || offsetOn; }
    bool IsDbm() const { return mode == MeasureMode::PowerDbm; }
};

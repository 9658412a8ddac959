// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The whole settings pane in one record: what a settings file holds, field by field in
// file order. Each settings page captures its part into it and applies its part from it.
struct CSettingsRecord {
    // Set Measure page and the monitor
    int monitorType = 0;
    int measureMode = 0;
    int headCategory = 0;
    int wavelength = 0;
    int rangePosition = 0;
    int modePosition = 0;
    int movingAveragePeriod = 0;
    bool anticipation = false;
    bool attenuator = false;
    bool multiplierOn = false;
    float multiplier = 1.0f;
    bool offsetOn = false;
    float offset = 0.0f;
    float triggerLevel = 2.0f;
    bool externalTrigger = false;
    // Set Display pages
    int digits = 0;
    int scopeSpanSeconds = 0;
    bool scopeShowStatistics = false;
    bool needleShowMinimum = false;
    bool needleShowMaximum = false;
    int averagingPeriod = 0;
    bool statsPowerContinuous = false;
    bool statsPowerFixed = false;
    int statsDays = 0;
    int statsHours = 0;
    int statsMinutes = 0;
    int statsSeconds = 0;
    bool statsPowerSave = false;
    QString statsPowerFileName;
    bool statsEnergyContinuous = false;
    bool statsEnergyFixed = false;
    int statsPulses = 0;
    bool statsEnergySave = false;
    QString statsEnergyFileName;
    int histogramBars = 0;
    int histogramPeriod = 0;
    // Set Acquisition pages
    int acqPerPeriod = 0;
    bool acqPerSecond = false;
    bool acqPerMinute = false;
    bool acqPerHour = false;
    bool acqPerDay = false;
    int acqDays = 0;
    int acqHours = 0;
    int acqMinutes = 0;
    int acqSeconds = 0;
    QString acqPowerFileName;
    bool acqPowerTimeStamp = false;
    int acqEveryNPulses = 0;
    int acqDurationPulses = 0;
    QString acqEnergyFileName;
    bool acqEnergyTimeStamp = false;

    bool operator==(const CSettingsRecord&) const = default;
};

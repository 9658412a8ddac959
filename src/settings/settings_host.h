// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CMonitor;
class UserPrompt;

// What the Set Display, statistics and acquisition pages ask of the program around them:
// the display settings passed on to the display pages, and the run settings they share.
// (The Set Measure page works on the measurement settings instead.) Every call happens on
// the UI thread.
class CSettingsHost {
public:
    virtual ~CSettingsHost() = default;

    // The application's current monitor object (the placeholder while none is connected).
    virtual CMonitor& Monitor() = 0;
    virtual UserPrompt& Prompt() = 0;
    // 0 Averaging, 1 Histogram, 2 Needle, 3 Real Time, 4 Scope, 5 Statistics.
    virtual int CurrentDisplayMode() const = 0;

    // Puts the settings page of a display mode into the "Set Display" tab (6: the current
    // display mode).
    virtual void ShowDisplaySettings(int displayMode) = 0;

    // Display settings, passed on at once to the display pages.
    virtual void OnDigitsChosen(int digits) = 0; // every Set Display page
    virtual void OnNeedleShowMinimum(bool show) = 0;
    virtual void OnNeedleShowMaximum(bool show) = 0;
    virtual void OnScopeTimeSpan(unsigned seconds) = 0;
    virtual void OnScopeShowStatistics(bool show) = 0;
    virtual void OnAveragingPeriod(int seconds) = 0;
    virtual void OnHistogramPeriod(int samples) = 0;
    virtual void OnHistogramBars(int bars) = 0;

    // Run settings shared by the statistics and acquisition pages.
    virtual void SetDurationText(const QString& days, const QString& hours, const QString& minutes,
                                 const QString& seconds) = 0;
    virtual void SetPulsesText(const QString& pulses) = 0;
    virtual void SetFileName(const QString& path) = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "reading.h"

class QWidget;

// What a display page (Real Time, Scope, Needle, Averaging, Histogram, Statistics) offers the
// main window. Only the main window calls these, on the UI thread.
class CDisplayPage {
public:
    virtual ~CDisplayPage() = default;
    // One reading, already parsed: value or over range, in its unit. A page that holds
    // readings of another unit starts afresh before it takes this one.
    virtual void AddReading(const Reading& reading) = 0;
    virtual void SetMeasureMode(int mode) = 0;      // 0..6
    virtual void SetFixedScale(int scaleIndex) = 0; // 0..41, auto scale off
    virtual void SetAutoScale() = 0;
    virtual void SetDbm(bool on) = 0;
    virtual void SetExtraDigits(int digits) = 0;    // 0..3
    // Connected: the shown value is reset (-100 with dBm, else 0) and the page shows
    // readings; disconnected: the refresh timer stops and the page says so.
    virtual void SetConnected(bool connected) = 0;
    // Starts the page when a connection is established (refresh timer, trace, ...).
    virtual void StartDisplay() = 0;
    virtual QWidget* Widget() = 0;
};

// What a display page asks of the window around it.
class CDisplayPageHost {
public:
    virtual ~CDisplayPageHost() = default;
    // The page became visible: show its settings page in the "Set Display" tab.
    virtual void ShowDisplaySettings(int displayMode) = 0;
    // The page's settings button: make the "Set Display" tab active.
    virtual void ActivateDisplaySettingsTab() = 0;
};

// Display modes, as the application keeps its current one.
enum DisplayMode {
    kDisplayAveraging = 0,
    kDisplayHistogram = 1,
    kDisplayNeedle = 2,
    kDisplayRealTime = 3,
    kDisplayScope = 4,
    kDisplayStatistics = 5,
};

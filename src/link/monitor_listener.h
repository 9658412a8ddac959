// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the monitor object tells the main window. Each call replaces one of the synchronous
// window messages of the original design (the number is kept in the comment). Every call
// has an empty default so a client (the command-line tool, a test) overrides only what it
// needs.
class MonitorListener {
public:
    virtual ~MonitorListener() = default;
    virtual void OnScaleChanged(int /*scaleIndex*/) {}      // 1026
    virtual void OnAutoScaleSelected() {}                   // 1027
    virtual void OnMeasureModeChanged(int /*mode*/) {}      // 1028
    virtual void OnMultiplierChanged(long /*truncated*/) {} // 1029
    virtual void OnOffsetChanged(long /*truncated*/) {}     // 1030
    virtual void OnDbmChanged(bool /*dbm*/) {}              // 1031
    // The routing flags of received lines, owned by the main window.
    virtual void ClearMeasuringFlag() {}
    virtual void ClearIdentifiedFlag() {}
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "command_result.h"

// What scripts may do with the program's link and runs besides the measurement settings:
// connect or let the monitor go, the Statistics page's run, and an acquisition. The window
// implements it with the same controls its buttons and pages use, so a script meets the
// window's checks and the window shows what a script started. What the window would say in
// a message box comes back as the result's reason instead, for the script's error queue: a
// script's request never leaves a box in the window for nobody to close.
class InstrumentRuns {
public:
    virtual ~InstrumentRuns() = default;

    // SYSTem:CONNect: found by the same scan as the ribbon's Auto-Connect.
    virtual bool IsMonitorConnected() const = 0;
    virtual CommandResult ConnectMonitor() = 0;
    virtual CommandResult DisconnectMonitor() = 0;

    // CALCulate:STATistics: the run of the Statistics page, with its settings.
    virtual CommandResult StartStatistics() = 0;
    virtual CommandResult StopStatistics() = 0;
    // "samples=120,over_range=0,average=2.500000e-01 W,...": every value of the page.
    virtual QString StatisticsText() const = 0;

    // ACQuire: the Set Acquisition page of the present mode, time-based or pulse-based.
    enum class RateUnit { Second, Minute, Hour, Day, Pulse };
    struct Rate {
        int count = 0;
        RateUnit unit = RateUnit::Second; // Pulse: one sample every `count` pulses
    };
    virtual CommandResult SetAcquisitionFile(const QString& path) = 0;
    virtual std::optional<QString> AcquisitionFile() const = 0;
    // A time-based page takes samples per second, minute, hour or day; a pulse-based page
    // one sample every `count` pulses (and no time unit).
    virtual CommandResult SetAcquisitionRate(int count, std::optional<RateUnit> unit) = 0;
    virtual std::optional<Rate> AcquisitionRate() const = 0;
    // Seconds on a time-based page, pulses on a pulse-based one.
    virtual CommandResult SetAcquisitionDuration(std::int64_t amount) = 0;
    virtual std::optional<std::int64_t> AcquisitionDuration() const = 0;
    virtual CommandResult StartAcquisition() = 0;
    virtual CommandResult StopAcquisition() = 0;
    struct AcquisitionStatus {
        bool running = false;
        QString file;
        std::int64_t samples = 0;
    };
    virtual AcquisitionStatus AcquisitionState() const = 0;
};

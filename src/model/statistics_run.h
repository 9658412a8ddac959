// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "clock.h"

class CStatistics;

// How a statistics run is bounded, as the statistics settings pages give it.
struct StatisticsRunSettings {
    // Energy measurement: bounded by a number of pulses; anything else by a duration.
    bool pulseBounded = false;
    std::int64_t durationSeconds = 0; // a negative duration counts as 0
    std::int64_t pulseLimit = 0;      // a negative limit counts as 0
    // Restart the statistics at each bound and run until stopped; never writes a report.
    bool continuous = false;
    // Write the statistics report when a bounded run ends by itself.
    bool saveToFile = false;
    // The statistics of an acquisition: no bound of its own, the acquisition's end ends it.
    bool linked = false;
    QString reportPath;
};

// The run of the Statistics page's engine between a start and a stop: the bound (pulses or
// duration on the steady clock), continuous restarts, and the rule that an acquisition
// saving the statistics holds the run open until it has ended.
//
// A limit of N pulses ends the run on the N-th reading (which is part of the statistics),
// a duration of D seconds once D seconds have passed; a limit or duration of 0 ends the run
// at the first check. The owner stops the run when a check says it has ended (the engine
// stopped, the buttons reset, the report written): the run never goes through the toggle
// command, which might refuse or start a new run.
class CStatisticsRun {
public:
    enum class Check {
        Running, // nothing to do
        Ended,   // the bound ended the run: the engine is stopped; write the report if asked
    };

    explicit CStatisticsRun(const Clock& clock = SystemClock());

    // Until an acquisition can save the statistics, this says no acquisition is running.
    void SetAcquisitionRunning(std::function<bool()> acquisitionRunning);

    // Starts the engine and the bound.
    void Start(const StatisticsRunSettings& settings, CStatistics& engine);
    // Stops the engine; the results stay on view.
    void Stop(CStatistics& engine);
    bool IsRunning() const { return running_; }
    const StatisticsRunSettings& Settings() const { return settings_; }
    std::int64_t PulsesCounted() const { return pulses_; }

    // After the pages have had a reading: counts one pulse in a pulse-bounded run, and
    // checks the bound.
    Check OnReading(CStatistics& engine);
    // The 500 ms tick: checks the bound (a duration, or a limit already reached).
    Check OnTick(CStatistics& engine);
    // The monitor is away: a run's duration and its rate leave the time until Resume out,
    // and no tick ends it meanwhile.
    void Pause(CStatistics& engine);
    void Resume(CStatistics& engine);

private:
    Check CheckBound(CStatistics& engine);
    bool BoundReached() const;

    const Clock& clock_;
    std::function<bool()> acquisitionRunning_;
    StatisticsRunSettings settings_;
    bool running_ = false;
    std::int64_t pulses_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t pausedAtMs_ = -1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_run.h"

#include <algorithm>

#include "statistics.h"

// Decides when a run ends, keeping its own start, pause mark and pulse count beside the engine's.
// OnReading and OnTick both lead to CheckBound, which restarts the run, holds it open or stops it.
// The engine is passed to each call and not kept, so a run needs the same one throughout.
CStatisticsRun::CStatisticsRun(const Clock& clock)
    : clock_(clock), acquisitionRunning_([] { return false; }) {}

void CStatisticsRun::SetAcquisitionRunning(std::function<bool()> acquisitionRunning) {
    acquisitionRunning_ = acquisitionRunning ? std::move(acquisitionRunning) : [] { return false; };
}

void CStatisticsRun::Start(const StatisticsRunSettings& settings, CStatistics& engine) {
    settings_ = settings;
    settings_.durationSeconds = std::max<std::int64_t>(settings.durationSeconds, 0);
    settings_.pulseLimit = std::max<std::int64_t>(settings.pulseLimit, 0);
    running_ = true;
    pulses_ = 0;
    startMs_ = clock_.SteadyMs();
    engine.Start();
}

void CStatisticsRun::Stop(CStatistics& engine) {
    running_ = false;
    if (pausedAtMs_ >= 0) {
        pausedAtMs_ = -1;
        // Resume must come before the engine's Stop: once the stop time is fixed, moving the start
        // forward would shorten the elapsed time.
        engine.Resume();
    }
    pulses_ = 0;
    engine.Stop();
}

void CStatisticsRun::Pause(CStatistics& engine) {
    if (!running_ || pausedAtMs_ >= 0)
        return;
    pausedAtMs_ = clock_.SteadyMs();
    engine.Pause();
}

void CStatisticsRun::Resume(CStatistics& engine) {
    if (pausedAtMs_ < 0)
        return;
    startMs_ += clock_.SteadyMs() - pausedAtMs_;
    pausedAtMs_ = -1;
    engine.Resume();
}

bool CStatisticsRun::BoundReached() const {
    if (settings_.pulseBounded)
        return pulses_ >= settings_.pulseLimit;
    // Started at 5000 with 10 seconds, the bound is reached at 15000; Resume moves the start, so
    // pauses do not count.
    return clock_.SteadyMs() - startMs_ >= settings_.durationSeconds * 1000;
}

CStatisticsRun::Check CStatisticsRun::OnReading(CStatistics& engine) {
    if (!running_)
        return Check::Running;
    if (settings_.pulseBounded)
        ++pulses_;
    return CheckBound(engine);
}

CStatisticsRun::Check CStatisticsRun::OnTick(CStatistics& engine) {
    if (!running_ || pausedAtMs_ >= 0)
        return Check::Running;
    return CheckBound(engine);
}

CStatisticsRun::Check CStatisticsRun::CheckBound(CStatistics& engine) {
    if (settings_.linked || !BoundReached())
        return Check::Running;
    if (settings_.continuous) {
        // Reset leaves the engine running; the pulse count and start are renewed with it, or the
        // bound would be met again at the next check.
        engine.Reset();
        pulses_ = 0;
        startMs_ = clock_.SteadyMs();
        return Check::Running;
    }
    // An acquisition that saves these statistics holds the run open until it ends; the
    // next reading or tick after that ends the run, and the report goes after the
    // acquisition's own lines.
    if (settings_.saveToFile && acquisitionRunning_())
        return Check::Running;
    Stop(engine);
    return Check::Ended;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include "value_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

// Takes a run's readings one at a time and derives its figures without storing them.
// AddReadingToStatistics sorts a reading into AddSample or AddOverRange, which do nothing until
// Start has been called; both finish in UpdateRate, which caches the rate and average power, while
// the deviation and the stabilities are worked out from the accumulators when asked for. Time is
// kept as a start instant that Resume moves forward, and -1 in the pause and stop marks means
// unset, so ElapsedMs is a single subtraction.
StatisticsKind StatisticsKindOfMode(int mode) {
    switch (mode) {
    case 1:
    case 3:
        return StatisticsKind::Energy;
    case 5:
        return StatisticsKind::Dbm;
    default:
        return StatisticsKind::Power;
    }
}

ReadingUnit ReadingUnitOfKind(StatisticsKind kind) {
    switch (kind) {
    case StatisticsKind::Energy:
        return ReadingUnit::Joule;
    case StatisticsKind::Dbm:
        return ReadingUnit::Dbm;
    case StatisticsKind::Power:
        break;
    }
    return ReadingUnit::Watt;
}

// Only the clock's address is kept, so the clock must outlive this object.
CStatistics::CStatistics(const Clock& clock)
    : clock_(&clock), startMs_(clock.SteadyMs()), startEpochMs_(clock.EpochMs()) {}

// The time marks are copied as they stand, so they make sense only on a clock that counts from the
// same origin.
CStatistics::CStatistics(const CStatistics& other, const Clock& clock) : CStatistics(other) {
    clock_ = &clock;
}

// Touches no accumulator: samples already taken are relabelled, not converted.
void CStatistics::SetKind(StatisticsKind kind) {
    kind_ = kind;
}

QString CStatistics::UnitText() const {
    switch (kind_) {
    case StatisticsKind::Power:
        return QStringLiteral("W");
    case StatisticsKind::Dbm:
        return QStringLiteral("dBm");
    case StatisticsKind::Energy:
        break;
    }
    return QStringLiteral("J");
}

QString CStatistics::DeviationUnitText() const {
    return kind_ == StatisticsKind::Dbm ? QStringLiteral("dB") : UnitText();
}

void CStatistics::Reset() {
    count_ = 0;
    pulses_ = 0;
    overRange_ = 0;
    mean_ = 0.0;
    m2_ = 0.0;
    max_ = kNoMaximum;
    min_ = kNoMinimum;
    startMs_ = clock_->SteadyMs();
    startEpochMs_ = clock_->EpochMs();
    stoppedAtMs_ = -1;
    // A pause outlasts a reset, so its mark moves to the new start. Paused at 4000, reset at 10000
    // and resumed at 12000, the start becomes 12000; with the old mark it would become 18000,
    // ahead of the clock.
    if (IsPaused())
        pausedAtMs_ = startMs_;
}

void CStatistics::Pause() {
    if (!IsPaused())
        pausedAtMs_ = clock_->SteadyMs();
}

void CStatistics::Resume() {
    if (!IsPaused())
        return;
    // The run's clock starts that much later: the gap is no time of the run.
    startMs_ += clock_->SteadyMs() - pausedAtMs_;
    pausedAtMs_ = -1;
}

void CStatistics::Start() {
    Reset();
    running_ = true;
}

void CStatistics::Stop() {
    // The run's time ends with it: a stopped run's results (its report, an export later)
    // keep the time it ran.
    if (running_)
        stoppedAtMs_ = IsPaused() ? pausedAtMs_ : clock_->SteadyMs();
    // Cleared only after the stop time is taken, so a second Stop leaves the first stop time
    // alone.
    running_ = false;
    pulses_ = 0;
}

void CStatistics::SetPulsesPerSample(std::int64_t pulses) {
    // At least 1, or readings would add nothing to the rate.
    pulsesPerSample_ = std::max<std::int64_t>(pulses, 1);
}

void CStatistics::AddOverRange() {
    if (!running_)
        return;
    ++overRange_;
    if (kind_ == StatisticsKind::Energy)
        pulses_ += pulsesPerSample_;
    UpdateRate();
}

void CStatistics::UpdateRate() {
    // Every pulse counts for the rate, measured or over range.
    const std::int64_t elapsedMs = ElapsedMs();
    // Ten readings of 10 pulses each in 20000 ms give 100 * 1000 / 20000 = 5 Hz; with a mean of
    // 0.2 J the average power is 1 W.
    const auto readings = static_cast<double>((count_ + overRange_) * pulsesPerSample_);
    rate_ = elapsedMs > 0 ? readings * 1000.0 / static_cast<double>(elapsedMs) : 0.0;
    averagePower_ = count_ > 0 ? rate_ * mean_ : 0.0;
}

double CStatistics::Average() const {
    return count_ > 0 ? mean_ : std::numeric_limits<double>::quiet_NaN();
}

void CStatistics::AddSample(float x) {
    if (!running_)
        return;
    ++count_;
    last_ = x;
    if (kind_ == StatisticsKind::Energy)
        pulses_ += pulsesPerSample_;
    // Two separate tests, not an else-if: the first sample has to set both extremes.
    if (x < min_)
        min_ = x;
    if (max_ < x)
        max_ = x;
    // Welford: the mean and the sum of squared deviations, both in double.
    const double value = x;
    const double delta = value - mean_;
    mean_ += delta / static_cast<double>(count_);
    // One factor is the distance from the old mean, the other from the new one. Samples 1, 2, 3
    // take m2_ through 0, 0.5 and 2, and the root of 2 / 3 is 0.8165.
    m2_ += delta * (value - mean_);
    UpdateRate();
}

double CStatistics::StandardDeviation() const {
    if (count_ == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (count_ < 2)
        return 0.0;
    // m2 never goes below 0 in exact arithmetic; rounding must not make a root of it NaN.
    return std::sqrt(std::max(m2_, 0.0) / static_cast<double>(count_));
}

double CStatistics::PeakToPeakStability() const {
    if (count_ == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // Widened before subtracting, so the difference is not rounded to float.
    return std::fabs((static_cast<double>(max_) - static_cast<double>(min_)) / mean_ * 100.0);
}

double CStatistics::RmsStability() const {
    if (count_ == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return std::fabs(StandardDeviation() / mean_ * 100.0);
}

std::int64_t CStatistics::ElapsedMs() const {
    // The stop mark wins over the pause mark and the clock. Started at 1000, paused at 4000 and
    // stopped at 9000, a run lasted 3000 ms.
    if (stoppedAtMs_ >= 0)
        return stoppedAtMs_ - startMs_;
    return (IsPaused() ? pausedAtMs_ : clock_->SteadyMs()) - startMs_;
}

QString StatisticsStatusText(const CStatistics& statistics) {
    if (!statistics.IsRunning())
        return QCoreApplication::translate("CStatistics", "Ready");
    if (statistics.Kind() == StatisticsKind::Energy)
        return QCoreApplication::translate("CStatistics", "Running %1 pulses")
            .arg(statistics.PulseCount());
    //: %1 is the time since the start: days:hours:minutes:seconds
    return QCoreApplication::translate("CStatistics", "Running since %1")
        .arg(StatisticsElapsedText(statistics));
}

QString StatisticsElapsedText(const CStatistics& statistics) {
    // Whole seconds, rounded down: 90061 s is 86400 + 3600 + 60 + 1, written 1:01:01:01.
    const std::int64_t seconds = std::max<std::int64_t>(statistics.ElapsedMs(), 0) / 1000;
    return QString::asprintf("%lld:%02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                             static_cast<long long>(seconds / 3600 % 24),
                             static_cast<long long>(seconds / 60 % 60),
                             static_cast<long long>(seconds % 60));
}

bool IsMeasuredValue(double v) {
    constexpr double kLargestReading = 3e8;
    // The limit also rejects the extremes a run holds before its first sample, which are finite
    // but far larger.
    return std::isfinite(v) && std::fabs(v) <= kLargestReading;
}

bool AddReadingToStatistics(CStatistics& statistics, const Reading& reading) {
    // The result depends on the kind of reading alone: a stopped run ignores the value, yet true
    // is returned.
    switch (reading.kind) {
    case Reading::Kind::Measured:
        statistics.AddSample(reading.value);
        return true;
    case Reading::Kind::OverRange:
        statistics.AddOverRange();
        return true;
    case Reading::Kind::Zero:
    case Reading::Kind::NoHead:
        break;
    }
    return false;
}

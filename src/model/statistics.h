// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "clock.h"
#include "reading.h"

// What a statistics run measures, from the monitor's measure mode.
enum class StatisticsKind {
    Power = 1,  // modes 0, 2, 4 and 6: "W"
    Energy = 2, // modes 1 and 3: "J", one sample per pulse
    Dbm = 3,    // mode 5: "dBm"
};

// The kind a measure mode gives (any mode but 1, 3 and 5 measures power).
StatisticsKind StatisticsKindOfMode(int mode);
// The unit of the readings a kind of run takes.
ReadingUnit ReadingUnitOfKind(StatisticsKind kind);

// The statistics of a measurement run: average, extremes, standard deviation, stabilities,
// repetition rate and average power, updated in constant time per sample without keeping
// the samples, so a run may last a year at the full turbo rate.
//
// The mean and the spread are kept with Welford's method in double precision: the textbook
// square root of (mean square - squared mean) cancels for a stable laser (a relative
// deviation of 1e-4 gives 0 or several times the true value in single precision). Values
// are rounded to float only where they are shown. The deviation is the population one
// (divisor n): samples 1, 2, 3 give 0.8165.
class CStatistics {
public:
    // Minimum and maximum before the first sample: the extremes of a float.
    static constexpr float kNoMaximum = -3.4028235e38f;
    static constexpr float kNoMinimum = 3.4028235e38f;

    explicit CStatistics(const Clock& clock = SystemClock());
    // The same figures, reading `clock` from now on; `clock` reads what TimeSource() reads
    // now (a ManualClock made from it keeps the figures as they stand, after the clock they
    // were made on is gone).
    CStatistics(const CStatistics& other, const Clock& clock);
    const Clock& TimeSource() const { return *clock_; }

    void SetKind(StatisticsKind kind);
    StatisticsKind Kind() const { return kind_; }
    // "W", "dBm" or "J".
    QString UnitText() const;
    // The unit of the standard deviation: the values' unit, but "dB" for a spread of dBm
    // values (a ratio, not a power).
    QString DeviationUnitText() const;

    // Clears the accumulators and restarts the rate clock; running stays as it is, and so
    // do the last sample, the repetition rate and the average power shown.
    void Reset();
    // Reset, then samples are accepted.
    void Start();
    // No more samples; the results stay on view. The pulse count returns to 0.
    void Stop();
    bool IsRunning() const { return running_; }
    // The monitor is away: the time until Resume is no time of the run (the repetition rate
    // and the elapsed time leave it out). Nothing else changes.
    void Pause();
    void Resume();
    bool IsPaused() const { return pausedAtMs_ >= 0; }

    // Adds one sample while running; ignored otherwise.
    void AddSample(float x);
    // An over-range reading while running: counted apart (it has no value), a pulse in an
    // energy run, and never part of the average, the extremes or the spread.
    void AddOverRange();
    // Each sample stands for this many pulses (a recording that keeps one line in N): the
    // pulse count and the repetition rate count every pulse. 1 unless set; Start keeps it.
    void SetPulsesPerSample(std::int64_t pulses);

    // Measured samples; the over-range readings are counted apart.
    std::int64_t SampleCount() const { return count_; }
    std::int64_t OverRangeCount() const { return overRange_; }
    std::int64_t PulseCount() const { return pulses_; }
    float LastSample() const { return last_; }
    // Not a number while no measured sample is in: nothing to compute from.
    double Average() const;
    float Maximum() const { return max_; }
    float Minimum() const { return min_; }
    // Population standard deviation; 0 for one sample, not a number for none.
    double StandardDeviation() const;
    // |(maximum - minimum) / average| x 100 and |deviation / average| x 100, in percent;
    // not a number without samples, infinite or not a number for a zero average.
    double PeakToPeakStability() const;
    double RmsStability() const;
    // Samples per second from the start of the run to the last sample (0 until time has
    // passed), and that rate times the average: watts when the samples are joules.
    double RepetitionRate() const { return rate_; }
    double AveragePower() const { return averagePower_; }
    // When the run (or the last reset) started, in milliseconds since 1970 UTC.
    std::int64_t StartEpochMs() const { return startEpochMs_; }
    // Steady milliseconds since the run (or the last reset) started.
    std::int64_t ElapsedMs() const;

private:
    void UpdateRate();

    const Clock* clock_; // a pointer, so that a copy can read another clock
    StatisticsKind kind_ = StatisticsKind::Power;
    bool running_ = false;
    std::int64_t count_ = 0;
    std::int64_t pulses_ = 0;
    std::int64_t overRange_ = 0;
    std::int64_t pulsesPerSample_ = 1;
    float last_ = 0.0f;
    double mean_ = 0.0;
    double m2_ = 0.0; // sum of squared deviations from the mean (Welford)
    float max_ = kNoMaximum;
    float min_ = kNoMinimum;
    double rate_ = 0.0;
    double averagePower_ = 0.0;
    std::int64_t startMs_ = 0;
    std::int64_t startEpochMs_ = 0;
    std::int64_t pausedAtMs_ = -1; // while paused: when it began
    std::int64_t stoppedAtMs_ = -1; // once stopped: when (the elapsed time ends there)
};

// The status line of the Statistics page: "Ready" while no run is in progress; during an
// energy run "Running 12 pulses"; during any other run the time since its start,
// "Running since 1:01:01:01" (days unpadded, then hours, minutes and seconds). In the
// language in use.
QString StatisticsStatusText(const CStatistics& statistics);
// The run's time so far as the status line writes it: days:hours:minutes:seconds.
QString StatisticsElapsedText(const CStatistics& statistics);

// Whether a statistic is a measured value: finite and within the meter's largest range
// (300 MW or MJ). Beyond that it comes from an over-range stand-in, and is shown "Out".
bool IsMeasuredValue(double v);

// A reading into a run, as the Statistics page and lumetra-cli take it: a value as a sample,
// over range counted apart, anything else (no head, a zero) not at all. False when the
// reading was not taken.
bool AddReadingToStatistics(CStatistics& statistics, const Reading& reading);

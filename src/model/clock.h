// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QDateTime>

// Where every time-based rule of the program reads the time: steady milliseconds for
// intervals (never jumps with the wall clock) and the calendar time for what is written
// down. Tests drive a ManualClock instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never decreases.
    virtual std::int64_t SteadyMs() const = 0;
    virtual QDateTime Now() const = 0;
    // Now() as milliseconds since 1970 UTC; the system clock answers without converting to
    // local time, for callers that ask at every reading.
    virtual std::int64_t EpochMs() const { return Now().toMSecsSinceEpoch(); }
};

// The real clocks; one per process, safe to use from any thread.
Clock& SystemClock();

// A clock that moves only when told to. Not thread-safe: drive it from the thread that
// reads it.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t steadyMs = 0,
                         QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(0, 0)))
        : steadyMs_(steadyMs), now_(std::move(now)), epochMs_(now_.toMSecsSinceEpoch()) {}

    std::int64_t SteadyMs() const override { return steadyMs_; }
    QDateTime Now() const override { return now_; }
    std::int64_t EpochMs() const override { return epochMs_; }

    // Moves both clocks forward; a negative step is ignored (steady time never goes back).
    void Advance(std::int64_t ms) {
        if (ms <= 0)
            return;
        steadyMs_ += ms;
        now_ = now_.addMSecs(ms);
        epochMs_ += ms;
    }
    void SetNow(const QDateTime& now) {
        now_ = now;
        epochMs_ = now_.toMSecsSinceEpoch();
    }

private:
    std::int64_t steadyMs_;
    QDateTime now_;
    std::int64_t epochMs_;
};

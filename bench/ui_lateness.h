// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How responsive the window stays: a 10 ms timer on the UI thread, and how late each of its
// ticks comes. A tick that comes long after its time means the thread was busy elsewhere.
//
// The ticks are counted in bins of 0.01 ms up to 100 ms, and the rarer later ones kept as
// they are, so that the measure takes the same memory after an hour as after a second (a
// soak run's memory check must not see the measure itself grow).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>

class UiLateness {
public:
    UiLateness() {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(kIntervalMs);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            Add(static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6 - kIntervalMs);
            sinceTick_.restart();
        });
    }
    void Start() {
        sinceTick_.start();
        tick_.start();
    }
    void Stop() { tick_.stop(); }

    // The lateness (ms) that a share `p` (0..1) of the ticks stayed within, to 0.01 ms.
    double Percentile(double p) const {
        if (ticks_ == 0)
            return 0.0;
        const auto rank = std::min<std::uint64_t>(
            ticks_ - 1, static_cast<std::uint64_t>(p * static_cast<double>(ticks_)));
        std::uint64_t seen = 0;
        for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
            seen += bins_[bin];
            if (seen > rank)
                return static_cast<double>(bin + 1) * kBinMs;
        }
        std::vector<double> late = late_;
        std::sort(late.begin(), late.end());
        return late[std::min<std::size_t>(late.size() - 1, rank - seen)];
    }
    double Max() const { return max_; }
    std::uint64_t Ticks() const { return ticks_; }

private:
    static constexpr int kIntervalMs = 10;
    static constexpr double kBinMs = 0.01;
    static constexpr std::size_t kBins = 10000; // up to 100 ms

    void Add(double lateMs) {
        lateMs = std::max(0.0, lateMs);
        ++ticks_;
        max_ = std::max(max_, lateMs);
        const auto bin = static_cast<std::size_t>(lateMs / kBinMs);
        if (bin < kBins)
            ++bins_[bin];
        else
            late_.push_back(lateMs);
    }

    QTimer tick_;
    QElapsedTimer sinceTick_;
    std::array<std::uint64_t, kBins> bins_{};
    std::vector<double> late_; // ticks 100 ms or more late: a stall, rare by nature
    std::uint64_t ticks_ = 0;
    double max_ = 0.0;
};

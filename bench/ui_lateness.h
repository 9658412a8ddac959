#pragma once

// How responsive the window stays: a 10 ms timer on the UI thread, and how late each of its
// ticks comes. A tick that comes long after its time means the thread was busy elsewhere.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>

class UiLateness {
public:
    UiLateness() {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(kIntervalMs);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const double late =
                static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6 - kIntervalMs;
            lateness_.push_back(std::max(0.0, late));
            sinceTick_.restart();
        });
    }
    void Start() {
        sinceTick_.start();
        tick_.start();
    }
    void Stop() { tick_.stop(); }

    // The lateness (ms) that a share `p` (0..1) of the ticks stayed within.
    double Percentile(double p) {
        if (lateness_.empty())
            return 0.0;
        std::sort(lateness_.begin(), lateness_.end());
        const auto index = static_cast<std::size_t>(p * static_cast<double>(lateness_.size()));
        return lateness_[std::min(lateness_.size() - 1, index)];
    }
    double Max() { return Percentile(1.0); }
    std::size_t Ticks() const { return lateness_.size(); }

private:
    static constexpr int kIntervalMs = 10;
    QTimer tick_;
    QElapsedTimer sinceTick_;
    std::vector<double> lateness_;
};

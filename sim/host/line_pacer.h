// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "device/sim_time.h"

namespace sim {

// Token bucket that holds output to the pace of a serial line: 115200 baud 8N1 carries
// 10 bits per byte, 11,520 bytes per second. A small burst allowance stands for the
// buffering of a USB serial adapter, so the host need not wake for every byte.
//
// An idle line saves up at most a burst. A line with bytes waiting is never idle, though:
// when the sender wakes late (a loaded machine), the time the bytes waited still counts
// as line time, up to the bytes that waited and at most kMaxCatchUp, so a stream that
// fills the line (5760 turbo samples a second) keeps its rate instead of falling behind
// for good at every late wake-up.
class LinePacer {
public:
    static constexpr double kLineBytesPerSecond = 115200.0 / 10.0;
    static constexpr std::size_t kDefaultBurst = 64;
    // 100 ms of the line: late wake-ups of a few scheduler slices are made up, longer
    // stalls are not turned into bursts no line could make.
    static constexpr std::size_t kMaxCatchUp = 1152;

    explicit LinePacer(double bytesPerSecond = kLineBytesPerSecond,
                       std::size_t burst = kDefaultBurst);

    // How many bytes may go out at `now` (time must not run backwards).
    std::size_t Allowance(SimTime now);

    // Records that n bytes (at most the allowance) went out.
    void Consume(std::size_t n);

    // How many bytes are waiting for the line from now on (0 when the sender has nothing);
    // call after each write. Time while bytes wait is credited beyond the burst.
    void SetWaiting(std::size_t bytes);

    // How long after `now` the next byte may go out; zero when one may go now.
    SimTime WaitForNextByte(SimTime now);

private:
    void Refill(SimTime now);

    double bytesPerSecond_;
    double burst_;
    double tokens_;
    double waiting_ = 0;
    SimTime last_{0};
};

} // namespace sim

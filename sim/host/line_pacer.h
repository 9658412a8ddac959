#pragma once

#include <cstddef>

#include "device/sim_time.h"

namespace sim {

// Token bucket that holds output to the pace of a serial line: 115200 baud 8N1 carries
// 10 bits per byte, 11,520 bytes per second. A small burst allowance stands for the
// buffering of a USB serial adapter, so the host need not wake for every byte.
class LinePacer {
public:
    static constexpr double kLineBytesPerSecond = 115200.0 / 10.0;
    static constexpr std::size_t kDefaultBurst = 64;

    explicit LinePacer(double bytesPerSecond = kLineBytesPerSecond,
                       std::size_t burst = kDefaultBurst);

    // How many bytes may go out at `now` (time must not run backwards).
    std::size_t Allowance(SimTime now);

    // Records that n bytes (at most the allowance) went out.
    void Consume(std::size_t n);

    // How long after `now` the next byte may go out; zero when one may go now.
    SimTime WaitForNextByte(SimTime now);

private:
    void Refill(SimTime now);

    double bytesPerSecond_;
    double burst_;
    double tokens_;
    SimTime last_{0};
};

} // namespace sim

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/line_pacer.h"

#include <algorithm>
#include <cmath>

namespace sim {

// Keeps a byte budget that grows with elapsed time and shrinks as bytes are written. It starts
// full, so the first burst goes out at once. Callers ask, write, consume, then report what still
// waits.
LinePacer::LinePacer(double bytesPerSecond, std::size_t burst)
    : bytesPerSecond_(bytesPerSecond), burst_(static_cast<double>(burst)),
      tokens_(static_cast<double>(burst)) {}

void LinePacer::Refill(SimTime now) {
    if (now <= last_)
        return;
    const double seconds = std::chrono::duration<double>(now - last_).count();
    const double catchUp = std::min(waiting_, static_cast<double>(kMaxCatchUp));
    // From an empty bucket, 50 ms at 11,520 bytes/s earns 576 tokens: with 1000 bytes waiting the
    // cap is 1064 and all count, with none it is 64.
    tokens_ = std::min(burst_ + catchUp, tokens_ + seconds * bytesPerSecond_);
    last_ = now;
}

std::size_t LinePacer::Allowance(SimTime now) {
    Refill(now);
    return static_cast<std::size_t>(std::floor(tokens_));
}

void LinePacer::Consume(std::size_t n) {
    tokens_ = std::max(0.0, tokens_ - static_cast<double>(n));
}

void LinePacer::SetWaiting(std::size_t bytes) {
    waiting_ = static_cast<double>(bytes);
}

SimTime LinePacer::WaitForNextByte(SimTime now) {
    Refill(now);
    if (tokens_ >= 1)
        return SimTime(0);
    const double micros = (1 - tokens_) / bytesPerSecond_ * 1e6;
    return SimTime(static_cast<SimTime::rep>(std::ceil(micros)));
}

} // namespace sim

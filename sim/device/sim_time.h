#pragma once

#include <chrono>

namespace sim {

// Simulated time: microseconds since the monitor was powered up. The model never reads a
// clock itself, so tests drive it with explicit times and stay deterministic; the host
// passes steady-clock time since its start.
using SimTime = std::chrono::microseconds;

} // namespace sim

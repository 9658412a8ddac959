// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <chrono>

namespace {

// Answers the program's time questions from the system's clocks through one shared object that
// holds no state.
class SteadySystemClock final : public Clock {
public:
    std::int64_t SteadyMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    std::int64_t EpochMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

} // namespace

Clock& SystemClock() {
    // Built on the first call; C++ guarantees that threads arriving together construct it only
    // once.
    static SteadySystemClock clock;
    return clock;
}

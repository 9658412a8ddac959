// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waits that keep the event loop running, for tests whose deliveries (the reader's batches,
// sockets, timers) come through it. The application object must exist already.
#include <chrono>
#include <functional>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace event_loop_wait {

// Only reached when something is broken; never a measure of speed.
inline constexpr std::chrono::milliseconds kDeadline{15000};

// Runs the event loop until `done` holds or `limit` has passed; returns `done()`.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = kDeadline) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    deadline.start(limit);
    loop.exec();
    return done();
}

// Keeps the event loop running for `span`, so whatever is on its way is delivered.
inline void Pump(std::chrono::milliseconds span) {
    WaitUntil([] { return false; }, span);
}

} // namespace event_loop_wait

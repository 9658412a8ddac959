// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the instrument server's tests share: the one application object (the reader and the
// sockets deliver through its event loop), and waits that keep that loop running.
#include <chrono>
#include <functional>

#include <QCoreApplication>

#include "event_loop_wait.h"

namespace remote_test {

// The reader hands its units to the UI thread through the event loop; *IDN? names the
// application as main.cpp does.
inline QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_remote";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("PC-LUMETRA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.00.00"));
    return app;
}

// The waits of every test area, the application object made first.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = event_loop_wait::kDeadline) {
    App();
    return event_loop_wait::WaitUntil(done, limit);
}

inline void Pump(std::chrono::milliseconds span) {
    App();
    event_loop_wait::Pump(span);
}

using event_loop_wait::kDeadline;

} // namespace remote_test

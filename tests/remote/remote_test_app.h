#pragma once

// What the instrument server's tests share: the one application object (the reader and the
// sockets deliver through its event loop), and waits that keep that loop running.
#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace remote_test {

// Only reached when something is broken; never a measure of speed.
inline constexpr std::chrono::milliseconds kDeadline{15000};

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

inline bool WaitUntil(const std::function<bool()>& done) {
    App();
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
    deadline.start(kDeadline);
    loop.exec();
    return done();
}

inline void Pump(std::chrono::milliseconds span) {
    App();
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace remote_test

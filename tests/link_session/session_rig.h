// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the session tests share: the application object the queued deliveries need, a wait
// that keeps the event loop running, and a recorder of every signal of a MonitorSession.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include "event_loop_wait.h"
#include "monitor_session.h"
#include "qt_printers.h"

namespace session_test {

using namespace std::chrono_literals;

using event_loop_wait::kDeadline;

// The reader hands its units to the UI thread through the event loop.
inline QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_link_session";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The application object exists before any test builds a session: the session's timers
// (the silence check, the sweep of retired monitors) need it when a link opens.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override { App(); }
};
inline ::testing::Environment* const kAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// The application object exists before any wait: the global environment above makes it.
using event_loop_wait::Pump;
using event_loop_wait::WaitUntil;

inline std::chrono::microseconds ProcessCpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// Every signal of a session, in order. Readings are kept on their own as well, since a
// stream brings hundreds of them.
class SessionRecorder {
public:
    QStringList events;   // "identified(LUMETRA, 3.21b)", "reading(1.000e-003)", ...
    QStringList readings; // the reading texts only
    int noConnectors = 0;
    int timeOuts = 0;
    int notIdentified = 0;
    int lost = 0;

    explicit SessionRecorder(MonitorSession& session) {
        QObject::connect(&session, &MonitorSession::identified, &context_,
                         [this](const QString& model, const QString& firmware) {
                             events << QStringLiteral("identified(%1, %2)").arg(model, firmware);
                         });
        QObject::connect(&session, &MonitorSession::statusDumpComplete, &context_,
                         [this] { events << QStringLiteral("statusDumpComplete"); });
        QObject::connect(&session, &MonitorSession::measuringStarted, &context_,
                         [this] { events << QStringLiteral("measuringStarted"); });
        QObject::connect(&session, &MonitorSession::readingReceived, &context_,
                         [this](const QString& text) {
                             events << QStringLiteral("reading(%1)").arg(text);
                             readings << text;
                         });
        QObject::connect(&session, &MonitorSession::noConnector, &context_, [this] {
            events << QStringLiteral("noConnector");
            ++noConnectors;
        });
        QObject::connect(&session, &MonitorSession::linkTimedOut, &context_, [this] {
            events << QStringLiteral("linkTimedOut");
            ++timeOuts;
        });
        QObject::connect(&session, &MonitorSession::notIdentified, &context_, [this] {
            events << QStringLiteral("notIdentified");
            ++notIdentified;
        });
        QObject::connect(&session, &MonitorSession::unknownRange, &context_, [this](int scale) {
            events << QStringLiteral("unknownRange(%1)").arg(scale);
        });
        QObject::connect(&session, &MonitorSession::deviceLost, &context_, [this](const QString&) {
            events << QStringLiteral("deviceLost");
            ++lost;
        });
    }

private:
    QObject context_; // the connections end with the recorder
};

inline QStringList ToQStrings(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list)
        out << QString::fromStdString(s);
    return out;
}

} // namespace session_test

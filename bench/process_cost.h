// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks that drive the whole program measure of it: the CPU time of the process
// and of the UI thread, the wake-ups of its threads, and the event loop run as the program's
// own would for a while.
#include <sys/resource.h>

#include <ctime>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

// CPU time of the whole process, user and system, in seconds.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU time of the calling thread (the UI thread: the dispatch, every page, the server).
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// How often the program's threads went to sleep and were woken again: each voluntary context
// switch is one sleep (a poll, a wait, the event loop), so one wake-up; the involuntary ones
// are the scheduler's and are reported apart.
struct ContextSwitches {
    long voluntary = 0;
    long involuntary = 0;
};

inline ContextSwitches Switches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

// Runs the event loop as the program's own would, for `ms`.
inline void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done()` holds (true) or `ms` have passed (false), looking every
// few milliseconds, so that what the program does meanwhile is timed as it happens.
template <class Done> bool RunEventLoopUntil(Done done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        RunEventLoopFor(2);
    }
    return true;
}

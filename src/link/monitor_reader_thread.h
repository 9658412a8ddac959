// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include <QObject>

#include "reader_unit.h"

struct MonitorLinkState;

// Reads everything the monitor sends while the link is open. It waits on the port (poll),
// cuts the bytes into units with StreamFramer according to the link's mode flags and hands
// them to the sink on the context object's thread, in order.
//
// Wake-ups are coalesced, units never: each read's units are added to a pending batch, and
// the context's thread is woken only when no delivery is pending yet. A delivery takes
// everything pending at once and hands it to the sink in one OnReaderUnits call, so in
// turbo mode the UI thread is woken once per batch rather than once per read, however far
// behind it is. What arrives while the sink is in a call (even one that runs an event loop)
// goes in the next delivery, queued after that call returns: no unit is dropped, repeated
// or handed over out of order.
//
// It reports once and ends when nothing at all arrived for about 6 seconds after the start
// (time-out), or when the port goes away (device lost); that report reaches the sink after
// every unit read before it. It ends silently when it finds the link's port closed. Stop()
// wakes it and joins it; what it had found but not yet delivered is dropped, so nothing
// from an old link reaches the sink after Stop() returns, also when the sink stops (or
// destroys) the reader from inside one of its calls.
//
// The context must outlive the reader, which is made, started, stopped and destroyed on the
// context's thread. Stop the reader before closing the port, so it never waits on a
// descriptor that a new link may have reused.
class MonitorReaderThread {
public:
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{6000};

    MonitorReaderThread(MonitorLinkState& link, ReaderSink* sink, QObject* context);
    ~MonitorReaderThread();
    MonitorReaderThread(const MonitorReaderThread&) = delete;
    MonitorReaderThread& operator=(const MonitorReaderThread&) = delete;

    // How long the monitor may stay silent after the start before the time-out is reported.
    // Takes effect at the next Start().
    void SetIdleTimeout(std::chrono::milliseconds timeout);
    // How long turbo samples gather after a binary-mode read before the next read (fewer
    // wake-ups at full rate; zero reads as soon as anything arrives). Takes effect at the
    // next Start().
    static constexpr std::chrono::milliseconds kDefaultBinaryGather{40};
    void SetBinaryGather(std::chrono::milliseconds gather);

    void Start();
    void Stop();
    bool IsRunning() const;

    // Text characters dropped because a line went on too long without CR LF.
    std::uint64_t DroppedTextChars() const;
    // Reads that brought bytes, and those bytes, since the reader was made. A read is
    // counted once its units are pending for the sink.
    std::uint64_t ReadCount() const;
    std::uint64_t BytesRead() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

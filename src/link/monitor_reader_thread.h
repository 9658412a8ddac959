#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include <QObject>
#include <QPointer>

#include "reader_unit.h"

struct MonitorLinkState;

// Reads everything the monitor sends while the link is open. It waits on the port (poll),
// cuts the bytes into units with StreamFramer according to the link's mode flags and hands
// them to the sink on the context object's thread, in order, one batch per read.
//
// It reports once and ends when nothing at all arrived for about 6 seconds after the start
// (time-out), or when the port goes away (device lost). Stop() wakes it and joins it; what
// it had queued but not yet delivered is dropped, so nothing from an old link reaches the
// sink after Stop() returns.
class MonitorReaderThread {
public:
    MonitorReaderThread(MonitorLinkState& link, ReaderSink* sink, QObject* context);
    ~MonitorReaderThread();
    MonitorReaderThread(const MonitorReaderThread&) = delete;
    MonitorReaderThread& operator=(const MonitorReaderThread&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

#include <QDeadlineTimer>

#include "reading_feed.h"
#include "scpi_errors.h"

// What the server keeps of one script's connection beside its socket: its own error queue,
// its place in the readings for DATA?, and how long READ? waits for it.
struct RemoteClient {
    explicit RemoteClient(ReadingFeed& feed) : readings(feed) {}

    // READ?'s wait when the client has not set one (SYSTem:TIMeout).
    static constexpr std::chrono::milliseconds kDefaultReadTimeout{3000};

    ScpiErrorQueue errors;
    ReadingFeed::Cursor readings;
    std::chrono::milliseconds readTimeout = kDefaultReadTimeout;

    // A READ? waiting for the reading numbered `after` or later; the client's further
    // requests wait behind it.
    struct PendingRead {
        bool waiting = false;
        std::uint64_t after = 0;
        QDeadlineTimer deadline;
    };
    PendingRead read;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "reading_feed.h"

struct RemoteClient;
struct ScpiRequest;

// The readings' requests:
//  - FETCh?            the latest reading with its unit ("0.2481 W", "OUT");
//  - READ?             the next reading that comes (waits up to the client's time-out);
//  - DATA? [max]       every reading since the client's last DATA? (at most `max`, at most
//                      kMaxDataValues): "seq,lost,v1,v2,...", the number of the first reading,
//                      how many were lost before it, then the values;
//  - SYSTem:TIMeout s  how long READ? waits, in seconds (SYSTem:TIMeout? answers it).
class ReadingCommands {
public:
    // The most values one DATA? answer carries (about 1 MB of text): a reader that lags
    // further takes the rest with its next DATA?, and the answer never becomes so long that
    // the server would take the client for one that stopped reading.
    static constexpr std::size_t kMaxDataValues = 100'000;
    static constexpr int kMaxReadTimeoutSeconds = 3600;

    explicit ReadingCommands(ReadingFeed& feed) : feed_(feed) {}

    // False when `request` is none of these. Otherwise the answer of a query, or empty with
    // the error queued, or empty with the client's read left waiting (READ?).
    bool Execute(const ScpiRequest& request, bool connected, RemoteClient& client,
                 QString& answer) const;

    // The answer of a waiting READ? once the feed has a reading it waited for; empty while
    // it has none.
    QString FinishRead(RemoteClient& client) const;

private:
    QString Fetch(bool connected, RemoteClient& client) const;
    void Read(bool connected, RemoteClient& client) const;
    QString Data(const ScpiRequest& request, RemoteClient& client) const;
    void SetTimeout(const ScpiRequest& request, RemoteClient& client) const;

    ReadingFeed& feed_;
};

// "0.2481 W", "-12.5 dBm", "OUT".
QString ReadingAnswer(const ReadingFeed::Entry& entry);

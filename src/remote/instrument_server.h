// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include "remote_client.h"

class InstrumentCommands;
class ReadingFeed;
class Transcript;
class QTcpSocket;

// The instrument server: scripts of this machine's user connect over the loopback and send
// one request line at a time (LF, CR LF accepted); each query gets one answer line. It never
// binds any address but 127.0.0.1 and ::1, takes at most kMaxClients, closes a connection of
// another user at once with nothing said, discards a line longer than kMaxLineBytes (error
// -100, the connection kept) and drops a client that stops reading once kMaxBacklogBytes
// wait for it. Lives on the UI thread; nothing a client sends blocks it.
class InstrumentServer : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 5025;
    static constexpr int kMaxClients = 8;
    static constexpr qsizetype kMaxLineBytes = 4096;
    static constexpr qint64 kMaxBacklogBytes = 4 * 1024 * 1024;

    // `feed` holds the readings the clients take; it outlives the server.
    InstrumentServer(InstrumentCommands& commands, ReadingFeed& feed, QObject* parent = nullptr);
    ~InstrumentServer() override;

    // Listens on the loopback (127.0.0.1, and ::1 where this system has it); 0 takes a free
    // port. False, with `error` saying why, when the port cannot be had: nothing listens then.
    bool Listen(quint16 port, QString* error = nullptr);
    void Close();
    bool IsListening() const { return v4_.isListening(); }
    quint16 Port() const { return v4_.serverPort(); }
    int ClientCount() const;

    // Who may connect; by default a process of the user running this program.
    void SetPeerCheck(std::function<bool(const QTcpSocket&)> check);
    // While this says the program is busy (a modal box or a wait of the window is up, whose
    // event loop must not run a script's command in the middle of another), commands wait
    // and are looked at again every kBusyRetryMs; queries, which change nothing, are
    // answered.
    static constexpr int kBusyRetryMs = 50;
    void SetBusyCheck(std::function<bool()> busy);

    // Where each request and answer is noted, with the client's port (null: nowhere).
    void SetTranscript(Transcript* transcript) { transcript_ = transcript; }

    // A reading went into the feed: a waiting READ? is answered. Cheap while none waits (it
    // is called for every reading).
    void OnReadingsArrived();
    // The monitor was lost or let go: a waiting READ? will not be answered by it (-240).
    void OnMonitorLost();

signals:
    void clientCountChanged(int count);

private:
    struct Client {
        explicit Client(ReadingFeed& feed) : state(feed) {}
        QTcpSocket* socket = nullptr;
        QByteArray pending;      // received, not yet a whole line
        bool discarding = false; // in an over-long line, until its end
        bool gone = false;
        RemoteClient state;
    };

    void Accept(QTcpServer& server);
    void Receive(Client& client);
    // Moves what the client's socket holds into its pending lines.
    void Take(Client& client);
    // Runs every whole line of every client, one at a time. A command may run the event loop
    // (a mode change waits for the monitor): lines arriving meanwhile wait their turn.
    void RunLines();
    // Sends an answer line; drops a client that lets answers pile up.
    void Answer(Client& client, const QString& answer);
    // Into the transcript, with who sent or received it; a long answer (DATA?) shortened.
    void Note(const Client& client, bool request, const QString& text);
    // Ends the waiting READ?s whose time is up, and sets the timer for the next one.
    void ExpireReads();
    void ScheduleReadExpiry();
    void Drop(Client& client);
    void RemoveGone();

    InstrumentCommands& commands_;
    ReadingFeed& feed_;
    QTcpServer v4_;
    QTcpServer v6_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::function<bool(const QTcpSocket&)> peerCheck_;
    std::function<bool()> busy_;
    QTimer busyRetry_;
    QTimer readExpiry_;
    int waitingReads_ = 0;
    Transcript* transcript_ = nullptr;
    bool running_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The instrument commands over a session with the simulated monitor on a real
// pseudo-terminal, wired as the window wires them: the measurement settings follow the
// status dump, every reading goes into the feed, one client's state to run requests with.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>
#include <QTcpSocket>

#include "host/pty_host.h"
#include "instrument_commands.h"
#include "instrument_context.h"
#include "instrument_server.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "reading_feed.h"
#include "recording_prompt.h"
#include "remote_client.h"
#include "remote_test_app.h"

namespace remote_test {

using Commands = std::vector<std::string>;

// The identity the application would give: the model the monitor named, the head's serial.
class SessionContext : public InstrumentContext {
public:
    explicit SessionContext(MonitorSession& session) : session_(session) {
        QObject::connect(&session, &MonitorSession::identified, &context_,
                         [this](const QString& model, const QString&) { model_ = model; });
    }
    QString MonitorModel() const override { return session_.IsLinkOpen() ? model_ : QString(); }
    QString HeadSerial() const override {
        return session_.IsLinkOpen() ? session_.Monitor().GetHeadSerialNumber() : QString();
    }

private:
    MonitorSession& session_;
    QString model_;
    QObject context_;
};

// A session with its measurement settings, wired as the window wires them, and the commands
// on top with one client's error queue.
struct CommandRig {
    sim::PtyHost host;
    RecordingPrompt prompt;
    MonitorSession session{&prompt};
    MeasurementSettings settings{session};
    SessionContext context{session};
    ReadingFeed feed;
    InstrumentCommands commands{settings, context, feed};
    RemoteClient client{feed};
    ScpiErrorQueue& errors = client.errors;
    QObject receiver; // of the rig's own connections, gone before what they touch

    static sim::PtyHostOptions Options(const char* head) {
        App();
        sim::PtyHostOptions options;
        options.monitor.head = *sim::FindHeadProfile(head);
        options.paced = false;
        return options;
    }

    explicit CommandRig(const char* head) : CommandRig(Options(head)) {}
    explicit CommandRig(const sim::PtyHostOptions& options,
                        std::size_t feedCapacity = ReadingFeed::kDefaultCapacity)
        : host(options), feed(feedCapacity) {
        host.Start();
        QObject::connect(&session, &MonitorSession::typedReadingReceived, &receiver,
                         [this](const Reading& reading) { feed.Append(reading); });
        QObject::connect(&session, &MonitorSession::statusDumpComplete, &settings, [this] {
            settings.SetConnected(true);
            settings.TakeStatus();
        });
    }

    // Connected, with the lists of the head's mode built.
    bool Connect() {
        return session.OpenLink(QString::fromStdString(host.PortPath())) && Settled();
    }
    bool Settled() {
        return WaitUntil(
            [this] { return session.IsMeasuring() && !settings.State().ranges.isEmpty(); });
    }

    QString Run(const char* line) { return commands.Execute(QString::fromUtf8(line), client); }

    // Connected, and `before` (when given) run and taken up by the monitor, its command left
    // out of what Take hands back next.
    bool ConnectAndRun(const char* before) {
        if (!Connect())
            return false;
        Take(0);
        if (before == nullptr)
            return true;
        EXPECT_EQ(Run(before), QString());
        if (!Settled())
            return false;
        Take(1);
        return true;
    }

    // What the monitor received since the last look, once `count` commands have arrived.
    Commands Take(std::size_t count) {
        host.WaitForCommandCount(count, kDeadline);
        Pump(std::chrono::milliseconds(30));
        Commands received = host.ReceivedCommands();
        host.ClearReceivedCommands();
        return received;
    }
};

// The same behind a loopback server, as scripts reach it; a waiting READ? is told of each
// reading as the window tells it.
struct ServedRig : CommandRig {
    InstrumentServer server{commands, feed};

    explicit ServedRig(const sim::PtyHostOptions& options,
                       std::size_t feedCapacity = ReadingFeed::kDefaultCapacity)
        : CommandRig(options, feedCapacity) {
        QObject::connect(&session, &MonitorSession::typedReadingReceived, &receiver,
                         [this](const Reading&) { server.OnReadingsArrived(); });
        server.Listen(0);
    }

    std::unique_ptr<QTcpSocket> Client() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.Port());
        WaitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; });
        return socket;
    }
};

// The answer lines that arrive, once `count` have (fewer when the wait runs out).
inline QStringList Answers(QTcpSocket& socket, int count) {
    QStringList lines;
    WaitUntil([&] {
        while (socket.canReadLine())
            lines << QString::fromUtf8(socket.readLine()).chopped(1);
        return lines.size() >= count;
    });
    return lines;
}

} // namespace remote_test

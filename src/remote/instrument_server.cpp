// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_server.h"

#include <algorithm>

#include <QHostAddress>
#include <QTcpSocket>

#include "instrument_commands.h"
#include "peer_user.h"
#include "scpi_parse.h"
#include "scpi_values.h"
#include "transcript.h"

namespace {

const QString kReadTimedOut = QStringLiteral("no new reading within %1 s (SYSTem:TIMeout)");
const QString kMonitorLost = QStringLiteral("The monitor was lost.");

} // namespace

InstrumentServer::InstrumentServer(InstrumentCommands& commands, ReadingFeed& feed,
                                   QObject* parent)
    : QObject(parent), commands_(commands), feed_(feed),
      peerCheck_([](const QTcpSocket& socket) { return PeerIsThisUser(socket); }) {
    connect(&v4_, &QTcpServer::newConnection, this, [this] { Accept(v4_); });
    connect(&v6_, &QTcpServer::newConnection, this, [this] { Accept(v6_); });
    busyRetry_.setSingleShot(true);
    busyRetry_.setInterval(kBusyRetryMs);
    connect(&busyRetry_, &QTimer::timeout, this, &InstrumentServer::RunLines);
    readExpiry_.setSingleShot(true);
    readExpiry_.setTimerType(Qt::PreciseTimer);
    connect(&readExpiry_, &QTimer::timeout, this, &InstrumentServer::ExpireReads);
}

InstrumentServer::~InstrumentServer() {
    Close();
}

bool InstrumentServer::Listen(quint16 port, QString* error) {
    Close();
    if (!v4_.listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = v4_.errorString();
        return false;
    }
    // The same port on ::1 where this system has IPv6; without it, 127.0.0.1 serves alone.
    v6_.listen(QHostAddress::LocalHostIPv6, v4_.serverPort());
    return true;
}

void InstrumentServer::Close() {
    v4_.close();
    v6_.close();
    for (const std::unique_ptr<Client>& client : clients_) {
        if (!client->gone)
            Drop(*client);
    }
    RemoveGone();
}

int InstrumentServer::ClientCount() const {
    return static_cast<int>(std::count_if(clients_.begin(), clients_.end(),
                                          [](const auto& client) { return !client->gone; }));
}

void InstrumentServer::SetPeerCheck(std::function<bool(const QTcpSocket&)> check) {
    peerCheck_ = std::move(check);
}

void InstrumentServer::SetBusyCheck(std::function<bool()> busy) {
    busy_ = std::move(busy);
}

void InstrumentServer::Accept(QTcpServer& server) {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (ClientCount() >= kMaxClients || !peerCheck_(*socket)) {
            // Closed with nothing said: another user learns nothing of this program.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto client = std::make_unique<Client>(feed_);
        client->socket = socket;
        Client* raw = client.get();
        clients_.push_back(std::move(client));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { Receive(*raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] {
            Drop(*raw);
            RemoveGone();
        });
        emit clientCountChanged(ClientCount());
    }
}

void InstrumentServer::Receive(Client& client) {
    Take(client);
    RunLines();
}

void InstrumentServer::Take(Client& client) {
    if (client.gone || client.socket->bytesAvailable() == 0)
        return;
    QByteArray bytes = client.socket->readAll();
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        if (client.discarding) {
            // The rest of an over-long line goes, up to its end.
            if (end < 0)
                return;
            bytes.remove(0, end + 1);
            client.discarding = false;
            continue;
        }
        const qsizetype take = end < 0 ? bytes.size() : end + 1;
        const qsizetype lineStart = client.pending.lastIndexOf('\n') + 1;
        const qsizetype lineBytes = client.pending.size() - lineStart + (end < 0 ? take : take - 1);
        if (lineBytes > kMaxLineBytes) {
            // Too long, whether it has ended or not: it is not run, and what of it is still
            // to come is discarded too.
            client.pending.truncate(lineStart);
            client.discarding = end < 0;
            client.state.errors.Push(
                ScpiError::CommandError,
                QStringLiteral("a line longer than %1 bytes was discarded").arg(kMaxLineBytes));
        } else {
            client.pending.append(bytes.left(take));
        }
        bytes.remove(0, take);
    }
}

void InstrumentServer::RunLines() {
    if (running_)
        return;
    running_ = true;
    bool heldBack = false;
    bool ran = true;
    while (ran) {
        ran = false;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            Client& client = *clients_[i];
            // A socket says readyRead only once per slot: bytes that came while a command
            // ran the event loop are fetched here.
            Take(client);
            const qsizetype end = client.pending.indexOf('\n');
            if (client.gone || end < 0 || client.state.read.waiting)
                continue;
            QByteArray bytes = client.pending.left(end);
            if (bytes.endsWith('\r'))
                bytes.chop(1);
            const QString line = QString::fromUtf8(bytes);
            // While a box or a wait of the window is up, a command waits for it to close
            // (run inside its event loop, it could change what the box is about), and the
            // client's later lines wait behind it. A query changes nothing: it is answered,
            // so that a script logging readings goes on while a box waits for a person.
            if (busy_ && busy_() && !ParseScpiLine(line).query) {
                heldBack = true;
                continue;
            }
            client.pending.remove(0, end + 1);
            ran = true;
            Note(client, true, line);
            const QString answer = commands_.Execute(line, client.state);
            if (client.state.read.waiting) {
                ++waitingReads_;
                ScheduleReadExpiry();
            }
            // The client may have gone while the command ran.
            if (!client.gone && !answer.isEmpty())
                Answer(client, answer);
        }
    }
    running_ = false;
    if (heldBack)
        busyRetry_.start();
    RemoveGone();
}

void InstrumentServer::Note(const Client& client, bool request, const QString& text) {
    if (transcript_ == nullptr)
        return;
    // Enough of a DATA? answer to see what it was; a transcript of megabytes helps nobody.
    constexpr qsizetype kShown = 200;
    QString shown = text.size() <= kShown
                        ? text
                        : text.left(kShown) + QStringLiteral("... (%1 characters)").arg(text.size());
    transcript_->Add(request ? TranscriptSource::ScriptRequest : TranscriptSource::ServerAnswer,
                     QStringLiteral("port %1: ").arg(client.socket->peerPort()) + shown);
}

void InstrumentServer::Answer(Client& client, const QString& answer) {
    Note(client, false, answer);
    client.socket->write(answer.toUtf8() + '\n');
    // Out at once, as far as the socket takes it: left to the event loop, every answer would
    // cost the program a second wake-up to write it.
    client.socket->flush();
    if (client.socket->bytesToWrite() > kMaxBacklogBytes)
        Drop(client); // it stopped reading: nothing may pile up without bound
}

void InstrumentServer::OnReadingsArrived() {
    if (waitingReads_ == 0)
        return;
    bool answered = false;
    for (const std::unique_ptr<Client>& client : clients_) {
        if (client->gone || !client->state.read.waiting)
            continue;
        const QString answer = commands_.FinishRead(client->state);
        if (client->state.read.waiting)
            continue;
        --waitingReads_;
        answered = true;
        Answer(*client, answer);
    }
    if (answered) {
        ScheduleReadExpiry();
        // The requests that waited behind the READ? go on.
        RunLines();
    }
}

void InstrumentServer::OnMonitorLost() {
    if (waitingReads_ == 0)
        return;
    for (const std::unique_ptr<Client>& client : clients_) {
        if (client->gone || !client->state.read.waiting)
            continue;
        client->state.read.waiting = false;
        client->state.errors.Push(ScpiError::HardwareError, kMonitorLost);
    }
    waitingReads_ = 0;
    readExpiry_.stop();
    RunLines();
}

void InstrumentServer::ExpireReads() {
    bool expired = false;
    for (const std::unique_ptr<Client>& client : clients_) {
        RemoteClient& state = client->state;
        if (client->gone || !state.read.waiting || !state.read.deadline.hasExpired())
            continue;
        state.read.waiting = false;
        --waitingReads_;
        expired = true;
        state.errors.Push(ScpiError::DataStale,
                          kReadTimedOut.arg(ScpiNumber(static_cast<double>(state.readTimeout.count()) / 1000.0)));
    }
    ScheduleReadExpiry();
    if (expired)
        RunLines();
}

void InstrumentServer::ScheduleReadExpiry() {
    qint64 soonest = -1;
    for (const std::unique_ptr<Client>& client : clients_) {
        const RemoteClient& state = client->state;
        if (client->gone || !state.read.waiting)
            continue;
        const qint64 left = state.read.deadline.remainingTime();
        if (soonest < 0 || left < soonest)
            soonest = left;
    }
    if (soonest < 0)
        readExpiry_.stop();
    else
        readExpiry_.start(static_cast<int>(soonest));
}

void InstrumentServer::Drop(Client& client) {
    if (client.gone)
        return;
    client.gone = true;
    if (client.state.read.waiting) {
        client.state.read.waiting = false;
        --waitingReads_;
    }
    client.socket->disconnect(this);
    client.socket->abort();
    client.socket->deleteLater();
}

void InstrumentServer::RemoveGone() {
    // While lines run, a client's entry may be in use further up the stack.
    if (running_)
        return;
    const std::size_t before = clients_.size();
    std::erase_if(clients_, [](const auto& client) { return client->gone; });
    if (clients_.size() != before)
        emit clientCountChanged(ClientCount());
}

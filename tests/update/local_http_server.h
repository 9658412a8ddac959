// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tiny HTTP server on 127.0.0.1 for the update check's tests: it answers each request with
// canned bytes chosen by the request's path, in the test's own thread (the test turns the
// event loop). The client closes the connections.

#include <chrono>
#include <map>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace update_test {

// The application object the network classes need, made once for the test program.
inline QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_update";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Turns the event loop until `done` holds or `limit` has passed; returns `done()`.
template <typename Done> bool SpinUntil(Done done, std::chrono::milliseconds limit) {
    App();
    QTimer tick; // wakes the loop so that the limit is seen
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

inline void SpinFor(std::chrono::milliseconds time) {
    SpinUntil([] { return false; }, time);
}

// A complete answer: status line, headers, an empty line, the body. The body's end is told by
// its length, or, without a length, by chunks. The answer asks the client to close the
// connection, so that the server never closes first (Qt sends a request again when a
// connection closes before it has read the answer).
inline QByteArray HttpAnswer(int status, const QByteArray& reason, const QByteArray& body,
                             const QByteArray& extraHeaders = {}, bool withLength = true) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    out += "Content-Type: text/plain\r\n";
    out += withLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                      : QByteArray("Transfer-Encoding: chunked\r\n");
    out += extraHeaders;
    out += "Connection: close\r\n\r\n";
    if (withLength) {
        return out + body;
    }
    constexpr qsizetype kChunk = 16 * 1024;
    for (qsizetype at = 0; at < body.size(); at += kChunk) {
        const QByteArray chunk = body.mid(at, kChunk);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
}

inline QByteArray Ok(const QByteArray& body) {
    return HttpAnswer(200, "OK", body);
}

class LocalHttpServer : public QObject {
public:
    // The answer for a path; `silent` accepts the connection and never answers.
    struct Answer {
        QByteArray bytes;
        bool silent = false;
    };

    LocalHttpServer() {
        App();
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::OnConnection);
    }

    bool Listening() const { return listening_; }
    quint16 Port() const { return server_.serverPort(); }
    QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path));
    }

    void Set(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }

    int Connections() const { return connections_; }
    // Connections that have ended, by either side.
    int Closed() const { return closed_; }
    // The head of every complete request: request line and headers.
    const QList<QByteArray>& Requests() const { return requests_; }

private:
    void OnConnection() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed_; });
        }
    }

    void OnData(QTcpSocket* socket) {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QByteArray head = buffer.left(end);
        buffer.clear();
        requests_.append(head);
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray();
        const auto it = answers_.find(path);
        if (it == answers_.end()) {
            socket->write(HttpAnswer(404, "Not Found", "no such file\n"));
        } else if (!it->second.silent) { // silent: the request stays unanswered
            socket->write(it->second.bytes);
        }
    }

    QTcpServer server_;
    bool listening_ = false;
    std::map<QByteArray, Answer> answers_;
    std::map<QTcpSocket*, QByteArray> pending_; // what each connection sent so far
    int connections_ = 0;
    int closed_ = 0;
    QList<QByteArray> requests_;
};

// A port on 127.0.0.1 where nothing listens: taken from a server that is closed at once.
inline quint16 ClosedPort() {
    App();
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace update_test

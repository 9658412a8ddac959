// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument server over real loopback sockets: lines in, answers out, in order; the
// limits on lines, clients and what waits for a client; who may connect; and the kernel's
// socket table read for the peer's user.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include "cmonitor.h"
#include "instrument_commands.h"
#include "instrument_context.h"
#include "instrument_server.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "peer_user.h"
#include "reading_feed.h"
#include "qt_printers.h"
#include "recording_prompt.h"
#include "server_rig.h"
#include "remote_test_app.h"

namespace {

using namespace std::chrono_literals;
using namespace remote_test;

// The answer lines that arrive, once `count` have.
QStringList Answers(QTcpSocket& socket, int count) {
    QStringList lines;
    WaitUntil([&] {
        while (socket.canReadLine())
            lines << QString::fromUtf8(socket.readLine()).chopped(1);
        return lines.size() >= count;
    });
    return lines;
}

const QString kIdentity = QStringLiteral("Corvanta,PC-LUMETRA,0,2.00.00");

TEST(InstrumentServer, AnswersEachQueryInOrderWhateverTheLineEnds) {
    ServerRig rig;
    const std::unique_ptr<QTcpSocket> client = rig.Client();
    // Three requests in one write, the second without a monitor to take it.
    client->write("*IDN?\r\nSENS:WAV 500\nsyst:err?\n");
    EXPECT_EQ(Answers(*client, 2),
              (QStringList{kIdentity, "-221,\"Settings conflict; No monitor is connected.\""}));
    // A request cut across writes is one request.
    client->write("*ID");
    client->flush();
    Pump(50ms);
    client->write("N?\n");
    EXPECT_EQ(Answers(*client, 1), QStringList{kIdentity});
    EXPECT_EQ(rig.server.ClientCount(), 1);
}

TEST(InstrumentServer, AnOverLongLineIsDiscardedAndTheConnectionKept) {
    const struct {
        const char* what;
        std::vector<QByteArray> writes;
    } cases[] = {
        {"in one write", {QByteArray(5000, 'A') + "\n"}},
        {"across writes, its end last", {QByteArray(3000, 'A'), QByteArray(3000, 'A'), "B\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServerRig rig;
        const std::unique_ptr<QTcpSocket> client = rig.Client();
        for (const QByteArray& bytes : c.writes) {
            client->write(bytes);
            client->flush();
            Pump(30ms);
        }
        client->write("*IDN?\nSYST:ERR?\nSYST:ERR?\n");
        EXPECT_EQ(Answers(*client, 3),
                  (QStringList{kIdentity,
                               "-100,\"Command error; a line longer than 4096 bytes was "
                               "discarded\"",
                               "0,\"No error\""}));
        EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
    }
}

TEST(InstrumentServer, TakesEightClientsEachWithItsOwnErrors) {
    ServerRig rig;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < InstrumentServer::kMaxClients; ++i)
        clients.push_back(rig.Client());
    ASSERT_TRUE(WaitUntil([&] { return rig.server.ClientCount() == 8; }));
    clients[0]->write("SENS:WAV 500\n");
    Pump(50ms);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i]->write("SYST:ERR?\n");
        const QString answer = Answers(*clients[i], 1).value(0);
        EXPECT_EQ(answer.startsWith(QStringLiteral("-221")), i == 0) << i;
    }
    // The ninth is closed at once.
    QTcpSocket ninth;
    ninth.connectToHost(QHostAddress::LocalHost, rig.server.Port());
    EXPECT_TRUE(WaitUntil([&] { return ninth.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(rig.server.ClientCount(), 8);
    // One leaves: a place is free again.
    clients.back()->disconnectFromHost();
    ASSERT_TRUE(WaitUntil([&] { return rig.server.ClientCount() == 7; }));
    const std::unique_ptr<QTcpSocket> another = rig.Client();
    another->write("*IDN?\n");
    EXPECT_EQ(Answers(*another, 1), QStringList{kIdentity});
}

// While a box of the window is up, a command waits for it, and the lines behind it keep
// their place; queries, which change nothing, are answered meanwhile.
TEST(InstrumentServer, CommandsWaitWhileTheProgramIsBusyAndKeepTheirOrder) {
    ServerRig rig;
    bool busy = true;
    rig.server.SetBusyCheck([&busy] { return busy; });
    const std::unique_ptr<QTcpSocket> commands = rig.Client();
    const std::unique_ptr<QTcpSocket> queries = rig.Client();
    commands->write("SENS:WAV 500\nSYST:ERR?\n*IDN?\n");
    queries->write("*IDN?\nSYST:ERR?\n");
    EXPECT_EQ(Answers(*queries, 2), (QStringList{kIdentity, "0,\"No error\""}));
    Pump(200ms);
    EXPECT_EQ(commands->bytesAvailable(), 0);
    busy = false;
    EXPECT_EQ(Answers(*commands, 2),
              (QStringList{"-221,\"Settings conflict; No monitor is connected.\"", kIdentity}));
}

TEST(InstrumentServer, APeerTheCheckRefusesIsClosedWithNothingSaid) {
    ServerRig rig;
    rig.server.SetPeerCheck([](const QTcpSocket&) { return false; });
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, rig.server.Port());
    client.write("*IDN?\n");
    EXPECT_TRUE(WaitUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(client.bytesAvailable(), 0);
    EXPECT_EQ(rig.server.ClientCount(), 0);
}

TEST(InstrumentServer, AClientThatNeverReadsIsDropped) {
    ServerRig rig;
    const std::unique_ptr<QTcpSocket> client = rig.Client();
    // Far more answers than may wait for it, and it reads none.
    const QByteArray requests = QByteArray("*IDN?\n").repeated(300000);
    client->write(requests);
    EXPECT_TRUE(WaitUntil([&] { return rig.server.ClientCount() == 0; }));
}

TEST(InstrumentServer, ListensOnTheLoopbackOnlyAndSaysWhenThePortIsTaken) {
    ServerRig rig;
    // Every other address of this machine is refused.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        SCOPED_TRACE(address.toString().toStdString());
        QTcpSocket client;
        client.connectToHost(address, rig.server.Port());
        EXPECT_FALSE(client.waitForConnected(2000));
    }
    // ::1 as well, where this system has IPv6.
    if (QTcpServer probe; probe.listen(QHostAddress::LocalHostIPv6, 0)) {
        probe.close();
        const std::unique_ptr<QTcpSocket> client = rig.Client(QHostAddress::LocalHostIPv6);
        client->write("*IDN?\n");
        EXPECT_EQ(Answers(*client, 1), QStringList{kIdentity});
    }

    InstrumentServer second(rig.commands, rig.feed);
    QString error;
    EXPECT_FALSE(second.Listen(rig.server.Port(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(second.IsListening());
}

TEST(PeerUser, TheOwnerIsReadFromTheClientsOwnLineOfTheSocketTable) {
    // Two lines of one connection, as the kernel lists them: the server's end (owned by the
    // program) and the client's end (owned by whoever connected). Addresses are the kernel's
    // words printed in host order, as on a little-endian machine.
    const QString tcp = QStringLiteral(
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
        "timeout inode\n"
        "   0: 0100007F:13A1 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000     "
        "   0 11111 1 0000000000000000 100 0 0 10 0\n"
        "   1: 0100007F:13A1 0100007F:A3F2 01 00000000:00000000 00:00000000 00000000  1000     "
        "   0 22222 1 0000000000000000 20 4 30 10 -1\n"
        "   2: 0100007F:A3F2 0100007F:13A1 01 00000000:00000000 00:00000000 00000000  1001     "
        "   0 33333 1 0000000000000000 20 4 30 10 -1\n");
    const QString tcp6 = QStringLiteral(
        "  sl  local_address                         remote_address                        st "
        "tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 00000000000000000000000001000000:C000 00000000000000000000000001000000:13A1 01 "
        "00000000:00000000 00:00000000 00000000  1002        0 44444 1\n");
    const QHostAddress v4 = QHostAddress::LocalHost;
    const QHostAddress v6 = QHostAddress::LocalHostIPv6;
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        GTEST_SKIP() << "the table above is written as a little-endian machine prints it";
    EXPECT_EQ(TcpSocketOwner(tcp, v4, 0xA3F2, v4, 0x13A1), std::optional<unsigned>(1001));
    EXPECT_EQ(TcpSocketOwner(tcp, v4, 0x13A1, v4, 0xA3F2), std::optional<unsigned>(1000));
    EXPECT_EQ(TcpSocketOwner(tcp6, v6, 0xC000, v6, 0x13A1), std::optional<unsigned>(1002));
    // No such connection, and a table that is no table.
    EXPECT_EQ(TcpSocketOwner(tcp, v4, 0xA3F3, v4, 0x13A1), std::nullopt);
    EXPECT_EQ(TcpSocketOwner(QStringLiteral("garbage\n1: x:y z:w"), v4, 1, v4, 2), std::nullopt);
}

TEST(PeerUser, AConnectionOfThisProcessIsThisUsers) {
    ServerRig rig; // with the real check: were it wrong, no client of these tests would stay
    const std::unique_ptr<QTcpSocket> client = rig.Client();
    ASSERT_TRUE(WaitUntil([&] { return rig.server.ClientCount() == 1; }));
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
}

} // namespace

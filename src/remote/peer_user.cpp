// SPDX-License-Identifier: GPL-3.0-or-later
#include "peer_user.h"

#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTcpSocket>
#include <QtEndian>

namespace {

// An address as the kernel prints it: each 32-bit word of the address, in network byte order
// in memory, printed as a host-order number ("0100007F" is 127.0.0.1 on a little-endian
// machine). The words go back into memory in host order, which restores the bytes.
std::optional<QHostAddress> ParseAddress(QStringView hex) {
    // Eight hex digits are an IPv4 address, 32 an IPv6 one; other lengths are refused before the
    // words are written into `bytes`.
    if (hex.size() != 8 && hex.size() != 32)
        return std::nullopt;
    quint8 bytes[16] = {};
    for (qsizetype word = 0; word < hex.size() / 8; ++word) {
        bool ok = false;
        const quint32 value = hex.mid(word * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // On a little-endian machine "0100007F" is stored as 7F 00 00 01, which the big-endian
        // read below turns into 0x7F000001, or 127.0.0.1.
        qToUnaligned(value, bytes + word * 4);
    }
    if (hex.size() == 8)
        return QHostAddress(qFromBigEndian<quint32>(bytes));
    return QHostAddress(bytes);
}

struct Endpoint {
    QHostAddress address;
    quint16 port = 0;
};

// Splits "0100007F:13A1" at the colon into address and port. The port is a plain hex number
// needing no byte swap: 13A1 is 5025.
std::optional<Endpoint> ParseEndpoint(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const std::optional<QHostAddress> address = ParseAddress(text.left(colon));
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok, 16);
    // The range is checked before the cast, which would otherwise cut a larger number down to some
    // other port.
    if (!address || !ok || port > 0xFFFF)
        return std::nullopt;
    return Endpoint{*address, static_cast<quint16>(port)};
}

bool SameAddress(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

} // namespace

std::optional<unsigned> TcpSocketOwner(const QString& table, const QHostAddress& local,
                                       quint16 localPort, const QHostAddress& remote,
                                       quint16 remotePort) {
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
    constexpr int kLocal = 1;
    constexpr int kRemote = 2;
    // Fields are counted from 0 after splitting at spaces; the pairs joined by a colon count as
    // one each, which puts uid at 7.
    constexpr int kUid = 7;
    const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() <= kUid)
            continue;
        // The table's heading row drops out here, since its column names do not parse as
        // endpoints.
        const std::optional<Endpoint> from = ParseEndpoint(fields[kLocal]);
        const std::optional<Endpoint> to = ParseEndpoint(fields[kRemote]);
        if (!from || !to || from->port != localPort || to->port != remotePort ||
            !SameAddress(from->address, local) || !SameAddress(to->address, remote))
            continue;
        bool ok = false;
        const unsigned uid = fields[kUid].toUInt(&ok);
        if (ok)
            return uid;
    }
    return std::nullopt;
}

bool PeerIsThisUser(const QTcpSocket& socket) {
    // Both tables are searched, as an IPv4 connection can belong to an IPv6 socket and then stands
    // in tcp6.
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const std::optional<unsigned> owner =
            TcpSocketOwner(QString::fromLatin1(file.readAll()), socket.peerAddress(),
                           socket.peerPort(), socket.localAddress(), socket.localPort());
        // The first table that lists the socket decides, and a different owner there ends the
        // search with false.
        if (owner)
            return *owner == static_cast<unsigned>(geteuid());
    }
    return false;
}

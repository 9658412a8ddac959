// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QHostAddress>
#include <QString>

class QTcpSocket;

// Who is at the other end of a loopback connection. On Linux the kernel lists every TCP
// socket in /proc/net/tcp and /proc/net/tcp6 with the user that owns it: the client's own
// socket is the one whose local end is the connection's peer and whose remote end is ours.

// The owner's uid of the socket listed in `table` (the text of /proc/net/tcp or tcp6) whose
// local end is `local` and remote end `remote`; none when no line matches.
std::optional<unsigned> TcpSocketOwner(const QString& table, const QHostAddress& local,
                                       quint16 localPort, const QHostAddress& remote,
                                       quint16 remotePort);

// True when the process at the other end of `socket` runs as the user running this program.
// False when that cannot be told (no /proc, a peer outside this machine's tables).
bool PeerIsThisUser(const QTcpSocket& socket);

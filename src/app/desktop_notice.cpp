// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace desktop_notice {

bool Send(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return Send(bus, summary, body);
}

bool Send(QDBusConnection& bus, const QString& summary, const QString& body) {
    if (!bus.isConnected() || bus.interface() == nullptr ||
        !bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value())
        return false;
    QDBusMessage notify =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kService), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1:
    // the desktop's own).
    notify << QStringLiteral("PC-LUMETRA") << 0U << QStringLiteral("pc-lumetra") << summary << body
           << QStringList() << QVariantMap() << -1;
    // No reply awaited: a slow or stuck service holds nothing up.
    return bus.send(notify);
}

} // namespace desktop_notice

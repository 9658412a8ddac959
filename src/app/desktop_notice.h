// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDBusConnection;

// A notice on the desktop through the freedesktop notification service (what desktops show
// in their corner), where a session bus and the service are there; nothing otherwise. The
// call never waits for the service: the window goes on at once.
namespace desktop_notice {

// The service's name and path.
inline constexpr const char* kService = "org.freedesktop.Notifications";
inline constexpr const char* kPath = "/org/freedesktop/Notifications";

// Sends the notice on the session bus; false when there is no bus or no service.
bool Send(const QString& summary, const QString& body);
// The same on a given connection (tests).
bool Send(QDBusConnection& bus, const QString& summary, const QString& body);

} // namespace desktop_notice

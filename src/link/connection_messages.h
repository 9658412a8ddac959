// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "message_text.h"
#include "port_access.h"
#include "serial_port.h"

struct ScanResult;

// The texts the user sees when connecting fails or a link ends on its own.
namespace ConnectionMessages {

// Each constant becomes a QString in the window's language when it is shown (lumetra-cli,
// which installs no translator, prints the English).
inline constexpr TranslatedConstant kNoMonitorFound{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages",
                      "No LUMETRA was found on your computer. Please verify your connection "
                      "setup and your serial command settings.")};
inline constexpr TranslatedConstant kOpenFailed{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages", "Can not init the communication with the monitor. "
                                            "Please disconnect, connect and try again.")};
inline constexpr TranslatedConstant kTimeout{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages",
                      "Connection time out. Please verify your connection and try again.")};
inline constexpr TranslatedConstant kNoConnector{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages", "No connector is attached to the monitor. Please "
                                            "verify your connection and try again.")};
inline constexpr TranslatedConstant kDeviceLost{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages",
                      "The connection to the monitor was lost. Please verify the cable and the "
                      "monitor's power, then connect again.")};
inline constexpr TranslatedConstant kSelectPort{
    "ConnectionMessages",
    QT_TRANSLATE_NOOP("ConnectionMessages", "Please select a valid serial port")};

// The status dump names a range (a scale index) that the program's table of ranges, 0 to
// 41, does not hold: the value, and what the user can do.
QString UnknownRange(int scaleIndex);

// Why a port could not be opened, in words that say what to do about it, from what the
// system shows now about the port and this user (ExplainPortError over
// GatherPortAccessFacts, port_access.h): its owner and mode, the groups, its holders. What
// a port held by the window advises depends on who asks (`asker`).
QString DescribePortError(const QString& path, PortError error, const QString& systemText,
                          PortAsker asker);

// The message for a scan that found no monitor, one line each:
//   kNoMonitorFound, as it stands;
//   DescribePortError for each port that could not be opened, in the order scanned;
//   "No monitor answered on <port>, <port>." when some ports opened but stayed silent.
// A scan that tried no port gives kNoMonitorFound alone.
QString NoMonitorFound(const ScanResult& scan, PortAsker asker);

} // namespace ConnectionMessages

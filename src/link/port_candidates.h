// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The serial ports worth probing for a monitor, in the order they are tried:
// first the paths named in LUMETRA_PORTS (colon-separated; this is how a simulated monitor's
// pseudo-terminal is found), then the system's USB and Bluetooth serial ports
// (/dev/ttyUSB*, /dev/ttyACM*, /dev/rfcomm*) and the on-board ports that really exist.
// Each path appears once.
QStringList ListPortCandidates();

// The same from explicit sources, for tests: the LUMETRA_PORTS value and the /dev folder.
QStringList ListPortCandidates(const QString& lumetraPorts, const QString& devDir,
                               const QString& sysClassTtyDir);

// SPDX-License-Identifier: GPL-3.0-or-later
// The message for a scan that found no monitor: the fixed text first, then why each port
// that could not be opened was refused, as DescribePortError tells it (its wording, from
// what the system shows about each port, is tested in tests/link_transport). Permission
// cannot be refused to the root user the tests run as, so scans are built here for every
// reason a port may give.
#include <gtest/gtest.h>

#include <QStringList>

#include "connection_messages.h"
#include "monitor_scan.h"
#include "qt_printers.h"

namespace {

PortReport Refused(const QString& path, PortError error, const QString& systemText = {}) {
    PortReport report{path, {}};
    report.probe.outcome = ProbeOutcome::OpenFailed;
    report.probe.error = error;
    report.probe.errorText = systemText;
    return report;
}

PortReport Reached(const QString& path, ProbeOutcome outcome) {
    PortReport report{path, {}};
    report.probe.outcome = outcome;
    return report;
}

QString Why(const QString& path, PortError error, const QString& systemText = {}) {
    return ConnectionMessages::DescribePortError(path, error, systemText, PortAsker::CommandLine);
}

TEST(NoMonitorFoundMessage, NamesEveryRefusedPortWithItsReason) {
    const struct {
        const char* what;
        QList<PortReport> ports;
        QStringList lines; // after the fixed first line
    } cases[] = {
        {"no port was tried", {}, {}},
        {"each reason a port can be refused for, in the order scanned",
         {Refused("/dev/ttyUSB0", PortError::PermissionDenied, "Permission denied"),
          Refused("/dev/ttyACM0", PortError::Busy, "Device or resource busy"),
          Refused("/dev/ttyUSB7", PortError::NotFound, "No such file or directory"),
          Refused("notes.txt", PortError::NotASerialPort, "Not a tty"),
          Refused("/dev/rfcomm0", PortError::Io, "Input/output error")},
         {Why("/dev/ttyUSB0", PortError::PermissionDenied, "Permission denied"),
          Why("/dev/ttyACM0", PortError::Busy, "Device or resource busy"),
          Why("/dev/ttyUSB7", PortError::NotFound, "No such file or directory"),
          "notes.txt is not a serial port.",
          "The serial port /dev/rfcomm0 could not be used: Input/output error."}},
        {"silent ports are named together on one line after the refused ones",
         {Reached("/dev/ttyS0", ProbeOutcome::NoAnswer),
          Refused("/dev/ttyUSB0", PortError::PermissionDenied, "Permission denied"),
          Reached("/dev/ttyUSB1", ProbeOutcome::NoAnswer)},
         {Why("/dev/ttyUSB0", PortError::PermissionDenied, "Permission denied"),
          "No monitor answered on /dev/ttyS0, /dev/ttyUSB1."}},
        {"only silent ports",
         {Reached("/dev/ttyS0", ProbeOutcome::NoAnswer)},
         {"No monitor answered on /dev/ttyS0."}},
        {"a port whose probe was cancelled says nothing",
         {Reached("/dev/ttyUSB0", ProbeOutcome::Cancelled)},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScanResult scan;
        scan.ports = c.ports;
        const QString message = ConnectionMessages::NoMonitorFound(scan, PortAsker::CommandLine);
        EXPECT_EQ(message.split(QLatin1Char('\n')),
                  QStringList{ConnectionMessages::kNoMonitorFound} + c.lines);
    }
}

} // namespace

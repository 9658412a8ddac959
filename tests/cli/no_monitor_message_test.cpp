// The message for a scan that found no monitor: the fixed text first, then why each port
// that could not be opened was refused. Permission cannot be refused to the root user the
// tests run as, so scans are built here for every reason a port may give.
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

const QString kPermissionLine = QStringLiteral(
    "Permission denied on the serial port /dev/ttyUSB0. Add your user to the dialout group "
    "(sudo usermod -aG dialout $USER, then log out and in again) or install a udev rule that "
    "gives your user access to the monitor's port.");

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
         {kPermissionLine,
          "The serial port /dev/ttyACM0 is in use by another program. Close that program and "
          "try again.",
          "The serial port /dev/ttyUSB7 does not exist (is the monitor plugged in?).",
          "notes.txt is not a serial port.",
          "The serial port /dev/rfcomm0 could not be used: Input/output error."}},
        {"silent ports are named together on one line after the refused ones",
         {Reached("/dev/ttyS0", ProbeOutcome::NoAnswer),
          Refused("/dev/ttyUSB0", PortError::PermissionDenied, "Permission denied"),
          Reached("/dev/ttyUSB1", ProbeOutcome::NoAnswer)},
         {kPermissionLine, "No monitor answered on /dev/ttyS0, /dev/ttyUSB1."}},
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
        const QString message = ConnectionMessages::NoMonitorFound(scan);
        EXPECT_EQ(message.split(QLatin1Char('\n')),
                  QStringList{ConnectionMessages::kNoMonitorFound} + c.lines);
    }
}

} // namespace

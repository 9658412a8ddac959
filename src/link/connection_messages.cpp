#include "connection_messages.h"

#include <QStringList>

#include "monitor_scan.h"

namespace ConnectionMessages {

QString DescribePortError(const QString& path, PortError error, const QString& systemText) {
    switch (error) {
    case PortError::NotFound:
        return QStringLiteral("The serial port %1 does not exist (is the monitor plugged in?).")
            .arg(path);
    case PortError::Busy:
        return QStringLiteral("The serial port %1 is in use by another program. Close that "
                              "program and try again.")
            .arg(path);
    case PortError::PermissionDenied:
        return QStringLiteral(
                   "Permission denied on the serial port %1. Add your user to the dialout group "
                   "(sudo usermod -aG dialout $USER, then log out and in again) or install a "
                   "udev rule that gives your user access to the monitor's port.")
            .arg(path);
    case PortError::NotASerialPort:
        return QStringLiteral("%1 is not a serial port.").arg(path);
    case PortError::Io:
    case PortError::None:
        break;
    }
    return QStringLiteral("The serial port %1 could not be used: %2.").arg(path, systemText);
}

QString NoMonitorFound(const ScanResult& scan) {
    // Only a port that could not be opened has a reason the user can act on; the ports that
    // opened but stayed silent are named together so the message stays short.
    QStringList lines{kNoMonitorFound};
    QStringList silent;
    for (const PortReport& report : scan.ports) {
        if (report.probe.outcome == ProbeOutcome::OpenFailed)
            lines << DescribePortError(report.path, report.probe.error, report.probe.errorText);
        else if (report.probe.outcome == ProbeOutcome::NoAnswer)
            silent << report.path;
    }
    if (!silent.isEmpty())
        lines
            << QStringLiteral("No monitor answered on %1.").arg(silent.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

} // namespace ConnectionMessages

// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection_messages.h"

#include <QCoreApplication>
#include <QStringList>

#include "monitor_scan.h"
#include "port_access.h"
#include "scale_table.h"

namespace ConnectionMessages {

QString DescribePortError(const QString& path, PortError error, const QString& systemText,
                          PortAsker asker) {
    // Only the refusals the system can tell more about are looked into; they are rare, so
    // the look at the file system and /proc costs nothing worth saving.
    PortAccessFacts facts;
    if (error == PortError::PermissionDenied || error == PortError::Busy ||
        error == PortError::NotFound)
        facts = GatherPortAccessFacts(path);
    return ExplainPortError(path, error, systemText, facts, asker);
}

QString NoMonitorFound(const ScanResult& scan, PortAsker asker) {
    // Only a port that could not be opened has a reason the user can act on; the ports that
    // opened but stayed silent are named together so the message stays short.
    QStringList lines{kNoMonitorFound};
    QStringList silent;
    for (const PortReport& report : scan.ports) {
        if (report.probe.outcome == ProbeOutcome::OpenFailed)
            lines << DescribePortError(report.path, report.probe.error, report.probe.errorText,
                                       asker);
        else if (report.probe.outcome == ProbeOutcome::NoAnswer)
            silent << report.path;
    }
    if (!silent.isEmpty())
        lines << QCoreApplication::translate("ConnectionMessages", "No monitor answered on %1.")
                     .arg(silent.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

QString UnknownRange(int scaleIndex) {
    return QCoreApplication::translate(
               "ConnectionMessages",
               "The monitor reports range %1, which this program does not know (it knows ranges "
               "0 to %2). The monitor's firmware may be newer than this program: look for an "
               "update of PC-LUMETRA. The connection was closed.")
        .arg(scaleIndex)
        .arg(kLastScale);
}

} // namespace ConnectionMessages

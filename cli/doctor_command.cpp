// SPDX-License-Identifier: GPL-3.0-or-later
#include "doctor_command.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "cli_options.h"
#include "cli_print.h"
#include "port_access.h"
#include "port_candidates.h"
#include "serial_port.h"

namespace {

// Prints a diagnosis of why serial ports do or do not open. For each candidate port the access
// facts are gathered, printed as one block, and used again to explain a failed trial open. The
// user's groups, the udev rule and ModemManager follow once, drawn from the same PortAccessSystem
// as the port blocks. The report goes to standard output and is flushed before the closing message
// goes to standard error; the exit code depends on the trial opens and on whether there was a port
// at all.
QString KindText(const PortAccessFacts& facts) {
    if (!facts.exists)
        return facts.danglingSymlink
                   ? QStringLiteral("a link to %1, which does not exist").arg(facts.linkTarget)
                   : QStringLiteral("does not exist");
    QString kind;
    // The mask drops the permission bits: a device with mode 0020660 gives 0020000, which is
    // S_IFCHR.
    switch (facts.mode & S_IFMT) {
    case S_IFCHR:
        kind = QStringLiteral("character device");
        break;
    case S_IFDIR:
        kind = QStringLiteral("folder");
        break;
    case S_IFREG:
        kind = QStringLiteral("plain file");
        break;
    default:
        kind = QStringLiteral("other file (%1)").arg(ModeText(facts.mode));
        break;
    }
    if (facts.isSymlink)
        kind += QStringLiteral(", through a link to %1").arg(facts.linkTarget);
    return kind;
}

QString HoldersLine(const PortAccessFacts& facts) {
    if (facts.holders.isEmpty()) {
        // An empty list proves little while some processes could not be inspected, so their number
        // is given. Root is left out, as advice to use sudo would not help there.
        if (facts.unreadableProcesses > 0 && !facts.userIsRoot)
            return QStringLiteral("none seen (%1 processes of other users could not be looked "
                                  "at; sudo shows them)")
                .arg(facts.unreadableProcesses);
        return QStringLiteral("none");
    }
    QStringList parts;
    // A holder whose name is unknown still shows its pid, as in "? (pid 812)".
    for (const PortHolder& holder : facts.holders)
        parts << QStringLiteral("%1 (pid %2)")
                     .arg(holder.name.isEmpty() ? QStringLiteral("?") : holder.name,
                          QString::number(holder.pid));
    return parts.join(QStringLiteral(", "));
}

QString ReadWriteLine(const QString& path) {
    // Both permissions are needed for a yes. access() judges by the real user and group ids, and
    // errno must be read before another call can change it.
    if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0)
        return QStringLiteral("yes");
    return QStringLiteral("no (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

// One block per port; true when it opens.
bool ReportPort(const QString& path, const PortAccessSystem& system, std::FILE* out) {
    // Gathered before the trial open below, so this process's own descriptor cannot appear among
    // the holders.
    const PortAccessFacts facts = GatherPortAccessFacts(path, system);
    PrintLine(out, QStringLiteral("port: %1").arg(path));
    PrintLine(out, QStringLiteral("  kind: %1").arg(KindText(facts)));
    if (facts.exists) {
        PrintLine(out, QStringLiteral("  owner: %1:%2").arg(facts.ownerUser, facts.ownerGroup));
        PrintLine(out, QStringLiteral("  mode: %1").arg(ModeText(facts.mode)));
        PrintLine(out, QStringLiteral("  read-write: %1").arg(ReadWriteLine(path)));
    }
    if (facts.isCharDevice)
        PrintLine(out, QStringLiteral("  holders: %1").arg(HoldersLine(facts)));
    SerialPort port;
    // The trial open decides the result, not the lines above: a port can be readable and writable
    // by its mode and still refuse to open.
    const bool opens = port.Open(path);
    port.Close();
    PrintLine(out, QStringLiteral("  open: %1")
                       .arg(opens ? QStringLiteral("opens")
                                  : ExplainPortError(path, port.LastError(), port.LastErrorText(),
                                                     facts, PortAsker::CommandLine)));
    return opens;
}

void ReportUser(const PortAccessSystem& system, std::FILE* out) {
    PrintLine(out, QStringLiteral("user: %1 (uid %2)").arg(system.userName).arg(system.uid));
    QList<gid_t> session = system.processGroups;
    // The list of supplementary groups need not contain the primary one: with gid 1000 and groups
    // 20 and 27 the line covers 1000, 20 and 27.
    if (!session.contains(system.gid))
        session.prepend(system.gid);
    PrintLine(out, QStringLiteral("groups of this session: %1")
                       .arg(GroupNames(session).join(QLatin1Char(' '))));
    // Printed next to the session's groups because a membership added to the database reaches a
    // session only at a new login; a group seen only here points to that.
    PrintLine(out, QStringLiteral("groups in the group database: %1")
                       .arg(GroupNames(system.databaseGroups).join(QLatin1Char(' '))));
    const QString rule = InstalledUdevRule(system);
    PrintLine(out, rule.isEmpty()
                       ? QStringLiteral("udev rule: not installed (the package puts it in %1)")
                             .arg(kLumetraUdevRulePath)
                       : QStringLiteral("udev rule: installed, %1").arg(rule));
    QStringList pids;
    // More than one process may match, so the pids are joined. ModemManager matters here because
    // it probes serial ports and can keep one busy.
    for (const qint64 pid : ProcessesNamed(QStringLiteral("ModemManager"), system))
        pids << QString::number(pid);
    PrintLine(out, pids.isEmpty() ? QStringLiteral("ModemManager: not running")
                                  : QStringLiteral("ModemManager: running (pid %1)")
                                        .arg(pids.join(QStringLiteral(", "))));
}

} // namespace

int RunDoctor(std::FILE* out, std::FILE* err) {
    const PortAccessSystem system;
    const QStringList candidates = ListPortCandidates();
    int failed = 0;
    for (const QString& path : candidates) {
        if (!ReportPort(path, system, out))
            ++failed;
        PrintLine(out, QString());
    }
    // Printed even when no port was found, since the groups and the udev rule still matter once
    // one is plugged in.
    ReportUser(system, out);
    FlushOutput(out); // before the message, so a shared terminal shows them in this order
    // Needs its own test: with no candidates the loop leaves failed at 0, which would otherwise
    // end as kExitOk.
    if (candidates.isEmpty()) {
        PrintMessage(
            err, QStringLiteral("no serial port was found (no /dev/ttyUSB*, /dev/ttyACM* or "
                                "/dev/rfcomm*, none in LUMETRA_PORTS). Check that the monitor's "
                                "cable is plugged in at both ends and the monitor is switched on; "
                                "sudo dmesg shows whether the system saw a USB serial adapter "
                                "when it was plugged in; a Bluetooth monitor needs its link bound "
                                "first (sudo rfcomm bind 0 <the monitor's Bluetooth address>)."));
        return kExitDoctorProblems;
    }
    // One port that fails is enough for the problem code, even if the others open; with 1 failure
    // among 3 ports the message reads "1 of 3".
    if (failed > 0) {
        PrintMessage(err, QStringLiteral("%1 of %2 serial ports cannot be opened.")
                              .arg(failed)
                              .arg(candidates.size()));
        return kExitDoctorProblems;
    }
    return kExitOk;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_candidates.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// On-board UARTs (ttyS*) exist as device nodes whether or not hardware is behind them;
// probing each would cost a second and a half. Only those the driver reports as a real
// port type are kept.
bool IsRealOnboardPort(const QString& path) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct info{};
    const bool real = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return real;
}

// The matches of each pattern in turn, so the kinds of port keep the order the patterns
// give (USB before Bluetooth, which may take long to open); within a kind, ttyUSB2 comes
// before ttyUSB10.
QStringList SortedMatches(const QString& dir, const QStringList& patterns) {
    QDir folder(dir);
    QStringList paths;
    for (const QString& pattern : patterns) {
        QStringList names =
            folder.entryList({pattern}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        for (const QString& name : names)
            paths << folder.filePath(name);
    }
    return paths;
}

} // namespace

QStringList ListPortCandidates(const QString& lumetraPorts, const QString& devDir,
                               const QString& sysClassTtyDir) {
    QStringList result;
    QSet<QString> seen;
    auto add = [&](const QString& path) {
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            result << path;
        }
    };
    for (const QString& path : lumetraPorts.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(path.trimmed());
    for (const QString& path :
         SortedMatches(devDir, {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*"),
                                QStringLiteral("rfcomm*")}))
        add(path);
    // Other serial devices that have a driver behind them (on-board UARTs, other USB
    // serial drivers) as the system lists them.
    for (const QString& ttyPath : SortedMatches(sysClassTtyDir, {QStringLiteral("ttyS*"),
                                                                 QStringLiteral("ttyAMA*"),
                                                                 QStringLiteral("ttymxc*")})) {
        const QString name = QFileInfo(ttyPath).fileName();
        if (!QFileInfo::exists(ttyPath + QStringLiteral("/device")))
            continue;
        const QString devPath = QDir(devDir).filePath(name);
        if (name.startsWith(QLatin1String("ttyS")) && !IsRealOnboardPort(devPath))
            continue;
        add(devPath);
    }
    return result;
}

QStringList ListPortCandidates() {
    return ListPortCandidates(qEnvironmentVariable("LUMETRA_PORTS"), QStringLiteral("/dev"),
                              QStringLiteral("/sys/class/tty"));
}

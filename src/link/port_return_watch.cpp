// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_return_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#ifdef LUMETRA_HAVE_LIBUDEV
#include <libudev.h>
#endif

struct PortReturnWatch::Udev {
#ifdef LUMETRA_HAVE_LIBUDEV
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    // Also cleans up when StartUdev() gives up halfway, since either pointer may still be null
    // then.
    ~Udev() {
        if (monitor != nullptr)
            udev_monitor_unref(monitor);
        if (context != nullptr)
            udev_unref(context);
    }
#endif
};

PortReturnWatch::PortReturnWatch(QObject* parent) : QObject(parent) {
    connect(&folders_, &QFileSystemWatcher::directoryChanged, this, &PortReturnWatch::OnChange);
}

PortReturnWatch::~PortReturnWatch() {
    Stop();
}

void PortReturnWatch::Watch(const QString& path, Candidates candidates) {
    Stop();
    path_ = path;
    candidates_ = std::move(candidates);
    // What is there already is not new: another meter, a port that was probed before.
    known_ = ExistingCandidates(CandidateList());
    StartUdev();
    OnChange();
}

QStringList PortReturnWatch::CandidateList() const {
    return candidates_ ? candidates_() : QStringList();
}

void PortReturnWatch::OnChange() {
    // The list once an event: making it may open the on-board ports to ask what they are.
    const QStringList candidates = CandidateList();
    WatchFolders(candidates);
    Check(candidates);
}

void PortReturnWatch::Stop() {
    path_.clear();
    candidates_ = nullptr;
    known_.clear();
    StopUdev();
    if (!folders_.directories().isEmpty())
        folders_.removePaths(folders_.directories());
}

namespace {

QString NearestExistingFolder(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

void PortReturnWatch::WatchFolders(const QStringList& candidates) {
    if (path_.isEmpty())
        return;
    QStringList wanted{NearestExistingFolder(path_)};
    if (candidates_) {
        for (const QString& candidate : candidates)
            wanted << NearestExistingFolder(candidate);
        // New device nodes (ttyUSB1, rfcomm0) appear here, not yet in the list.
        if (QFileInfo(QStringLiteral("/dev")).isDir())
            wanted << QStringLiteral("/dev");
    }
    wanted.removeDuplicates();
    wanted.sort();
    QStringList watched = folders_.directories();
    watched.sort();
    if (watched == wanted)
        return;
    if (!watched.isEmpty())
        folders_.removePaths(watched);
    folders_.addPaths(wanted);
}

QSet<QString> PortReturnWatch::ExistingCandidates(const QStringList& candidates) const {
    QSet<QString> existing;
    for (const QString& candidate : candidates)
        if (candidate != path_ && QFileInfo::exists(candidate))
            existing.insert(candidate);
    return existing;
}

void PortReturnWatch::Check(const QStringList& candidates) {
    if (path_.isEmpty())
        return;
    // exists() follows a link: a by-id name or a pseudo-terminal's link counts once what it
    // points at is there.
    if (QFileInfo::exists(path_))
        emit present(path_);
    // A receiver may have stopped the watch meanwhile (the monitor taken up again).
    if (path_.isEmpty() || !candidates_)
        return;
    const QSet<QString> now = ExistingCandidates(candidates);
    QStringList added;
    for (const QString& candidate : candidates)
        if (now.contains(candidate) && !known_.contains(candidate))
            added << candidate;
    // Gone since the last check: a return under that name later is new again.
    known_ = now;
    for (const QString& candidate : added) {
        if (path_.isEmpty())
            return;
        emit portAdded(candidate);
    }
}

void PortReturnWatch::StartUdev() {
#ifdef LUMETRA_HAVE_LIBUDEV
    auto udev = std::make_unique<Udev>();
    udev->context = udev_new();
    if (udev->context == nullptr)
        return;
    // "udev" delivers events after the daemon has run its rules, so the node's permissions are set
    // by then.
    udev->monitor = udev_monitor_new_from_netlink(udev->context, "udev");
    // No udev daemon (a container): the folders alone are watched.
    if (udev->monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(udev->monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(udev->monitor) < 0)
        return;
    const int fd = udev_monitor_get_fd(udev->monitor);
    if (fd < 0)
        return;
    udev_ = std::move(udev);
    udevNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(udevNotifier_, &QSocketNotifier::activated, this, &PortReturnWatch::OnUdevEvent);
#endif
}

void PortReturnWatch::StopUdev() {
    // The notifier goes first, as it listens on the descriptor that the monitor owns.
    delete udevNotifier_;
    udevNotifier_ = nullptr;
    udev_.reset();
}

void PortReturnWatch::OnUdevEvent() {
#ifdef LUMETRA_HAVE_LIBUDEV
    if (!udev_)
        return;
    // One event per wake-up; the notifier fires again while more wait.
    if (udev_device* device = udev_monitor_receive_device(udev_->monitor)) {
        const char* action = udev_device_get_action(device);
        const bool added = action != nullptr && qstrcmp(action, "add") == 0;
        udev_device_unref(device);
        if (added) {
            // The by-id name may come a moment after the node: the folder watch sees it then.
            OnChange();
        }
    }
#endif
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// Watches for a lost monitor's port to be there again: the path it was opened by (a device
// node, a /dev/serial/by-id name, a link to a pseudo-terminal). Nothing is polled:
//  - udev's monitor (libudev, where the program was built with it and udev runs) reports
//    every serial device the kernel adds, through a socket notifier;
//  - the folder that holds the path, or the nearest one of its parents that exists, is
//    watched for entries coming and going (inotify, through QFileSystemWatcher): a
//    pseudo-terminal's link, a container without udev, the by-id name made after the node.
// `present` is emitted when the path exists after such an event (and at Watch when it
// exists already), each time: a port that could not be opened at the first try (its
// permissions not set yet) is tried again at the next event, or by the caller's own retry.
// With the serial ports worth probing (the connection's own list), `portAdded` is emitted
// for each of them that appears after Watch: a USB adapter that comes back under another
// name (ttyUSB1 for ttyUSB0) or at another link. The folders that hold them are watched too,
// and /dev, where new device nodes appear.
// Lives on the UI thread.
class PortReturnWatch : public QObject {
    Q_OBJECT
public:
    explicit PortReturnWatch(QObject* parent = nullptr);
    ~PortReturnWatch() override;

    using Candidates = std::function<QStringList()>;
    void Watch(const QString& path, Candidates candidates = {});
    void Stop();
    bool IsWatching() const { return !path_.isEmpty(); }
    // Whether udev's monitor is in use (false: the folders alone are watched).
    bool UsesUdev() const { return udevNotifier_ != nullptr; }

signals:
    void present(const QString& path);
    // A serial port that was not there at Watch (or went and came again), other than the path.
    void portAdded(const QString& path);

private:
    void StartUdev();
    void StopUdev();
    void OnUdevEvent();
    // Watches the nearest existing folder on the way to the path and to each candidate (again
    // after each change: a folder made since, /dev/serial/by-id, is watched from then on).
    void WatchFolders(const QStringList& candidates);
    void Check(const QStringList& candidates);
    // A folder or device changed: the candidates listed once, then both of the above.
    void OnChange();
    QStringList CandidateList() const;
    // The candidates that exist now, the watched path left out.
    QSet<QString> ExistingCandidates(const QStringList& candidates) const;

    QString path_;
    Candidates candidates_;
    QSet<QString> known_; // the candidates there at the last check
    QFileSystemWatcher folders_;
    struct Udev;
    std::unique_ptr<Udev> udev_;
    QSocketNotifier* udevNotifier_ = nullptr;
};

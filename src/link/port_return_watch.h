#pragma once

#include <memory>

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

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
// Lives on the UI thread.
class PortReturnWatch : public QObject {
    Q_OBJECT
public:
    explicit PortReturnWatch(QObject* parent = nullptr);
    ~PortReturnWatch() override;

    void Watch(const QString& path);
    void Stop();
    bool IsWatching() const { return !path_.isEmpty(); }
    // Whether udev's monitor is in use (false: the folders alone are watched).
    bool UsesUdev() const { return udevNotifier_ != nullptr; }

signals:
    void present(const QString& path);

private:
    void StartUdev();
    void StopUdev();
    void OnUdevEvent();
    // Watches the nearest existing folder on the way to the path (again after each change:
    // a folder made since, /dev/serial/by-id, is watched from then on).
    void WatchFolders();
    void Check();

    QString path_;
    QFileSystemWatcher folders_;
    struct Udev;
    std::unique_ptr<Udev> udev_;
    QSocketNotifier* udevNotifier_ = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// `bytes` stays empty here, so a caller has to look at `status` before using the content.
SettingsFileContent Unreadable(const QString& problem) {
    SettingsFileContent content;
    content.status = SettingsFileContent::Status::Unreadable;
    content.problem = problem;
    return content;
}

// Shared by the size check before reading and the count after it, so both refusals read the same
// to the user.
SettingsFileContent TooLarge() {
    SettingsFileContent content;
    content.status = SettingsFileContent::Status::TooLarge;
    content.problem = QCoreApplication::translate("SettingsFile", "it is far too large");
    return content;
}

#ifdef Q_OS_UNIX

// Takes the error number as an argument because errno is overwritten by later calls: the callers
// pass it on in the return statement itself, before the descriptor's close can change it.
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Empty for a regular file, else what it is instead, for the user.
QString NotRegular(mode_t mode) {
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SettingsFile", "it is a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SettingsFile",
                                           "it is not a regular file but a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SettingsFile", "it is not a regular file but a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SettingsFile", "it is not a regular file but a socket");
    return QCoreApplication::translate("SettingsFile", "it is not a regular file");
}

// Owns an open file descriptor and closes it on every way out of the reader. A failed open leaves
// a negative number, which is held but never closed. Copying is forbidden because two owners would
// close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

#endif

} // namespace

SettingsFileContent ReadSettingsFile(const QString& path, qint64 maxBytes) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // A pipe or a device is never opened at all.
    if (::stat(native.constData(), &info) != 0)
        return Unreadable(SystemReason(errno));
    if (const QString kind = NotRegular(info.st_mode); !kind.isEmpty())
        return Unreadable(kind);
    // Should a pipe take the file's place before the open, the open does not wait for a
    // writer, and the look at what was opened refuses it.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return Unreadable(SystemReason(errno));
    // This overwrites `info`, so the kind and the size used from here on belong to the file that
    // was opened, not to whatever the path named earlier.
    if (::fstat(file.Get(), &info) != 0)
        return Unreadable(SystemReason(errno));
    if (const QString kind = NotRegular(info.st_mode); !kind.isEmpty())
        return Unreadable(kind);
    if (info.st_size > maxBytes)
        return TooLarge();
    // One byte beyond the cap tells a file that grew since the look from one that fits.
    const qint64 limit = maxBytes + 1;
    // One byte more than the reported size lets the end be found without growing: a 300-byte file
    // gets 301 bytes, the first read typically fills 300 and the next returns 0. Only the first
    // `total` bytes are ever initialized.
    QByteArray bytes(std::min<qint64>(info.st_size, maxBytes) + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < limit) {
        // A full buffer means more data than the reported size, for example 301 bytes growing to
        // 602. Without new room the read would ask for 0 bytes and its 0 would pass for the end of
        // the file.
        if (total == bytes.size())
            bytes.resize(std::min<qint64>(limit, 2 * bytes.size()));
        const ssize_t got = ::read(file.Get(), bytes.data() + total,
                                   static_cast<std::size_t>(bytes.size() - total));
        // A signal interrupted the read before any data came; `total` is unchanged, so the same
        // position is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Unreadable(SystemReason(errno));
        if (got == 0)
            break;
        total += got;
    }
    // The loop stops at `limit`, so `total` exceeds the cap by one byte at most.
    if (total > maxBytes)
        return TooLarge();
    // Cuts off the spare, uninitialized tail.
    bytes.truncate(total);
    SettingsFileContent content;
    content.status = SettingsFileContent::Status::Read;
    content.bytes = bytes;
    return content;
#else
    const QFileInfo info(path);
    if (info.isDir())
        return Unreadable(QCoreApplication::translate("SettingsFile", "it is a folder"));
    if (!info.isFile())
        return Unreadable(
            info.exists()
                ? QCoreApplication::translate("SettingsFile", "it is not a regular file")
                : QCoreApplication::translate("SettingsFile", "No such file or directory"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable(file.errorString());
    // With the default cap this asks for 8388609 bytes; getting all of them proves the file too
    // large.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return TooLarge();
    SettingsFileContent content;
    content.status = SettingsFileContent::Status::Read;
    content.bytes = bytes;
    return content;
#endif
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_sink.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString SystemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool LineBreakAt(const char* data, std::size_t size, std::size_t at) {
    return at + 1 < size && data[at] == '\r' && data[at + 1] == '\n';
}

// Of a call's `size` bytes of whole lines, of which the first `done` reached the file: how
// many bytes make whole lines. With CR LF in front of each line (the call starts with one),
// a line is whole when the next line's CR LF begins where it ends; else when its own CR LF
// is there.
std::size_t WholeLinesEnd(const char* data, std::size_t size, std::size_t done) {
    const bool breakInFront = LineBreakAt(data, size, 0);
    for (std::size_t end = done; end > 0; --end) {
        if (breakInFront ? LineBreakAt(data, size, end)
                         : end >= 2 && LineBreakAt(data, size, end - 2))
            return end;
    }
    return 0;
}

std::size_t CountLineBreaks(const char* data, std::size_t size) {
    std::size_t count = 0;
    for (std::size_t at = 0; at + 1 < size; ++at)
        if (LineBreakAt(data, size, at))
            ++count;
    return count;
}

} // namespace

void IgnoreFileSizeLimitSignal() {
#ifdef SIGXFSZ
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
#endif
}

QString FileAcquisitionSink::Open(const QString& path) {
    IgnoreFileSizeLimitSignal();
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("AcquisitionSink", "it is a folder");
    file_.setFileName(path);
    // Truncate is part of the open: a file that cannot be opened keeps what it holds.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return file_.errorString();
    size_ = 0;
    linesKept_ = 0;
    return QString();
}

QString FileAcquisitionSink::Write(const char* data, std::size_t size) {
    if (!file_.isOpen())
        return QCoreApplication::translate("AcquisitionSink", "the file is not open");
    linesKept_ = 0;
    errno = 0;
    qint64 done = 0;
    const auto total = static_cast<qint64>(size);
    while (done < total) {
        const qint64 written = file_.write(data + done, total - done);
        if (written <= 0)
            break;
        done += written;
    }
    if (done == total) {
        size_ += total;
        return QString();
    }
    const QString reason = errno != 0 ? SystemReason() : file_.errorString();
    // Back to the end of the last whole line that reached the file: the lines before it stay
    // (a full disk may take part of a large write), no half line stays at the end.
    const std::size_t kept = WholeLinesEnd(data, size, static_cast<std::size_t>(done));
    linesKept_ = CountLineBreaks(data, kept);
    size_ += static_cast<qint64>(kept);
    file_.resize(size_);
    file_.seek(size_);
    return reason.isEmpty()
               ? QCoreApplication::translate("AcquisitionSink", "the data could not be written")
               : reason;
}

QString FileAcquisitionSink::Finish() {
    if (!file_.isOpen())
        return QString();
    QString reason;
#ifdef Q_OS_UNIX
    if (::fsync(file_.handle()) != 0 && errno != EINVAL)
        reason = SystemReason();
#endif
    file_.close();
    if (reason.isEmpty() && file_.error() != QFileDevice::NoError)
        reason = file_.errorString();
    return reason;
}

std::unique_ptr<AcquisitionSink> MakeFileAcquisitionSink() {
    return std::make_unique<FileAcquisitionSink>();
}

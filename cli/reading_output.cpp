// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_output.h"

#include <cmath>
#include <cstring>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_print.h"

namespace {

const QString kOut = QStringLiteral("OUT");
// "3.40282e+038" as read back: anything this large is the over-range mark.
constexpr double kOverRangeValue = 3.40282e+38;
constexpr std::size_t kBlockBytes = 64 * 1024;

} // namespace

QString ReadingOutputText(const QString& reading) {
    if (reading.contains(QLatin1String("OUT"), Qt::CaseInsensitive) ||
        reading.contains(QLatin1String("INF"), Qt::CaseInsensitive))
        return kOut;
    bool ok = false;
    const double value = reading.trimmed().toDouble(&ok);
    if (ok && std::fabs(value) >= kOverRangeValue)
        return kOut;
    return reading;
}

QString OutputProblem(std::FILE* out) {
    const int fd = fileno(out);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) {
        pollfd p{fd, 0, 0}; // errors and hang-ups are reported whatever is asked for
        if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)))
            return QStringLiteral("standard output was closed: the program reading it has ended.");
    }
    if (!std::ferror(out))
        return {};
    if (OutputWriteError() == 0)
        return QStringLiteral("writing to standard output failed.");
    return QStringLiteral("writing to standard output failed (%1).")
        .arg(QString::fromLocal8Bit(std::strerror(OutputWriteError())));
}

ReadingOutput::ReadingOutput(std::FILE* out) : out_(out) {
    const bool terminal = isatty(fileno(out)) == 1;
    // The C library takes the size of a buffer it allocates itself from the device (a few
    // kilobytes for a pipe); the block is given so that it is large. It must outlive every
    // write to the stream, up to the exit.
    static char block[kBlockBytes];
    std::setvbuf(out, block, terminal ? _IOLBF : _IOFBF, sizeof block);
}

ReadingOutput::~ReadingOutput() {
    Flush();
}

void ReadingOutput::Print(const QString& reading) {
    PrintLine(out_, ReadingOutputText(reading));
}

void ReadingOutput::Flush() {
    FlushOutput(out_);
}

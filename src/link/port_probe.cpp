// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_probe.h"

#include <QElapsedTimer>

namespace {

constexpr int kCancelCheckMs = 20;
constexpr qsizetype kAnswerCapacity = 512;
constexpr char kMark[] = "Lumetra";

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load();
}

} // namespace

ProbeResult ProbePort(const QString& path, const std::atomic<bool>* cancel,
                      const ProbeTimings& timings) {
    ProbeResult result;
    SerialPort port;
    if (!port.Open(path)) {
        result.outcome = ProbeOutcome::OpenFailed;
        result.error = port.LastError();
        result.errorText = port.LastErrorText();
        return result;
    }
    if (!port.ConfigurePort() || !port.ConfigureTimeouts() || !port.Write("*CSU") ||
        !port.Write("*VER")) {
        result.error = port.LastError();
        result.errorText = port.LastErrorText();
        return result; // NoAnswer: something is there, but it is no working serial line
    }

    // Whatever a streaming monitor still sends comes first; the identification line follows
    // it. Only a window of the latest bytes is kept while looking.
    char buffer[2048];
    QByteArray seen;
    QElapsedTimer answerTimer;
    answerTimer.start();
    qsizetype found = -1;
    while (answerTimer.elapsed() < timings.answerTimeout.count()) {
        if (Cancelled(cancel)) {
            result.outcome = ProbeOutcome::Cancelled;
            return result;
        }
        const auto wait = port.WaitReadable(kCancelCheckMs);
        if (wait == SerialPort::WaitResult::HangUp)
            break;
        if (wait != SerialPort::WaitResult::Readable)
            continue;
        const long n = port.Read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, n);
        if (found < 0)
            found = seen.indexOf(kMark);
        if (found >= 0) {
            // The whole line: up to its CR LF, which follows within a few bytes.
            if (seen.indexOf("\r\n", found) >= 0)
                break;
        } else if (seen.size() > kAnswerCapacity) {
            seen.remove(0, seen.size() - kAnswerCapacity);
        }
    }
    QByteArray answer = seen;
    if (found >= 0) {
        const qsizetype lineStart = seen.lastIndexOf('\n', found) + 1;
        const qsizetype lineEnd = seen.indexOf("\r\n", found);
        answer = seen.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart);
    }
    // Bytes after a NUL do not count, as with any 8-bit text from the monitor.
    const qsizetype nul = answer.indexOf('\0');
    if (nul >= 0)
        answer.truncate(nul);
    result.answer = QString::fromLatin1(answer);
    if (result.answer.contains(QLatin1String(kMark)))
        result.outcome = ProbeOutcome::Found;
    return result;
}

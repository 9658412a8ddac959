#include "port_probe.h"

#include <QElapsedTimer>

namespace {

constexpr int kCancelCheckMs = 20;
constexpr long kAnswerCapacity = 512;

bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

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
    if (!port.ConfigurePort() || !port.ConfigureTimeouts() || !port.Write("*CSU")) {
        result.error = port.LastError();
        result.errorText = port.LastErrorText();
        return result; // NoAnswer: something is there, but it is no working serial line
    }

    // Drain whatever a streaming monitor still sends until the line is quiet.
    char buffer[2048];
    QElapsedTimer drain;
    drain.start();
    QElapsedTimer quiet;
    quiet.start();
    while (drain.elapsed() < timings.maxDrain.count() &&
           quiet.elapsed() < timings.quietAfterStop.count()) {
        if (Cancelled(cancel)) {
            result.outcome = ProbeOutcome::Cancelled;
            return result;
        }
        const auto wait = port.WaitReadable(kCancelCheckMs);
        if (wait == SerialPort::WaitResult::HangUp)
            return result;
        if (wait == SerialPort::WaitResult::Readable) {
            if (port.Read(buffer, sizeof buffer) <= 0)
                return result;
            quiet.restart();
        }
    }

    if (!port.Write("*VER"))
        return result;
    QByteArray answer;
    QElapsedTimer answerTimer;
    answerTimer.start();
    // The answer counts as soon as "Lumetra" is in it; no need to sit out the whole second.
    while (answerTimer.elapsed() < timings.answerTimeout.count() && answer.size() < kAnswerCapacity &&
           !answer.contains("Lumetra")) {
        if (Cancelled(cancel)) {
            result.outcome = ProbeOutcome::Cancelled;
            return result;
        }
        const auto wait = port.WaitReadable(kCancelCheckMs);
        if (wait == SerialPort::WaitResult::HangUp)
            break;
        if (wait != SerialPort::WaitResult::Readable)
            continue;
        const long n = port.Read(buffer, kAnswerCapacity - answer.size());
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    // Bytes after a NUL do not count, as with any 8-bit text from the monitor.
    const qsizetype nul = answer.indexOf('\0');
    if (nul >= 0)
        answer.truncate(nul);
    result.answer = QString::fromLatin1(answer);
    if (result.answer.contains(QLatin1String("Lumetra")))
        result.outcome = ProbeOutcome::Found;
    return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_connection.h"

#include <csignal>

#include <QFileInfo>

#include "cli_options.h"
#include "cli_print.h"
#include "cli_reconnect.h"
#include "connection_messages.h"
#include "monitor_scan.h"
#include "port_candidates.h"

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) {
    g_interrupted = true;
}

// The identification and the status dump normally take well under a second. A device that
// talks but never identifies itself is given up by the session (no monitor found); a monitor
// that identified itself but never completes its status dump is given up after this.
constexpr int kConnectDeadlineMs = 10000;
constexpr int kInterruptCheckMs = 50;

} // namespace

void InstallCliInterruptHandlers() {
    g_interrupted = false;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // The terminal closed (an ssh session dropped): end as asked to, with whole files.
    std::signal(SIGHUP, OnInterrupt);
    // A reader of standard output that goes away is a failed write to report, not a reason
    // to be killed halfway through a run.
    std::signal(SIGPIPE, SIG_IGN);
}

bool CliInterrupted() {
    return g_interrupted;
}

const std::atomic<bool>* CliInterruptFlag() {
    return &g_interrupted;
}

CliConnection::CliConnection(std::FILE* out, std::FILE* err, bool transcript)
    : out_(out), err_(err), session_(&prompt_) {
    if (transcript) {
        // Each line at once (standard error is unbuffered): the transcript matters most just
        // before a failure, when the program may be about to end.
        transcript_.SetEcho(
            [this](const TranscriptLine& line) { PrintLine(err_, TranscriptLineText(line)); });
        session_.SetTranscript(&transcript_);
    }
    QObject::connect(&session_, &MonitorSession::linkTimedOut,
                     [this] { OnLinkFailure(ConnectionMessages::kTimeout, kExitTimeout, true); });
    QObject::connect(&session_, &MonitorSession::notIdentified, [this] {
        OnLinkFailure(ConnectionMessages::kNoMonitorFound, kExitNoMonitor, false);
    });
    QObject::connect(&session_, &MonitorSession::deviceLost, [this](const QString& reason) {
        OnLinkFailure(ConnectionMessages::kDeviceLost + QStringLiteral(" (") + reason +
                          QStringLiteral(")"),
                      kExitDeviceLost, true);
    });
    QObject::connect(&session_, &MonitorSession::noConnector,
                     [this] { Fail(ConnectionMessages::kNoConnector, kExitNoConnector); });
    QObject::connect(&session_, &MonitorSession::unknownRange, [this](int scaleIndex) {
        Fail(ConnectionMessages::UnknownRange(scaleIndex), kExitUnknownRange);
    });
    QObject::connect(&interruptCheck_, &QTimer::timeout, [this] {
        if (g_interrupted)
            loop_.quit();
    });
    interruptCheck_.start(kInterruptCheckMs);
}

CliConnection::~CliConnection() = default;

void CliConnection::OnLinkFailure(const QString& message, int code, bool lost) {
    if (reconnect_ && reconnect_->IsWaiting()) {
        // The monitor back at the port did not get as far as streaming: wait on. Whatever
        // answered without identifying itself may still give way to the monitor.
        reconnect_->OnReturnFailed();
        return;
    }
    if (lost && reconnect_ && reconnect_->TakeOver(message, code))
        return;
    Fail(message, code);
}

void CliConnection::LinkFellSilent() {
    OnLinkFailure(ConnectionMessages::kTimeout, kExitTimeout, true);
}

CliReconnect& CliConnection::EnableReconnect(double waitSeconds, std::function<int()> setUp) {
    reconnect_ = std::make_unique<CliReconnect>(*this, waitSeconds, std::move(setUp));
    return *reconnect_;
}

bool CliConnection::TakesReadings() const {
    return failure_ == kExitOk && session_.IsLinkOpen() && !(reconnect_ && reconnect_->IsWaiting());
}

int CliConnection::Connect(QString port) {
    if (port.isEmpty()) {
        const ScanResult scan = ScanForMonitor(ListPortCandidates(), {}, &g_interrupted);
        if (scan.cancelled)
            return kExitOk;
        if (!scan.found) {
            PrintMessage(err_, ConnectionMessages::NoMonitorFound(scan, PortAsker::CommandLine));
            return kExitNoMonitor;
        }
        port = scan.port;
    }
    port_ = port;
    if (!session_.OpenLink(port)) {
        QString why;
        if (QFileInfo(port).isDir())
            why = QStringLiteral("%1 is a folder, not a serial port.").arg(port);
        else if (session_.OpenError() == PortError::Io || session_.OpenError() == PortError::None)
            why = ConnectionMessages::kOpenFailed + QStringLiteral(" (") +
                  session_.OpenErrorText() + QStringLiteral(")");
        else
            why = ConnectionMessages::DescribePortError(
                port, session_.OpenError(), session_.OpenErrorText(), PortAsker::CommandLine);
        PrintMessage(err_, why);
        return kExitPortError;
    }
    const QMetaObject::Connection started =
        QObject::connect(&session_, &MonitorSession::measuringStarted, &loop_, &QEventLoop::quit);
    Wait(kConnectDeadlineMs);
    QObject::disconnect(started);
    if (failure_ != kExitOk)
        return failure_;
    if (!session_.IsMeasuring()) {
        if (!g_interrupted) // neither started nor failed nor interrupted: the deadline passed
            Fail(ConnectionMessages::kTimeout, kExitTimeout);
        session_.CloseLink();
        return failure_;
    }
    return kExitOk;
}

void CliConnection::Wait(int timeoutMs) {
    if (g_interrupted || failure_ != kExitOk)
        return;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop_, &QEventLoop::quit);
    if (timeoutMs >= 0)
        deadline.start(timeoutMs);
    loop_.exec();
}

void CliConnection::Fail(const QString& message, int code) {
    if (failure_ != kExitOk)
        return;
    failure_ = code;
    FlushOutput(out_);
    if (!message.isEmpty())
        PrintMessage(err_, message);
    session_.CloseLink();
    loop_.quit();
}

void CliConnection::Say(const QString& message) {
    FlushOutput(out_);
    PrintMessage(err_, message);
}

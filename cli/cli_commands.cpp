#include "cli_commands.h"

#include <atomic>
#include <csignal>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include "connection_messages.h"
#include "monitor_scan.h"
#include "monitor_session.h"
#include "port_candidates.h"
#include "stderr_prompt.h"

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) { g_interrupted = true; }

// The identification and the status dump normally take well under a second; a monitor that
// sends something, but never a complete answer, is given up after this.
constexpr int kConnectDeadlineMs = 10000;
constexpr int kInterruptCheckMs = 50;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

QString FirstLine(const QString& text) {
    return text.section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0,
                        QString::SectionSkipEmpty);
}

int RunScan(std::FILE* out, std::FILE* err) {
    const QStringList candidates = ListPortCandidates();
    if (candidates.isEmpty()) {
        Print(err, QStringLiteral("lumetra-cli: no serial port to scan. ") +
                       ConnectionMessages::kNoMonitorFound);
        return kExitNoMonitor;
    }
    const ScanResult scan = ScanForMonitor(candidates, {}, &g_interrupted, false);
    for (const PortReport& report : scan.ports) {
        switch (report.probe.outcome) {
        case ProbeOutcome::Found:
            Print(out, QStringLiteral("* %1\tmonitor: %2").arg(report.path,
                                                               FirstLine(report.probe.answer)));
            break;
        case ProbeOutcome::NoAnswer:
            Print(out, QStringLiteral("  %1\tno monitor answered").arg(report.path));
            break;
        case ProbeOutcome::OpenFailed:
            Print(out, QStringLiteral("  %1\tcannot open: %2")
                           .arg(report.path, ConnectionMessages::DescribePortError(
                                                 report.path, report.probe.error,
                                                 report.probe.errorText)));
            break;
        case ProbeOutcome::Cancelled:
            break;
        }
    }
    if (scan.cancelled)
        return kExitOk;
    if (!scan.found) {
        Print(err, QStringLiteral("lumetra-cli: ") + ConnectionMessages::kNoMonitorFound);
        return kExitNoMonitor;
    }
    return kExitOk;
}

// A session that has been connected up to the start of the stream, or the exit code of
// whatever went wrong on the way.
class CliConnection {
public:
    CliConnection(std::FILE* err) : err_(err), session_(&prompt_) {
        QObject::connect(&session_, &MonitorSession::linkTimedOut, [this] {
            Fail(ConnectionMessages::kTimeout, kExitTimeout);
        });
        QObject::connect(&session_, &MonitorSession::deviceLost, [this](const QString& reason) {
            Fail(ConnectionMessages::kDeviceLost + QStringLiteral(" (") + reason +
                     QStringLiteral(")"),
                 kExitDeviceLost);
        });
        QObject::connect(&session_, &MonitorSession::noConnector, [this] {
            Fail(ConnectionMessages::kNoConnector, kExitNoConnector);
        });
        QObject::connect(&session_, &MonitorSession::measuringStarted, &loop_, &QEventLoop::quit);
        QObject::connect(&interruptCheck_, &QTimer::timeout, [this] {
            if (g_interrupted)
                loop_.quit();
        });
        interruptCheck_.start(kInterruptCheckMs);
    }

    MonitorSession& Session() { return session_; }
    QEventLoop& Loop() { return loop_; }
    int Failure() const { return failure_; }

    // Finds the port when none is given, opens it and waits for the stream to start.
    int Connect(QString port) {
        if (port.isEmpty()) {
            const ScanResult scan = ScanForMonitor(ListPortCandidates(), {}, &g_interrupted);
            if (scan.cancelled)
                return kExitOk;
            if (!scan.found) {
                Print(err_, QStringLiteral("lumetra-cli: ") + ConnectionMessages::kNoMonitorFound);
                return kExitNoMonitor;
            }
            port = scan.port;
        }
        port_ = port;
        if (!session_.OpenLink(port)) {
            const QString why =
                session_.OpenError() == PortError::Io || session_.OpenError() == PortError::None
                    ? ConnectionMessages::kOpenFailed + QStringLiteral(" (") +
                          session_.OpenErrorText() + QStringLiteral(")")
                    : ConnectionMessages::DescribePortError(port, session_.OpenError(),
                                                            session_.OpenErrorText());
            Print(err_, QStringLiteral("lumetra-cli: ") + why);
            return kExitPortError;
        }
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] {
            Fail(ConnectionMessages::kTimeout, kExitTimeout);
        });
        deadline.start(kConnectDeadlineMs);
        loop_.exec();
        deadline.stop();
        if (failure_ != kExitOk)
            return failure_;
        if (!session_.IsMeasuring()) // interrupted before the stream started
            session_.CloseLink();
        return kExitOk;
    }

    QString Port() const { return port_; }

    void Fail(const QString& message, int code) {
        if (failure_ != kExitOk)
            return;
        failure_ = code;
        Print(err_, QStringLiteral("lumetra-cli: ") + message);
        session_.CloseLink();
        loop_.quit();
    }

private:
    std::FILE* err_;
    StderrPrompt prompt_;
    MonitorSession session_;
    QEventLoop loop_;
    QTimer interruptCheck_;
    QString port_;
    int failure_ = kExitOk;
};

QString UnitForCategory(int category) {
    return category == 1 ? QStringLiteral("J") : QStringLiteral("W");
}

int RunInfo(const CliOptions& options, std::FILE* out, std::FILE* err) {
    CliConnection connection(err);
    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    CMonitor& monitor = session.Monitor();
    const int category = monitor.GetHeadCategory();
    monitor.SetUnitText(UnitForCategory(category));
    int wavelength = 0, wlMin = 0, wlMax = 0;
    monitor.GetWavelengthInfo(wavelength, wlMin, wlMax);
    const QList<QPair<QString, QString>> lines = {
        {QStringLiteral("port"), connection.Port()},
        {QStringLiteral("model"), session.ModelName()},
        {QStringLiteral("firmware"), session.FirmwareText()},
        {QStringLiteral("head"), monitor.GetHeadName()},
        {QStringLiteral("serial"), monitor.GetHeadSerialNumber()},
        {QStringLiteral("category"), QString::number(category)},
        {QStringLiteral("range-min"), monitor.GetRangeMinText()},
        {QStringLiteral("range-max"), monitor.GetRangeMaxText()},
        {QStringLiteral("wavelength"), QString::number(wavelength)},
        {QStringLiteral("wavelength-min"), QString::number(wlMin)},
        {QStringLiteral("wavelength-max"), QString::number(wlMax)},
        {QStringLiteral("attenuator"),
         monitor.HasAttenuator() ? QStringLiteral("yes") : QStringLiteral("no")},
    };
    for (const auto& [key, value] : lines)
        Print(out, key + QStringLiteral(": ") + value);
    session.CloseLink();
    return kExitOk;
}

int RunStream(const CliOptions& options, std::FILE* out, std::FILE* err) {
    CliConnection connection(err);
    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    CMonitor& monitor = session.Monitor();

    // Turbo samples are fractions of the current range: give them a known range.
    int scale = options.scale;
    int first = 0, lowest = 0, highest = 0;
    monitor.GetScaleLimits(first, lowest, highest);
    if (scale < 0 && options.turbo)
        scale = highest;
    if (scale >= 0) {
        if (scale < lowest || scale > highest) {
            Print(err, QStringLiteral("lumetra-cli: scale %1 is outside the head's ranges %2 to %3.")
                           .arg(scale)
                           .arg(lowest)
                           .arg(highest));
            session.CloseLink();
            return kExitUsage;
        }
        monitor.SetScale(scale - lowest + 1);
    }
    if (options.turbo)
        session.SetTurbo(true);

    long long printed = 0;
    QObject::connect(&session, &MonitorSession::readingReceived,
                     [&](const QString& reading) {
                         if (connection.Failure() != kExitOk || !session.IsLinkOpen())
                             return;
                         if (options.count >= 0 && printed >= options.count)
                             return;
                         Print(out, reading);
                         if (options.count >= 0 && ++printed >= options.count)
                             connection.Loop().quit();
                     });
    QTimer stopAfter;
    stopAfter.setSingleShot(true);
    QObject::connect(&stopAfter, &QTimer::timeout, &connection.Loop(), &QEventLoop::quit);
    if (options.seconds >= 0)
        stopAfter.start(static_cast<int>(options.seconds * 1000));
    if (options.count != 0)
        connection.Loop().exec();
    if (connection.Failure() != kExitOk)
        return connection.Failure();
    session.CloseLink();
    return kExitOk;
}

} // namespace

QString CliUsage() {
    return QStringLiteral(
        "usage: lumetra-cli scan\n"
        "       lumetra-cli info [--port PATH]\n"
        "       lumetra-cli stream [--port PATH] [--count N | --seconds S] [--turbo] [--scale INDEX]\n"
        "\n"
        "  scan     probe every serial port; the port with a monitor is marked with *\n"
        "  info     connect, print the monitor's and the head's data as key: value lines\n"
        "  stream   connect and print one reading per line until the count, the time or Ctrl-C\n"
        "\n"
        "  --port PATH     the monitor's serial port (default: scan for it)\n"
        "  --turbo         two-byte sample stream; readings are scaled to --scale\n"
        "  --scale INDEX   fixed range by scale index 0..41 (default in turbo: the head's highest)\n"
        "Ports in LUMETRA_PORTS (colon-separated) are scanned first.\n");
}

bool ParseCliOptions(const QStringList& args, CliOptions& options, QString& error) {
    if (args.isEmpty()) {
        error = QStringLiteral("no command given");
        return false;
    }
    options.command = args[0];
    if (options.command != QLatin1String("scan") && options.command != QLatin1String("info") &&
        options.command != QLatin1String("stream")) {
        error = QStringLiteral("unknown command '%1'").arg(options.command);
        return false;
    }
    const bool stream = options.command == QLatin1String("stream");
    const bool takesPort = options.command != QLatin1String("scan");
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        // A numeric option: its value parsed and checked, or a message naming what it takes.
        auto number = [&](auto parse, auto valid, const char* what, auto& out) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            const auto parsed = parse(text, &ok);
            if (!ok || !valid(parsed)) {
                error = QStringLiteral("%1 takes %2, not '%3'").arg(arg, QLatin1String(what), text);
                return false;
            }
            out = parsed;
            return true;
        };
        if (arg == QLatin1String("--port") && takesPort) {
            if (!value(options.port))
                return false;
        } else if (arg == QLatin1String("--count") && stream) {
            if (!number([](const QString& t, bool* ok) { return t.toLongLong(ok); },
                        [](long long n) { return n >= 0; }, "a whole number of readings",
                        options.count))
                return false;
        } else if (arg == QLatin1String("--seconds") && stream) {
            if (!number([](const QString& t, bool* ok) { return t.toDouble(ok); },
                        [](double s) { return s >= 0 && s <= 1e6; }, "a positive number",
                        options.seconds))
                return false;
        } else if (arg == QLatin1String("--scale") && stream) {
            if (!number([](const QString& t, bool* ok) { return t.toInt(ok); },
                        [](int n) { return n >= 0 && n <= 41; }, "a scale index 0 to 41",
                        options.scale))
                return false;
        } else if (arg == QLatin1String("--turbo") && stream) {
            options.turbo = true;
        } else {
            error = QStringLiteral("unknown option '%1' for %2").arg(arg, options.command);
            return false;
        }
    }
    if (options.count >= 0 && options.seconds >= 0) {
        error = QStringLiteral("give either --count or --seconds, not both");
        return false;
    }
    return true;
}

int RunCliCommand(const CliOptions& options, std::FILE* out, std::FILE* err) {
    g_interrupted = false;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    if (options.command == QLatin1String("scan"))
        return RunScan(out, err);
    if (options.command == QLatin1String("info"))
        return RunInfo(options, out, err);
    return RunStream(options, out, err);
}

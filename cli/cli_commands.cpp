// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_commands.h"

#include <optional>

#include <QRegularExpression>
#include <QTimer>

#include "cli_connection.h"
#include "cli_print.h"
#include "cli_reconnect.h"
#include "cmonitor.h"
#include "connection_messages.h"
#include "convert_command.h"
#include "doctor_command.h"
#include "measure_mode.h"
#include "monitor_scan.h"
#include "port_candidates.h"
#include "reading_output.h"
#include "record_command.h"
#include "stats_command.h"
#include "stream_csv.h"

namespace {

// A monitor streams "No Connector" instead of readings when no head is plugged in, and only
// once measuring has started: info waits this long for the first reading (or that line)
// before it describes the head. An energy head that sees no pulse sends nothing at all; its
// data is printed when the wait is over.
constexpr int kFirstReadingWaitMs = 3000;
// How often a stream looks whether its reader is still there: a slow stream into a pipe may
// not write for minutes.
constexpr int kOutputCheckMs = 250;

// Splits at runs of CR and LF and skips empty sections, so an answer that starts with a line break
// still yields text: "\r\nAB\r\nCD" gives "AB". An empty answer gives an empty string.
QString FirstLine(const QString& text) {
    return text.section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0,
                        QString::SectionSkipEmpty);
}

int RunScan(std::FILE* out, std::FILE* err) {
    const QStringList candidates = ListPortCandidates();
    if (candidates.isEmpty()) {
        PrintMessage(err, QStringLiteral("no serial port to scan. ") +
                              ConnectionMessages::kNoMonitorFound);
        return kExitNoMonitor;
    }
    // The scan gets the interrupt flag, so Ctrl-C ends it early; what was learned up to then is
    // still in the reports and is printed below.
    const ScanResult scan = ScanForMonitor(candidates, {}, CliInterruptFlag(), false);
    for (const PortReport& report : scan.ports) {
        switch (report.probe.outcome) {
        case ProbeOutcome::Found:
            PrintLine(out,
                      QStringLiteral("* %1\tmonitor: %2")
                          .arg(report.path, EscapedMonitorText(FirstLine(report.probe.answer))));
            break;
        case ProbeOutcome::NoAnswer:
            PrintLine(out, QStringLiteral("  %1\tno monitor answered").arg(report.path));
            break;
        case ProbeOutcome::OpenFailed:
            PrintLine(out,
                      QStringLiteral("  %1\tcannot open: %2")
                          .arg(report.path, ConnectionMessages::DescribePortError(
                                                report.path, report.probe.error,
                                                report.probe.errorText, PortAsker::CommandLine)));
            break;
        // A cancelled probe says nothing about its port, so it gets no line.
        case ProbeOutcome::Cancelled:
            break;
        }
    }
    FlushOutput(out); // before the message, so a shared terminal shows them in this order
    // Tested before `found`: an interrupted scan cannot claim that there is no monitor, so it ends
    // as a normal stop.
    if (scan.cancelled)
        return kExitOk;
    if (!scan.found) {
        PrintMessage(err, ConnectionMessages::kNoMonitorFound);
        return kExitNoMonitor;
    }
    return kExitOk;
}

// Category 1 gives J, any other number W. RunInfo hands the result to the monitor before it asks
// for the range texts.
QString UnitForCategory(int category) {
    return category == 1 ? QStringLiteral("J") : QStringLiteral("W");
}

int RunInfo(const CliOptions& options, std::FILE* out, std::FILE* err) {
    CliConnection connection(out, err, options.transcript);
    const int code = connection.Connect(options.port);
    // Connect also returns kExitOk when it was interrupted; the session is then not measuring,
    // there is no head to describe, and the command ends with that code.
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    // The status dump describes the head the monitor last knew, attached or not: only the
    // stream tells whether one is there.
    QObject::connect(&session, &MonitorSession::readingReceived, &connection.Loop(),
                     &QEventLoop::quit);
    // Returns at the first reading, at a failure such as a missing head, on an interrupt or after
    // 3000 ms. Running out of time is no error here: Failure() stays kExitOk and the data is
    // printed.
    connection.Wait(kFirstReadingWaitMs);
    if (connection.Failure() != kExitOk)
        return connection.Failure();
    // An interrupt leaves Failure() at kExitOk, so it needs its own test, and the link is still
    // open and has to be closed here. After a failure, Fail has closed it already.
    if (CliInterrupted()) {
        session.CloseLink();
        return kExitOk;
    }
    CMonitor& monitor = session.Monitor();
    const int category = monitor.GetHeadCategory();
    monitor.SetUnitText(UnitForCategory(category));
    int wavelength = 0, wlMin = 0, wlMax = 0;
    monitor.GetWavelengthInfo(wavelength, wlMin, wlMax);
    const QList<QPair<QString, QString>> lines = {
        {QStringLiteral("port"), connection.Port()},
        {QStringLiteral("model"), EscapedMonitorText(session.ModelName())},
        {QStringLiteral("firmware"), EscapedMonitorText(session.FirmwareText())},
        {QStringLiteral("head"), EscapedMonitorText(monitor.GetHeadName())},
        {QStringLiteral("serial"), EscapedMonitorText(monitor.GetHeadSerialNumber())},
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
        PrintLine(out, key + QStringLiteral(": ") + value);
    session.CloseLink();
    return kExitOk;
}

// Readings are handled in signal handlers that run inside the one Wait call below. The handlers
// end that wait through the loop (count reached) or through Fail; the time limit and Ctrl-C end it
// from within the connection.
int RunStream(const CliOptions& options, std::FILE* out, std::FILE* err) {
    ReadingOutput output(out);
    CliConnection connection(out, err, options.transcript);
    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    // On a refused scale the message is out and the link closed already, so the code is just
    // passed on.
    if (const int applied = ApplyReadingOptions(options, connection, err); applied != kExitOk)
        return applied;

    // Declared after the connection and so destroyed before it: the timer's callback keeps a
    // reference to the connection.
    IdleWatch idle(connection, options.idleSeconds);
    // While the monitor is away nothing arrives: the idle time counts from its return.
    WaitForLostMonitor(options, connection, err)
        .SetHandlers([&](std::int64_t) { idle.Stop(); }, [&] { idle.Restart(); });
    long long printed = 0;
    auto countPrinted = [&] {
        // A negative count means no limit, and the counter then stays at 0. With --count 3 the
        // third call brings it to 3 and quits the loop.
        if (options.count >= 0 && ++printed >= options.count)
            connection.Loop().quit();
    };
    // Declared outside the branch because the handler holds it by reference and runs later, during
    // the wait; it is filled only with --csv.
    std::optional<StreamCsv> csv;
    if (options.csv) {
        csv.emplace(out, err, connection.Port(), session.Monitor());
        QObject::connect(&session, &MonitorSession::typedReadingReceived,
                         [&](const Reading& reading) {
                             // Readings that arrive after a failure or while a lost monitor is
                             // waited for are dropped before they can restart the idle time or be
                             // counted.
                             if (!connection.TakesReadings())
                                 return;
                             idle.Restart();
                             // quit() takes effect once control is back in the loop, so readings
                             // already on their way can still get here. Without this test --count
                             // 3 could print a fourth.
                             if (options.count >= 0 && printed >= options.count)
                                 return;
                             // A reading for which Print returns false does not count towards
                             // --count.
                             if (csv->Print(reading))
                                 countPrinted();
                         });
    } else {
        // The same order of steps as in the CSV branch: drop, restart the idle time, check the
        // count, print, count. A change to one belongs in the other too.
        QObject::connect(&session, &MonitorSession::readingReceived, [&](const QString& reading) {
            if (!connection.TakesReadings())
                return;
            idle.Restart();
            if (options.count >= 0 && printed >= options.count)
                return;
            output.Print(reading);
            countPrinted();
        });
    }
    // Nobody reads the readings any more: stop, rather than stream into the void for ever.
    QTimer outputCheck;
    QObject::connect(&outputCheck, &QTimer::timeout, [&] {
        // Fail prints the problem, and RunCliCommand recognises this exit code and does not print
        // it a second time.
        if (const QString problem = output.Problem(); !problem.isEmpty())
            connection.Fail(problem, kExitOutputFailed);
    });
    outputCheck.start(kOutputCheckMs);
    // Started before the first reading, so a stream that delivers none at all runs into the idle
    // time too.
    idle.Restart();
    // --count 0 skips the wait, so the command connects, prints no reading and closes the link.
    // Otherwise seconds become milliseconds (2.5 gives 2500), and a negative value becomes -1, no
    // limit.
    if (options.count != 0)
        connection.Wait(options.seconds >= 0 ? static_cast<int>(options.seconds * 1000) : -1);
    idle.Stop();
    outputCheck.stop();
    if (connection.Failure() != kExitOk)
        return connection.Failure();
    session.CloseLink();
    return kExitOk;
}

} // namespace

int ReadingMeasureMode(CMonitor& monitor) {
    return MeasureModeInForce(monitor.GetMeasureMode(), monitor.GetHeadCategory());
}

int ApplyReadingOptions(const CliOptions& options, CliConnection& connection, std::FILE* err) {
    MonitorSession& session = connection.Session();
    CMonitor& monitor = session.Monitor();
    // Turbo samples are fractions of the current range: give them a known range.
    int scale = options.scale;
    int first = 0, lowest = 0, highest = 0;
    monitor.GetScaleLimits(first, lowest, highest);
    // A negative scale means that none was asked for. Outside turbo it stays negative and the
    // monitor keeps the range it is in.
    if (scale < 0 && options.turbo)
        scale = highest;
    if (scale >= 0) {
        // The option parser accepts 0 to 41 for whatever head is attached; the limits of this head
        // are known only now that it is connected.
        if (scale < lowest || scale > highest) {
            PrintMessage(err, QStringLiteral("scale %1 is outside the head's ranges %2 to %3.")
                                  .arg(scale)
                                  .arg(lowest)
                                  .arg(highest));
            session.CloseLink();
            return kExitUsage;
        }
        // SetScale counts from 1 at the head's lowest range: with lowest 17, index 17 becomes 1
        // and index 20 becomes 4.
        monitor.SetScale(scale - lowest + 1);
    }
    // Comes after SetScale, so that the range is chosen before turbo is switched on.
    if (options.turbo)
        session.SetTurbo(true);
    return kExitOk;
}

CliReconnect& WaitForLostMonitor(const CliOptions& options, CliConnection& connection,
                                 std::FILE* err) {
    // The callback holds `options` and `connection` by reference and may run much later, during a
    // wait, so both must live as long as the object returned, which the connection owns.
    return connection.EnableReconnect(options.reconnectSeconds, [&options, &connection, err] {
        return ApplyReadingOptions(options, connection, err);
    });
}

IdleWatch::IdleWatch(CliConnection& connection, double idleSeconds)
    : idleMs_(static_cast<int>(idleSeconds * 1000)) {
    // Single shot: one silence is reported once, and the watch stays off until the next Restart.
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [&connection] { connection.LinkFellSilent(); });
}

void IdleWatch::Restart() {
    // Starting a running timer begins its full time anew, which is how each reading pushes the
    // limit back. With an idle time of 0 the timer is not started at all.
    if (idleMs_ > 0)
        timer_.start(idleMs_);
}

int RunCliCommand(const CliOptions& options, std::FILE* out, std::FILE* err) {
    // Comes before the command because it also clears the interrupt flag, and because with SIGPIPE
    // ignored a closed output can be reported below as a failed write.
    InstallCliInterruptHandlers();
    int code = kExitOk;
    // ParseCliOptions rejects unknown names, so the last branch stands for stream.
    if (options.command == QLatin1String("scan"))
        code = RunScan(out, err);
    else if (options.command == QLatin1String("info"))
        code = RunInfo(options, out, err);
    else if (options.command == QLatin1String("stats"))
        code = RunStats(options, out, err);
    else if (options.command == QLatin1String("record"))
        code = RunRecord(options, out, err);
    else if (options.command == QLatin1String("convert"))
        code = RunConvert(options, out, err);
    else if (options.command == QLatin1String("doctor"))
        code = RunDoctor(out, err);
    else
        code = RunStream(options, out, err);
    // What was printed last is written now: a failure to write it is the command's failure,
    // unless it failed already (its message is out, and its code tells more).
    FlushOutput(out);
    if (code == kExitOutputFailed)
        return code;
    const QString problem = OutputProblem(out);
    if (problem.isEmpty())
        return code;
    PrintMessage(err, problem);
    return code == kExitOk ? kExitOutputFailed : code;
}

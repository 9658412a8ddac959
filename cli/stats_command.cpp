// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats_command.h"

#include <cmath>

#include <QTimer>

#include "cli_commands.h"
#include "cli_connection.h"
#include "cli_print.h"
#include "cli_reconnect.h"
#include "measure_mode.h"
#include "reading_output.h"
#include "reading_parse.h"
#include "statistics.h"
#include "statistics_report.h"
#include "statistics_values.h"
#include "value_format.h"

QStringList StatisticsOutputLines(const CStatistics& statistics) {
    QStringList lines;
    for (const StatisticsValue& value : StatisticsValues(statistics))
        lines << value.name + QStringLiteral(": ") + StatisticsValueText(value);
    return lines;
}

int RunStats(const CliOptions& options, std::FILE* out, std::FILE* err) {
    CliConnection connection(out, err, options.transcript);
    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    if (const int applied = ApplyReadingOptions(options, connection, err); applied != kExitOk)
        return applied;

    const StatisticsKind kind = StatisticsKindOfMode(ReadingMeasureMode(session.Monitor()));
    CStatistics statistics;
    statistics.SetKind(kind);

    // Every reading counts towards --count, the ones the statistics leave out (zero) too, as
    // every reading counts one pulse in the program's pulse-bounded runs.
    IdleWatch idle(connection, options.idleSeconds);
    // The time the monitor is away is no time of the run: the repetition rate leaves it out.
    WaitForLostMonitor(options, connection, err)
        .SetHandlers(
            [&](std::int64_t) {
                idle.Stop();
                statistics.Pause();
            },
            [&] {
                statistics.Resume();
                idle.Restart();
            });
    long long readings = 0;
    QObject::connect(&session, &MonitorSession::typedReadingReceived, [&](const Reading& reading) {
        if (!connection.TakesReadings() || !statistics.IsRunning())
            return;
        idle.Restart();
        // As the Statistics page takes it: a value, or over range counted apart.
        AddReadingToStatistics(statistics, reading);
        if (options.count >= 0 && ++readings >= options.count) {
            statistics.Stop(); // readings already on their way are not taken
            connection.Loop().quit();
        }
    });
    // The duration is kept to the millisecond: a coarse timer may end a run of 10 s half a
    // second early or late.
    QTimer duration;
    duration.setSingleShot(true);
    duration.setTimerType(Qt::PreciseTimer);
    QObject::connect(&duration, &QTimer::timeout, &connection.Loop(), &QEventLoop::quit);

    statistics.Start();
    idle.Restart();
    if (options.seconds >= 0)
        duration.start(static_cast<int>(std::lround(options.seconds * 1000)));
    connection.Wait();
    statistics.Stop();
    duration.stop();
    idle.Stop();

    const int failure = connection.Failure();
    if (failure == kExitOk)
        session.CloseLink();
    else if (statistics.SampleCount() == 0)
        return failure; // its message is out; there is nothing to tell
    for (const QString& line : StatisticsOutputLines(statistics))
        PrintLine(out, line);
    FlushOutput(out); // the results come before any message about the report
    if (options.reportPath.isEmpty())
        return failure;
    const QString problem = AppendStatisticsReport(options.reportPath, statistics);
    if (problem.isEmpty())
        return failure;
    PrintMessage(err, problem);
    return failure != kExitOk ? failure : kExitReportFailed;
}

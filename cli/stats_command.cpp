#include "stats_command.h"

#include <cmath>

#include <QTimer>

#include "cli_commands.h"
#include "cli_connection.h"
#include "cli_print.h"
#include "measure_mode.h"
#include "reading_output.h"
#include "reading_parse.h"
#include "statistics.h"
#include "statistics_report.h"
#include "value_format.h"

namespace {

const QString kOut = QStringLiteral("OUT");

// "key: 2.500000e-01 unit", or "key: OUT".
QString ValueLine(const char* key, bool valid, double value, const QString& unit) {
    const QString head = QLatin1String(key) + QStringLiteral(": ");
    if (!valid || !std::isfinite(value))
        return head + kOut;
    return head + QString::asprintf("%.6e", value) + QLatin1Char(' ') + unit;
}

// One reading into the run, as the Statistics page takes it: "No Connector", no number and
// zero are left out; a reading over range stands in as the run's largest sample so far
// (before the first sample that is the largest negative float, which prints as OUT); in
// dBm the value is converted. The monitor's over-range mark "3.40282e+038" is over range
// here as in stream's output: taken as a number it would turn every value OUT for the rest
// of the run.
void AddReading(CStatistics& statistics, const QString& reading, bool dbm) {
    ParsedReading parsed = ParseReading(reading);
    if (parsed.kind == ReadingKind::Value && ReadingOutputText(reading) == kOut)
        parsed.kind = ReadingKind::OverRange;
    if (const std::optional<float> sample = StatisticsSample(parsed, statistics, dbm))
        statistics.AddSample(*sample);
}

} // namespace

QStringList StatisticsOutputLines(const CStatistics& statistics) {
    const QString unit = statistics.UnitText();
    const QString percent = QStringLiteral("%");
    const bool any = statistics.SampleCount() > 0;
    const double average = statistics.Average();
    const double maximum = statistics.Maximum();
    const double minimum = statistics.Minimum();
    const bool averageValid = any && IsMeasuredValue(average);
    // The spread of the samples only means something while every sample was a reading.
    const bool spreadValid = averageValid && IsMeasuredValue(maximum) && IsMeasuredValue(minimum);
    QStringList lines = {
        QStringLiteral("samples: %1").arg(statistics.SampleCount()),
        ValueLine("average", averageValid, average, unit),
        ValueLine("maximum", any && IsMeasuredValue(maximum), maximum, unit),
        ValueLine("minimum", any && IsMeasuredValue(minimum), minimum, unit),
        ValueLine("std_deviation", spreadValid, statistics.StandardDeviation(), unit),
        ValueLine("rms_stability", spreadValid, statistics.RmsStability(), percent),
        ValueLine("ptp_stability", spreadValid, statistics.PeakToPeakStability(), percent),
    };
    if (statistics.Kind() == StatisticsKind::Energy) {
        const double rate = statistics.RepetitionRate();
        const bool rateValid = any && rate > 0.0;
        lines << ValueLine("repetition_rate", rateValid, rate, QStringLiteral("Hz"));
        lines << ValueLine("average_power", rateValid && averageValid, statistics.AveragePower(),
                           QStringLiteral("W"));
    }
    return lines;
}

int RunStats(const CliOptions& options, std::FILE* out, std::FILE* err) {
    CliConnection connection(out, err);
    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    if (const int applied = ApplyReadingOptions(options, connection, err); applied != kExitOk)
        return applied;

    const StatisticsKind kind = StatisticsKindOfMode(ReadingMeasureMode(session.Monitor()));
    const bool dbm = kind == StatisticsKind::Dbm;
    CStatistics statistics;
    statistics.SetKind(kind);

    // Every reading counts towards --count, the ones the statistics leave out (zero) too, as
    // every reading counts one pulse in the program's pulse-bounded runs.
    IdleWatch idle(connection, options.idleSeconds);
    long long readings = 0;
    QObject::connect(&session, &MonitorSession::readingReceived, [&](const QString& reading) {
        if (connection.Failure() != kExitOk || !session.IsLinkOpen() || !statistics.IsRunning())
            return;
        idle.Restart();
        AddReading(statistics, reading, dbm);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_report.h"

#include <cmath>

#include <QCoreApplication>
#include <QFile>

#include "statistics.h"

namespace {

const char* const kUnderscores = "___________________________";

// "\nLabel: %.12f unit", or "\nLabel: OUT".
QString ValueLine(const char* label, float value, const QString& unit) {
    const double shown = static_cast<double>(value);
    if (!IsMeasuredValue(shown))
        return QStringLiteral("\n%1: OUT").arg(QLatin1String(label));
    return QString::asprintf("\n%s: %.12f ", label, shown) + unit;
}

// "\nLabel: %.<decimals>f<suffix>", or "\nLabel: OUT" for an infinite or undefined value.
QString NumberLine(const char* label, double value, int decimals, const char* suffix) {
    if (!std::isfinite(value))
        return QStringLiteral("\n%1: OUT").arg(QLatin1String(label));
    return QString::asprintf("\n%s: %.*f%s", label, decimals, value, suffix);
}

} // namespace

QByteArray StatisticsReportText(const CStatistics& statistics) {
    const QString unit = statistics.UnitText();
    const bool empty = statistics.SampleCount() == 0;
    // Shown values are single precision, and the report shows them as they are shown.
    const auto average = static_cast<float>(statistics.Average());
    const float none = CStatistics::kNoMaximum;
    QString text = QStringLiteral("\r\n") + QLatin1String(kUnderscores);
    text += ValueLine("Average Value", empty ? none : average, unit);
    text += ValueLine("Maximum Value", empty ? none : statistics.Maximum(), unit);
    text += ValueLine("Minimum Value", empty ? none : statistics.Minimum(), unit);
    text += NumberLine("RMS Stability", static_cast<float>(statistics.RmsStability()), 6, " %");
    text +=
        NumberLine("PTP Stability", static_cast<float>(statistics.PeakToPeakStability()), 6, " %");
    text += ValueLine("STD Deviation", static_cast<float>(statistics.StandardDeviation()),
                      statistics.DeviationUnitText());
    if (statistics.Kind() == StatisticsKind::Energy) {
        text += NumberLine("Repetition Rate", static_cast<float>(statistics.RepetitionRate()), 4,
                           " Hz");
        text += NumberLine("Average Power", static_cast<float>(statistics.AveragePower()), 6, " W");
    }
    // Over-range readings have no value: they are in none of the lines above, and said here.
    if (statistics.OverRangeCount() > 0)
        text += QStringLiteral("\nOver Range Readings: %1").arg(statistics.OverRangeCount());
    text += QLatin1Char('\n') + QLatin1String(kUnderscores);
    // Written as the text file it always was: every line feed as CR LF.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toLatin1();
}

QString AppendStatisticsReport(const QString& path, const CStatistics& statistics) {
    QFile file(path);
    // In the language in use where the window shows it (lumetra-cli loads no translation).
    auto failure = [&](bool completely) {
        const QString said =
            completely ? QCoreApplication::translate(
                             "StatisticsReport",
                             "The statistics report could not be written completely to \"%1\": %2.")
                       : QCoreApplication::translate(
                             "StatisticsReport",
                             "The statistics report could not be written to \"%1\": %2.");
        return said.arg(path, file.errorString());
    };
    // Unbuffered: a short write is seen at once, with nothing left in a buffer to go out later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failure(false);
    const QByteArray text = StatisticsReportText(statistics);
    const qint64 before = file.size();
    if (file.write(text) != text.size() || !file.flush()) {
        const QString said = failure(true);
        // What was in the file before (an acquisition's lines) stays; half a report does not.
        file.resize(before);
        return said;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(true);
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "value_format.h"

namespace {

constexpr const char* kContext = "StatisticsPanel";
const QString kOut = QStringLiteral("Out");
// Before the first sample of a run there is nothing to show, not even an "Out".
constexpr const char* kNoValueSource = QT_TRANSLATE_NOOP("StatisticsPanel", "—");
const QString kNoValue = QString::fromUtf8(kNoValueSource);

// The rows' labels, marked for translation where the panel shows them.
constexpr const char* kAverage = QT_TRANSLATE_NOOP("StatisticsPanel", "Average Value:");
constexpr const char* kMaximum = QT_TRANSLATE_NOOP("StatisticsPanel", "Maximum Value:");
constexpr const char* kMinimum = QT_TRANSLATE_NOOP("StatisticsPanel", "Minimum Value:");
constexpr const char* kRmsStability = QT_TRANSLATE_NOOP("StatisticsPanel", "RMS Stability:");
constexpr const char* kPtpStability = QT_TRANSLATE_NOOP("StatisticsPanel", "PTP Stability:");
constexpr const char* kRate = QT_TRANSLATE_NOOP("StatisticsPanel", "Repetition Rate:");
constexpr const char* kPower = QT_TRANSLATE_NOOP("StatisticsPanel", "Average Power:");
constexpr const char* kDeviation = QT_TRANSLATE_NOOP("StatisticsPanel", "Std Deviation:");

QList<const char*> LabelSources(StatisticsKind kind) {
    QList<const char*> labels{kAverage, kMaximum, kMinimum, kRmsStability, kPtpStability};
    if (kind == StatisticsKind::Energy)
        labels << kRate << kPower;
    labels << kDeviation;
    return labels;
}

// The values are kept in double and shown in single precision, as every reading is. A
// double beyond a float's range becomes infinite (and shows as "Out") instead of undefined.
float ToShown(double v) {
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return v > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// A zero average makes a stability infinite, no sample makes it not a number: neither is a
// percentage.
QString StabilityText(double v) {
    return (std::isfinite(v) ? FormatPlainValue(v) : kOut) + QStringLiteral(" %");
}

} // namespace

int StatisticsPanelFontTenths(int width, int height) {
    // ceil(0.4 w) and ceil(0.7 h) in whole numbers: in floating point 0.4 x 600 may round
    // to just above 240 and give 241.
    const long long w = std::max(width, 0);
    const long long h = std::max(height, 0);
    const long long tenths = std::min((4 * w + 9) / 10, (7 * h + 9) / 10);
    return static_cast<int>(std::max(tenths, 1LL));
}

QFont StatisticsPanelFont(int width, int height) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(StatisticsPanelFontTenths(width, height) / 10.0);
    return font;
}

QStringList StatisticsPanelLabels(StatisticsKind kind) {
    QStringList labels;
    for (const char* label : LabelSources(kind))
        labels << QString::fromLatin1(label);
    return labels;
}

QStringList StatisticsPanelShownLabels(StatisticsKind kind) {
    QStringList labels;
    for (const char* label : LabelSources(kind))
        labels << QCoreApplication::translate(kContext, label);
    return labels;
}

QStringList StatisticsPanelValues(const CStatistics& statistics, int extraDigits) {
    const int rows = static_cast<int>(StatisticsPanelLabels(statistics.Kind()).size());
    if (statistics.SampleCount() == 0)
        return QStringList(rows, kNoValue);
    const QString unit = statistics.UnitText();
    // "1.234 mW", or "Out" without a unit; a logarithmic unit takes no prefix ("-0.500 dBm").
    auto valueText = [&](double v, const QString& valueUnit) {
        return FormatAxisValue(0, ToShown(v), extraDigits, valueUnit);
    };
    QStringList values{
        valueText(statistics.Average(), unit),
        valueText(statistics.Maximum(), unit),
        valueText(statistics.Minimum(), unit),
        StabilityText(statistics.RmsStability()),
        StabilityText(statistics.PeakToPeakStability()),
    };
    if (statistics.Kind() == StatisticsKind::Energy) {
        // The engine's rate and power, the very numbers the report writes; no rate until
        // time has passed since the start of the run.
        const double rate = statistics.RepetitionRate();
        if (rate > 0.0)
            values << valueText(rate, QStringLiteral("Hz"))
                   << valueText(statistics.AveragePower(), QStringLiteral("W"));
        else
            values << kNoValue << kNoValue;
    }
    values << valueText(statistics.StandardDeviation(), statistics.DeviationUnitText());
    return values;
}

int StatisticsPanelStripeCount(StatisticsKind kind) {
    return kind == StatisticsKind::Energy ? 4 : 3;
}

void DrawStatisticsPanel(QPainter& painter, const CStatistics& statistics, int width, int height,
                         int extraDigits, const QString* status) {
    using namespace StatisticsPanel;
    if (width <= 0 || height <= 0)
        return;
    painter.save();
    painter.setFont(StatisticsPanelFont(width, height));
    // One row of text in the panel's font, measured on the surface drawn on.
    const int lineHeight = painter.fontMetrics().height();
    const int columnWidth = std::max(width - 2 * kMargin, 0);

    for (int k = 0; k < StatisticsPanelStripeCount(statistics.Kind()); ++k)
        painter.fillRect(QRect(kMargin, kValuesTop + 2 * k * lineHeight, columnWidth, lineHeight),
                         kStripe);

    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::white);
    // Row by row rather than as one block, so every row lies exactly on its stripe.
    const QStringList labels = StatisticsPanelShownLabels(statistics.Kind());
    for (int row = 0; row < labels.size(); ++row)
        painter.drawText(QRect(kMargin, kLabelsTop + row * lineHeight, columnWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         labels[row]);
    const QStringList values = StatisticsPanelValues(statistics, extraDigits);
    const QString noValue = QCoreApplication::translate(kContext, kNoValueSource);
    for (int row = 0; row < values.size(); ++row)
        painter.drawText(QRect(kMargin, kValuesTop + row * lineHeight, columnWidth, lineHeight),
                         Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         values[row] == kNoValue ? noValue : values[row]);

    // In the bottom right corner, a few pixels in: at the very edge a last letter that
    // leans out of its box ("Prêt") lost its right side.
    constexpr int kStatusInset = 3;
    painter.drawText(QRect(0, 0, std::max(width - kStatusInset, 0), height),
                     Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip | Qt::TextSingleLine,
                     status != nullptr ? *status : StatisticsStatusText(statistics));
    painter.restore();
}

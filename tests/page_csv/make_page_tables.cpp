// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the CSV tables of File > Export Data for the Scope, Averaging, Histogram and
// Statistics pages, each in both flavours (standard, and spreadsheet in a German locale),
// with the program's own models and table writers, and beside them expected.json: the
// readings each model was given and what the tables must say about them, worked out here
// from the readings by plain arithmetic rather than taken from the models. The Histogram's
// bar edges are the one exception: they are the model's own, and check_page_csv.py checks
// them against the range rule and counts the readings into them itself. Runs on a manual
// clock, so the files are the same on every run.
//
//   make_page_tables FOLDER     writes FOLDER/<page>_<flavour>.csv and FOLDER/expected.json
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include "averaging_model.h"
#include "clock.h"
#include "csv_writer.h"
#include "histogram_model.h"
#include "page_tables.h"
#include "statistics.h"
#include "xy_series.h"

namespace {

// 2026-12-14 13:05:08.500 UTC: half a second before a change of second.
const QDateTime kStart(QDate(2026, 12, 14), QTime(13, 5, 8, 500), QTimeZone::utc());

using Table = std::function<void(CsvWriter&)>;

bool WriteBoth(const QDir& folder, const QString& page, const Table& table) {
    const struct {
        const char* flavour;
        CsvFormat format;
    } flavours[] = {{"standard", CsvFormat::Standard()},
                    {"spreadsheet", CsvFormat::Spreadsheet(QLocale(QLocale::German))}};
    for (const auto& f : flavours) {
        CsvWriter csv(f.format);
        csv.BeginFile();
        table(csv);
        QFile file(folder.filePath(page + QLatin1Char('_') + QLatin1String(f.flavour) +
                                   QStringLiteral(".csv")));
        const auto size = static_cast<qint64>(csv.Buffer().size());
        if (!file.open(QIODevice::WriteOnly) || file.write(csv.Buffer().data(), size) != size)
            return false;
    }
    return true;
}

QJsonArray Floats(const std::vector<float>& values) {
    QJsonArray array;
    for (float v : values)
        array.append(static_cast<double>(v)); // the float's exact value
    return array;
}

// The Scope's series with a small exact part, so that the trace holds both kinds of row:
// a 100 s span in buckets of 10 s, the newest 6 readings kept exactly. Readings every second
// from 0.25 s; two are over range, one folded into a bucket and one kept exactly, given at
// the top of the graph as the page gives them.
QJsonObject Scope(const QDir& folder, bool& ok) {
    constexpr int kReadings = 20;
    constexpr std::size_t kExact = 6;
    constexpr double kBucketSeconds = 10.0;
    constexpr float kTop = 0.01f;
    CXYSeries series(100.0, kExact, 10);
    ScopeTrace trace;
    trace.series = &series;
    trace.unit = QStringLiteral("W");
    trace.startEpochMs = kStart.toMSecsSinceEpoch();
    std::vector<double> times;
    std::vector<float> values;
    std::vector<bool> outs;
    for (int i = 0; i < kReadings; ++i) {
        const double t = 0.25 + i;
        const bool out = i == 5 || i == 16;
        const float v = out ? kTop : static_cast<float>((1.0 + 0.125 * (i % 9)) * 1e-3);
        series.Add(t, v);
        if (out)
            trace.overRangeTimes.push_back(t);
        times.push_back(t);
        values.push_back(v);
        outs.push_back(out);
    }
    ok = ok && WriteBoth(folder, QStringLiteral("scope"),
                         [&](CsvWriter& csv) { WriteScopeTable(csv, trace); });

    // The rows: a summary per 10 s bucket of the folded readings, then the exact ones.
    QJsonArray rows;
    const int folded = kReadings - static_cast<int>(kExact);
    std::map<int, std::vector<int>> buckets;
    for (int i = 0; i < folded; ++i)
        buckets[static_cast<int>(std::floor(times[i] / kBucketSeconds))].push_back(i);
    for (const auto& [bucket, members] : buckets) {
        float lo = values[members.front()];
        float hi = lo;
        bool out = false;
        for (int i : members) {
            lo = std::min(lo, values[i]);
            hi = std::max(hi, values[i]);
            out = out || outs[i];
        }
        rows.append(QJsonObject{{"elapsed_s", times[members.front()]},
                                {"kind", "summary"},
                                {"value", QJsonValue::Null},
                                {"min", static_cast<double>(lo)},
                                {"max", static_cast<double>(hi)},
                                {"count", static_cast<int>(members.size())},
                                {"over_range", out ? 1 : 0}});
    }
    for (int i = folded; i < kReadings; ++i) {
        const QJsonValue v = outs[i] ? QJsonValue() : QJsonValue(static_cast<double>(values[i]));
        rows.append(QJsonObject{{"elapsed_s", times[i]},
                                {"kind", "reading"},
                                {"value", v},
                                {"min", v},
                                {"max", v},
                                {"count", 1},
                                {"over_range", outs[i] ? 1 : 0}});
    }
    return {{"unit", "W"}, {"start_epoch_ms", qint64{trace.startEpochMs}}, {"rows", rows}};
}

// Periods of 2 s with a reading every 500 ms: a period closes with the first reading more
// than 2 s after it began, which is its fifth, so each holds five readings.
QJsonObject Averaging(const QDir& folder, bool& ok) {
    ManualClock clock(10'000, kStart);
    CAveragingModel model(clock);
    model.SetPeriod(2);
    model.Restart();
    constexpr int kPeriods = 3;
    constexpr int kPerPeriod = 5;
    const float readings[kPeriods][kPerPeriod] = {
        {2.5e-3f, 2.75e-3f, 2.25e-3f, 3e-3f, 2.5e-3f},
        {1e-4f, 1.5e-4f, 1.25e-4f, 1e-4f, 2e-4f},
        {7.5e-1f, 8e-1f, 7e-1f, 7.25e-1f, 7.75e-1f},
    };
    QJsonArray rows;
    for (int p = 0; p < kPeriods; ++p) {
        double sum = 0.0;
        float lo = readings[p][0];
        float hi = lo;
        for (float v : readings[p]) {
            clock.Advance(500);
            model.Add(v);
            sum += v;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const double start = 2.5 * p;
        rows.append(
            QJsonObject{{"start_elapsed_s", start},
                        {"end_elapsed_s", start + 2.5},
                        {"minimum", static_cast<double>(lo)},
                        {"average", static_cast<double>(static_cast<float>(sum / kPerPeriod))},
                        {"maximum", static_cast<double>(hi)}});
    }
    ok = ok && WriteBoth(folder, QStringLiteral("averaging"), [&](CsvWriter& csv) {
             WriteAveragingTable(csv, model, QStringLiteral("W"));
         });
    return {{"unit", "W"}, {"start_epoch_ms", qint64{kStart.toMSecsSinceEpoch()}}, {"rows", rows}};
}

// Four bars over readings from 1 mW to 2 mW: 2, 1, 1 and 3 readings in them.
QJsonObject Histogram(const QDir& folder, bool& ok) {
    CHistogramModel model;
    model.SetBarCount(4);
    const std::vector<float> readings = {1e-3f, 1.1e-3f, 1.6e-3f, 1.9e-3f, 2e-3f, 2e-3f, 1.4e-3f};
    model.AddBatch(readings.data(), readings.size());
    ok = ok && WriteBoth(folder, QStringLiteral("histogram"), [&](CsvWriter& csv) {
             WriteHistogramTable(csv, model.Bins(), QStringLiteral("J"));
         });
    QJsonArray edges;
    for (const HistogramBin& bin : model.Bins())
        edges.append(QJsonArray{static_cast<double>(bin.low), static_cast<double>(bin.high)});
    return {{"unit", "J"},
            {"readings", Floats(readings)},
            {"counts", QJsonArray{2, 1, 1, 3}},
            {"edges", edges}};
}

// An energy run of five pulses and one over range, 100 ms apart; and a run with no sample,
// whose values are all empty but its counts.
QJsonObject Statistics(const QDir& folder, bool& ok) {
    ManualClock clock(50'000, kStart);
    CStatistics run(clock);
    run.SetKind(StatisticsKind::Energy);
    run.Start();
    const std::vector<float> samples = {1.25e-3f, 1.5e-3f, 1e-3f, 1.75e-3f, 1.5e-3f};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        clock.Advance(100);
        run.AddSample(samples[i]);
        if (i == 2) {
            clock.Advance(100);
            run.AddOverRange();
        }
    }
    ok = ok && WriteBoth(folder, QStringLiteral("statistics"),
                         [&](CsvWriter& csv) { WriteStatisticsTable(csv, run); });
    CStatistics empty(clock);
    empty.SetKind(StatisticsKind::Power);
    empty.Start();
    clock.Advance(1'250);
    ok = ok && WriteBoth(folder, QStringLiteral("statistics_empty"),
                         [&](CsvWriter& csv) { WriteStatisticsTable(csv, empty); });
    return {{"run", QJsonObject{{"unit", "J"},
                                {"samples", Floats(samples)},
                                {"over_range", 1},
                                {"start_epoch_ms", qint64{run.StartEpochMs()}},
                                {"elapsed_s", 0.6}}},
            {"empty", QJsonObject{{"unit", "W"},
                                  {"start_epoch_ms", qint64{empty.StartEpochMs()}},
                                  {"elapsed_s", 1.25}}}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_tables FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    const QJsonObject expected{{"scope", Scope(folder, ok)},
                               {"averaging", Averaging(folder, ok)},
                               {"histogram", Histogram(folder, ok)},
                               {"statistics", Statistics(folder, ok)}};
    QFile file(folder.filePath(QStringLiteral("expected.json")));
    if (!ok || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(expected).toJson()) < 0) {
        std::fprintf(stderr, "make_page_tables: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_tables.h"

#include <algorithm>
#include <cmath>

#include "averaging_model.h"
#include "histogram_model.h"
#include "statistics.h"
#include "statistics_values.h"
#include "xy_series.h"

namespace {

// Writes the Scope, averaging, histogram and statistics data as CSV tables, and the statistics
// also as tab-separated text. Each table starts with comment rows and a header row, then gives one
// row per item, all through the writer's buffer, which the caller empties. The writer does not
// check the number of cells, so each row must write as many as its header names, in the same
// order, with an empty cell where there is no value. Clock times are derived from a start time
// plus elapsed seconds.
void Header(CsvWriter& csv, std::initializer_list<QString> columns) {
    for (const QString& column : columns)
        csv.Text(column.toStdString());
    csv.EndRow();
}

QString Column(const char* name, const QString& unit) {
    return QString::fromLatin1(name) + QLatin1Char('_') + unit;
}

// Rounds to the nearest millisecond: 0.0126 s after the start adds 13 ms, not 12.
std::int64_t EpochMsAt(std::int64_t startEpochMs, double seconds) {
    return startEpochMs + std::llround(seconds * 1000.0);
}

// A value's name, value and unit: empty where the run has none, a count whole, anything else
// rounded to single precision, as the page shows it and the report writes it.
void WriteStatisticsValue(CsvWriter& cells, const StatisticsValue& value) {
    // The three cells written here are the first columns of the statistics table and the whole row
    // of the tab text; the caller ends the row.
    cells.Text(value.name.toStdString());
    if (!value.value)
        cells.Empty();
    else if (value.count)
        cells.Integer(static_cast<std::int64_t>(*value.value));
    else
        cells.Number(static_cast<float>(*value.value));
    cells.Text(value.unit.toStdString());
}

} // namespace

void WriteScopeTable(CsvWriter& csv, const ScopeTrace& trace) {
    csv.Comment(QStringLiteral("PC-LUMETRA Scope trace"));
    csv.Comment(QStringLiteral("kind: reading (kept exactly) or summary (older readings folded "
                               "into one span: its minimum, maximum and count)"));
    csv.Comment(QStringLiteral("over_range: 1 where a reading was over range; a reading's value "
                               "is then empty"));
    Header(csv, {QStringLiteral("time_utc"), QStringLiteral("elapsed_s"), QStringLiteral("kind"),
                 CsvValueColumn(trace.unit), Column("min", trace.unit), Column("max", trace.unit),
                 QStringLiteral("count"), QStringLiteral("over_range")});
    // Without a series the table is still valid: comments and header, no rows.
    if (trace.series == nullptr)
        return;
    const std::deque<double>& outs = trace.overRangeTimes;
    // Walks the marked times once alongside the spans, which works because both run from oldest to
    // newest.
    auto nextOut = outs.begin();
    std::vector<CXYSeries::HeldSpan> spans;
    spans.reserve(static_cast<std::size_t>(trace.series->Count()));
    // Copied into a list first because a summary's end is known only from the start of the span
    // after it.
    trace.series->ForEachHeld([&](const CXYSeries::HeldSpan& span) { spans.push_back(span); });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CXYSeries::HeldSpan& span = spans[i];
        // An exact reading is over range when its time is one of the marked; a summary
        // when any marked time falls before the next span starts.
        while (nextOut != outs.end() && *nextOut < span.t)
            ++nextOut;
        bool out = false;
        if (span.exact) {
            // A match leaves the iterator in place, so another reading at the same time is marked
            // as well.
            out = nextOut != outs.end() && *nextOut == span.t;
        } else {
            // With a summary at 0, the next span at 10 and a marked time of 4, 4 < 10 marks the
            // summary, and the next round skips the 4. A summary with nothing after it has no
            // upper end, so any marked time left counts for it.
            const double end = i + 1 < spans.size() ? spans[i + 1].t : INFINITY;
            out = nextOut != outs.end() && *nextOut < end;
        }
        csv.UtcTime(EpochMsAt(trace.startEpochMs, span.t));
        csv.Number(span.t);
        csv.Text(span.exact ? "reading" : "summary");
        // The value held for an over-range reading is only where it was drawn, so value, minimum
        // and maximum stay empty. Three empty cells keep the count and over_range columns in
        // place.
        if (span.exact && out) {
            csv.Empty();
            csv.Empty();
            csv.Empty();
        } else {
            // A summary has no single value, so that column is empty for it; an exact reading
            // repeats its value as minimum and maximum.
            if (span.exact)
                csv.Number(span.min);
            else
                csv.Empty();
            csv.Number(span.min);
            csv.Number(span.max);
        }
        csv.Integer(span.count);
        csv.Integer(out ? 1 : 0);
        csv.EndRow();
    }
}

void WriteAveragingTable(CsvWriter& csv, const CAveragingModel& model, const QString& unit) {
    csv.Comment(QStringLiteral("PC-LUMETRA Averaging periods"));
    Header(csv, {QStringLiteral("start_utc"), QStringLiteral("start_elapsed_s"),
                 QStringLiteral("end_elapsed_s"), Column("minimum", unit), Column("average", unit),
                 Column("maximum", unit)});
    for (int i = 0; i < model.RecordCount(); ++i) {
        const AveragingRecord& record = model.Record(i);
        // A period's start is in seconds from the chart's start, so the clock time must be based
        // on that same start.
        csv.UtcTime(EpochMsAt(model.ChartStartEpochMs(), record.start));
        csv.Number(record.start);
        // The record's time is the end of its period.
        csv.Number(record.time);
        csv.Number(record.minimum);
        csv.Number(record.average);
        csv.Number(record.maximum);
        csv.EndRow();
    }
}

void WriteHistogramTable(CsvWriter& csv, const std::vector<HistogramBin>& bins,
                         const QString& unit) {
    csv.Comment(QStringLiteral("PC-LUMETRA Histogram bars (an over-range reading counts in the "
                               "highest bar)"));
    Header(csv, {Column("low", unit), Column("high", unit), QStringLiteral("count")});
    for (const HistogramBin& bin : bins) {
        csv.Number(bin.low);
        csv.Number(bin.high);
        csv.Integer(bin.count);
        csv.EndRow();
    }
}

void WriteStatisticsTable(CsvWriter& csv, const CStatistics& statistics) {
    csv.Comment(QStringLiteral("PC-LUMETRA Statistics"));
    csv.Comment(QStringLiteral("value: empty where the run has none (no sample, over range)"));
    Header(csv, {QStringLiteral("name"), QStringLiteral("value"), QStringLiteral("unit"),
                 QStringLiteral("run_start_utc"), QStringLiteral("run_elapsed_s")});
    // Start and elapsed time belong to the whole run and are repeated in every row, so a row can
    // be read on its own: 1500 ms gives 1.5.
    const double elapsed = static_cast<double>(statistics.ElapsedMs()) / 1000.0;
    for (const StatisticsValue& value : StatisticsValues(statistics)) {
        WriteStatisticsValue(csv, value);
        csv.UtcTime(statistics.StartEpochMs());
        csv.Number(elapsed);
        csv.EndRow();
    }
}

// Goes through the CSV writer with a tab as field separator, so a cell that held a tab or a quote
// would be quoted. No comment rows or run columns are written, only name, value and unit.
QString StatisticsTabText(const CStatistics& statistics) {
    // The same plain numbers as the CSV, with a tab between the cells.
    CsvWriter cells(CsvFormat{'\t', '.', false});
    cells.Text("name");
    cells.Text("value");
    cells.Text("unit");
    cells.EndRow();
    for (const StatisticsValue& value : StatisticsValues(statistics)) {
        WriteStatisticsValue(cells, value);
        cells.EndRow();
    }
    // The writer is local, so its buffer holds this text and nothing else.
    return QString::fromStdString(cells.Buffer());
}

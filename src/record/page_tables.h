// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <QString>

#include "csv_writer.h"

class CAveragingModel;
class CStatistics;
class CXYSeries;
struct HistogramBin;

// What a display page holds, as the CSV tables of File > Export Data. Each table starts with
// "#" comment rows saying what it is, then a header row naming every column with its unit,
// then one row per entry. Values are in the unit the page holds (W, J or dBm), times as ISO
// 8601 UTC with milliseconds and as seconds from the start of the chart or run.

// The Scope's trace, oldest first: time_utc, elapsed_s, kind, value_<unit>, min_<unit>,
// max_<unit>, count, over_range. A reading kept exactly is kind "reading" (value, min and
// max alike); older readings the trace keeps folded are kind "summary", one row per span
// with its minimum, maximum and reading count and no single value. An over-range reading
// has no value (over_range 1); a summary with one says so, and its maximum is the top of
// the graph the reading was drawn at.
struct ScopeTrace {
    const CXYSeries* series = nullptr;
    QString unit;
    std::int64_t startEpochMs = 0;     // the trace's time 0
    std::deque<double> overRangeTimes; // of the over-range readings held, oldest first
};
void WriteScopeTable(CsvWriter& csv, const ScopeTrace& trace);

// The Averaging chart's periods, oldest first: start_utc, start_elapsed_s, end_elapsed_s,
// minimum_<unit>, average_<unit>, maximum_<unit>.
void WriteAveragingTable(CsvWriter& csv, const CAveragingModel& model, const QString& unit);

// The Histogram's bars from the lowest: low_<unit>, high_<unit>, count.
void WriteHistogramTable(CsvWriter& csv, const std::vector<HistogramBin>& bins,
                         const QString& unit);

// The Statistics page's values, one row each: name, value, unit, and on every row the run's
// start (run_start_utc) and its time so far (run_elapsed_s). A value the run cannot give
// (no sample, over range) is empty.
void WriteStatisticsTable(CsvWriter& csv, const CStatistics& statistics);

// The Statistics page's values as tab-separated rows "name\tvalue\tunit" under a header
// row, for the clipboard: a spreadsheet pastes them as cells. Numbers with a '.'; a value
// the run cannot give is empty.
QString StatisticsTabText(const CStatistics& statistics);

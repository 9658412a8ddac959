// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QIODevice>
#include <QString>

#include "csv_writer.h"

// Where the CSV's bytes go: a file being saved, standard output. Returns empty, or why the
// bytes could not be written.
using CsvOutput = std::function<QString(const std::string& bytes)>;

struct AcquisitionCsvResult {
    std::int64_t samples = 0;
    QString failure;           // empty when the whole file was converted
    bool outputFailed = false; // the failure is the output's, not the acquisition file's
};

// Turns an acquisition file into CSV as it reads it, in fixed memory whatever its size.
//
// Leading comment rows carry the header (detector, serial number, unit, wavelength, rate,
// duration). Then the columns: time-based `[time_utc,]elapsed_s,value_<unit>,over_range`,
// pulse-based `pulse,[time_utc,]value_<unit>,over_range`, time_utc only when the lines carry
// time stamps (local time, turned into UTC with this system's time zone, which a comment row
// says). A reading over range has an empty value and over_range 1. A statistics report at
// the end becomes trailing comment rows, as the file has it: the values the lab saw for the
// run stay with its samples, and readers that skip comments see the table alone.
//
// A file that is none of the recorder's, or a damaged one, stops the conversion with the
// reader's message naming the line; what was converted up to there is followed by a comment
// row saying that the table is incomplete, for a CSV that cannot be taken back (standard
// output). `sourceName` is what the first comment calls the file.
AcquisitionCsvResult ConvertAcquisitionToCsv(QIODevice& in, const QString& sourceName,
                                             const CsvFormat& format, const CsvOutput& out);

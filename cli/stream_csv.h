// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QElapsedTimer>
#include <QString>

#include "csv_writer.h"
#include "reading.h"

class CMonitor;

// stream --csv: the readings as rows of the columns convert writes for an acquisition file,
// so that a live stream and a converted file read alike. Power (W) and dBm:
// time_utc,elapsed_s,value_<unit>,over_range; energy (J): pulse,time_utc,value_J,over_range.
// time_utc is when the reading was taken from the port, by this system's clock; elapsed_s
// counts from the start of the stream. The header's comment rows name the port, the head,
// its serial number, the unit and the wavelength.
//
// The unit is the first reading's; a reading of another unit (the measurement changed on
// the monitor) is no row of this table and is left out, with one message on standard error.
// A reading that is no value (no head, 0 W in dBm) is no row either.
class StreamCsv {
public:
    StreamCsv(std::FILE* out, std::FILE* err, const QString& port, CMonitor& monitor);

    // Prints the row of `reading`; false when it makes none.
    bool Print(const Reading& reading);

private:
    void Begin(ReadingUnit unit);

    std::FILE* out_;
    std::FILE* err_;
    QString port_;
    CMonitor& monitor_;
    CsvWriter csv_{CsvFormat::Standard()};
    ReadingUnit unit_ = ReadingUnit::None;
    bool otherUnitSaid_ = false;
    long long pulse_ = 0;
    QElapsedTimer sinceStart_;
};

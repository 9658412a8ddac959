// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QDate>
#include <QIODevice>
#include <QString>

#include "acquisition_format.h"

// One sample line of an acquisition file, read back.
struct AcquisitionSample {
    double elapsedSeconds = 0; // time-based: the seconds since the start
    std::int64_t pulse = 0;    // pulse-based: the pulse number
    bool stamped = false;
    std::int64_t stampEpochMs = 0; // the line's local time stamp as UTC milliseconds
    bool overRange = false;        // "OUT": no value
    double value = 0;
};

// Reads an acquisition file (.acq) as the recorder writes it (acquisition_format.h), line by
// line, in a buffer of fixed size whatever the file's size: the seven header lines, then the
// sample lines, then what a statistics report appended (StatisticsReportText, once or more).
// Everything that is not such a file ends the reading with a message that names the line
// ("line 3,041: the reading "1.2x4e-003" is not a number"): a header line missing or out of
// order, an unknown unit, a sample that is no number, times or pulses that do not increase,
// a line with a time stamp among lines without one, control characters (a binary file).
//
// Time stamps are local time of the machine that recorded; they are turned into UTC with this
// system's time zone (Qt::LocalTime), as the recorder turned the time into them.
class AcquisitionFileReader {
public:
    explicit AcquisitionFileReader(QIODevice& in);

    // Reads the header; false with Failure() when it is not an acquisition file's.
    bool ReadHeader();
    const AcquisitionHeader& Header() const { return header_; }

    enum class Step {
        Sample,      // `sample` holds the next sample
        ReportStart, // a statistics report begins
        ReportLine,  // `text` holds one of its lines ("Average Value: 0.001 W")
        End,         // the file ended well
        Failed,      // Failure() says why
    };
    Step Next(AcquisitionSample& sample, QString& text);

    // "line 3,041: ..." (the line counted from 1), or what reading the device said.
    const QString& Failure() const { return failure_; }
    std::int64_t LineNumber() const { return lineNumber_; }
    // Whether the sample lines carry time stamps; known from the first sample on.
    bool Stamped() const { return stamps_ == Stamps::Yes; }

    // Where the line read last starts in the device: an index of the samples keeps it, to
    // read from that sample again without reading the file from its start.
    std::int64_t LastLineOffset() const { return lastLineOffset_; }
    // After ReadHeader: reads on from the sample line at `offset` (line `lineNumber`), as if
    // every line before it had been read, the sample before it being `previous` (none: it is
    // the first). The checks go on from there, and messages name the lines as from the start.
    bool ResumeAtSample(std::int64_t offset, std::int64_t lineNumber, bool stamped,
                        const AcquisitionSample* previous);

    // The longest line taken: header lines with long names, never a sample line.
    static constexpr std::size_t kMaxLineBytes = 4096;

private:
    enum class LineResult { Line, End, Failed };
    LineResult ReadLine(std::string_view& line);
    bool Fail(const QString& what);
    bool ReadHeaderLine(const char* key, QString& value);
    bool ParseSample(std::string_view line, AcquisitionSample& sample);
    bool ParseStamp(std::string_view stamp, std::int64_t& epochMs);

    enum class Part { Header, BeforePulses, Samples, ReportOpen, ReportClosed };
    enum class Stamps { Unknown, Yes, No };

    QIODevice& in_;
    std::string buffer_;
    std::size_t begin_ = 0; // the next line starts here
    bool eof_ = false;
    std::int64_t bufferOffset_ = 0; // where buffer_[0] is in the device
    std::int64_t lastLineOffset_ = 0;
    std::int64_t lineNumber_ = 0;
    AcquisitionHeader header_;
    Part part_ = Part::Header;
    Stamps stamps_ = Stamps::Unknown;
    bool anySample_ = false;
    double lastSeconds_ = 0;
    std::int64_t lastPulse_ = 0;
    std::string lastStamp_;
    std::int64_t lastStampEpochMs_ = 0;
    QDate hourDate_; // the local hour whose start the time zone gave last
    int hourOfDay_ = -1;
    std::int64_t hourStartEpochMs_ = 0;
    QString failure_;
};

// "line 3,041": a line number as messages name it, grouped in threes.
QString AcquisitionLineName(std::int64_t line);

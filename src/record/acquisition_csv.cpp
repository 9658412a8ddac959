// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_csv.h"

#include <QTimeZone>

#include "acquisition_file_reader.h"

namespace {

// The CSV is handed on in blocks of about this size: large writes, and memory that does not
// grow with the file.
constexpr std::size_t kOutputBlockBytes = 1 << 20;

// `stamped` must be the flag WriteColumns gets, so that the time_utc note appears exactly when
// that column does.
void WriteHeaderComments(CsvWriter& csv, const QString& sourceName, const AcquisitionHeader& header,
                         bool stamped) {
    csv.Comment(QStringLiteral("PC-LUMETRA acquisition file %1 as CSV").arg(sourceName));
    csv.Comment(QStringLiteral("Detector Name: ") + header.detectorName);
    csv.Comment(QStringLiteral("Serial Number: ") + header.serialNumber);
    csv.Comment(QStringLiteral("Unit: ") + header.unit);
    csv.Comment(QStringLiteral("Wavelength: ") + header.wavelengthText);
    csv.Comment(QStringLiteral("Sample Rate: ") + header.sampleRateText);
    csv.Comment(QStringLiteral("Total Duration: ") + header.durationText +
                (header.pulseBased ? QStringLiteral(" pulses") : QStringLiteral(" (DD:HH:MM:SS)")));
    if (stamped)
        csv.Comment(QStringLiteral("time_utc: the lines' time stamps (local time, to the second) "
                                   "converted to UTC with this system's time zone (%1)")
                        .arg(QString::fromUtf8(QTimeZone::systemTimeZoneId())));
    csv.Comment(QStringLiteral("over_range: 1 where the reading was over range; its value is "
                               "empty"));
}

// The order must match WriteSample field for field, as neither checks the other. A stamped timed
// run gives time_utc, elapsed_s, value, over_range; an unstamped pulse run gives pulse, value,
// over_range.
void WriteColumns(CsvWriter& csv, const AcquisitionHeader& header, bool stamped) {
    const std::string value = CsvValueColumn(header.unit).toStdString();
    if (header.pulseBased)
        csv.Text("pulse");
    if (stamped)
        csv.Text("time_utc");
    if (!header.pulseBased)
        csv.Text("elapsed_s");
    csv.Text(value);
    csv.Text("over_range");
    csv.EndRow();
}

void WriteSample(CsvWriter& csv, bool pulseBased, const AcquisitionSample& sample) {
    if (pulseBased)
        csv.Integer(sample.pulse);
    if (sample.stamped)
        csv.UtcTime(sample.stampEpochMs);
    if (!pulseBased)
        csv.Number(sample.elapsedSeconds);
    // The empty field keeps the row's column count, and the flag after it tells why there is no
    // value.
    if (sample.overRange)
        csv.Empty();
    else
        csv.Number(sample.value);
    csv.Integer(sample.overRange ? 1 : 0);
    csv.EndRow();
}

} // namespace

// Pulls one step at a time from the reader into a single CSV buffer and passes that to `out`
// whenever it is large enough, and once more at the end.
AcquisitionCsvResult ConvertAcquisitionToCsv(QIODevice& in, const QString& sourceName,
                                             const CsvFormat& format, const CsvOutput& out) {
    AcquisitionCsvResult result;
    CsvWriter csv(format);
    // Returns false only when `out` reports a failure, which is a non-empty text. An empty buffer
    // counts as success without calling `out`. The buffer is cleared either way, so a refused
    // block is not offered again.
    auto handOn = [&] {
        if (csv.Size() == 0)
            return true;
        result.failure = out(csv.Buffer());
        csv.Clear();
        result.outputFailed = !result.failure.isEmpty();
        return !result.outputFailed;
    };
    AcquisitionFileReader reader(in);
    // Without a header nothing has been written yet, so `out` is not called at all.
    if (!reader.ReadHeader()) {
        result.failure = reader.Failure();
        return result;
    }
    csv.BeginFile();
    // The columns depend on whether the lines carry time stamps: written with the first line.
    bool columnsWritten = false;
    // Called from each step that can come first; after the first call it does nothing, so the
    // columns stay as that call chose them.
    auto writeColumns = [&](bool stamped) {
        if (columnsWritten)
            return;
        WriteHeaderComments(csv, sourceName, reader.Header(), stamped);
        WriteColumns(csv, reader.Header(), stamped);
        columnsWritten = true;
    };
    AcquisitionSample sample;
    QString text;
    for (;;) {
        const AcquisitionFileReader::Step step = reader.Next(sample, text);
        switch (step) {
        case AcquisitionFileReader::Step::Sample:
            writeColumns(sample.stamped);
            WriteSample(csv, reader.Header().pulseBased, sample);
            ++result.samples;
            break;
        case AcquisitionFileReader::Step::ReportStart:
            // A run without samples gets its columns here, with the reader's own flag standing in
            // for a sample's.
            writeColumns(reader.Stamped());
            csv.Comment(QStringLiteral("statistics report of the run:"));
            break;
        case AcquisitionFileReader::Step::ReportLine:
            csv.Comment(text);
            break;
        case AcquisitionFileReader::Step::End:
            writeColumns(reader.Stamped());
            handOn();
            return result;
        case AcquisitionFileReader::Step::Failed:
            writeColumns(reader.Stamped());
            csv.Comment(
                QStringLiteral("INCOMPLETE: the conversion stopped at %1").arg(reader.Failure()));
            handOn();
            // Set after handOn, which overwrites both fields: the reader's failure is the one
            // reported, whatever became of the last block.
            result.failure = reader.Failure();
            result.outputFailed = false;
            return result;
        }
        // Tested after a whole step, so a block can exceed 1048576 bytes by what that step wrote.
        // On refusal handOn has already filled in the result.
        if (csv.Size() >= kOutputBlockBytes && !handOn())
            return result;
    }
}

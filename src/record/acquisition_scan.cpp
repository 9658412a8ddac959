// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_scan.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>

#include "acquisition_file_reader.h"
#include "acquisition_sample_reading.h"
#include "acquisition_series_builder.h"

namespace {

// How often the pass says how far it is and looks for a cancel: a few hundred times a second.
constexpr std::int64_t kProgressEverySamples = 8192;

// Keeps the first and last position and stamp and the counts. The count is still that of the
// samples before this one on entry, so 0 marks the first.
void NoteSample(AcquisitionOverview& o, const AcquisitionSample& sample, double position) {
    if (o.samples == 0) {
        o.firstPosition = position;
        o.firstStampEpochMs = sample.stampEpochMs;
    }
    o.lastPosition = position;
    o.lastStampEpochMs = sample.stampEpochMs;
    ++o.samples;
    if (sample.overRange)
        ++o.overRangeSamples;
}

} // namespace

// Reads the file once, front to back, feeding the index, the series and the reports together. The
// overview is put into the result only at the very end, so a failure or a cancel never hands over
// a half-filled one. An empty progress function is allowed: the pass then cannot be cancelled.
AcquisitionScanResult ScanAcquisitionFile(const QString& path,
                                          const AcquisitionScanProgress& progress,
                                          std::int64_t indexStride,
                                          std::size_t seriesExactCapacity) {
    AcquisitionScanResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString());
        return result;
    }
    auto o = std::make_shared<AcquisitionOverview>();
    o->path = path;
    o->fileBytes = file.size();
    o->fileModified = QFileInfo(file).lastModified();
    o->index = AcquisitionIndex(indexStride);
    AcquisitionFileReader reader(file);
    if (!reader.ReadHeader()) {
        result.failure = reader.Failure();
        return result;
    }
    o->header = reader.Header();
    o->unit = ReadingUnitOfAcquisition(o->header);
    o->pulsesPerSample = PulsesPerSampleOf(o->header);
    const bool pulseBased = o->header.pulseBased;
    // At least 1, because offsets are divided by it.
    const double bytes = static_cast<double>(std::max<std::int64_t>(o->fileBytes, 1));
    AcquisitionSeriesBuilder series(seriesExactCapacity);
    AcquisitionSample sample, previous;
    QString text;
    for (;;) {
        switch (reader.Next(sample, text)) {
        case AcquisitionFileReader::Step::Sample: {
            const double position = PositionOf(sample, pulseBased);
            // Has to run before NoteSample and the update of previous: the count is then this
            // sample's zero-based number, and previous still holds the sample before it. The flag
            // is false for the first sample, which has none.
            if (o->index.Wants(o->samples))
                o->index.Add({reader.LastLineOffset(), reader.LineNumber(), o->samples, position,
                              o->samples > 0, previous.elapsedSeconds, previous.pulse});
            // The share of the file reached: offset 499 in a file of 1000 bytes gives 0.5.
            const double fraction = static_cast<double>(reader.LastLineOffset() + 1) / bytes;
            NoteSample(*o, sample, position);
            series.Add(position, ReadingOfSample(sample, o->unit), fraction);
            previous = sample;
            // NoteSample has already counted this sample, so the first call comes at sample 8192;
            // a shorter file reports only the final 1.0.
            if (o->samples % kProgressEverySamples == 0 && progress && !progress(fraction)) {
                result.cancelled = true;
                return result;
            }
            continue;
        }
        case AcquisitionFileReader::Step::ReportStart:
            o->reports.emplace_back();
            continue;
        case AcquisitionFileReader::Step::ReportLine:
            // Relies on a ReportStart having opened a list, since back() needs one.
            o->reports.back().append(text);
            continue;
        case AcquisitionFileReader::Step::Failed:
            result.failure = reader.Failure();
            return result;
        case AcquisitionFileReader::Step::End:
            break;
        }
        // The break inside the switch leaves only the switch; this one ends the loop, and only End
        // gets here.
        break;
    }
    o->stamped = reader.Stamped();
    // A time-based start is the first stamp less the first sample's elapsed time: 2.5 s in takes
    // off 2500 ms. A pulse number is no time, so a pulse-based file starts at its first stamp.
    if (o->stamped && o->samples > 0)
        o->startEpochMs =
            o->firstStampEpochMs - (pulseBased ? 0 : std::llround(o->firstPosition * 1000.0));
    o->series = series.Finish();
    // A cancel is still honoured here, with the whole file already read.
    if (progress && !progress(1.0)) {
        result.cancelled = true;
        return result;
    }
    result.overview = std::move(o);
    return result;
}

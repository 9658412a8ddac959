// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_range.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>

#include "acquisition_sample_reading.h"

namespace {

// The flag is looked at after samples 4096, 8192 and so on, so a shorter reading runs to its end
// even when cancelled.
constexpr std::int64_t kCancelEverySamples = 4096;

enum class Visit { Continue, Stop };

// Reads the samples from index entry `entry` on, each to `visit`, until it says Stop or the
// samples end.
AcquisitionRangeResult ReadFromEntry(const AcquisitionOverview& o, std::size_t entry,
                                     const std::function<Visit(const AcquisitionSample&)>& visit,
                                     const std::atomic<bool>* cancel) {
    AcquisitionRangeResult result;
    QFile file(o.path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = QStringLiteral("%1 cannot be opened: %2").arg(o.path, file.errorString());
        return result;
    }
    // The index holds offsets into the file as it was: another file under the name (a new
    // recording, an edit) has other lines there.
    if (file.size() != o.fileBytes || QFileInfo(file).lastModified() != o.fileModified) {
        result.failure =
            QStringLiteral("%1 has changed since it was opened: open it again").arg(o.path);
        return result;
    }
    AcquisitionFileReader reader(file);
    if (!reader.ReadHeader()) {
        result.failure = reader.Failure();
        return result;
    }
    const AcquisitionIndexEntry& e = o.index[entry];
    // The entry keeps only the time and pulse of the sample before it, enough for the reader to
    // check that the resumed line passes it.
    AcquisitionSample previous;
    previous.elapsedSeconds = e.previousSeconds;
    previous.pulse = e.previousPulse;
    if (!reader.ResumeAtSample(e.offset, e.lineNumber, o.stamped,
                               e.hasPrevious ? &previous : nullptr)) {
        result.failure = reader.Failure();
        return result;
    }
    AcquisitionSample sample;
    QString text;
    for (std::int64_t read = 1;; ++read) {
        switch (reader.Next(sample, text)) {
        case AcquisitionFileReader::Step::Sample:
            if (visit(sample) == Visit::Stop) {
                result.ok = true;
                return result;
            }
            // A cancelled reading leaves ok false and failure empty, so a caller must look at
            // cancelled to tell it from a failure.
            if (cancel && read % kCancelEverySamples == 0 && cancel->load()) {
                result.cancelled = true;
                return result;
            }
            continue;
        case AcquisitionFileReader::Step::Failed:
            result.failure = reader.Failure();
            return result;
        case AcquisitionFileReader::Step::ReportStart:
        case AcquisitionFileReader::Step::ReportLine:
        case AcquisitionFileReader::Step::End:
            // Only reports follow the samples: the overview has them already.
            result.ok = true;
            return result;
        }
    }
}

} // namespace

AcquisitionRangeResult ReadAcquisitionRange(const AcquisitionOverview& overview, double from,
                                            double to, const AcquisitionSampleVisit& visit,
                                            const std::atomic<bool>* cancel) {
    // Written as !(from <= to) so that a bound that is not a number counts as an empty range. A
    // file without samples must end here too: its index has no entry 0 to read from.
    if (!(from <= to) || overview.samples == 0 || to < overview.firstPosition ||
        from > overview.lastPosition) {
        AcquisitionRangeResult nothing;
        nothing.ok = true;
        return nothing;
    }
    const bool pulseBased = overview.PulseBased();
    std::int64_t handed = 0;
    AcquisitionRangeResult result = ReadFromEntry(
        overview, overview.index.EntryBefore(from),
        [&](const AcquisitionSample& sample) {
            // The entry usually lies before the range. With entries at samples 0, 1024 and 2048, a
            // range starting at sample 2000 is read from 1024, and 976 samples are passed over.
            const double position = PositionOf(sample, pulseBased);
            if (position < from)
                return Visit::Continue;
            // Positions rise through the file, so nothing after the first sample beyond `to` can
            // belong to the range.
            if (position > to)
                return Visit::Stop;
            // Counted before the visit, so a sample whose visit ends the reading is included.
            ++handed;
            return visit(sample) ? Visit::Continue : Visit::Stop;
        },
        cancel);
    result.samples = handed;
    return result;
}

AcquisitionValueAt ShownReadingAt(const AcquisitionOverview& overview, double at) {
    AcquisitionValueAt value;
    // The negated comparison also turns away an `at` that is not a number. One beyond the last
    // sample is accepted and finds the file's last shown reading.
    if (overview.samples == 0 || !(at >= overview.firstPosition))
        return value;
    const bool pulseBased = overview.PulseBased();
    // From the entry before `at`; where only zeros lie between the two, from the entry before
    // that, and so on: the page showed the last reading it took, however long ago.
    std::size_t entry = overview.index.EntryBefore(at);
    // With a stride of 1024 and `at` at sample 2500, the first pass reads 2048 to 2500, the next
    // 1024 to 2047, the last 0 to 1023. The first pass has no upper number: -1 matches no sample.
    for (std::int64_t upTo = -1;; --entry) {
        const std::int64_t first = overview.index[entry].sample;
        std::int64_t number = first;
        const AcquisitionRangeResult read = ReadFromEntry(
            overview, entry,
            [&](const AcquisitionSample& sample) {
                // `number` is still this sample's own number here, so a later pass stops before
                // the first sample that the pass before it read.
                if (PositionOf(sample, pulseBased) > at || number == upTo)
                    return Visit::Stop;
                ++number;
                const Reading reading = ReadingOfSample(sample, overview.unit);
                if (reading.CountsOnPages()) {
                    // Later readings overwrite earlier ones, which leaves the last one before the
                    // stop.
                    value.found = true;
                    value.sample = sample;
                    value.reading = reading;
                }
                return Visit::Continue;
            },
            nullptr);
        if (!read.ok) {
            // A reading found before the failure is dropped, since a later one might have taken
            // its place.
            value = AcquisitionValueAt();
            value.failure = read.failure;
            return value;
        }
        // Entry 0 must end the loop here, as the unsigned `entry` would wrap round if lowered
        // further.
        if (value.found || entry == 0)
            return value;
        upTo = first;
    }
}

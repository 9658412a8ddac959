// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor's byte stream as the reader thread cuts it: text lines, turbo samples and the
// resynchronisation after binary mode, in any chunking, then what the link makes of each
// unit (ClassifyLine, IsNoConnectorLine, the turbo sample's reading text).
//
// Input: segments, each a header and a payload. Header: a mode byte (bits 0-1: 0 text,
// 1 binary on, 2 text after a new link, 3 binary on after a new link; bits 2-4 = 001: the
// payload is repeated up to about the framer's bound, kMaxPendingText + 8 x (the byte after
// the payload - 128), for lines on both sides of it), a chunking byte, a scale byte (the
// turbo range) and a length byte; then the payload.
//
// Properties:
//  - the same segments fed whole to a second framer give the same units, pending text,
//    carry, resynchronisation state and drop count after every segment (the outcome does
//    not depend on how the stream is cut into reads);
//  - after every read the pending text holds at most kMaxPendingText + 1 characters;
//  - a text read gives lines only, non-empty, without CR, LF or NUL, at most
//    kMaxPendingText long; a binary read gives 14-bit samples only;
//  - a line's kind agrees with the other tests the program applies to it;
//  - a turbo sample's reading text is a reading in the monitor's notation (three exponent
//    digits) worth sample / 16382 x the range's full scale, "OUT" for the over-range code
//    and null for the no-connector code.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "reader_unit.h"
#include "reading_line.h"
#include "reading_parse.h"
#include "reading_text.h"
#include "scale_table.h"
#include "stream_framer.h"
#include "turbo_sample.h"

namespace {

constexpr std::size_t kLargestRead = 2048; // the reader thread's read buffer

// The link's two mode flags, switched as the monitor object switches them.
struct LinkModes {
    bool binary = false;
    bool resyncPending = false;

    void SetBinary(bool on) {
        resyncPending = !on && binary;
        binary = on;
    }
};

// Feeds one read the way the reader thread does in the current modes.
void FeedRead(StreamFramer& framer, LinkModes& modes, QByteArrayView bytes, ReaderBatch& out) {
    if (modes.binary) {
        framer.FeedBinary(bytes, out);
    } else if (modes.resyncPending) {
        if (framer.ResyncChunk(bytes, out))
            modes.resyncPending = false;
    } else {
        framer.FeedText(bytes, out);
    }
}

// Read sizes from one byte: small reads (1..8 bytes) or reads up to the reader's buffer.
class Chunker {
public:
    explicit Chunker(std::uint8_t seed) : state_(seed | 1u), small_(seed < 128) {}
    std::size_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        const std::uint32_t r = state_ >> 16;
        return 1 + (small_ ? r % 8 : r % kLargestRead);
    }

private:
    std::uint32_t state_;
    bool small_;
};

void CheckUnitsOfRead(const ReaderBatch& units, std::size_t from, bool binaryRead) {
    for (std::size_t i = from; i < units.size(); ++i) {
        const ReaderUnit& unit = units[i];
        if (binaryRead) {
            FUZZ_CHECK(unit.kind == ReaderUnit::Kind::Sample);
            FUZZ_CHECK(unit.sample <= 0x3FFF);
        } else {
            FUZZ_CHECK(unit.kind == ReaderUnit::Kind::Line);
            FUZZ_CHECK(!unit.line.isEmpty());
            FUZZ_CHECK(static_cast<std::size_t>(unit.line.size()) <= StreamFramer::kMaxPendingText);
            FUZZ_CHECK(!unit.line.contains(QLatin1Char('\r')));
            FUZZ_CHECK(!unit.line.contains(QLatin1Char('\n')));
            FUZZ_CHECK(!unit.line.contains(QChar(0)));
        }
    }
}

bool HoldsOverRangeText(const QString& line) {
    return line.contains(QLatin1String("INF")) || line.contains(QLatin1String("OUT"));
}

void CheckLine(const QString& line) {
    const LineKind kind = ClassifyLine(line);
    const bool noConnector = IsNoConnectorLine(line);
    switch (kind) {
    case LineKind::Reading: {
        // No line meets two of the first three rules.
        FUZZ_CHECK(!noConnector);
        FUZZ_CHECK(!HoldsOverRangeText(line));
        // The session keeps the value with QString::toDouble, the pages with
        // ReadingToDouble: for a reading both read the same number.
        bool ok = false;
        const double session = line.toDouble(&ok);
        if (ok && std::isfinite(session)) {
            const double pages = ReadingToDouble(line);
            FUZZ_CHECK(pages == session);
        }
        break;
    }
    case LineKind::NoConnector:
        FUZZ_CHECK(noConnector);
        break;
    case LineKind::OverRange:
        FUZZ_CHECK(!noConnector);
        FUZZ_CHECK(HoldsOverRangeText(line));
        // The pages apply the same test.
        FUZZ_CHECK(ParseReadingText(line, ReadingUnit::Watt).kind == Reading::Kind::OverRange);
        break;
    case LineKind::Other:
        FUZZ_CHECK(!noConnector);
        FUZZ_CHECK(!HoldsOverRangeText(line));
        break;
    }
}

// "1.234568e-003": the mantissa "%e" writes, then e, a sign and exactly three digits.
bool HasThreeDigitExponent(const QString& text) {
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0 || text.size() - e != 5)
        return false;
    if (text[e + 1] != QLatin1Char('+') && text[e + 1] != QLatin1Char('-'))
        return false;
    for (qsizetype i = e + 2; i < text.size(); ++i)
        if (!text[i].isDigit())
            return false;
    return true;
}

void CheckSample(std::uint16_t sample, int scaleIndex) {
    const QString reading = TurboSampleToReading(sample, scaleIndex);
    if (sample == kTurboOverRange) {
        FUZZ_CHECK(reading == QLatin1String("OUT"));
        FUZZ_CHECK(ClassifyLine(reading) == LineKind::OverRange);
        return;
    }
    if (sample == kTurboNoConnector) {
        FUZZ_CHECK(reading.isNull());
        return;
    }
    FUZZ_CHECK(reading == TurboSampleText(sample, scaleIndex));
    FUZZ_CHECK(ClassifyLine(reading) == LineKind::Reading);
    FUZZ_CHECK(HasThreeDigitExponent(reading));
    const int index = std::clamp(scaleIndex, 0, kLastScale);
    const double expected =
        sample / 16382.0 * ScaleTable()[static_cast<std::size_t>(index)].fullScale;
    const double value = ReadingToDouble(reading);
    // Kept as a float, written with seven significant digits.
    FUZZ_CHECK(std::fabs(value - expected) <= 1e-6 * std::fabs(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    StreamFramer chunked;
    StreamFramer whole;
    LinkModes chunkedModes;
    LinkModes wholeModes;
    ReaderBatch chunkedUnits;
    ReaderBatch wholeUnits;
    while (!in.AtEnd()) {
        const std::uint8_t mode = in.Byte();
        Chunker chunker(in.Byte());
        const int scaleIndex = static_cast<int>(in.Byte()) - 4; // a few outside 0..41 too
        QByteArray payload = in.Bytes(in.Byte());
        if ((mode & 0x1C) == 0x04) {
            const auto length = static_cast<qsizetype>(StreamFramer::kMaxPendingText) +
                                8 * (static_cast<int>(in.Byte()) - 128);
            if (!payload.isEmpty())
                payload = payload.repeated(length / payload.size() + 1).left(length);
        }
        if (payload.isEmpty())
            continue; // a read always brings at least one byte

        if (mode & 2) { // a new link: the flags cleared, the framer forgets its state
            chunked.Reset();
            whole.Reset();
            chunkedModes = {};
            wholeModes = {};
        }
        const bool binary = (mode & 1) != 0;
        chunkedModes.SetBinary(binary);
        wholeModes.SetBinary(binary);

        chunkedUnits.clear();
        wholeUnits.clear();
        qsizetype at = 0;
        while (at < payload.size()) {
            const auto n =
                std::min<qsizetype>(static_cast<qsizetype>(chunker.Next()), payload.size() - at);
            const std::size_t before = chunkedUnits.size();
            FeedRead(chunked, chunkedModes, QByteArrayView(payload.constData() + at, n),
                     chunkedUnits);
            at += n;
            FUZZ_CHECK(chunked.PendingSize() <= StreamFramer::kMaxPendingText + 1);
            CheckUnitsOfRead(chunkedUnits, before, binary);
        }
        FeedRead(whole, wholeModes, QByteArrayView(payload), wholeUnits);

        FUZZ_CHECK(chunkedUnits == wholeUnits);
        FUZZ_CHECK(chunked.PendingText() == whole.PendingText());
        FUZZ_CHECK(chunked.HasCarry() == whole.HasCarry());
        FUZZ_CHECK(chunked.DroppedTextChars() == whole.DroppedTextChars());
        FUZZ_CHECK(chunkedModes.resyncPending == wholeModes.resyncPending);

        // Each sample value once per segment: a long turbo stream repeats them.
        std::vector<bool> sampleChecked(0x4000, false);
        for (const ReaderUnit& unit : chunkedUnits) {
            if (unit.kind == ReaderUnit::Kind::Line) {
                CheckLine(unit.line);
            } else if (!sampleChecked[unit.sample]) {
                sampleChecked[unit.sample] = true;
                CheckSample(unit.sample, scaleIndex);
            }
        }
    }
    return 0;
}

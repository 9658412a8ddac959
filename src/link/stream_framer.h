// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArrayView>
#include <QString>

#include "reader_unit.h"

// Cuts the monitor's byte stream into units: two-byte samples in binary (turbo) mode, CR LF
// terminated text lines in text mode. No I/O and no threads: the reader thread feeds it
// one read at a time, in the mode the link's flags give for that read.
//
// Binary mode: a byte with bit 7 clear followed by a byte with bit 7 set is one 14-bit
// sample; any other byte is skipped, which also re-pairs the stream after a lost byte. A
// first byte at the very end of a read is carried over to the next read, so a sample split
// across two reads is kept. Any text-mode call drops that carry.
//
// Text mode: the bytes are taken as Latin-1 text and appended to the pending text, less any
// NUL byte, which is dropped on its own: the text around it is kept. (Taking a read only up
// to its first NUL, as older readers did, lost every line behind a stray NUL in that read.)
// Each CR LF ends a line: the text before it, with stray CR and LF in front skipped and cut
// at a lone CR or LF inside it, is handed over once; an empty line is not handed over.
// (Cutting the pending text by the token's length instead, as older readers did, handed a
// line over twice after stray line ends and handed text over before its own line end.)
//
// A line holds at most kMaxPendingText characters between two line ends. A longer one is
// no line the monitor sends: as soon as it passes the bound, everything up to and including
// its CR LF is discarded and nothing of it is handed over; the lines after it are cut as
// usual. Every character so discarded, its CR LF included, is counted (DroppedTextChars).
// The outcome does not depend on how the stream is cut into reads, and the pending text
// never holds more than kMaxPendingText + 1 characters after a read. (Keeping the newest
// 64 KiB instead, as older readers did, handed that fragment on as a line once a line end
// came.)
class StreamFramer {
public:
    static constexpr std::size_t kMaxPendingText = 64 * 1024;

    // Appends the samples found in `bytes` to `out`.
    void FeedBinary(QByteArrayView bytes, ReaderBatch& out);

    // Appends the lines completed by `bytes` to `out`. An empty read changes nothing.
    void FeedText(QByteArrayView bytes, ReaderBatch& out);

    // One chunk read while getting back in step after the monitor left binary mode: what
    // is still in flight then is the tail of the sample stream or a line cut anywhere, so
    // everything up to and including the first CR LF is dropped (a CR at the end of one
    // chunk pairs with an LF at the start of the next). Returns true once that CR LF has
    // come; the text behind it is then cut into lines at once, into `out`.
    // (Ending at a read of 0 or 1 byte, and keeping the last chunk whole, as older readers
    // did, handed the rest of a cut line on as a reading: "1.000e-" dropped, "003" kept.)
    // What is dropped here is not counted in DroppedTextChars; an over-long line being
    // discarded ends here too.
    bool ResyncChunk(QByteArrayView bytes, ReaderBatch& out);

    // Forgets the pending text, the carried byte and an over-long line being discarded (a
    // new link); the drop count stays.
    void Reset();

    QString PendingText() const;
    // Characters waiting for their line end (PendingText().size(), without building it).
    std::size_t PendingSize() const { return pending_.size(); }
    bool HasCarry() const { return hasCarry_; }
    // Characters of text dropped so far because their line passed kMaxPendingText.
    std::uint64_t DroppedTextChars() const { return droppedChars_; }

private:
    void AppendText(QByteArrayView bytes);
    // Cuts the lines whose CR LF starts at or after `scanFrom` (nothing before it can hold one).
    void CutLines(std::size_t scanFrom, ReaderBatch& out);

    // Latin-1 maps each byte to one character, so the pending text is kept as bytes and
    // only the lines handed over become QStrings.
    std::string pending_;
    std::uint8_t carry_ = 0;
    bool hasCarry_ = false;
    // The line being read has passed the bound: the pending text up to its CR LF goes.
    bool discarding_ = false;
    std::uint64_t droppedChars_ = 0;
};

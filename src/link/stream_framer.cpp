// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_framer.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void StreamFramer::FeedBinary(QByteArrayView bytes, ReaderBatch& out) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto n = static_cast<std::size_t>(bytes.size());
    if (n == 0)
        return;
    // Room for every pair of the read, growing at least twofold: a caller that gathers
    // several reads in one batch must not pay a copy of the whole batch per read.
    // (Reserving exactly the read's share, as before, did: quadratic in the batch.)
    const std::size_t wanted = out.size() + n / 2 + 1;
    if (wanted > out.capacity())
        out.reserve(std::max(wanted, 2 * out.capacity()));
    std::size_t i = 0;
    if (hasCarry_) {
        hasCarry_ = false;
        if (b[0] & 0x80) {
            out.push_back(
                ReaderUnit::Sample(static_cast<std::uint16_t>((carry_ << 7) | (b[0] & 0x7F))));
            i = 1;
        }
    }
    while (i + 1 < n) {
        if (!(b[i] & 0x80) && (b[i + 1] & 0x80)) {
            out.push_back(ReaderUnit::Sample(
                static_cast<std::uint16_t>(((b[i] & 0x7F) << 7) | (b[i + 1] & 0x7F))));
            i += 2;
        } else {
            ++i;
        }
    }
    if (i + 1 == n && !(b[i] & 0x80)) {
        carry_ = b[i];
        hasCarry_ = true;
    }
}

void StreamFramer::FeedText(QByteArrayView bytes, ReaderBatch& out) {
    hasCarry_ = false;
    if (bytes.isEmpty())
        return;
    // The text already pending holds no CR LF, but its last CR may pair with a new LF.
    const std::size_t scanFrom = pending_.empty() ? 0 : pending_.size() - 1;
    AppendText(bytes);
    CutLines(scanFrom, out);
}

void StreamFramer::AppendText(QByteArrayView bytes) {
    // The monitor's text never holds a NUL: one is noise on the line, and only it goes.
    const char* const data = bytes.data();
    const auto size = static_cast<std::size_t>(bytes.size());
    std::size_t at = 0;
    while (at < size) {
        const void* nul = std::memchr(data + at, 0, size - at);
        const std::size_t stop =
            nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : size;
        pending_.append(data + at, stop - at);
        at = stop + 1;
    }
}

bool StreamFramer::ResyncChunk(QByteArrayView bytes, ReaderBatch& out) {
    hasCarry_ = false;
    discarding_ = false; // everything up to the next CR LF goes anyway
    // The bytes are no text yet (samples may hold NUL), so the line end is looked for in
    // all of them; pending_ holds at most the CR that ended the previous chunk.
    std::string joined = pending_;
    joined.append(bytes.data(), static_cast<std::size_t>(bytes.size()));
    const std::size_t crlf = joined.find("\r\n");
    if (crlf == std::string::npos) {
        const bool endsWithCr = !joined.empty() && joined.back() == '\r';
        pending_.clear();
        if (endsWithCr)
            pending_.push_back('\r');
        return false;
    }
    pending_.clear();
    FeedText(QByteArrayView(joined.data() + crlf + 2,
                            static_cast<qsizetype>(joined.size() - crlf - 2)),
             out);
    return true;
}

void StreamFramer::CutLines(std::size_t scanFrom, ReaderBatch& out) {
    const char* p = pending_.data();
    std::size_t pos = 0; // the pending text is pending_[pos..]
    for (std::size_t crlf = pending_.find("\r\n", scanFrom); crlf != std::string::npos;
         crlf = pending_.find("\r\n", pos)) {
        const std::size_t length = crlf - pos;
        if (discarding_ || length > kMaxPendingText) {
            // An over-long line: nothing of it is handed over, its line end goes with it.
            droppedChars_ += length + 2;
            discarding_ = false;
            pos = crlf + 2;
            continue;
        }
        // The line is what stands before the CR LF: stray CR and LF in front of it are
        // skipped, a lone CR or LF inside it ends it. Each line is handed over once, and a
        // line with nothing in it is no unit at all.
        std::size_t start = pos;
        while (start < crlf && IsLineEnd(p[start]))
            ++start;
        std::size_t end = start;
        while (end < crlf && !IsLineEnd(p[end]))
            ++end;
        if (end > start)
            out.push_back(ReaderUnit::Line(
                QString::fromLatin1(p + start, static_cast<qsizetype>(end - start))));
        pos = crlf + 2;
    }
    // The rest has no line end yet. A CR at its end may be the first half of one, so it is
    // not counted against the bound, and it stays even while the line is discarded (it is
    // counted once the line's end is known).
    const std::size_t rest = pending_.size() - pos;
    const std::size_t text = rest - (rest > 0 && pending_.back() == '\r' ? 1 : 0);
    if (discarding_ || text > kMaxPendingText) {
        droppedChars_ += text;
        pos += text;
        discarding_ = true;
    }
    pending_.erase(0, pos);
}

void StreamFramer::Reset() {
    pending_.clear();
    hasCarry_ = false;
    discarding_ = false;
}

QString StreamFramer::PendingText() const {
    return QString::fromLatin1(pending_.data(), static_cast<qsizetype>(pending_.size()));
}

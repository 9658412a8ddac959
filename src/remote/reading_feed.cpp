// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_feed.h"

#include <algorithm>
#include <charconv>

namespace {

// How many readings may come between two looks at what the cursors still need: often
// enough to keep the history small while every reader keeps up, rarely enough to cost
// nothing at the monitor's fastest rate.
constexpr std::size_t kTrimEvery = 4096;

} // namespace

ReadingFeed::Cursor::Cursor(ReadingFeed& feed) : feed_(feed), next_(feed.NextSequence()) {
    feed_.cursors_.push_back(this);
}

ReadingFeed::Cursor::~Cursor() {
    std::erase(feed_.cursors_, this);
}

ReadingFeed::Batch ReadingFeed::Cursor::Take(std::size_t max) {
    Batch batch;
    if (next_ < feed_.firstHeld_) {
        batch.lost = feed_.firstHeld_ - next_;
        next_ = feed_.firstHeld_;
    }
    batch.first = next_;
    const std::size_t from = static_cast<std::size_t>(next_ - feed_.firstHeld_);
    const std::size_t count = std::min(max, feed_.history_.size() - from);
    batch.entries.assign(feed_.history_.begin() + static_cast<std::ptrdiff_t>(from),
                         feed_.history_.begin() + static_cast<std::ptrdiff_t>(from + count));
    next_ += count;
    feed_.Trim();
    return batch;
}

ReadingFeed::ReadingFeed(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void ReadingFeed::Append(const Reading& reading) {
    if (!reading.CountsOnPages())
        return;
    Entry entry;
    entry.overRange = reading.IsOverRange();
    entry.value = entry.overRange ? 0.0f : reading.value;
    entry.unit = reading.unit;
    latest_ = entry;
    history_.push_back(entry);
    if (history_.size() > capacity_) {
        history_.pop_front();
        ++firstHeld_;
    }
    if (++sinceTrim_ >= kTrimEvery)
        Trim();
}

void ReadingFeed::Trim() {
    sinceTrim_ = 0;
    std::uint64_t needed = NextSequence();
    for (const Cursor* cursor : cursors_)
        needed = std::min(needed, cursor->next_);
    while (firstHeld_ < needed && !history_.empty()) {
        history_.pop_front();
        ++firstHeld_;
    }
}

void AppendReadingValue(const ReadingFeed::Entry& entry, std::string& out) {
    if (entry.overRange) {
        out += "OUT";
        return;
    }
    char text[32];
    // Shortest round trip of the single-precision value: every digit the monitor's reading
    // has, none it has not.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, entry.value);
    out.append(text, end.ptr);
}

const char* ReadingUnitSymbol(ReadingUnit unit) {
    switch (unit) {
    case ReadingUnit::Watt:
        return "W";
    case ReadingUnit::Joule:
        return "J";
    case ReadingUnit::Dbm:
        return "dBm";
    case ReadingUnit::None:
        break;
    }
    return "";
}

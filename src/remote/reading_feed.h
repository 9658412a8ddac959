// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "reading.h"

// The readings the instrument server hands to scripts: every reading the pages take (a value
// or over range), in the order they came, numbered by the feed from 1 for as long as the
// program runs (a new connection to the monitor does not start again at 1, so a script's
// log never sees a number twice).
//
// One history serves every client: each keeps its place in it with a Cursor. The history
// holds what the slowest cursor has not taken yet, and never more than the capacity: a
// reader that falls that far behind loses the oldest readings and is told how many.
// Lives on the UI thread with the server.
class ReadingFeed {
public:
    // Ten minutes at the monitor's fastest rate (5,760 readings a second in turbo), and a
    // little more. About 8 bytes a reading, taken only while a reader lags that far.
    static constexpr std::size_t kDefaultCapacity = 3'600'000;

    struct Entry {
        float value = 0.0f; // in `unit`; not used for over range
        bool overRange = false;
        ReadingUnit unit = ReadingUnit::None;
    };

    // What a cursor takes at once: the readings from `first` on, and how many readings were
    // lost before them since the cursor last took.
    struct Batch {
        std::uint64_t first = 0;
        std::uint64_t lost = 0;
        std::vector<Entry> entries;
    };

    // A client's place: the readings it has not taken yet start at the number the feed had
    // next when the cursor was made.
    class Cursor {
    public:
        explicit Cursor(ReadingFeed& feed);
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        // At most `max` of the readings not taken yet, oldest first; the cursor moves past
        // them (and past what was lost).
        Batch Take(std::size_t max);

    private:
        friend class ReadingFeed;
        ReadingFeed& feed_;
        std::uint64_t next_;
    };

    explicit ReadingFeed(std::size_t capacity = kDefaultCapacity);

    // A reading that no page takes (an exact zero, no head) is not a script's reading either.
    void Append(const Reading& reading);
    // The link has ended: the latest reading is no longer the monitor's present value. What
    // the history holds stays for the cursors.
    void LinkEnded() { latest_.reset(); }

    // The number the next reading will have.
    std::uint64_t NextSequence() const { return firstHeld_ + history_.size(); }
    // The latest reading of the present link; none before the first or after LinkEnded.
    std::optional<Entry> Latest() const { return latest_; }
    std::size_t HeldCount() const { return history_.size(); }

private:
    // Lets go of what every cursor has taken, and of anything beyond the capacity.
    void Trim();

    std::size_t capacity_;
    std::deque<Entry> history_;
    std::uint64_t firstHeld_ = 1; // the number of history_.front()
    std::optional<Entry> latest_;
    std::vector<Cursor*> cursors_;
    std::size_t sinceTrim_ = 0;
};

// The text of a reading's value: the shortest that gives the single-precision value back
// ("0.2481", "1.5e-05"), in the C locale; "OUT" for over range.
void AppendReadingValue(const ReadingFeed::Entry& entry, std::string& out);
// "W", "J" or "dBm"; empty for no unit.
const char* ReadingUnitSymbol(ReadingUnit unit);

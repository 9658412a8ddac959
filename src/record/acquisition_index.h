// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// Where every N-th sample line of an acquisition file starts, so that a range of the file can
// be read again from the entry just before it instead of from the file's start. An entry
// holds what the reader needs to go on from there (AcquisitionFileReader::ResumeAtSample):
// the line's offset and number, and the sample before it, whose time or pulse the next one
// must pass.
struct AcquisitionIndexEntry {
    std::int64_t offset = 0;        // the sample line's first byte in the file
    std::int64_t lineNumber = 0;    // counted from 1, as the reader's messages name lines
    std::int64_t sample = 0;        // the sample's number, counted from 0
    double position = 0;            // its time in seconds, or its pulse number
    bool hasPrevious = false;       // false for the file's first sample
    double previousSeconds = 0;     // the sample before it: its time ...
    std::int64_t previousPulse = 0; // ... or its pulse number
};

class AcquisitionIndex {
public:
    explicit AcquisitionIndex(std::int64_t stride = kDefaultStride);

    // Whether sample number `sample` (from 0) gets an entry: 0, N, 2N ...
    bool Wants(std::int64_t sample) const { return sample % stride_ == 0; }
    // Entries come in the file's order.
    void Add(const AcquisitionIndexEntry& entry) { entries_.push_back(entry); }

    std::int64_t Stride() const { return stride_; }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const AcquisitionIndexEntry& operator[](std::size_t i) const { return entries_[i]; }

    // The last entry at or before `position`, or the first when every entry lies after it
    // (a range that starts before the file's first sample reads from there). Empty index: 0.
    std::size_t EntryBefore(double position) const;

    // A thousand lines cost some 25 KB to read again; ten million samples take 10,000 entries.
    static constexpr std::int64_t kDefaultStride = 1024;

private:
    std::int64_t stride_;
    std::vector<AcquisitionIndexEntry> entries_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

// One unit cut from the monitor's stream: a two-byte sample in binary (turbo) mode, or one
// text line without its CR LF.
struct ReaderUnit {
    enum class Kind : std::uint8_t { Sample, Line };
    Kind kind = Kind::Line;
    std::uint16_t sample = 0; // 14-bit value, 0..16383
    QString line;

    static ReaderUnit Sample(std::uint16_t value) { return {Kind::Sample, value, QString()}; }
    static ReaderUnit Line(QString text) { return {Kind::Line, 0, std::move(text)}; }
    bool operator==(const ReaderUnit&) const = default;
};

using ReaderBatch = std::vector<ReaderUnit>;

// Receives what the reader thread found, on the thread of the reader's delivery context
// (the UI thread), in the order the bytes arrived.
class ReaderSink {
public:
    virtual ~ReaderSink() = default;
    virtual void OnReaderUnits(const ReaderBatch& units) = 0;     // each unit as one 1025
    virtual void OnReaderTimedOut() = 0;                          // 1032: nothing ever arrived
    virtual void OnReaderDeviceLost(const QString& reason) = 0;   // the port went away
};

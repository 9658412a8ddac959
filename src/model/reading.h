// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QString>

// The unit a reading is in, from the measure mode the monitor has accepted.
enum class ReadingUnit : std::uint8_t {
    None,  // no measure mode (not connected)
    Watt,  // power, moving average, average power
    Joule, // energy, single shot energy
    Dbm,   // power in dBm
};

// The unit of a measure mode: J for 1 and 3, dBm for 5, none for 6 and above, W otherwise.
ReadingUnit ReadingUnitOfMode(int mode);

// One reading of the monitor, parsed once where it enters the program and handed as it is to
// the pages, the statistics, the recorder and the clients: the pages never read a text again,
// and a receiver that holds readings of another unit knows it from the reading itself.
struct Reading {
    enum class Kind : std::uint8_t {
        Measured,  // a number: `value`
        Zero,      // the monitor sent exactly 0: recorded in files, taken by no page or run
        OverRange, // the monitor's over-range text or stand-in number
        NoHead,    // the monitor reports no head (a turbo code)
    };

    Kind kind = Kind::Zero;
    ReadingUnit unit = ReadingUnit::None;
    // Measured: the value in `unit`; in dBm the monitor's watts are already converted.
    float value = 0.0f;
    // The number the monitor sent, in W or J (for a turbo sample, the scaled sample).
    double monitorValue = 0.0;
    std::uint64_t sequence = 0; // counts the readings of one connection from 1
    std::int64_t arrivalMs = 0; // steady clock, when it was taken from the port
    // The monitor's line as it came; null for a turbo sample (see RecordedText).
    QString text;

    bool IsOverRange() const { return kind == Kind::OverRange; }
    // A reading the pages and the runs take: a value or over range.
    bool CountsOnPages() const { return kind == Kind::Measured || kind == Kind::OverRange; }
};

// What an acquisition file writes for a reading: "OUT" for over range; the monitor's line as
// it came; a turbo sample as "%e" with a three-digit exponent ("1.234568e-003"), as a text
// line of the monitor would carry it.
QString RecordedText(const Reading& reading);

// The "%e" text with a three-digit exponent of a float, in the C locale.
QString MonitorNumberText(float value);

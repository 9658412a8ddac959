#pragma once

#include <QString>

// What a display page makes of one reading text.
enum class ReadingKind {
    Ignore,    // "No Connector", no number, or a reading of exactly zero: keep what is shown
    Value,     // a finite number
    OverRange, // "OUT", "#INF", or a number too large for a float (it would show as inf)
};

struct ParsedReading {
    ReadingKind kind = ReadingKind::Ignore;
    float value = 0.0f; // set for Value only
};

// The one conversion every display page uses: the leading number in the C locale, rounded
// to float as the pages keep their values. Texts holding "INF" or "OUT" are over range; so
// is a number that overflows a float (7e41) or is not a number at all ("nan"), which would
// otherwise reach a graph as inf or NaN.
ParsedReading ParseReading(const QString& text);

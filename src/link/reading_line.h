// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// What a text line of the measuring monitor carries. Identification and status lines are
// routed before this is asked: it only tells readings from what the monitor sends instead
// of a reading, and from noise on the line.
enum class LineKind {
    Reading,     // one number in the monitor's notation
    OverRange,   // the monitor's over-range text
    NoConnector, // no head is plugged into the monitor
    Other,       // anything else: noise, a cut or garbled line
};

// The rules, in the order they are tried (no line can meet two of the first three):
//  - Reading: the whole line, less the blanks (spaces and tabs) around it, is one number in
//    the monitor's exponent notation: an optional sign (+ or -), one digit, optionally a
//    point followed by one or more digits, then the exponent: e or E, an optional sign, one
//    or more digits. "1.234e-003", "-5.000e+000", "7E5", "1.0E-3" are readings; "0",
//    "12.5", "15.172e-001" (junk "1" in front of a reading), "1.", ".5", "1e", "4.0.1",
//    "1.0e-003x", "0x1A", "nan", "1 000" are not. The monitor's largest float
//    "3.40282e+038" is a number and so a Reading: it is how the monitor spells over range in
//    text mode, but the Real Time page must receive it as it came, and the hand-off turns
//    exactly that text into "OUT" for the other pages.
//  - NoConnector: the line holds "No Connector", "Pas de connecteur", "Kein Anschluss" or
//    eleven question marks (IsNoConnectorLine).
//  - OverRange: the line holds "INF" or "OUT" (upper case), the test every page applies to
//    a reading ("OUT" from a turbo over-range sample, "#INF" and "1.#INF00e+000" from a
//    monitor that prints an infinite value).
//  - Other: everything else. A line of noise that starts with digits ("9\x01\x02", "8abc")
//    is Other, never a reading.
// Pure, allocation-free and linear in the line's length: it runs for every reading.
LineKind ClassifyLine(QStringView line);

// True when the line reports that no head is plugged into the monitor: it holds one of the
// monitor's no-connector texts in any of its languages.
bool IsNoConnectorLine(QStringView line);

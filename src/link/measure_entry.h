// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "message_text.h"

// How the Set Measure page reads and judges what the user typed into its checked entries
// (wavelength, multiplier, offset, trigger level).

// The leading integer of a text, as a C-style read takes it: white space skipped, an
// optional sign, then digits; no digit gives 0. Values beyond the int range are held at
// its ends, so a long run of digits is refused by the limits rather than wrapping round.
int LeadingInt(const QString& text);

// The leading decimal number of a text ("12.5abc" is 12.5, "abc" 0), narrowed to single
// precision. Always read with a full stop as the decimal mark, whatever the user's locale.
// A number too large for a float becomes an infinity, which every limit refuses; texts
// such as "nan" or "inf" read as 0, so the page never stores a value that is not a number.
float LeadingFloat(const QString& text);

// A value as the page writes it into an edit: "%f" (2.0 gives "2.000000") and "%g", the
// general format with six significant digits (2.0 gives "2", 0.0002 "0.0002").
QString FixedText(float value);
QString GeneralText(float value);

// "Please enter a value between <minimum> and <maximum>", the bounds as decimal integers;
// in English for a script and in the window's language for the window.
BilingualText RangeMessage(int minimum, int maximum);
// The same with the bounds formatted with "%f": 0.0002f gives "0.000200", 99.9f "99.900002".
BilingualText RangeMessage(float minimum, float maximum);

// The message rule of one checked entry. Showing the message box takes the focus away from
// the edit, which runs the same check once more with the same refused text; that second
// run must stay silent. So a refusal shows the message only every second time in a row.
class RefusalToggle {
public:
    // Called on each refusal; true when this one shows the message.
    bool NextShowsMessage() {
        m_set = !m_set;
        return m_set;
    }
    void Reset() { m_set = false; }

private:
    bool m_set = false;
};

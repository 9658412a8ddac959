// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "scpi_parse.h"

// Reading a request's parameters as the commands take them, and writing the answers of
// queries, in the SCPI notation.

// ON, OFF, 1 or 0 (the words in any case); nothing else.
std::optional<bool> ReadScpiBool(const ScpiParameter& parameter);
// A whole number; values beyond the int range are held at its ends, so the limits refuse
// them rather than see them wrap round.
std::optional<int> ReadScpiInteger(const ScpiParameter& parameter);
// A number, narrowed to single precision as the monitor takes it (too large: an infinity,
// which every limit refuses).
std::optional<float> ReadScpiFloat(const ScpiParameter& parameter);
// Whether the parameter is the word `longForm` in its short or long form.
bool IsScpiWord(const ScpiParameter& parameter, QStringView longForm);

// 532, 2.5, 0.0002: the shortest text that gives the value back, at most seven digits.
QString ScpiNumber(double value);
// "1" or "0", as SCPI answers a switch.
QString ScpiBool(bool on);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One parameter of a request line, as typed: a number (read with a point as the decimal mark,
// whatever the locale), a word (ON, OFF, AUTO, POWer...) or a quoted string.
struct ScpiParameter {
    enum class Kind { Number, Word, String };
    Kind kind = Kind::Word;
    QString text;        // the word or number as typed; a string without its quotes
    double number = 0.0; // Number only
};

// One request line taken apart. Nothing here knows which commands exist: the header is kept
// as typed, node by node, and matched against a command table written in long forms.
struct ScpiRequest {
    enum class Status {
        Ok,
        Empty,     // nothing but white space: no answer, no error
        Malformed, // not a request at all; `problem` says what is wrong
    };
    Status status = Status::Empty;
    QString problem;
    bool common = false; // "*IDN?", "*CLS": one node, its star included
    QStringList nodes;   // the header's nodes as typed, without colons or the '?'
    bool query = false;  // the header ended in '?'
    QList<ScpiParameter> parameters;

    bool IsOk() const { return status == Status::Ok; }
    // Whether the header is the one of `longForm` ("SENSe:CORRection:MULTiplier", "*IDN"):
    // the same number of nodes, each matching its long-form node.
    bool Matches(QStringView longForm) const;
};

// Whether a typed word is a long-form keyword ("MEASure") in one of its two SCPI forms: the
// short form (its upper-case letters and digits, "MEAS") or the whole long form, in any
// case. Anything in between ("MEASU") is not the keyword.
bool ScpiKeywordMatches(QStringView typed, QStringView longForm);

// Takes one request line apart: an optional leading colon, the header (nodes separated by
// colons, or a common command starting with '*'), an optional '?', then after white space
// the parameters separated by commas. A trailing LF or CR LF is tolerated.
ScpiRequest ParseScpiLine(const QString& line);

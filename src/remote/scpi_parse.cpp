// SPDX-License-Identifier: GPL-3.0-or-later
#include "scpi_parse.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

bool IsKeywordStart(QChar c) {
    return c.isLetter() && c.unicode() < 128;
}
bool IsKeywordChar(QChar c) {
    return (c.isLetterOrNumber() || c == u'_') && c.unicode() < 128;
}

// The short form of a long-form keyword: its upper-case letters, with the digits that
// belong to it ("CORRection" gives "CORR").
QString ShortForm(QStringView longForm) {
    QString out;
    for (QChar c : longForm)
        if (c.isUpper() || c.isDigit())
            out += c;
    return out;
}

ScpiRequest Malformed(const QString& problem) {
    ScpiRequest request;
    request.status = ScpiRequest::Status::Malformed;
    request.problem = problem;
    return request;
}

// A decimal number in the notation SCPI takes: sign, digits with an optional point, an
// optional exponent. Nothing else (no "nan", no "inf", no hexadecimal) reads as a number.
const QRegularExpression& NumberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return pattern;
}

// One parameter, already cut at its comma and trimmed; false when it is not one.
bool ReadParameter(const QString& text, ScpiParameter& out, QString& problem) {
    if (text.isEmpty()) {
        problem = QStringLiteral("Empty parameter");
        return false;
    }
    const QChar first = text.front();
    if (first == u'"' || first == u'\'') {
        // A string closes with its own quote; inside it that quote doubled stands for one.
        QString value;
        qsizetype i = 1;
        for (; i < text.size(); ++i) {
            if (text[i] != first) {
                value += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == first) {
                value += first;
                ++i;
            } else {
                break;
            }
        }
        if (i != text.size() - 1) {
            problem = i >= text.size() ? QStringLiteral("Unterminated string")
                                       : QStringLiteral("Text after a string");
            return false;
        }
        out = {ScpiParameter::Kind::String, value, 0.0};
        return true;
    }
    if (NumberPattern().match(text).hasMatch()) {
        // QString::toDouble always reads the C locale's notation, whatever the user's is.
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok) {
            problem = QStringLiteral("Number out of range");
            return false;
        }
        out = {ScpiParameter::Kind::Number, text, number};
        return true;
    }
    if (IsKeywordStart(first) && std::all_of(text.begin(), text.end(), IsKeywordChar)) {
        out = {ScpiParameter::Kind::Word, text, 0.0};
        return true;
    }
    problem = QStringLiteral("Invalid parameter %1").arg(text);
    return false;
}

// Cuts the parameter text at the commas outside quoted strings.
bool SplitParameters(QStringView text, QStringList& parts, QString& problem) {
    QString current;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            // A doubled quote closes and reopens at once, which leaves the text intact.
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u',') {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!quote.isNull()) {
        problem = QStringLiteral("Unterminated string");
        return false;
    }
    parts << current.trimmed();
    return true;
}

} // namespace

bool ScpiKeywordMatches(QStringView typed, QStringView longForm) {
    if (longForm.startsWith(u'*'))
        return typed.compare(longForm, Qt::CaseInsensitive) == 0;
    return typed.compare(longForm, Qt::CaseInsensitive) == 0 ||
           typed.compare(ShortForm(longForm), Qt::CaseInsensitive) == 0;
}

bool ScpiRequest::Matches(QStringView longForm) const {
    const QList<QStringView> wanted = longForm.split(u':');
    if (wanted.size() != nodes.size())
        return false;
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (!ScpiKeywordMatches(nodes[i], wanted[i]))
            return false;
    return true;
}

ScpiRequest ParseScpiLine(const QString& line) {
    const QString text = line.trimmed(); // the line end and surrounding blanks
    if (text.isEmpty())
        return {};

    ScpiRequest request;
    request.status = ScpiRequest::Status::Ok;
    qsizetype i = 0;
    if (text[i] == u'*') {
        request.common = true;
        ++i;
        const qsizetype start = i;
        while (i < text.size() && IsKeywordStart(text[i]))
            ++i;
        if (i == start)
            return Malformed(QStringLiteral("Missing header after '*'"));
        request.nodes << text.mid(start - 1, i - start + 1);
    } else {
        if (text[i] == u':')
            ++i;
        while (true) {
            const qsizetype start = i;
            if (i >= text.size() || !IsKeywordStart(text[i]))
                return Malformed(QStringLiteral("Invalid header"));
            while (i < text.size() && IsKeywordChar(text[i]))
                ++i;
            request.nodes << text.mid(start, i - start);
            if (i < text.size() && text[i] == u':') {
                ++i;
                continue;
            }
            break;
        }
    }
    if (i < text.size() && text[i] == u'?') {
        request.query = true;
        ++i;
    }
    if (i == text.size())
        return request;
    // The header ends at white space; anything else glued to it is not a header.
    if (!text[i].isSpace())
        return Malformed(QStringLiteral("Invalid header"));

    QStringList parts;
    QString problem;
    if (!SplitParameters(QStringView(text).mid(i), parts, problem))
        return Malformed(problem);
    for (const QString& part : parts) {
        ScpiParameter parameter;
        if (!ReadParameter(part, parameter, problem))
            return Malformed(problem);
        request.parameters << parameter;
    }
    return request;
}

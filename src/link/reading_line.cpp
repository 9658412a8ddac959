// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_line.h"

#include <QString>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads the longest run of digits at `at`; false when there is none.
bool SkipDigits(QStringView text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at > start;
}

void SkipSign(QStringView text, qsizetype& at) {
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
}

// The monitor's exponent notation, "1.234e-003": [+-]digit[.digits](e|E)[+-]digits, and
// nothing else. One digit before the point: junk that happens to be a digit in front of a
// reading ("9" + "5.0e-001") then makes no number ten times the real one.
bool IsMonitorNumber(QStringView text) {
    qsizetype at = 0;
    SkipSign(text, at);
    if (at >= text.size() || !IsDigit(text[at]))
        return false;
    ++at;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        if (!SkipDigits(text, at))
            return false;
    }
    if (at >= text.size() || (text[at] != u'e' && text[at] != u'E'))
        return false;
    ++at;
    SkipSign(text, at);
    if (!SkipDigits(text, at))
        return false;
    return at == text.size();
}

QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

LineKind ClassifyLine(QStringView line) {
    // Readings come first: they are nearly every line, and no number holds any of the texts
    // tested after it.
    if (IsMonitorNumber(TrimBlanks(line)))
        return LineKind::Reading;
    if (IsNoConnectorLine(line))
        return LineKind::NoConnector;
    if (line.contains(QLatin1String("INF")) || line.contains(QLatin1String("OUT")))
        return LineKind::OverRange;
    return LineKind::Other;
}

bool IsNoConnectorLine(QStringView line) {
    return line.contains(QLatin1String("No Connector")) ||
           line.contains(QLatin1String("Pas de connecteur")) ||
           line.contains(QLatin1String("Kein Anschluss")) ||
           line.contains(QLatin1String("???????????"));
}

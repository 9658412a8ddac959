// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Days since 1970-01-01 as a civil date (proleptic Gregorian): a row's time is formatted
// without asking the time zone database for each of millions of rows.
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

bool NeedsQuotes(std::string_view text, char separator) {
    for (const char c : text)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

} // namespace

CsvFormat CsvFormat::Spreadsheet(const QLocale& locale) {
    CsvFormat format;
    const QString decimal = locale.decimalPoint();
    // A locale's separator is one character in every locale Qt knows; one that is not ASCII
    // (Arabic's U+066B) would not be read as a number by a spreadsheet set to a Latin
    // script, so a point stands in for it.
    if (decimal.size() == 1 && decimal[0].unicode() < 0x80)
        format.decimalSeparator = static_cast<char>(decimal[0].unicode());
    format.fieldSeparator = format.decimalSeparator == ',' ? ';' : ',';
    format.byteOrderMark = true;
    return format;
}

CsvWriter::CsvWriter(CsvFormat format) : format_(format) {
    buffer_.reserve(1 << 20);
}

void CsvWriter::BeginFile() {
    if (format_.byteOrderMark)
        buffer_ += "\xEF\xBB\xBF";
}

void CsvWriter::Comment(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QLatin1Char(' ');
    buffer_ += "# ";
    buffer_ += line.toUtf8().toStdString();
    buffer_ += "\r\n";
}

void CsvWriter::BeginField() {
    if (rowStarted_)
        buffer_ += format_.fieldSeparator;
    rowStarted_ = true;
}

void CsvWriter::Text(std::string_view utf8) {
    BeginField();
    if (!NeedsQuotes(utf8, format_.fieldSeparator)) {
        buffer_ += utf8;
        return;
    }
    buffer_ += '"';
    for (const char c : utf8) {
        if (c == '"')
            buffer_ += '"';
        buffer_ += c;
    }
    buffer_ += '"';
}

namespace {

template <typename Value> void AppendPlain(std::string& out, Value value, char decimalSeparator) {
    if (!std::isfinite(value))
        return; // no text in a numeric column: a value that is no number is empty
    // Fixed notation, as short as reads back to the same value; never the locale's.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return;
    if (decimalSeparator != '.')
        for (char* c = text; c != result.ptr; ++c)
            if (*c == '.')
                *c = decimalSeparator;
    out.append(text, result.ptr);
}

} // namespace

void CsvWriter::Number(double value) {
    BeginField();
    AppendPlain(buffer_, value, format_.decimalSeparator);
}

void CsvWriter::Number(float value) {
    BeginField();
    AppendPlain(buffer_, value, format_.decimalSeparator);
}

void CsvWriter::Integer(std::int64_t value) {
    BeginField();
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    buffer_.append(text, result.ptr);
}

void CsvWriter::Empty() {
    BeginField();
}

void CsvWriter::UtcTime(std::int64_t epochMs) {
    BeginField();
    if (epochMs == lastTimeMs_) {
        buffer_ += lastTime_;
        return;
    }
    const std::int64_t dayMs = 86400000;
    std::int64_t days = epochMs / dayMs;
    std::int64_t msOfDay = epochMs % dayMs;
    if (msOfDay < 0) {
        msOfDay += dayMs;
        --days;
    }
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    const auto ms = static_cast<unsigned>(msOfDay);
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02u:%02u:%02u.%03uZ",
                                     static_cast<long long>(year), month, day, ms / 3600000,
                                     ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    lastTimeMs_ = epochMs;
    lastTime_.assign(text, static_cast<std::size_t>(length));
    buffer_ += lastTime_;
}

void CsvWriter::EndRow() {
    buffer_ += "\r\n";
    rowStarted_ = false;
}

QString CsvValueColumn(const QString& unit) {
    return QStringLiteral("value_") + unit;
}

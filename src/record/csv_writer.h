// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QLocale>
#include <QString>

// How a CSV file separates and writes its numbers. Standard: RFC 4180 with a comma between
// fields and a point in numbers, what Python's csv module, pandas and R read as they are.
// Spreadsheet: the decimal separator of a locale, and a semicolon between fields where that
// separator is a comma (a German spreadsheet reads "0,5;1" as two numbers), with a UTF-8
// byte order mark in front, without which spreadsheets take the file for 8-bit text.
struct CsvFormat {
    char fieldSeparator = ',';
    char decimalSeparator = '.';
    bool byteOrderMark = false;

    static CsvFormat Standard() { return {}; }
    static CsvFormat Spreadsheet(const QLocale& locale);
};

// Writes CSV rows into a buffer the caller empties (to a file, to standard output): UTF-8,
// CR LF after every row as RFC 4180 has it, a field quoted when it holds the field
// separator, a quote or a line break (its quotes doubled). Numbers are written plain
// (0.001234, never 1.234e-03 and never with a grouping separator) and as short as reads
// back to the same double, so that a value compares equal to the one it came from.
// Comment rows start with "#", which pandas, numpy and R skip when told to.
class CsvWriter {
public:
    explicit CsvWriter(CsvFormat format);

    const CsvFormat& Format() const { return format_; }

    // The byte order mark, when the format has one; once, before anything else.
    void BeginFile();
    // "# " + text as a row of its own; line breaks and other control characters in the text
    // become blanks, so that a comment is always one row.
    void Comment(const QString& text);

    void Text(std::string_view utf8);
    void Number(double value);
    // A single-precision value as short as reads back to the same float (the pages' values,
    // turbo samples): 0.00075, not the float's 0.000750000006519258 in double.
    void Number(float value);
    void Integer(std::int64_t value);
    void Empty();
    // Milliseconds since 1970 as ISO 8601 UTC with milliseconds: 2026-12-14T13:05:09.123Z.
    void UtcTime(std::int64_t epochMs);
    void EndRow();

    std::string& Buffer() { return buffer_; }
    std::size_t Size() const { return buffer_.size(); }
    void Clear() { buffer_.clear(); }

private:
    void BeginField();

    CsvFormat format_;
    std::string buffer_;
    bool rowStarted_ = false;
    // Rows share a time: ten lines a second carry one time stamp.
    std::int64_t lastTimeMs_ = INT64_MIN;
    std::string lastTime_;
};

// The column of a value in a unit: "value_W", "value_J", "value_dBm".
QString CsvValueColumn(const QString& unit);

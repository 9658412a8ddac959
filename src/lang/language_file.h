// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// A language file (<name>.lng) is data: UTF-8 text, one entry a line, "1104=Enter
// Wavelength:". The number is decimal (blanks around it are allowed); the text is everything
// after the first "=", exactly as written, so it may hold "=" and "#" and keeps its blanks.
// Lines whose first non-blank character is "#" are comments; blank lines are ignored, and so
// are lines that are not an entry (no "=", no number before it). Lines end in LF or CR LF; a
// byte order mark at the start is skipped. A later entry for a number replaces an earlier one.
//
// Texts are plain text: nothing in them is interpreted ("<b>x</b>" stays those eight
// characters, "\n" two characters), and whoever shows one must show it as plain text
// (Qt::PlainText on a label).
//
// What is not used:
// - the whole file, when it is larger than kMaxLanguageFileBytes, is not valid UTF-8, or
//   cannot be read;
// - one entry, when its text is empty, longer than kMaxLanguageTextLength characters, or
//   holds a control character other than a tab.
// Whatever is not used comes from the program's built-in texts.

inline constexpr qint64 kMaxLanguageFileBytes = 256 * 1024;
inline constexpr int kMaxLanguageTextLength = 1024; // characters (Unicode code points)

struct LanguageFileContents {
    bool usable = false; // false: the whole file is not used
    QString problem;     // why the whole file is not used, or empty
    QHash<int, QString> texts;
    QList<int> rejectedLines; // line numbers (from 1) of entries that were not used
};

// Reads the contents of a language file from its bytes.
LanguageFileContents ParseLanguageFile(const QByteArray& bytes);

// Reads the language file at `path` (a regular file; it is read only up to the size limit).
LanguageFileContents ReadLanguageFile(const QString& path);

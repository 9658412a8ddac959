// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstdio>

#include <QString>

// The errno of the first write to standard output that failed: the stream keeps only an error
// flag, and the call that fails (a flush, a line that filled the buffer) is seldom the one
// that reports it.
inline int& OutputWriteError() {
    static int error = 0;
    return error;
}

// After a write to `out`: keeps why it failed, the first time one did.
inline void NoteOutputWrite(std::FILE* out) {
    if (out != stderr && std::ferror(out) && OutputWriteError() == 0)
        OutputWriteError() = errno;
}

// One line of output; the stream's own buffering decides when it is written.
inline void PrintLine(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text), stream);
    std::fputc('\n', stream);
    NoteOutputWrite(stream);
}

// Writes what `out` holds; false when that failed (the reason is kept).
inline bool FlushOutput(std::FILE* out) {
    const bool flushed = std::fflush(out) == 0;
    NoteOutputWrite(out);
    return flushed;
}

// A message for the user, named after the program, written at once.
inline void PrintMessage(std::FILE* err, const QString& text) {
    PrintLine(err, QStringLiteral("lumetra-cli: ") + text);
    std::fflush(err);
}

// Text the monitor sent (its identification, the head's name and serial number), made safe
// for the user's terminal: a control character (C0, DEL or C1, which arrive in the monitor's
// 8-bit text) is written as \xHH, so that no escape sequence reaches the terminal, and a
// backslash as \\, so that the text reads back unambiguously.
inline QString EscapedMonitorText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            escaped += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else if (u == u'\\')
            escaped += QStringLiteral("\\\\");
        else
            escaped += c;
    }
    return escaped;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file's bytes line by line, to damage one line of a good acquisition file in a test.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Where line `line` (from 1) starts, and its length without the line end.
inline void LineSpan(const QByteArray& bytes, int line, qsizetype& start, qsizetype& length) {
    start = 0;
    for (int i = 1; i < line; ++i)
        start = bytes.indexOf('\n', start) + 1;
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        end = bytes.size();
    while (end > start && bytes[end - 1] == '\r')
        --end;
    length = end - start;
}

inline QByteArray LineOf(const QByteArray& bytes, int line) {
    qsizetype start = 0, length = 0;
    LineSpan(bytes, line, start, length);
    return bytes.mid(start, length);
}

inline QByteArray WithLine(QByteArray bytes, int line, const QByteArray& text) {
    qsizetype start = 0, length = 0;
    LineSpan(bytes, line, start, length);
    return bytes.replace(start, length, text);
}

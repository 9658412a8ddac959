#pragma once

#include <cstdio>

#include <QString>

// One line of output; the stream's own buffering decides when it is written.
inline void PrintLine(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text), stream);
    std::fputc('\n', stream);
}

// A message for the user, named after the program, written at once.
inline void PrintMessage(std::FILE* err, const QString& text) {
    PrintLine(err, QStringLiteral("lumetra-cli: ") + text);
    std::fflush(err);
}

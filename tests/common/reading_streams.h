#pragma once

// Text streams for a scripted monitor to send.
#include <string>

#include <QString>
#include <QStringList>

// "1.000e-003", "2.000e-003", ...: every reading different, so a loss, a repeat or a
// fragment shows.
inline QStringList NumberedReadings(int count) {
    QStringList readings;
    for (int n = 1; n <= count; ++n)
        readings << QString::asprintf("%d.000e-003", n);
    return readings;
}

// The lines as the monitor sends them, each ended by CR LF.
inline std::string AsStream(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines)
        text += line.toStdString() + "\r\n";
    return text;
}

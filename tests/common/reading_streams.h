// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text streams for a scripted monitor to send.
#include <string>

#include <QString>
#include <QStringList>

// "0.001e-003", "0.002e-003", ... "9.999e-003": every reading different (up to 9999), so a
// loss, a repeat or a fragment shows, and each one in the monitor's notation.
inline QString NumberedReading(int n) {
    return QString::asprintf("%d.%03de-003", n / 1000, n % 1000);
}

inline QStringList NumberedReadings(int count) {
    QStringList readings;
    for (int n = 1; n <= count; ++n)
        readings << NumberedReading(n);
    return readings;
}

// The lines as the monitor sends them, each ended by CR LF.
inline std::string AsStream(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines)
        text += line.toStdString() + "\r\n";
    return text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_progress.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

// Puts the state of a run into words for display and into a percentage. RunProgressText writes the
// run and its file name before the colon and joins the counts and times after it with commas,
// taking each time from RunTimeText; RunProgressPercent works on the same struct independently.
// Negative seconds count as zero, and the day field appears only from 86400 s on: 97445 s gives
// "1:3:04:05", 45 s gives "0:00:45".
QString RunTimeText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = seconds / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg((seconds / 3600) % 24)
                              .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return days > 0 ? QStringLiteral("%1:%2").arg(days).arg(clock) : clock;
}

QString RunProgressText(const RunProgress& progress) {
    // In the window's language, with the counts grouped as the entries show them, in English
    // whatever the system's language.
    const QLocale english(QLocale::English);
    QString text = progress.what;
    // The folders are dropped: only the last part of the path is shown.
    if (!progress.file.isEmpty())
        text += QLatin1Char(' ') + QFileInfo(progress.file).fileName();
    QStringList parts;
    // Zero is a real count and is shown; only a negative value leaves the samples out.
    if (progress.samples >= 0)
        parts << QCoreApplication::translate("RunProgress", "%1 samples")
                     .arg(english.toString(progress.samples));
    if (progress.pulses) {
        // The pulses left stop at zero while the done count is shown as it is: 4,010 of 4,000
        // leaves 0.
        if (progress.total > 0)
            parts << QCoreApplication::translate("RunProgress", "%1 of %2 pulses, %3 left")
                         .arg(english.toString(progress.done), english.toString(progress.total),
                              english.toString(
                                  std::max<std::int64_t>(progress.total - progress.done, 0)));
        else
            parts << QCoreApplication::translate("RunProgress", "%1 pulses")
                         .arg(english.toString(progress.done));
    } else if (progress.total > 0) {
        // The difference may be negative here, since RunTimeText raises it to zero itself.
        parts << QCoreApplication::translate("RunProgress", "%1 of %2, %3 left")
                     .arg(RunTimeText(progress.done), RunTimeText(progress.total),
                          RunTimeText(progress.total - progress.done));
    } else {
        parts << RunTimeText(progress.done);
    }
    // Both texts go in with one arg call, so a "%2" within a file name is not taken for a place
    // marker.
    return QCoreApplication::translate("RunProgress", "%1: %2",
                                       "the run and its file: how far it is")
        .arg(text, parts.join(QStringLiteral(", ")));
}

int RunProgressPercent(const RunProgress& progress) {
    // This also keeps the division below from dividing by zero and gives the clamp a valid upper
    // bound.
    if (progress.total <= 0)
        return -1;
    const std::int64_t done = std::clamp<std::int64_t>(progress.done, 0, progress.total);
    // Rounded down, so 100 appears only once the total is reached: 2999 of 3000 gives 99.
    return static_cast<int>(done * 100 / progress.total);
}

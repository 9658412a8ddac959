// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation_report.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The languages the program ships; a user may add more files beside them.
const QStringList kShippedLanguages = {QStringLiteral("english"), QStringLiteral("german"),
                                       QStringLiteral("french")};

} // namespace

// Works in two passes, first the manual and then the languages, gathering one line per finding;
// the order of the two lists sets which manual is named and how the folders follow each other.
InstallationReport DescribeInstallation(const QStringList& manualLocations,
                                        const QStringList& languageFolders) {
    QStringList lines;
    bool manualFound = false;
    for (const QString& path : manualLocations) {
        const QFileInfo info(path);
        // A directory or an unreadable file at that path does not count, and the search goes on to
        // the next location.
        if (info.isFile() && info.isReadable()) {
            lines << QStringLiteral("manual: %1").arg(QDir::cleanPath(info.absoluteFilePath()));
            manualFound = true;
            break;
        }
    }
    if (!manualFound) {
        QStringList looked;
        for (const QString& path : manualLocations)
            looked << QDir::cleanPath(path);
        lines << QStringLiteral("manual: not found (looked for %1)")
                     .arg(looked.join(QStringLiteral(", ")));
    }

    // A language is taken from the first folder that has its file, as the program loads it.
    QStringList missing = kShippedLanguages;
    for (const QString& folder : languageFolders) {
        const QDir dir(folder);
        const QStringList files =
            dir.entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Readable, QDir::Name);
        // A folder that does not exist gives an empty list too, so it adds no line.
        if (files.isEmpty())
            continue;
        lines << QStringLiteral("languages: %1: %2")
                     .arg(QDir::cleanPath(dir.absolutePath()), files.join(QStringLiteral(", ")));
        // german.lng strikes out german, but german.old.lng does not, since only the last suffix
        // is cut; a repeat in a later folder changes nothing.
        for (const QString& file : files)
            missing.removeAll(QFileInfo(file).completeBaseName());
    }
    if (!missing.isEmpty())
        lines << QStringLiteral("languages missing: %1 (looked in %2)")
                     .arg(missing.join(QStringLiteral(", ")),
                          languageFolders.join(QStringLiteral(", ")));
    // The manual pass adds a line either way, so the text is never just a newline.
    return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), manualFound && missing.isEmpty()};
}

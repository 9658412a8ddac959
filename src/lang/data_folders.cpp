// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folders.h"

#include <QDir>
#include <QStandardPaths>

QStringList SystemDataFolders(const QString& subfolder) {
    // The generic data locations are the user's own folder first, then the system's.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(data + QLatin1Char('/') + subfolder);
        if (data != userData && QDir::isAbsolutePath(data) && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

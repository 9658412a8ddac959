// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// `<dir>/<subfolder>` for each of the system's data folders (XDG_DATA_DIRS, /usr/local/share
// and /usr/share when unset), in their order: where a package or an administrator puts what
// every user gets. Not the user's own data folder, and no relative folder.
QStringList SystemDataFolders(const QString& subfolder);

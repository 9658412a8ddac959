// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program finds of its own files where it runs: the user manual the Help command
// opens and the language files. `pc-lumetra --where` prints it, so a user (and the
// installation test) can see that an installed copy finds what it ships with.
struct InstallationReport {
    QString text;          // one line per item, ready to print
    bool complete = false; // the manual and the three shipped languages were all found
};

// `manualLocations` in the order Help tries them; `languageFolders` in the order the
// languages are looked up.
InstallationReport DescribeInstallation(const QStringList& manualLocations,
                                        const QStringList& languageFolders);

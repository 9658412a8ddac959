// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The SHA-256 of a whole file, read in blocks so that a recording of gigabytes never sits in
// memory: what a report names so that anyone can check the file it describes is the one it
// was made from.
struct FileDigest {
    QString hex;   // 64 lower-case hexadecimal digits; empty when the file could not be read
    QString error; // why it could not, for the user
};

FileDigest Sha256OfFile(const QString& path);

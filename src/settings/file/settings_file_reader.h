// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A settings file is a few hundred bytes; anything this large is not one.
constexpr qint64 kMaxSettingsFileBytes = 8 * 1024 * 1024;

struct SettingsFileContent {
    enum class Status {
        Read,       // `bytes` holds the whole file
        Unreadable, // `problem` says why: not there, a folder, not a regular file, ...
        TooLarge,   // more than the cap: certainly no settings file
    };
    Status status = Status::Unreadable;
    QByteArray bytes;
    QString problem; // for the user, after the file's name: "it is a folder"
};

// Reads the file a user picked to load settings from. Only a regular file (or a link to one)
// is read: a named pipe would hold the window forever, a device such as /dev/zero never
// ends. The kind is looked at before the file is opened and again on what was opened, so a
// swap in between is seen; the open does not wait (a pipe swapped in cannot hold it); and no
// more than `maxBytes` + 1 bytes are read, so a larger file is known as too large without
// reading it all.
SettingsFileContent ReadSettingsFile(const QString& path, qint64 maxBytes = kMaxSettingsFileBytes);

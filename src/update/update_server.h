// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

// Where the update file is, and where the user downloads a new version.

// The settings key of the maker's web server address, the base of the update file address.
inline constexpr char kUpdateServerKey[] = "UpdateServer";
// The server address when the settings hold none.
inline constexpr char kDefaultUpdateServer[] = "https://www.corvanta.example/";
// The update file, below the server address.
inline constexpr char kUpdateFilePath[] = "Content/downloads/software/update.csv";
// The download page behind the update dialog's link. It is the program's own, never an
// address taken from the server's answer.
inline constexpr char kUpdateDownloadPage[] = "https://www.corvanta.example/downloads/";
// An environment variable that replaces the whole update file address (tests point it at a
// server on this machine).
inline constexpr char kUpdateUrlVariable[] = "LUMETRA_UPDATE_URL";

// The update file address: LUMETRA_UPDATE_URL when it holds a valid address, otherwise the
// server address from `settings` (the default when missing or not a valid address) followed
// by the update file path. The address is not checked here: CUpdateCheck refuses what it
// must not ask.
QUrl UpdateServerUrl(const QSettings& settings);
// The same from the application's settings.
QUrl UpdateServerUrl();

QUrl UpdateDownloadPageUrl();

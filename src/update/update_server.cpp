// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_server.h"

#include <QtGlobal>

namespace {

// Builds the update file address: ValidUrl turns unusable text into an empty URL, which makes
// UpdateServerUrl fall back from the environment variable to the settings, then to the built-in
// server.
QUrl ValidUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        return {};
    }
    return url;
}

} // namespace

QUrl UpdateServerUrl(const QSettings& settings) {
    const QUrl overridden = ValidUrl(qEnvironmentVariable(kUpdateUrlVariable));
    if (!overridden.isEmpty()) {
        return overridden;
    }
    QUrl server = ValidUrl(settings.value(QLatin1String(kUpdateServerKey)).toString());
    if (server.isEmpty()) {
        server = QUrl(QString::fromLatin1(kDefaultUpdateServer));
    }
    // The file lies below the server address, also when the address names a folder without
    // the closing slash.
    QString path = server.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        // Resolving replaces whatever follows the last slash: from "/sub" the folder would be
        // lost, while "/sub/" gives "/sub/Content/downloads/software/update.csv".
        server.setPath(path + QLatin1Char('/'));
    }
    return server.resolved(QUrl(QString::fromLatin1(kUpdateFilePath)));
}

QUrl UpdateServerUrl() {
    const QSettings settings;
    return UpdateServerUrl(settings);
}

QUrl UpdateDownloadPageUrl() {
    return QUrl(QString::fromLatin1(kUpdateDownloadPage));
}

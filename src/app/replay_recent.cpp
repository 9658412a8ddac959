// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_recent.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

namespace recent_acquisitions {
namespace {

// The same file reached by two spellings of its path is one entry.
QString Normalised(const QString& path) {
    // Unlike a canonical path, this one is also given for a file that no longer exists, so Remove
    // can still match its entry. Symbolic links are not resolved.
    return QFileInfo(path).absoluteFilePath();
}

void Store(const QStringList& paths) {
    QSettings settings;
    settings.setValue(kSettingsKey, paths);
}

} // namespace

QStringList Load() {
    QSettings settings;
    QStringList paths = settings.value(kSettingsKey).toStringList();
    // The stored list is tidied at each reading, without being written back. Of two equal entries
    // the first, more recent one stays.
    paths.removeAll(QString());
    paths.removeDuplicates();
    while (paths.size() > kMax)
        paths.removeLast();
    return paths;
}

void Add(const QString& path) {
    const QString file = Normalised(path);
    QStringList paths = Load();
    // Taken out before it goes to the front: with eight entries, opening the third again only
    // moves it, while a ninth file pushes out the last.
    paths.removeAll(file);
    paths.prepend(file);
    while (paths.size() > kMax)
        paths.removeLast();
    Store(paths);
}

void Remove(const QString& path) {
    QStringList paths = Load();
    // Both forms are removed, the full path and the one given, and the settings are written only
    // if an entry went.
    if (paths.removeAll(Normalised(path)) + paths.removeAll(path) > 0)
        Store(paths);
}

} // namespace recent_acquisitions

CReplayRecentMenu::CReplayRecentMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("recentAcquisitionsMenu"));
    connect(this, &QMenu::aboutToShow, this, &CReplayRecentMenu::Rebuild);
    RetranslateUi();
}

void CReplayRecentMenu::Rebuild() {
    clear();
    const QStringList paths = recent_acquisitions::Load();
    if (paths.isEmpty()) {
        QAction* none = addAction(tr("No acquisition opened yet"));
        none->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&")); // not a mnemonic
        // The path goes in last, so a "%1" within it is not taken for a place to fill. The first
        // entry, /data/a&b.acq, becomes "&1 /data/a&&b.acq"; its data keeps the path unchanged.
        QAction* entry = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
}

void CReplayRecentMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMenu::changeEvent(event);
}

void CReplayRecentMenu::RetranslateUi() {
    setTitle(tr("Recent Acqu&isitions"));
    Rebuild(); // the entry that says the list is empty
}

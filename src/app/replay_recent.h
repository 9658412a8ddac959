// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

// The acquisition files opened last, most recent first, at most kMax of them, kept in the
// program's settings (QSettings) under Replay/RecentFiles so that the next start offers them.
namespace recent_acquisitions {

inline constexpr int kMax = 8;
inline const QString kSettingsKey = QStringLiteral("Replay/RecentFiles");

QStringList Load();
// `path` to the front (once; an older mention of it goes), the list cut to kMax.
void Add(const QString& path);
// A file that could not be opened again leaves the list.
void Remove(const QString& path);

} // namespace recent_acquisitions

// File > Recent Acquisitions: one entry per file of the list, made again each time the menu
// opens; "&1 /path/run.acq" so that a digit chooses it.
class CReplayRecentMenu : public QMenu {
    Q_OBJECT
public:
    explicit CReplayRecentMenu(QWidget* parent = nullptr);
    // The entries from the list as it stands (also done before the menu shows).
    void Rebuild();

signals:
    void fileChosen(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
};

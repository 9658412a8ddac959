// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

// The keys of the window's commands: the desktop's standard key where there is one (F1 help,
// Ctrl+Q quit, Ctrl+S save, F5 to connect; the ribbon's Connect button keeps its Alt+D). The
// File menu (Alt+F) holds every ribbon command, so those without a key are reached from the
// keyboard too. One table, read by the window's shortcuts, the menu, the tooltips and the
// manual's list.
struct CommandKey {
    int commandId;
    const char* menuText; // the File menu's entry, with its mnemonic (English; see MenuText)
    QList<QKeySequence> keys;
};

// Every ribbon command, in the ribbon's order, the page's export commands and the replay's,
// with their keys (none for some).
const std::vector<CommandKey>& CommandKeys();

// The File menu's entry of a command in the language in use.
QString MenuText(const CommandKey& command);

// The keys of one command (empty when it has none).
QList<QKeySequence> KeysOf(int commandId);

// "F5, Alt+D" as the desktop writes keys; empty when the command has none.
QString KeysText(int commandId);

// The keys that show the six display pages: Ctrl+1 ... Ctrl+6, in the navigation bar's order.
QKeySequence PageKey(int page);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_keys.h"

#include <QCoreApplication>

#include "command_ids.h"

// The menu's mnemonics are each the only one of their letter in the File menu (with its
// Connect to a Port, Language, Instrument Server, Transcript, Reconnect by Itself, Recent
// Acquisitions, About, Help and Exit), so that a letter chooses its entry at once. The menu
// has more entries than English has letters in their names but J and K: Default Settings
// reads "Back to Default Settings" in the menu to take the K.
const std::vector<CommandKey>& CommandKeys() {
    static const std::vector<CommandKey> keys = {
        // Alt+D is the ribbon button's own key tip, beside F5.
        {ID_RIBBON_AUTO_CONNECT,
         QT_TRANSLATE_NOOP("CommandKeys", "Connect or &Disconnect"),
         {QKeySequence(Qt::Key_F5)}},
        {ID_RIBBON_ZERO, QT_TRANSLATE_NOOP("CommandKeys", "Set &Zero"), {}},
        {ID_RIBBON_ACQ, QT_TRANSLATE_NOOP("CommandKeys", "Start or Stop Ac&quisition"), {}},
        {ID_RIBBON_RUN, QT_TRANSLATE_NOOP("CommandKeys", "Start or Stop &Statistics"), {}},
        {ID_RIBBON_TURBO, QT_TRANSLATE_NOOP("CommandKeys", "T&urbo"), {}},
        {ID_RIBBON_SAVESETTINGS,
         QT_TRANSLATE_NOOP("CommandKeys", "Sa&ve Settings..."),
         {QKeySequence(QKeySequence::Save)}},
        // Ctrl+O is for opening a recording.
        {ID_RIBBON_LOADSETTINGS,
         QT_TRANSLATE_NOOP("CommandKeys", "Load Settin&gs..."),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
        {ID_RIBBON_DEFAULTSETTINGS,
         QT_TRANSLATE_NOOP("CommandKeys", "Bac&k to Default Settings"),
         {}},
        // A recording opened again in the pages; the live link goes on (src/app/replay_*).
        {ID_OPEN_ACQUISITION,
         QT_TRANSLATE_NOOP("CommandKeys", "Ope&n Acquisition..."),
         {QKeySequence(QKeySequence::Open)}},
        {ID_COMPARE_ACQUISITION, QT_TRANSLATE_NOOP("CommandKeys", "Compare &With..."), {}},
        {ID_CLOSE_REPLAY, QT_TRANSLATE_NOOP("CommandKeys", "Cl&ose Replay"), {}},
        // The page on view. Ctrl+C leaves a focused entry's own copy alone (the entry takes
        // the key first).
        {ID_EXPORT_PICTURE, QT_TRANSLATE_NOOP("CommandKeys", "Export &Picture..."), {}},
        {ID_COPY_PICTURE,
         QT_TRANSLATE_NOOP("CommandKeys", "Copy Picture to the Clip&board"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {ID_EXPORT_DATA, QT_TRANSLATE_NOOP("CommandKeys", "&Export Data..."), {}},
        {ID_EXPORT_REPORT, QT_TRANSLATE_NOOP("CommandKeys", "Export &Report..."), {}},
        {ID_EDIT_COPY,
         QT_TRANSLATE_NOOP("CommandKeys", "Cop&y"),
         {QKeySequence(QKeySequence::Copy)}},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CommandKeys", "&About"), {}},
        {ID_RIBBON_HELP,
         QT_TRANSLATE_NOOP("CommandKeys", "&Help"),
         {QKeySequence(QKeySequence::HelpContents)}},
        {ID_TRANSCRIPT, QT_TRANSLATE_NOOP("CommandKeys", "&Transcript"), {}},
        {ID_APP_EXIT,
         QT_TRANSLATE_NOOP("CommandKeys", "E&xit"),
         {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    };
    return keys;
}

QString MenuText(const CommandKey& command) {
    return QCoreApplication::translate("CommandKeys", command.menuText);
}

QList<QKeySequence> KeysOf(int commandId) {
    for (const CommandKey& key : CommandKeys())
        if (key.commandId == commandId)
            return key.keys;
    return {};
}

QString KeysText(int commandId) {
    QStringList texts;
    for (const QKeySequence& key : KeysOf(commandId))
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

QKeySequence PageKey(int page) {
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + page));
}

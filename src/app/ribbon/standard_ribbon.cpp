// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_ribbon.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QStringList>
#include <QtGlobal>

#include "command_ids.h"
#include "command_prompts.h"
#include "ribbon_bar.h"

namespace {

struct ButtonRow {
    const char* panel;
    int commandId;
    const char* text;
    int largeImage;
};

// Order matters: panels appear, and buttons line up, in the order of this table.
// The turbo toggle sits in CONTROLS beside the other measurement switches, and the instrument
// server's switch after it; the Transcript, which shows what went on, with About and Help.
// No panel of their own: each panel adds its collapsed button to the ribbon's least width,
// and the window must still go down to 400 pixels.
// The ribbon shows these texts translated in its context "CRibbonBar".
constexpr ButtonRow kButtons[] = {
    {QT_TRANSLATE_NOOP("CRibbonBar", "CONNECTION"), ID_RIBBON_AUTO_CONNECT,
     QT_TRANSLATE_NOOP("CRibbonBar", "Disconnected"), 6},
    {QT_TRANSLATE_NOOP("CRibbonBar", "CONTROLS"), ID_RIBBON_ZERO,
     QT_TRANSLATE_NOOP("CRibbonBar", "Set   Zero"), 16},
    {"CONTROLS", ID_RIBBON_ACQ, QT_TRANSLATE_NOOP("CRibbonBar", "Start Acquisition"), 15},
    {"CONTROLS", ID_RIBBON_RUN, QT_TRANSLATE_NOOP("CRibbonBar", "Start Statistics"), 7},
    {"CONTROLS", ID_RIBBON_TURBO, QT_TRANSLATE_NOOP("CRibbonBar", "Turbo OFF"), 17},
    {"CONTROLS", ID_INSTRUMENT_SERVER, QT_TRANSLATE_NOOP("CRibbonBar", "Instrument Server"), 19},
    {QT_TRANSLATE_NOOP("CRibbonBar", "STARTUP CONFIG"), ID_RIBBON_SAVESETTINGS,
     QT_TRANSLATE_NOOP("CRibbonBar", "Save Settings"), 0},
    {"STARTUP CONFIG", ID_RIBBON_LOADSETTINGS, QT_TRANSLATE_NOOP("CRibbonBar", "Load Settings"), 1},
    {"STARTUP CONFIG", ID_RIBBON_DEFAULTSETTINGS,
     QT_TRANSLATE_NOOP("CRibbonBar", "Default Settings"), 13},
    {QT_TRANSLATE_NOOP("CRibbonBar", "HELP"), ID_APP_ABOUT,
     QT_TRANSLATE_NOOP("CRibbonBar", "About"), 12},
    {"HELP", ID_RIBBON_HELP, QT_TRANSLATE_NOOP("CRibbonBar", "Help"), 11},
    {"HELP", ID_TRANSCRIPT, QT_TRANSLATE_NOOP("CRibbonBar", "Transcript"), 18},
};

// Every label of the buttons the frame relabels as the state changes (connected, zero set,
// a run going, turbo on): each button keeps the width of the widest, in the language in use.
struct ButtonLabels {
    int commandId;
    const char* labels[3];
};
constexpr ButtonLabels kChangingLabels[] = {
    {ID_RIBBON_AUTO_CONNECT,
     {"Disconnected", QT_TRANSLATE_NOOP("CRibbonBar", "   Connect   "),
      QT_TRANSLATE_NOOP("CRibbonBar", "Disconnect")}},
    {ID_RIBBON_ZERO, {"Set   Zero", QT_TRANSLATE_NOOP("CRibbonBar", "Undo  Zero")}},
    {ID_RIBBON_ACQ, {"Start Acquisition", QT_TRANSLATE_NOOP("CRibbonBar", "Stop  Acquisition")}},
    {ID_RIBBON_RUN, {"Start Statistics", QT_TRANSLATE_NOOP("CRibbonBar", "Stop  Statistics")}},
    {ID_RIBBON_TURBO, {"Turbo OFF", QT_TRANSLATE_NOOP("CRibbonBar", "Turbo  ON")}},
};

} // namespace

void PopulateStandardRibbon(CRibbonBar& ribbon) {
    ribbon.AddApplicationMenuEntry(ID_APP_ABOUT,
                                   QString::fromLatin1(QT_TRANSLATE_NOOP("CRibbonBar", "&About")));
    ribbon.AddApplicationMenuEntry(ID_RIBBON_HELP,
                                   QString::fromLatin1(QT_TRANSLATE_NOOP("CRibbonBar", "&Help")));
    ribbon.AddApplicationMenuEntry(ID_APP_EXIT,
                                   QString::fromLatin1(QT_TRANSLATE_NOOP("CRibbonBar", "E&xit")));

    // The program's name, the same in every language.
    ribbon.SetCategory(QStringLiteral("PC-LUMETRA"));
    for (const ButtonRow& row : kButtons) {
        const QString panel = QString::fromLatin1(row.panel);
        ribbon.AddPanel(panel);
        ribbon.AddButton(panel, row.commandId, QString::fromLatin1(row.text), row.largeImage,
                         CommandPrompt(row.commandId));
    }
    for (const ButtonLabels& button : kChangingLabels) {
        QStringList labels;
        for (const char* label : button.labels)
            if (label != nullptr)
                labels << QString::fromLatin1(label);
        ribbon.ReserveButtonWidth(button.commandId, labels);
    }
    // The CONNECTION panel's key tip is "D": Alt+D presses the connect button.
    ribbon.Button(ID_RIBBON_AUTO_CONNECT)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // Pressed while the server listens, as the File menu's entry is checked.
    ribbon.SetButtonCheckable(ID_INSTRUMENT_SERVER, true);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_ribbon.h"

#include <QAbstractButton>
#include <QKeySequence>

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
constexpr ButtonRow kButtons[] = {
    {"CONNECTION", ID_RIBBON_AUTO_CONNECT, "Disconnected", 6},
    {"CONTROLS", ID_RIBBON_ZERO, "Set   Zero", 16},
    {"CONTROLS", ID_RIBBON_ACQ, "Start Acquisition", 15},
    {"CONTROLS", ID_RIBBON_RUN, "Start Statistics", 7},
    {"CONTROLS", ID_RIBBON_TURBO, "Turbo OFF", 17},
    {"CONTROLS", ID_INSTRUMENT_SERVER, "Instrument Server", 19},
    {"STARTUP CONFIG", ID_RIBBON_SAVESETTINGS, "Save Settings", 0},
    {"STARTUP CONFIG", ID_RIBBON_LOADSETTINGS, "Load Settings", 1},
    {"STARTUP CONFIG", ID_RIBBON_DEFAULTSETTINGS, "Default Settings", 13},
    {"HELP", ID_APP_ABOUT, "About", 12},
    {"HELP", ID_RIBBON_HELP, "Help", 11},
    {"HELP", ID_TRANSCRIPT, "Transcript", 18},
};

} // namespace

void PopulateStandardRibbon(CRibbonBar& ribbon) {
    ribbon.AddApplicationMenuEntry(ID_APP_ABOUT, QStringLiteral("&About"));
    ribbon.AddApplicationMenuEntry(ID_RIBBON_HELP, QStringLiteral("&Help"));
    ribbon.AddApplicationMenuEntry(ID_APP_EXIT, QStringLiteral("E&xit"));

    ribbon.SetCategory(QStringLiteral("PC-LUMETRA"));
    for (const ButtonRow& row : kButtons) {
        const QString panel = QString::fromLatin1(row.panel);
        ribbon.AddPanel(panel);
        ribbon.AddButton(panel, row.commandId, QString::fromLatin1(row.text), row.largeImage,
                         CommandPrompt(row.commandId));
    }
    // The CONNECTION panel's key tip is "D": Alt+D presses the connect button.
    ribbon.Button(ID_RIBBON_AUTO_CONNECT)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // Pressed while the server listens, as the File menu's entry is checked.
    ribbon.SetButtonCheckable(ID_INSTRUMENT_SERVER, true);
}

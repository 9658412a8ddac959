// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_prompts.h"

#include <QtGlobal>

#include "command_ids.h"

namespace {

// Looks up the English prompt of a command and turns a prompt into tool tip markup. PromptSource
// holds the literals, which QT_TRANSLATE_NOOP marks but leaves unchanged, and CommandPrompt hands
// them out as QString. Translation is the caller's step in between: the ribbon looks the whole
// prompt up by its English text, then passes the result to PromptToolTip. A translation therefore
// has to keep the newline that parts description from title.
const char* PromptSource(int commandId) {
    // In the ribbon's context: the ribbon shows the prompts of its buttons translated.
    switch (commandId) {
    case ID_RIBBON_AUTO_CONNECT:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Connect or disconnect a LUMETRA\n Connect or Disconnect");
    case ID_RIBBON_ZERO:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Set zero offset\n On or Off");
    case ID_RIBBON_ACQ:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Start or stop acquisition\n Start or Stop");
    case ID_RIBBON_RUN:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Start or stop statistics\n Start or Stop");
    case ID_RIBBON_TURBO:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Turn on or off the Joulemeter Turbo mode\n On or Off");
    case ID_RIBBON_SAVESETTINGS:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Save the current settings to a file\n Save Settings");
    case ID_RIBBON_LOADSETTINGS:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Load settings from a file\n Load Settings");
    case ID_RIBBON_DEFAULTSETTINGS:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Go back to the default settings\n Default Settings");
    case ID_APP_ABOUT:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Show the program's version and the meter's data\n About");
    case ID_RIBBON_HELP:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Open the user manual\n Help");
    case ID_TRANSCRIPT:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Show the commands sent to the monitor and the lines it answered, "
                                 "other than readings\n Transcript");
    case ID_INSTRUMENT_SERVER:
        return QT_TRANSLATE_NOOP("CRibbonBar",
                                 "Let scripts of this user reach the meter through the window\n "
                                 "Instrument Server");
    case ID_APP_EXIT:
        return QT_TRANSLATE_NOOP("CRibbonBar", "Close PC-LUMETRA\n Exit");
    // Ids without a case, such as ID_EXPORT_REPORT, end up as an empty prompt.
    default:
        return nullptr;
    }
}

} // namespace

QString CommandPrompt(int commandId) {
    const char* source = PromptSource(commandId);
    // Latin-1 is enough while the literals are plain ASCII; a UTF-8 character in one would come
    // out as several wrong ones.
    return source == nullptr ? QString() : QString::fromLatin1(source);
}

QString PromptToolTip(const QString& prompt) {
    // The first newline splits: "Set zero offset\n On or Off" gives split 15, the description "Set
    // zero offset" and, once trimmed, the title "On or Off".
    const qsizetype split = prompt.indexOf(QLatin1Char('\n'));
    // An empty prompt gives an empty tip, so Qt shows none, rather than an empty rich text frame.
    if (split < 0)
        return prompt.isEmpty() ? QString()
                                : QStringLiteral("<qt>%1</qt>").arg(prompt.toHtmlEscaped());
    const QString description = prompt.left(split).trimmed();
    const QString title = prompt.mid(split + 1).trimmed();
    // The explicit <qt> keeps Qt from guessing: a description with "<" must not flip the
    // format, and a plain one must still show the title in bold.
    QString tip = QStringLiteral("<qt><b>%1</b>").arg(title.toHtmlEscaped());
    if (!description.isEmpty())
        tip += QStringLiteral("<br/>%1").arg(description.toHtmlEscaped());
    // The ribbon's WithLine looks for this closing tag to insert its key and status lines before
    // it; without it the whole tip would be escaped as plain text.
    return tip + QStringLiteral("</qt>");
}

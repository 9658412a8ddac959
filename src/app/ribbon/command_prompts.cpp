// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_prompts.h"

#include "command_ids.h"

QString CommandPrompt(int commandId) {
    switch (commandId) {
    case ID_RIBBON_AUTO_CONNECT:
        return QStringLiteral("Connect or disconnect a LUMETRA\n Connect or Disconnect");
    case ID_RIBBON_ZERO:
        return QStringLiteral("Set zero offset\n On or Off");
    case ID_RIBBON_ACQ:
        return QStringLiteral("Start or stop acquisition\n Start or Stop");
    case ID_RIBBON_RUN:
        return QStringLiteral("Start or stop statistics\n Start or Stop");
    case ID_RIBBON_TURBO:
        return QStringLiteral("Turn on or off the Joulemeter Turbo mode\n On or Off");
    case ID_RIBBON_SAVESETTINGS:
        return QStringLiteral("Save the current settings to a file\n Save Settings");
    case ID_RIBBON_LOADSETTINGS:
        return QStringLiteral("Load settings from a file\n Load Settings");
    case ID_RIBBON_DEFAULTSETTINGS:
        return QStringLiteral("Go back to the default settings\n Default Settings");
    case ID_APP_ABOUT:
        return QStringLiteral("Show the program's version and the meter's data\n About");
    case ID_RIBBON_HELP:
        return QStringLiteral("Open the user manual\n Help");
    case ID_TRANSCRIPT:
        return QStringLiteral("Show the commands sent to the monitor and the lines it answered, "
                              "other than readings\n Transcript");
    case ID_INSTRUMENT_SERVER:
        return QStringLiteral("Let scripts of this user reach the meter through the window\n "
                              "Instrument Server");
    case ID_APP_EXIT:
        return QStringLiteral("Close PC-LUMETRA\n Exit");
    default:
        return {};
    }
}

QString PromptToolTip(const QString& prompt) {
    const qsizetype split = prompt.indexOf(QLatin1Char('\n'));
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
    return tip + QStringLiteral("</qt>");
}

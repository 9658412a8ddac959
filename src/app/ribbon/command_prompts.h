// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Command prompts: "description\ntitle", the form the status bar and the tool tips share.
// Returns an empty string for a command without a prompt. The prompt is the English text,
// marked for translation in the context "CRibbonBar" (where the ribbon shows it translated);
// elsewhere QCoreApplication::translate("CRibbonBar", prompt) shows it in the language in use.
QString CommandPrompt(int commandId);

// The tool tip for a prompt: the title (after "\n", trimmed) in bold with the description
// (before "\n") below it, as rich text. A prompt without "\n" is all description.
QString PromptToolTip(const QString& prompt);

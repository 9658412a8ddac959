// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class UserPrompt;

// The texts of the shell that are kept as English constants (the tests, the screenshots and
// the scripts compare them) and marked for translation where they are defined, with
// QT_TRANSLATE_NOOP("Context", "...") inside their QStringLiteral: these put them into the
// language the window is in when they are shown.

// `source` in the window's language (itself where there is no translation).
QString ShownText(const char* context, const QString& source);

// The same for what `prompt` shows in a box or asks; but English while a script's request
// collects what the window would say (RoutedPrompt::Capture): the instrument server answers
// scripts in English, whatever language the window is in.
QString PromptText(const UserPrompt& prompt, const char* context, const QString& source);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_text.h"

#include <QCoreApplication>

#include "routed_prompt.h"

QString ShownText(const char* context, const QString& source) {
    // Qt takes the source as UTF-8.
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString PromptText(const UserPrompt& prompt, const char* context, const QString& source) {
    // Only a RoutedPrompt can be capturing; a prompt of another kind gives null here and its text
    // is translated.
    const auto* routed = dynamic_cast<const RoutedPrompt*>(&prompt);
    if (routed != nullptr && routed->IsCapturing())
        return source;
    return ShownText(context, source);
}

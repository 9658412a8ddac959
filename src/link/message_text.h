// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The user's messages of the layers below the window are translated when they are made, into
// the language of the translators installed then (lumetra-cli and lumetra-sim install none:
// English there). Two kinds need more than QCoreApplication::translate.

// A fixed message kept as a constant: translated each time it becomes a QString, so a
// message shown after a language change is in the new language (a QString constant would
// keep the language of the program's start). English() is the source, for what must not
// change with the language.
struct TranslatedConstant {
    const char* context;
    const char* source; // marked with QT_TRANSLATE_NOOP(context, ...)

    operator QString() const { return QCoreApplication::translate(context, source); }
    QString English() const { return QString::fromUtf8(source); }
};

// A message that goes both to the window and to a script: the instrument server answers in
// English whatever the window shows (scripts parse its errors), the window in its language.
// translate() has QCoreApplication::translate's form, so lupdate finds the texts.
struct BilingualText {
    QString english;
    QString shown;

    static BilingualText translate(const char* context, const char* source) {
        return {QString::fromUtf8(source), QCoreApplication::translate(context, source)};
    }
    // The same text in both (a number, a path, a text that is no message).
    static BilingualText Same(const QString& text) { return {text, text}; }

    // QString::arg on both forms: a value that is itself a message goes in its own form.
    BilingualText arg(const BilingualText& value) const {
        return {english.arg(value.english), shown.arg(value.shown)};
    }
    BilingualText arg(const QString& value) const { return {english.arg(value), shown.arg(value)}; }
    BilingualText arg(qlonglong value) const { return {english.arg(value), shown.arg(value)}; }
    BilingualText arg(int value) const { return arg(qlonglong(value)); }
    bool isEmpty() const { return english.isEmpty(); }
};

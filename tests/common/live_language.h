// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "translations.h"

// The language of the whole program switched as File > Language does it, with the build's
// compiled translations (the test target defines LUMETRA_TRANSLATIONS_DIR and depends on
// lumetra_translations); English again when the test ends, whatever happened in it.
class LiveLanguage {
public:
    LiveLanguage() : translations_({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)}) {}
    ~LiveLanguage() { translations_.Use(QStringLiteral("en")); }
    LiveLanguage(const LiveLanguage&) = delete;
    LiveLanguage& operator=(const LiveLanguage&) = delete;

    // Every widget shows `code` ("de", "fr", "en") when this returns; false when its files
    // are missing.
    bool Use(const QString& code) { return translations_.Use(code); }
    bool Use(const char* code) { return Use(QString::fromLatin1(code)); }

private:
    CTranslations translations_;
};

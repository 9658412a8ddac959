// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The two-letter code of a language id's primary language for the window's translations
// ("de" for 1031 German and 3079 German (Austria), "fr" for 1036 and 3084, "en" for every
// English), or empty for a language the program has no translation of.
QString TranslationCodeForLanguage(int languageId);

// While one lives, the messages of the layers below the window (the link's, the recorder's,
// the update check's: the "messages" translations) come out in English, whatever language the
// window shows. A script's request collects what the window would say to answer the script,
// and the instrument server answers scripts in English. Only those layers' messages: the
// window's own labels keep their language (a label set meanwhile would stay English).
// Scopes nest; any thread may ask for a message meanwhile.
class EnglishMessagesScope {
public:
    EnglishMessagesScope();
    ~EnglishMessagesScope();
    EnglishMessagesScope(const EnglishMessagesScope&) = delete;
    EnglishMessagesScope& operator=(const EnglishMessagesScope&) = delete;
};

// Where the compiled translations (lumetra_<area>_<code>.qm) are looked for, in order:
// <exeDir>/../share/pc-lumetra/translations (installed), <dir>/pc-lumetra/translations for
// each <dir> of XDG_DATA_DIRS, and <exeDir>/translations (the build folder). Never the
// current working folder.
QStringList DefaultTranslationFolders(const QString& exeDir);
QStringList DefaultTranslationFolders();

// The translations in use: the program's own .qm files of one language (all areas, from the
// first folder that has any) and Qt's own (the buttons of its boxes, when the system has
// them). Installing or removing them makes Qt send every widget a LanguageChange event, which
// the widgets answer by setting their texts again: the language changes at once.
// Used from the window's thread; needs a QCoreApplication.
class CTranslations {
public:
    explicit CTranslations(QStringList folders);
    CTranslations() : CTranslations(DefaultTranslationFolders()) {}
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    void SetFolders(QStringList folders) { folders_ = std::move(folders); }
    const QStringList& Folders() const { return folders_; }

    // Removes the translations in use, then installs those of `code` ("de", "fr"). "en" or
    // empty leaves the built-in English. Returns false when `code` names a language whose
    // files are in none of the folders (the texts stay English). When it returns, every
    // widget has had its LanguageChange and shows the language.
    bool Use(const QString& code);

    // The code in use ("" for English) and the files it came from.
    const QString& Code() const { return code_; }
    QStringList LoadedFiles() const;

private:
    bool Install(const QString& code);
    void RemoveAll();

    QStringList folders_;
    QString code_;
    QList<std::shared_ptr<QTranslator>> installed_;
};

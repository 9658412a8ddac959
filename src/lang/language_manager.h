// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "language_file.h"
#include "language_ids.h"

// The numbers of the three texts a language file can give (the rest of the window's texts
// come from its Qt translations, translations.h).
inline constexpr int kTextUpdateButton = 1103;    // the About box's "Update" button
inline constexpr int kTextEnterWavelength = 1104; // the Set Measure page's label, control 1104
inline constexpr int kTextUpdateAvailable = 1105; // the text of the update dialog

// The program's own English text of a number ("Update", "Enter Wavelength:", "A new update is
// available on our web site"), or empty for a number it has no text for.
QString BuiltInText(int stringNumber);

// Where language files are looked for, in this order:
// 1. the user's data folder: QStandardPaths::AppDataLocation + "/lng" (only when the
//    application has a name, so that a nameless process never reads a shared folder);
// 2. the installed share folder: <exeDir>/../share/pc-lumetra/lng;
// 3. the system's data folders, each <dir>/pc-lumetra/lng for <dir> in XDG_DATA_DIRS
//    (/usr/local/share:/usr/share when unset), so that a file put in
//    /usr/local/share/pc-lumetra/lng serves every user;
// 4. the folder beside the executable: <exeDir>/lng.
// Never the current working folder. An empty `exeDir` leaves out 2 and 4.
QStringList DefaultLanguageFolders(const QString& exeDir);
// The same for this process: the executable's folder is QCoreApplication::applicationDirPath(),
// known only once a QCoreApplication exists (without one, only the user's folder is looked in).
QStringList DefaultLanguageFolders();

// A language the program can show: built-in English always, and every language file found.
struct AvailableLanguage {
    QString fileName;   // "english", "german", ...: the file's name without ".lng"
    QString path;       // the file the name loads (the first in folder order); empty for the
                        // built-in English when there is no english.lng
    int languageId = 0; // the language of a fixed file or the first id of its table entry;
                        // 0 for a file the program has no entry for
};

// The language of the user interface: the one loaded language file and the texts it gives.
// One instance for the whole program, used from the window's thread; it changes only when
// told to (initialisation, the three language commands), never by itself.
//
// The program follows the system language at every start: the choice of a command is not
// remembered.
//
// A typical start, then a language command:
//     CLanguageManager languages;                 // the default folders
//     languages.Initialise(SystemLanguageId());
//     label->setTextFormat(Qt::PlainText);
//     label->setText(languages.Text(kTextEnterWavelength));
//     ...
//     if (languages.RunLanguageCommand(commandId)) // 32830, 32833, 32831
//         label->setText(languages.Text(kTextEnterWavelength)); // and repaint
class CLanguageManager {
public:
    static constexpr const char* kDefaultLanguageName = "English";

    // Looks in `folders`, in order. Relative folders are dropped: a language file is never
    // taken from the current working folder.
    explicit CLanguageManager(const QStringList& folders);
    CLanguageManager() : CLanguageManager(DefaultLanguageFolders()) {}

    const QStringList& Folders() const { return folders_; }

    // The start: keeps `systemLanguageId` as the current language, loads the table's file for
    // it (SelectSystemLanguage), then the fixed file for it (Load). So 3084 French (Canada)
    // loads french.lng through the table, 1033 English (United States) loads english.lng
    // through Load, and 2057 English (United Kingdom) loads nothing (built-in texts).
    void Initialise(int systemLanguageId);

    // Loads the file of the first table entry listing `languageId` and returns true; false,
    // loading nothing and keeping what was loaded, when no entry lists it.
    bool SelectSystemLanguage(int languageId);

    // Loads the file of one of the four languages with a fixed file (1033 english, 1031
    // german, 1036 french, 1043 dutch) under its name ("English", ...); returns whether the
    // file was loaded. Any other id loads nothing, keeps what is loaded, and returns false.
    bool Load(int languageId);

    // Unloads the language file, then loads `<fileName>.lng` from the first folder that has it.
    // The language name becomes `languageName`; when there is no such file, or the file is not
    // usable, it becomes "English", no file is loaded (all texts built in) and the result is
    // false.
    bool LoadLanguageFile(const QString& fileName, const QString& languageName);

    // A language command: 32830 English, 32833 German, 32831 French. Makes its language the
    // current one and loads it (Load); false, changing nothing, for any other command. The
    // caller then shows the texts again.
    bool RunLanguageCommand(int commandId);

    // The text of `stringNumber`: the loaded file's, or the built-in one when no file is
    // loaded or the file has none (empty when neither has it). Plain text.
    QString Text(int stringNumber) const;

    // The current language id: the system's from the start, then the last command's.
    int CurrentLanguage() const { return currentLanguage_; }
    // The name of the language last loaded, "English" after a load that found no usable file,
    // empty before any load.
    const QString& CurrentLanguageName() const { return languageName_; }

    bool IsFileLoaded() const { return !loadedPath_.isEmpty(); }
    // The file the texts come from, or empty.
    const QString& LoadedFilePath() const { return loadedPath_; }
    // Why the last file found was not used ("not valid UTF-8", ...); empty when it was used or
    // none was found.
    const QString& LoadProblem() const { return loadProblem_; }

    // The first `<fileName>.lng` in folder order, or empty.
    QString FindLanguageFile(const QString& fileName) const;

    // Built-in English first, then every other file found, by name.
    QList<AvailableLanguage> AvailableLanguages() const;

private:
    QStringList folders_;
    int currentLanguage_ = kNoLanguage;
    QString languageName_;
    QString loadedPath_;
    QString loadProblem_;
    QHash<int, QString> texts_;
};

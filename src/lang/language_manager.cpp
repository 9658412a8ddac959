// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_manager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "data_folders.h"

// Finds a language file in an ordered list of folders, loads it and answers text lookups from it,
// with the built-in English behind every miss. A load runs from FindLanguageFile through
// ReadLanguageFile into the text table, and replaces the path, problem, name and texts together.
// The current language id is set apart from these, by Initialise and RunLanguageCommand, so it can
// name a language whose file was not loaded. Text works before any load and then gives built-in
// texts.
QString BuiltInText(int stringNumber) {
    switch (stringNumber) {
    case kTextUpdateButton:
        return QStringLiteral("Update");
    case kTextEnterWavelength:
        return QStringLiteral("Enter Wavelength:");
    case kTextUpdateAvailable:
        return QStringLiteral("A new update is available on our web site");
    default:
        return {};
    }
}

QStringList DefaultLanguageFolders(const QString& exeDir) {
    QStringList folders;
    if (!QCoreApplication::applicationName().isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty()) {
            folders.append(QDir::cleanPath(data + QStringLiteral("/lng")));
        }
    }
    // With "/usr/bin" this becomes /usr/share/pc-lumetra/lng, which the system folders may name
    // too; the loop below then skips the repeat.
    if (!exeDir.isEmpty())
        folders.append(QDir::cleanPath(exeDir + QStringLiteral("/../share/pc-lumetra/lng")));
    // The system's data folders (XDG_DATA_DIRS), not the user's own one, which 1. covers.
    for (const QString& folder : SystemDataFolders(QStringLiteral("pc-lumetra/lng")))
        if (!folders.contains(folder))
            folders.append(folder);
    // An empty exeDir would turn this into "/lng", an absolute path that the constructor would
    // accept.
    if (!exeDir.isEmpty())
        folders.append(QDir::cleanPath(exeDir + QStringLiteral("/lng")));
    return folders;
}

QStringList DefaultLanguageFolders() {
    return DefaultLanguageFolders(QCoreApplication::instance() != nullptr
                                      ? QCoreApplication::applicationDirPath()
                                      : QString());
}

// Folders are not checked for existence here; they are searched anew at each lookup, so a file
// added later is found.
CLanguageManager::CLanguageManager(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (QDir::isAbsolutePath(folder)) {
            folders_.append(QDir::cleanPath(folder));
        }
    }
}

// Both results are ignored, as a failed load leaves the built-in texts. The order matters for the
// name: 1031 loads german.lng twice, first as "german", then as "German". For 1029 only the first
// step loads, and the name stays "czech".
void CLanguageManager::Initialise(int systemLanguageId) {
    currentLanguage_ = systemLanguageId;
    SelectSystemLanguage(systemLanguageId);
    Load(systemLanguageId);
}

bool CLanguageManager::SelectSystemLanguage(int languageId) {
    const QString fileName = LanguageFileForId(languageId);
    if (fileName.isEmpty()) {
        return false;
    }
    LoadLanguageFile(fileName, fileName);
    // True means that an entry exists, not that its file was found or usable.
    return true;
}

bool CLanguageManager::Load(int languageId) {
    const FixedLanguage* fixed = FixedLanguageForId(languageId);
    if (fixed == nullptr) {
        return false;
    }
    return LoadLanguageFile(QString::fromLatin1(fixed->fileName), QString::fromLatin1(fixed->name));
}

bool CLanguageManager::LoadLanguageFile(const QString& fileName, const QString& languageName) {
    // The old state goes first, so a failed load cannot leave texts of the previous language
    // behind.
    texts_.clear();
    loadedPath_.clear();
    loadProblem_.clear();
    languageName_ = languageName;

    const QString path = FindLanguageFile(fileName);
    LanguageFileContents contents;
    if (!path.isEmpty()) {
        contents = ReadLanguageFile(path);
        loadProblem_ = contents.problem;
    }
    // A missing file also ends here, since `usable` starts as false; only a file that was found
    // can set a load problem.
    if (!contents.usable) {
        languageName_ = QString::fromLatin1(kDefaultLanguageName);
        return false;
    }
    texts_ = std::move(contents.texts);
    loadedPath_ = path;
    return true;
}

bool CLanguageManager::RunLanguageCommand(int commandId) {
    const int languageId = LanguageOfCommand(commandId);
    if (languageId == kNoLanguage) {
        return false;
    }
    currentLanguage_ = languageId;
    // The result is dropped: the command counts as handled even when its file is missing and the
    // texts become English.
    Load(languageId);
    return true;
}

QString CLanguageManager::Text(int stringNumber) const {
    const auto found = texts_.constFind(stringNumber);
    // An empty text counts as missing, so it cannot blank out a built-in one.
    if (found != texts_.constEnd() && !found->isEmpty()) {
        return *found;
    }
    return BuiltInText(stringNumber);
}

QString CLanguageManager::FindLanguageFile(const QString& fileName) const {
    // A name is one plain file name: no folder part, nothing that climbs out of a folder.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') ||
        fileName.startsWith(u'.')) {
        return {};
    }
    for (const QString& folder : folders_) {
        const QString path = folder + u'/' + fileName + QStringLiteral(".lng");
        // The first file wins even if it later proves unusable; LoadLanguageFile does not go on to
        // the next folder.
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

QList<AvailableLanguage> CLanguageManager::AvailableLanguages() const {
    QList<AvailableLanguage> found;
    for (const QString& folder : folders_) {
        const QFileInfoList files = QDir(folder).entryInfoList(
            {QStringLiteral("*.lng")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString name = file.completeBaseName();
            // Folders are visited in search order, so the first file of a name is kept and later
            // ones are skipped.
            const bool known = std::any_of(found.cbegin(), found.cend(),
                                           [&](const auto& l) { return l.fileName == name; });
            if (name.isEmpty() || known) {
                continue;
            }
            AvailableLanguage language{name, file.filePath(), kNoLanguage};
            for (const FixedLanguage& fixed : FixedLanguages()) {
                if (name == QLatin1StringView(fixed.fileName)) {
                    language.languageId = fixed.languageId;
                }
            }
            for (const LanguageTableEntry& entry : LanguageTable()) {
                // Fills in only ids the fixed languages left open: "spanish" gets 1034, the first
                // id of its row.
                if (language.languageId == kNoLanguage &&
                    name == QLatin1StringView(entry.fileName)) {
                    language.languageId = entry.ids[0];
                }
            }
            found.append(language);
        }
    }
    // Names are unique by now, so the unstable sort still gives one definite order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.fileName < b.fileName; });

    const QString english = QString::fromLatin1(FixedLanguageForId(kLanguageEnglish)->fileName);
    const auto file = std::find_if(found.begin(), found.end(),
                                   [&](const auto& l) { return l.fileName == english; });
    AvailableLanguage builtIn{english, QString(), kLanguageEnglish};
    if (file != found.end()) {
        // The path is copied before the erase, which invalidates `file`.
        builtIn.path = file->path;
        found.erase(file);
    }
    // Put in front after sorting, so English leads the list and the list is never empty.
    found.prepend(builtIn);
    return found;
}

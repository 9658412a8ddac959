// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include <QLocale>
#include <QString>

// Language identifiers are the LANGID numbers of Windows (primary language in the low ten
// bits, the region above): 1033 English (United States), 1031 German (Germany), 3079 German
// (Austria), 1036 French (France), 3084 French (Canada) and so on. 0 stands for no language.

inline constexpr int kNoLanguage = 0;
inline constexpr int kLanguageEnglish = 1033;
inline constexpr int kLanguageGerman = 1031;
inline constexpr int kLanguageFrench = 1036;
inline constexpr int kLanguageDutch = 1043;

// A language the program can pick from the system language: its file's name (without
// ".lng") and the identifiers that choose it (0 marks an unused place). English has no entry:
// it is reached only through the languages with a fixed file, below.
struct LanguageTableEntry {
    const char* fileName;
    std::array<int, 4> ids;
};

// The 18 entries in the order they are searched: czech, danish, dutch, finnish, french,
// german, greek, hungarian, icelandic, italian, norwegian, polish, portugues_br, russian,
// slovak, spanish, swedish, turkish.
std::span<const LanguageTableEntry> LanguageTable();

// The file name of the first table entry that lists `languageId`, or empty.
QString LanguageFileForId(int languageId);

// The four languages whose file a language id loads directly (English 1033 "english",
// German 1031 "german", French 1036 "french", Dutch 1043 "dutch"), with the name the program
// gives each ("English", "German", "French", "Dutch").
struct FixedLanguage {
    int languageId;
    const char* fileName;
    const char* name;
};
std::span<const FixedLanguage> FixedLanguages();
// The fixed language of `languageId`, or nullptr (3079 German (Austria) has none, say).
const FixedLanguage* FixedLanguageForId(int languageId);

// The three commands that switch the language: 32830 English (1033), 32833 German (1031),
// 32831 French (1036). No menu or ribbon element issues them by default.
inline constexpr int kCommandLanguageEnglish = 32830;
inline constexpr int kCommandLanguageFrench = 32831;
inline constexpr int kCommandLanguageGerman = 32833;

struct LanguageCommand {
    int commandId;
    int languageId;
    const char* name; // "English", "German", "French"
};
std::span<const LanguageCommand> LanguageCommands();
// The language a command switches to, or kNoLanguage for any other command.
int LanguageOfCommand(int commandId);

// The language id of a locale: its language and region as Windows numbers them. The C and
// POSIX locales count as English (United States); a language without a Windows number here
// gives kNoLanguage. A region the language has no number for gives the language's default
// (German (Belgium) -> 1031).
int LanguageIdForLocale(const QLocale& locale);

// The language id of the system: QLocale::system(), which on Unix reads LC_ALL, then
// LC_MESSAGES, then LANG.
int SystemLanguageId();

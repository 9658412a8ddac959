// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_ids.h"

#include <algorithm>

namespace {

// Turns a locale into a Windows language id and answers which file, name or command belongs to an
// id, all by linear search through constant tables. LanguageIdForLocale produces an id, and
// LanguageFileForId or FixedLanguageForId maps it to a file name; an id may be valid and still
// have no file, as 2070 has none. The tables have static storage, so the spans and pointers handed
// out stay valid for the whole run. Unfilled places in a row's ids are 0, and the first id also
// serves as the language of that row's file when files are listed.
constexpr LanguageTableEntry kTable[] = {
    {"czech", {1029}},
    {"danish", {1030}},
    {"dutch", {1043, 2067}},
    {"finnish", {1035}},
    {"french", {1036, 2060, 3084, 4108}},
    {"german", {1031, 2055, 3079}},
    {"greek", {1032}},
    {"hungarian", {1038}},
    {"icelandic", {1039}},
    {"italian", {1040, 2064}},
    {"norwegian", {1044, 2068}},
    {"polish", {1045}},
    {"portugues_br", {1046}},
    {"russian", {1049}},
    {"slovak", {1051}},
    {"spanish", {1034, 2058, 3082}},
    {"swedish", {1053}},
    {"turkish", {1055}},
};

// The English row must stay: CLanguageManager::AvailableLanguages looks it up and uses the result
// without a null check. The file names here match those in kTable for Dutch, French and German, so
// both routes lead to the same file.
constexpr FixedLanguage kFixed[] = {
    {kLanguageEnglish, "english", "English"},
    {kLanguageDutch, "dutch", "Dutch"},
    {kLanguageFrench, "french", "French"},
    {kLanguageGerman, "german", "German"},
};

// Each language here needs a row in kFixed, because RunLanguageCommand loads through it. Without
// one the current language would change while the old texts stayed.
constexpr LanguageCommand kCommands[] = {
    {kCommandLanguageEnglish, kLanguageEnglish, "English"},
    {kCommandLanguageGerman, kLanguageGerman, "German"},
    {kCommandLanguageFrench, kLanguageFrench, "French"},
};

// A language's id with its default region.
struct LanguageDefault {
    // One row a language, so the order of the rows does not matter.
    QLocale::Language language;
    // Used when no regional row fits: Portuguese in Angola gives 1046, and from there
    // portugues_br.
    int id;
};

// Languages without regional rows, such as Czech or both forms of Norwegian, get their id here
// whatever their territory. A language missing from both tables ends as kNoLanguage.
constexpr LanguageDefault kLanguageDefaults[] = {
    {QLocale::Arabic, 1025},
    {QLocale::Bulgarian, 1026},
    {QLocale::Catalan, 1027},
    {QLocale::Chinese, 2052},
    {QLocale::Czech, 1029},
    {QLocale::Danish, 1030},
    {QLocale::German, 1031},
    {QLocale::Greek, 1032},
    {QLocale::English, 1033},
    {QLocale::Spanish, 3082},
    {QLocale::Finnish, 1035},
    {QLocale::French, 1036},
    {QLocale::Hebrew, 1037},
    {QLocale::Hungarian, 1038},
    {QLocale::Icelandic, 1039},
    {QLocale::Italian, 1040},
    {QLocale::Japanese, 1041},
    {QLocale::Korean, 1042},
    {QLocale::Dutch, 1043},
    {QLocale::NorwegianBokmal, 1044},
    {QLocale::Polish, 1045},
    {QLocale::Portuguese, 1046},
    {QLocale::Romanian, 1048},
    {QLocale::Russian, 1049},
    {QLocale::Croatian, 1050},
    {QLocale::Slovak, 1051},
    {QLocale::Swedish, 1053},
    {QLocale::Thai, 1054},
    {QLocale::Turkish, 1055},
    {QLocale::Indonesian, 1057},
    {QLocale::Ukrainian, 1058},
    {QLocale::Slovenian, 1060},
    {QLocale::Estonian, 1061},
    {QLocale::Latvian, 1062},
    {QLocale::Lithuanian, 1063},
    {QLocale::Vietnamese, 1066},
    {QLocale::NorwegianNynorsk, 2068},
};

// A language in a region with a number of its own.
struct RegionalId {
    // Language and territory must both match; the pair is the key and occurs once.
    QLocale::Language language;
    QLocale::Territory territory;
    // The region times 1024 plus the primary language: 3084 is 3 * 1024 + 12, French in Canada.
    // Ids of one language therefore differ by multiples of 1024.
    int id;
};

// A row here does not promise a language file: 5132 (French, Luxembourg) is in no row of kTable,
// so LanguageFileForId returns an empty name for it.
constexpr RegionalId kRegionalIds[] = {
    {QLocale::English, QLocale::UnitedStates, 1033},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::English, QLocale::Australia, 3081},
    {QLocale::English, QLocale::Canada, 4105},
    {QLocale::English, QLocale::NewZealand, 5129},
    {QLocale::English, QLocale::Ireland, 6153},
    {QLocale::English, QLocale::SouthAfrica, 7177},
    {QLocale::English, QLocale::Jamaica, 8201},
    {QLocale::English, QLocale::Belize, 10249},
    {QLocale::English, QLocale::TrinidadAndTobago, 11273},
    {QLocale::English, QLocale::Zimbabwe, 12297},
    {QLocale::English, QLocale::Philippines, 13321},
    {QLocale::English, QLocale::India, 16393},
    {QLocale::English, QLocale::Malaysia, 17417},
    {QLocale::English, QLocale::Singapore, 18441},
    {QLocale::German, QLocale::Germany, 1031},
    {QLocale::German, QLocale::Switzerland, 2055},
    {QLocale::German, QLocale::Austria, 3079},
    {QLocale::German, QLocale::Luxembourg, 4103},
    {QLocale::German, QLocale::Liechtenstein, 5127},
    {QLocale::French, QLocale::France, 1036},
    {QLocale::French, QLocale::Belgium, 2060},
    {QLocale::French, QLocale::Canada, 3084},
    {QLocale::French, QLocale::Switzerland, 4108},
    {QLocale::French, QLocale::Luxembourg, 5132},
    {QLocale::French, QLocale::Monaco, 6156},
    {QLocale::Dutch, QLocale::Netherlands, 1043},
    {QLocale::Dutch, QLocale::Belgium, 2067},
    {QLocale::Italian, QLocale::Italy, 1040},
    {QLocale::Italian, QLocale::Switzerland, 2064},
    {QLocale::Spanish, QLocale::Spain, 3082},
    {QLocale::Spanish, QLocale::Mexico, 2058},
    {QLocale::Spanish, QLocale::Guatemala, 4106},
    {QLocale::Spanish, QLocale::CostaRica, 5130},
    {QLocale::Spanish, QLocale::Panama, 6154},
    {QLocale::Spanish, QLocale::DominicanRepublic, 7178},
    {QLocale::Spanish, QLocale::Venezuela, 8202},
    {QLocale::Spanish, QLocale::Colombia, 9226},
    {QLocale::Spanish, QLocale::Peru, 10250},
    {QLocale::Spanish, QLocale::Argentina, 11274},
    {QLocale::Spanish, QLocale::Ecuador, 12298},
    {QLocale::Spanish, QLocale::Chile, 13322},
    {QLocale::Spanish, QLocale::Uruguay, 14346},
    {QLocale::Spanish, QLocale::Paraguay, 15370},
    {QLocale::Spanish, QLocale::Bolivia, 16394},
    {QLocale::Spanish, QLocale::ElSalvador, 17418},
    {QLocale::Spanish, QLocale::Honduras, 18442},
    {QLocale::Spanish, QLocale::Nicaragua, 19466},
    {QLocale::Spanish, QLocale::PuertoRico, 20490},
    {QLocale::Spanish, QLocale::UnitedStates, 21514},
    {QLocale::Portuguese, QLocale::Brazil, 1046},
    {QLocale::Portuguese, QLocale::Portugal, 2070},
    {QLocale::Swedish, QLocale::Sweden, 1053},
    {QLocale::Swedish, QLocale::Finland, 2077},
    {QLocale::Chinese, QLocale::Taiwan, 1028},
    {QLocale::Chinese, QLocale::China, 2052},
    {QLocale::Chinese, QLocale::HongKong, 3076},
    {QLocale::Chinese, QLocale::Singapore, 4100},
};

} // namespace

std::span<const LanguageTableEntry> LanguageTable() {
    return kTable;
}

QString LanguageFileForId(int languageId) {
    // Unused places in the ids arrays are 0, so without this test kNoLanguage would match the
    // first row with a free place and return "czech".
    if (languageId == kNoLanguage) {
        return {};
    }
    for (const LanguageTableEntry& entry : kTable) {
        // Searches all four places, the zero ones included. 2067 matches the second place of the
        // Dutch row and gives "dutch".
        if (std::find(entry.ids.begin(), entry.ids.end(), languageId) != entry.ids.end()) {
            return QString::fromLatin1(entry.fileName);
        }
    }
    return {};
}

std::span<const FixedLanguage> FixedLanguages() {
    return kFixed;
}

const FixedLanguage* FixedLanguageForId(int languageId) {
    for (const FixedLanguage& fixed : kFixed) {
        if (fixed.languageId == languageId) {
            // Points into the constant table; the caller must not free it.
            return &fixed;
        }
    }
    return nullptr;
}

std::span<const LanguageCommand> LanguageCommands() {
    return kCommands;
}

int LanguageOfCommand(int commandId) {
    for (const LanguageCommand& command : kCommands) {
        if (command.commandId == commandId) {
            return command.languageId;
        }
    }
    // Doubles as the "not a language command" answer, which works because no row of kCommands has
    // kNoLanguage as its language.
    return kNoLanguage;
}

int LanguageIdForLocale(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    // Neither table has a row for QLocale::C, so without this case it would fall through to
    // kNoLanguage.
    if (language == QLocale::C) {
        return kLanguageEnglish;
    }
    const QLocale::Territory territory = locale.territory();
    // The exact pair has to be tried before the defaults, which ignore the territory: German in
    // Austria gives 3079 here, but would give 1031 if the defaults came first.
    for (const RegionalId& regional : kRegionalIds) {
        if (regional.language == language && regional.territory == territory) {
            return regional.id;
        }
    }
    for (const LanguageDefault& fallback : kLanguageDefaults) {
        if (fallback.language == language) {
            return fallback.id;
        }
    }
    return kNoLanguage;
}

// Nothing is cached here; each call asks for the system locale again.
int SystemLanguageId() {
    return LanguageIdForLocale(QLocale::system());
}

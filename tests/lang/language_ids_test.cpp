// SPDX-License-Identifier: GPL-3.0-or-later
// Language ids: from locales and from the system's environment, and what each picks.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "lang_test_support.h"
#include "language_ids.h"

namespace {

// Run as a child with this variable set, the test program prints the system's language id and
// ends before any test: the system locale is read once per process, so each environment
// needs a process of its own.
const char kPrintSystemLanguage[] = "LUMETRA_TEST_PRINT_SYSTEM_LANGUAGE";

// The lambda runs while the program's static objects are set up, before main and so before
// GoogleTest starts. Nothing reads the bool; it only gives the lambda something to initialise,
// hence the maybe_unused.
[[maybe_unused]] const bool printedSystemLanguage = [] {
    if (qEnvironmentVariableIsSet(kPrintSystemLanguage)) {
        std::printf("%d\n", SystemLanguageId());
        std::fflush(stdout);
        // _Exit skips static destructors and exit handlers and need not flush stdio, so the fflush
        // above is what gets the number into the parent's pipe.
        std::_Exit(0);
    }
    return false;
}();

} // namespace

// de_BE and en_DE show the fallback for a region without a number of its own: the language's main
// number, 1031 or 1033. C and POSIX count as US English, and a language without a number gives 0.
TEST(LanguageIds, LocalesGiveTheirWindowsNumbers) {
    struct Case {
        const char* locale;
        int id;
    };
    const Case cases[] = {
        {"de_DE", 1031}, {"de_CH", 2055},  {"de_AT", 3079}, {"de_BE", 1031}, // no own number
        {"fr_FR", 1036}, {"fr_BE", 2060},  {"fr_CA", 3084}, {"fr_CH", 4108}, {"en_US", 1033},
        {"en_GB", 2057}, {"en_AU", 3081},  {"en_DE", 1033}, {"C", 1033},     {"POSIX", 1033},
        {"nl_NL", 1043}, {"nl_BE", 2067},  {"it_IT", 1040}, {"it_CH", 2064}, {"es_ES", 3082},
        {"es_MX", 2058}, {"es_AR", 11274}, {"pt_BR", 1046}, {"pt_PT", 2070}, {"nb_NO", 1044},
        {"nn_NO", 2068}, {"sv_SE", 1053},  {"sv_FI", 2077}, {"cs_CZ", 1029}, {"pl_PL", 1045},
        {"ru_RU", 1049}, {"tr_TR", 1055},  {"ja_JP", 1041}, {"zh_TW", 1028}, {"zh_CN", 2052},
        {"eo", 0}, // no Windows number here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageIdForLocale(QLocale(QString::fromLatin1(c.locale))), c.id) << c.locale;
    }
}

// Unlike the locale test, an unlisted region gets no fallback here: 2070 gives no file although
// 1046 gives portugues_br, and 11274 gives none although 1034 and 3082 give spanish.
TEST(LanguageIds, TheTablePicksAFileForItsIdsOnly) {
    struct Case {
        int id;
        const char* file;
    };
    const Case cases[] = {
        {1031, "german"},
        {2055, "german"},
        {3079, "german"},
        {1036, "french"},
        {2060, "french"},
        {3084, "french"},
        {4108, "french"},
        {1043, "dutch"},
        {2067, "dutch"},
        {1046, "portugues_br"},
        {2068, "norwegian"},
        {1034, "spanish"},
        {3082, "spanish"},
        {1055, "turkish"},
        // English is not in the table, nor are regions it does not list.
        {1033, ""},
        {2057, ""},
        {5132, ""},
        {11274, ""},
        {2070, ""},
        {1041, ""},
        {0, ""},
    };
    for (const Case& c : cases) {
        // The expected empty string is not a null QString, but QString compares the two as equal,
        // so either kind of empty result passes.
        EXPECT_EQ(LanguageFileForId(c.id), QString::fromLatin1(c.file)) << c.id;
    }
    // A wrong size ends the test here, so front() and back() are not called on an empty table.
    ASSERT_EQ(LanguageTable().size(), 18u);
    EXPECT_STREQ(LanguageTable().front().fileName, "czech");
    EXPECT_STREQ(LanguageTable().back().fileName, "turkish");
}

// 32832 lies between known language commands yet gives kNoLanguage, so the numbers cannot be
// treated as one unbroken range. Fixed files match exact ids: 1031 has one, 3079 has none.
TEST(LanguageIds, CommandsAndFixedFiles) {
    EXPECT_EQ(LanguageOfCommand(32830), 1033);
    EXPECT_EQ(LanguageOfCommand(32833), 1031);
    EXPECT_EQ(LanguageOfCommand(32831), 1036);
    EXPECT_EQ(LanguageOfCommand(32832), kNoLanguage);
    EXPECT_EQ(LanguageOfCommand(0), kNoLanguage);

    struct Case {
        int id;
        const char* file;
        const char* name;
    };
    const Case fixed[] = {{1033, "english", "English"},
                          {1031, "german", "German"},
                          {1036, "french", "French"},
                          {1043, "dutch", "Dutch"}};
    for (const Case& c : fixed) {
        const FixedLanguage* language = FixedLanguageForId(c.id);
        // ASSERT rather than EXPECT, because the next lines dereference the pointer.
        ASSERT_NE(language, nullptr) << c.id;
        EXPECT_STREQ(language->fileName, c.file);
        EXPECT_STREQ(language->name, c.name);
    }
    for (int other : {3079, 3084, 2057, 1034, 0}) {
        EXPECT_EQ(FixedLanguageForId(other), nullptr) << other;
    }
}

TEST(LanguageIds, TheSystemLanguageFollowsTheEnvironment) {
    EnsureApplication();
    // The link is resolved to a real path here, in the parent, so the child is started from the
    // same executable. An empty result means the link could not be resolved.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    ASSERT_FALSE(self.isEmpty());
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int id;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", 1031},
        {"", "", "de_AT.UTF-8", 3079},
        {"", "", "fr_CA.UTF-8", 3084},
        {"", "", "en_US.UTF-8", 1033},
        {"", "", "en_GB.UTF-8", 2057},
        {"", "", "ja_JP.UTF-8", 1041},
        {"", "", "C", 1033},
        {"", "", "POSIX", 1033},
        {"", "", "C.UTF-8", 1033},
        {"", "", "", 1033},                        // nothing set: the C locale
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", 1036},  // LC_MESSAGES before LANG
        {"C", "fr_FR.UTF-8", "de_DE.UTF-8", 1033}, // LC_ALL before both
        {"de_AT.UTF-8", "", "en_US.UTF-8", 3079},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Values inherited from the shell running the tests would otherwise decide the result.
        // LANGUAGE and LC_NUMERIC are removed too and not set again by any case.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "LC_NUMERIC"}) {
            environment.remove(QString::fromLatin1(name));
        }
        const std::pair<const char*, const char*> settings[] = {
            {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        for (const auto& [name, value] : settings) {
            // An empty setting leaves the variable unset instead of setting it to an empty string.
            if (*value != '\0') {
                environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            }
        }
        // The child checks only that the variable is set, so the value does not matter.
        environment.insert(QString::fromLatin1(kPrintSystemLanguage), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(self, {});
        // This also fails when the child could not be started; the 30 seconds keep a hanging child
        // from blocking the run.
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        // toInt() gives 0 for output that is not a number, and no case expects 0, so stray or
        // missing output fails the check.
        EXPECT_EQ(child.readAllStandardOutput().trimmed().toInt(), c.id)
            << "LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang;
    }
}

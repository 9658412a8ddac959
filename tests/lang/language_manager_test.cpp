// SPDX-License-Identifier: GPL-3.0-or-later
// The language manager: which file a start and the language commands load, where files are
// looked for, and how texts fall back to the built-in ones.
#include <sys/stat.h>

#include <tuple>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "lang_test_support.h"
#include "language_manager.h"

namespace {

// Expected wording of the built-in texts, written out here rather than taken from BuiltInText(),
// so that a changed text is noticed. The tests use them to recognise a fallback.
const QString kBuiltIn1103 = QStringLiteral("Update");
const QString kBuiltIn1104 = QStringLiteral("Enter Wavelength:");
const QString kBuiltIn1105 = QStringLiteral("A new update is available on our web site");

// Files whose texts tell which file gave them; german.lng has no 1105.
class LanguageFolderTest : public TemporaryHomeTest {
protected:
    // The base fixture is set up first because Home() is used right after it. Each text holds its
    // file's language and its own number, so a wrong file or a wrong key both show up in a
    // comparison.
    void SetUp() override {
        TemporaryHomeTest::SetUp();
        folder_ = Home(QStringLiteral("lng"));
        WriteFile(folder_ + QStringLiteral("/english.lng"),
                  "1103=english 1103\n1104=english 1104\n1105=english 1105\n");
        WriteFile(folder_ + QStringLiteral("/german.lng"), "1103=german 1103\n1104=german 1104\n");
        WriteFile(folder_ + QStringLiteral("/french.lng"),
                  "1103=french 1103\n1104=french 1104\n1105=french 1105\n");
    }
    // Builds a path inside folder_ and creates nothing; the caller writes or compares the file.
    QString File(const char* name) const { return folder_ + u'/' + QLatin1StringView(name); }

    // Set anew by SetUp for each test and handed to the managers as their search folder. There is
    // no dutch.lng or spanish.lng in it, which the missing-file cases rely on.
    QString folder_;
};

// Where the texts of a manager come from: the file's name ("" for none) and text 1104.
void ExpectSource(const CLanguageManager& languages, const char* file, const QString& text) {
    // With no file loaded the path should be empty, and the file name of an empty path is empty as
    // well, so one comparison serves both cases.
    const QString expected =
        *file == '\0' ? QString() : QStringLiteral("%1.lng").arg(QLatin1StringView(file));
    EXPECT_EQ(QFileInfo(languages.LoadedFilePath()).fileName(), expected);
    EXPECT_EQ(languages.IsFileLoaded(), *file != '\0');
    EXPECT_EQ(languages.Text(1104), text);
}

} // namespace

// Initialise gets the id of a locale and may find a file by two ways, the table or a fixed file.
// The current id stays the system's even when nothing is loaded: en_GB keeps 2057 with an empty
// name, while nl_NL keeps 1043 but is named English, because its file is known and missing.
TEST_F(LanguageFolderTest, TheStartFollowsTheSystemLanguage) {
    struct Case {
        const char* locale;
        int id;
        const char* file;
        const char* name;
        QString text1104;
    };
    const Case cases[] = {
        {"de_DE", 1031, "german", "German", QStringLiteral("german 1104")},
        // Found through the table only: the table's file name is the language's name.
        {"de_AT", 3079, "german", "german", QStringLiteral("german 1104")},
        {"fr_FR", 1036, "french", "French", QStringLiteral("french 1104")},
        {"fr_CA", 3084, "french", "french", QStringLiteral("french 1104")},
        // Not in the table: english.lng through its fixed file.
        {"en_US", 1033, "english", "English", QStringLiteral("english 1104")},
        {"C", 1033, "english", "English", QStringLiteral("english 1104")},
        {"POSIX", 1033, "english", "English", QStringLiteral("english 1104")},
        // Neither in the table nor a fixed file: nothing is loaded.
        {"en_GB", 2057, "", "", kBuiltIn1104},
        {"ja_JP", 1041, "", "", kBuiltIn1104},
        // A file the program knows but that is not there: built-in, under the default name.
        {"nl_NL", 1043, "", "English", kBuiltIn1104},
        {"es_ES", 3082, "", "English", kBuiltIn1104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // A new manager for each locale, so that a file loaded for one case cannot supply the
        // texts of the next.
        CLanguageManager languages({folder_});
        languages.Initialise(LanguageIdForLocale(QLocale(QString::fromLatin1(c.locale))));
        EXPECT_EQ(languages.CurrentLanguage(), c.id);
        EXPECT_EQ(languages.CurrentLanguageName(), QString::fromLatin1(c.name));
        ExpectSource(languages, c.file, c.text1104);
    }
}

// One manager goes through the whole list, so each step starts from the state the previous one
// left and the order of the steps is part of the test. Load German (Austria), for instance, can
// show that the loaded file is kept only because the German command ran before it.
TEST_F(LanguageFolderTest, CommandsSwitchAndEachLoadReplacesTheLast) {
    CLanguageManager languages({folder_});
    languages.Initialise(3079); // German (Austria): german.lng through the table

    struct Step {
        const char* what;
        int command; // a language command, or 0 for Load(id)
        int loadId;
        bool result;
        int current;
        const char* file;
        QString text1104;
    };
    const Step steps[] = {
        {"French command", 32831, 0, true, 1036, "french", QStringLiteral("french 1104")},
        {"English command", 32830, 0, true, 1033, "english", QStringLiteral("english 1104")},
        {"German command", 32833, 0, true, 1031, "german", QStringLiteral("german 1104")},
        {"another command", 32832, 0, false, 1031, "german", QStringLiteral("german 1104")},
        // An id without a fixed file loads nothing and keeps the loaded file.
        {"Load German (Austria)", 0, 3079, false, 1031, "german", QStringLiteral("german 1104")},
        // Dutch has a fixed file, which is missing: German is unloaded all the same.
        {"Load Dutch", 0, 1043, false, 1031, "", kBuiltIn1104},
        {"French again", 32831, 0, true, 1036, "french", QStringLiteral("french 1104")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const bool result = step.command != 0 ? languages.RunLanguageCommand(step.command)
                                              : languages.Load(step.loadId);
        EXPECT_EQ(result, step.result);
        // The current id changes only on a successful load. After the failed Dutch load it is
        // still 1031, although German's texts are gone and Text gives the built-in ones.
        EXPECT_EQ(languages.CurrentLanguage(), step.current);
        ExpectSource(languages, step.file, step.text1104);
    }
}

// The fallback works at two levels. A missing, empty or overlong entry is replaced alone and the
// file's other texts stay in use, but a file that is not valid UTF-8 or is too large is refused as
// a whole, even though its lines for 1104 and 1105 are well formed.
TEST_F(LanguageFolderTest, WhatAFileLacksComesFromTheBuiltInTexts) {
    // The text is 1,025 characters long, one over the limit, so the case fails if the bound moves
    // up by even one character.
    const QByteArray entryTooLong = "1104=" + QByteArray(1025, 'x') + "\n";
    struct Case {
        const char* what;
        QByteArray german;
        bool loaded;
        QString texts[3]; // 1103, 1104, 1105
    };
    // In the case that is not UTF-8 the literal is split before the e, since a hex escape takes in
    // every hex digit that follows it. The oversized file has 262,144 filler bytes after three
    // lines of 7 bytes, 262,165 in all, so it is the length that rules it out and not its entries.
    const Case cases[] = {
        {"a key missing",
         "1103=Aktualisieren\n1104=Wellenl\xc3\xa4nge eingeben:\n",
         true,
         {QStringLiteral("Aktualisieren"), QStringLiteral("Wellenl\u00e4nge eingeben:"),
          kBuiltIn1105}},
        {"an empty text",
         "1103=\n1104=b\n1105=c\n",
         true,
         {kBuiltIn1103, QStringLiteral("b"), QStringLiteral("c")}},
        {"an entry over 1,024 characters",
         "1103=a\n" + entryTooLong + "1105=c\n",
         true,
         {QStringLiteral("a"), kBuiltIn1104, QStringLiteral("c")}},
        {"markup",
         "1103=<b>x</b>\n1104=<a href=\"u\">y</a>\n",
         true,
         {QStringLiteral("<b>x</b>"), QStringLiteral("<a href=\"u\">y</a>"), kBuiltIn1105}},
        {"Windows line ends",
         "1103=a\r\n1104=b\r\n1105=c\r\n",
         true,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"an empty file", "", true, {kBuiltIn1103, kBuiltIn1104, kBuiltIn1105}},
        {"not UTF-8",
         "1103=Gr\xfc\xdf"
         "e\n1104=b\n1105=c\n",
         false,
         {kBuiltIn1103, kBuiltIn1104, kBuiltIn1105}},
        {"over 256 KiB",
         "1103=a\n1104=b\n1105=c\n" + QByteArray(256 * 1024, '#'),
         false,
         {kBuiltIn1103, kBuiltIn1104, kBuiltIn1105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the german.lng that SetUp wrote, so the manager below finds the case's content
        // under the usual name.
        WriteFile(File("german.lng"), c.german);
        CLanguageManager languages({folder_});
        // The command returns true even when the file is refused: the result says that the number
        // is a language command, not that a file was loaded. Load() differs and returns false for
        // a broken file.
        EXPECT_EQ(languages.RunLanguageCommand(32833), true);
        EXPECT_EQ(languages.IsFileLoaded(), c.loaded);
        // A refused file also puts the name back to the default, so the name matches the language
        // of the texts shown.
        EXPECT_EQ(languages.CurrentLanguageName(),
                  c.loaded ? QStringLiteral("German") : QStringLiteral("English"));
        // A problem is reported exactly when the file is refused. Single entries that fall back,
        // such as the overlong one, leave it empty.
        EXPECT_EQ(languages.LoadProblem().isEmpty(), c.loaded);
        EXPECT_EQ(languages.Text(1103), c.texts[0]);
        EXPECT_EQ(languages.Text(1104), c.texts[1]);
        EXPECT_EQ(languages.Text(1105), c.texts[2]);
    }
}

// The empty list is passed explicitly because a manager made without arguments searches the
// default folders. The command still counts as handled, and a number without a built-in text, such
// as 1106, gives an empty string.
TEST_F(LanguageFolderTest, BuiltInTextsWithoutAnyFile) {
    CLanguageManager languages(QStringList{});
    EXPECT_TRUE(languages.RunLanguageCommand(32833));
    EXPECT_FALSE(languages.IsFileLoaded());
    EXPECT_TRUE(languages.LoadProblem().isEmpty()); // a missing file is no problem to report
    EXPECT_EQ(languages.Text(1103), kBuiltIn1103);
    EXPECT_EQ(languages.Text(1104), kBuiltIn1104);
    EXPECT_EQ(languages.Text(1105), kBuiltIn1105);
    EXPECT_EQ(languages.Text(1106), QString());
    EXPECT_EQ(BuiltInText(1105), kBuiltIn1105);
    EXPECT_EQ(BuiltInText(0), QString());
}

// Checks the order of the default folders first and then, with real files, that the search follows
// that order.
TEST_F(LanguageFolderTest, TheFirstFolderWithTheFileWins) {
    // Both names are part of the user folder's expected path, so they are set before the list is
    // built.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("PC-LUMETRA"));
    // The system's data folders as a desktop sets them; the second one twice, as happens.
    const QString systemData = Home(QStringLiteral("local-share"));
    const QString otherData = Home(QStringLiteral("usr-share"));
    // XDG_DATA_DIRS is a list separated by colons, and an earlier entry has precedence. It is set
    // before DefaultLanguageFolders runs, as the system folders come from it.
    qputenv("XDG_DATA_DIRS", (systemData + u':' + otherData + u':' + otherData).toLocal8Bit());
    const QString exeDir = Home(QStringLiteral("prefix/bin"));
    const QStringList folders = DefaultLanguageFolders(exeDir);
    const QString user = Home(QStringLiteral("data/Corvanta/PC-LUMETRA/lng"));
    const QString share = Home(QStringLiteral("prefix/share/pc-lumetra/lng"));
    const QString system = systemData + QStringLiteral("/pc-lumetra/lng");
    const QString other = otherData + QStringLiteral("/pc-lumetra/lng");
    const QString beside = Home(QStringLiteral("prefix/bin/lng"));
    // The order is the user's folder, the share folder next to bin, the system folders in the
    // order of the variable, and last the folder beside the program. The repeated system folder
    // appears once. ASSERT, because the cases below rest on this order.
    ASSERT_EQ(folders, (QStringList{user, share, system, other, beside}));
    // Without a program folder, the two entries derived from it are left out and the others keep
    // their order.
    EXPECT_EQ(DefaultLanguageFolders(QString()), (QStringList{user, system, other}));
    // The environment belongs to the whole process, so the variable is removed again. The lists
    // built above are plain strings and do not change with it.
    qunsetenv("XDG_DATA_DIRS");

    struct Case {
        bool inUser, inShare, inSystem, inBeside;
        const char* from; // the folder whose file is loaded, or "" for none
    };
    // The second system folder never gets a file in these cases; the four flags cover the other
    // places. In the fifth case the file is in the first and the last folder, and the first still
    // wins.
    const Case cases[] = {
        {true, true, true, true, "user"},      {false, true, true, true, "share"},
        {false, false, true, true, "system"},  {false, false, false, true, "beside"},
        {true, false, false, true, "user"},    {false, true, false, false, "share"},
        {false, false, true, false, "system"}, {false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inUser << c.inShare << c.inSystem << c.inBeside);
        const std::tuple<QString, bool, const char*> places[] = {{user, c.inUser, "user"},
                                                                 {share, c.inShare, "share"},
                                                                 {system, c.inSystem, "system"},
                                                                 {beside, c.inBeside, "beside"}};
        for (const auto& [folder, present, label] : places) {
            const QString path = folder + QStringLiteral("/german.lng");
            // Files of the previous case would still be there, so each one is removed before it is
            // perhaps written again. Removing a file that does not exist just returns false, which
            // is ignored.
            QFile::remove(path);
            if (present) {
                // The text is the folder's label, so Text(1104) tells directly which folder the
                // file came from.
                WriteFile(path, QByteArray("1104=") + label + "\n");
            }
        }
        CLanguageManager languages(folders);
        languages.RunLanguageCommand(32833);
        EXPECT_EQ(languages.Text(1104),
                  *c.from == '\0' ? kBuiltIn1104 : QString::fromLatin1(c.from));
    }
}

// Three things in the first folder have the right name. The broken regular file ends the search
// and gives the built-in texts; the folder and the pipe are skipped and the second folder's file
// is loaded.
TEST_F(LanguageFolderTest, ABrokenFileIsNotPassedOverButSomethingThatIsNoFileIs) {
    const QString first = Home(QStringLiteral("first"));
    const QString second = Home(QStringLiteral("second"));
    WriteFile(second + QStringLiteral("/german.lng"), "1104=second\n");
    WriteFile(second + QStringLiteral("/french.lng"), "1104=second\n");
    WriteFile(second + QStringLiteral("/english.lng"), "1104=second\n");
    ASSERT_TRUE(QDir().mkpath(first));

    // The user's broken file shows the built-in texts rather than hiding behind another one.
    WriteFile(first + QStringLiteral("/german.lng"), "1104=\xff\n");
    // A folder and a pipe named like files are not language files (a pipe would block).
    ASSERT_TRUE(QDir().mkpath(first + QStringLiteral("/french.lng")));
    // mkfifo takes a path in the file system's encoding, hence encodeName. ASSERT, because without
    // the pipe the English load would pass for the wrong reason.
    ASSERT_EQ(::mkfifo(QFile::encodeName(first + QStringLiteral("/english.lng")).constData(), 0600),
              0);

    CLanguageManager languages({first, second});
    // The byte 0xFF cannot occur in UTF-8, so the file is refused although its key is fine. The
    // second folder has a good german.lng, which makes the built-in text below proof that the
    // search did not go on.
    EXPECT_FALSE(languages.Load(1031));
    EXPECT_EQ(languages.Text(1104), kBuiltIn1104);
    EXPECT_EQ(languages.LoadProblem(), QStringLiteral("not valid UTF-8"));
    // 1036 meets the folder named french.lng and 1033 the pipe named english.lng.
    for (int id : {1036, 1033}) {
        EXPECT_TRUE(languages.Load(id)) << id;
        EXPECT_EQ(languages.Text(1104), QStringLiteral("second")) << id;
    }
    // A name is a file name, never a path.
    for (const char* name : {"../second/german", "/german", ".german", ""}) {
        // From the first folder, ../second/german leads to a file that does exist, so an empty
        // result shows that the name itself was refused and not just that nothing was found.
        EXPECT_EQ(languages.FindLanguageFile(QString::fromLatin1(name)), QString()) << name;
    }
}

// A program started from an arbitrary folder must not take texts from an lng folder there. The
// test moves the process into such a folder and checks both relative search folders and the
// default ones.
TEST_F(LanguageFolderTest, TheCurrentFolderIsNeverSearched) {
    EnsureApplication();
    const QString exeLng = QCoreApplication::applicationDirPath() + QStringLiteral("/lng");
    // A precondition: without this file, the German load below could not tell the program's folder
    // from the current one.
    ASSERT_TRUE(QFileInfo::exists(exeLng + QStringLiteral("/german.lng")))
        << "the build copies the shipped files beside the test";

    // The German file competes with the shipped one. The Dutch file exists only here, so loading
    // it would mean that the current folder was searched.
    const QString elsewhere = Home(QStringLiteral("elsewhere"));
    WriteFile(elsewhere + QStringLiteral("/lng/german.lng"), "1104=from the current folder\n");
    WriteFile(elsewhere + QStringLiteral("/lng/dutch.lng"), "1104=from the current folder\n");
    // The current folder is shared by the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));

    // Relative folders are dropped, so they cannot reach the current folder either.
    const CLanguageManager relative({QStringLiteral("lng"), QStringLiteral("./lng")});
    EXPECT_TRUE(relative.Folders().isEmpty());

    CLanguageManager languages; // the default folders
    for (const QString& folder : languages.Folders()) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(languages.Load(1031));
    EXPECT_EQ(languages.LoadedFilePath(), exeLng + QStringLiteral("/german.lng"));
    EXPECT_EQ(languages.Text(1104), QStringLiteral("Wellenl\u00e4nge eingeben:"));
    // No default folder has a dutch.lng, so the load fails; the German file loaded just before is
    // dropped as well and the built-in text returns.
    EXPECT_FALSE(languages.Load(1043));
    EXPECT_EQ(languages.Text(1104), kBuiltIn1104);

    EXPECT_TRUE(QDir::setCurrent(before));
}

// The files are read directly and not through a manager, whose built-in texts would hide an entry
// missing from a file.
TEST_F(LanguageFolderTest, TheShippedFilesHoldEveryTextInTheirLanguage) {
    EnsureApplication();
    const QString exeLng = QCoreApplication::applicationDirPath() + QStringLiteral("/lng");
    struct Case {
        const char* file;
        QString texts[3];
    };
    const Case cases[] = {
        {"english", {kBuiltIn1103, kBuiltIn1104, kBuiltIn1105}},
        {"german",
         {QStringLiteral("Aktualisieren"), QStringLiteral("Wellenl\u00e4nge eingeben:"),
          QStringLiteral("Auf unserer Website ist ein neues Update verf\u00fcgbar")}},
        {"french",
         {QStringLiteral("Mettre \u00e0 jour"), QStringLiteral("Entrez la longueur d'onde\u00a0:"),
          QStringLiteral("Une nouvelle mise \u00e0 jour est disponible sur notre site web")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LanguageFileContents contents =
            ReadLanguageFile(exeLng + u'/' + QLatin1StringView(c.file) + QStringLiteral(".lng"));
        ASSERT_TRUE(contents.usable) << contents.problem.toStdString();
        EXPECT_TRUE(contents.rejectedLines.isEmpty());
        // Together with the three comparisons below, the count shows that a file has no entries
        // beyond 1103 to 1105.
        EXPECT_EQ(contents.texts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(contents.texts.value(1103 + i), c.texts[i]) << 1103 + i;
        }
    }
}

// The list is put together from names found in the folders, not from a fixed set: klingon is
// listed with id 0 because no number is known for it. A file with another ending and a folder
// named dutch.lng are left out.
TEST_F(LanguageFolderTest, AvailableLanguagesAreBuiltInEnglishAndTheFilesFound) {
    const QString second = Home(QStringLiteral("second"));
    WriteFile(second + QStringLiteral("/german.lng"), "1104=second\n");
    WriteFile(second + QStringLiteral("/klingon.lng"), "1104=x\n");
    WriteFile(second + QStringLiteral("/italian.lng"), "1104=x\n");
    WriteFile(second + QStringLiteral("/notes.txt"), "not a language\n");
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/dutch.lng")));

    // An empty path stands for the built-in English texts, which have no file.
    struct Expected {
        const char* name;
        QString path;
        int id;
    };
    // ASSERT_EQ leaves only this lambda, not the test, but that is enough to keep the loop from
    // indexing past the end of a shorter list. Rows are compared by position, so the alphabetical
    // order is checked too.
    const auto check = [](const QList<AvailableLanguage>& got,
                          const std::vector<Expected>& expected) {
        ASSERT_EQ(got.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(got[qsizetype(i)].fileName, QString::fromLatin1(expected[i].name));
            EXPECT_EQ(got[qsizetype(i)].path, expected[i].path);
            EXPECT_EQ(got[qsizetype(i)].languageId, expected[i].id);
        }
    };

    // The folder has no english.lng, so English is listed with an empty path.
    check(CLanguageManager({second}).AvailableLanguages(),
          {{"english", QString(), 1033},
           {"german", second + QStringLiteral("/german.lng"), 1031},
           {"italian", second + QStringLiteral("/italian.lng"), 1040},
           {"klingon", second + QStringLiteral("/klingon.lng"), 0}});
    // With two folders a name is still listed once, and the earlier folder gives the path: german
    // comes from folder_ although the second folder has one too. English now has a path because
    // folder_ holds its file.
    check(CLanguageManager({folder_, second}).AvailableLanguages(),
          {{"english", File("english.lng"), 1033},
           {"french", File("french.lng"), 1036},
           {"german", File("german.lng"), 1031},
           {"italian", second + QStringLiteral("/italian.lng"), 1040},
           {"klingon", second + QStringLiteral("/klingon.lng"), 0}});
    check(CLanguageManager(QStringList{}).AvailableLanguages(), {{"english", QString(), 1033}});
}

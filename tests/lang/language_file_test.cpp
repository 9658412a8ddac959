// SPDX-License-Identifier: GPL-3.0-or-later
// Reading language files: what is taken as a text, what is left to the built-in texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "lang_test_support.h"
#include "language_file.h"

namespace {

// Joins the copies byte by byte, so a multi-byte UTF-8 unit stays whole; a count of zero or less
// gives an empty array.
QByteArray Repeated(const QByteArray& unit, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += unit;
    }
    return out;
}

// A file of exactly `size` bytes: one entry, then comment lines.
QByteArray FileOfSize(qsizetype size) {
    // The entry takes 12 bytes, so a smaller size can't be met: the result would then be longer
    // than asked for.
    QByteArray bytes = "1104=Padded\n";
    const QByteArray comment = "# " + QByteArray(60, 'x') + "\n";
    // Adds a 63-byte comment line only while it fits whole. For 262,144 bytes that is 4,160 lines,
    // 262,092 bytes with the entry.
    while (bytes.size() + comment.size() <= size) {
        bytes += comment;
    }
    // Fills the gap, always shorter than one comment line (52 bytes for 262,144), with '#'. The
    // filler is thus itself a comment, without a line end, and adds neither an entry nor a
    // rejected line.
    bytes += QByteArray(size - bytes.size(), '#');
    return bytes;
}

} // namespace

TEST(LanguageFile, TakesEachEntryLiterally) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int number;
        QString text;
    };
    // The byte order mark stands in a literal of its own because a hex escape takes in every hex
    // digit after it: the digits of 1103 would otherwise join \xbf.
    const Case cases[] = {
        {"plain", "1104=Enter Wavelength:\n", 1104, QStringLiteral("Enter Wavelength:")},
        {"no line end at the end", "1103=Update", 1103, QStringLiteral("Update")},
        {"Windows line end", "1103=Aktualisieren\r\n1104=x\r\n", 1103,
         QStringLiteral("Aktualisieren")},
        {"= inside the text", "1105=a=b==c\n", 1105, QStringLiteral("a=b==c")},
        {"# inside the text", "1105=#1 update\n", 1105, QStringLiteral("#1 update")},
        {"markup stays as typed", "1103=<b>x</b>\n", 1103, QStringLiteral("<b>x</b>")},
        {"an entity stays as typed", "1103=&amp;\n", 1103, QStringLiteral("&amp;")},
        {"backslash n is two characters", "1105=a\\nb\n", 1105, QStringLiteral("a\\nb")},
        {"blanks around the number", "  1104\t =x\n", 1104, QStringLiteral("x")},
        {"the text keeps its blanks", "1104=  x \t\n", 1104, QStringLiteral("  x \t")},
        {"tab inside the text", "1104=a\tb\n", 1104, QStringLiteral("a\tb")},
        {"UTF-8", "1104=Wellenl\xc3\xa4nge eingeben:\n", 1104,
         QStringLiteral("Wellenl\u00e4nge eingeben:")},
        {"byte order mark skipped",
         "\xef\xbb\xbf"
         "1103=Update\n",
         1103, QStringLiteral("Update")},
        {"the later entry wins", "1103=first\n1103=second\n", 1103, QStringLiteral("second")},
        {"leading zeros", "01103=z\n", 1103, QStringLiteral("z")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LanguageFileContents contents = ParseLanguageFile(c.bytes);
        // A fatal check: the first unusable case ends the test, and the cases after it don't run.
        ASSERT_TRUE(contents.usable) << contents.problem.toStdString();
        // A missing number gives a null string here, which equals none of the expected texts, so
        // an entry that was dropped fails too.
        EXPECT_EQ(contents.texts.value(c.number), c.text);
    }
}

TEST(LanguageFile, SkipsCommentsBlankLinesAndLinesThatAreNoEntry) {
    const QByteArray bytes = "# 1103=commented out\n"
                             "   # indented comment\n"
                             "\n"
                             "   \t\n"
                             "1104=kept\n"
                             "no equals sign\n"        // line 6
                             "=no number\n"            // line 7
                             "abc=letters\n"           // line 8
                             "-1=negative\n"           // line 9
                             "1103x=trailing letter\n" // line 10
                             "1234567890=ten digits\n" // line 11
                             "1105=kept too\n";
    const LanguageFileContents contents = ParseLanguageFile(bytes);
    ASSERT_TRUE(contents.usable);
    EXPECT_EQ(contents.texts.size(), 2);
    EXPECT_EQ(contents.texts.value(1104), QStringLiteral("kept"));
    EXPECT_EQ(contents.texts.value(1105), QStringLiteral("kept too"));
    // Guards against two misreadings: taking the entry behind the '#', and reading "1103x" as 1103
    // up to the letter.
    EXPECT_FALSE(contents.texts.contains(1103));
    EXPECT_EQ(contents.rejectedLines, (QList<int>{6, 7, 8, 9, 10, 11}));
}

TEST(LanguageFile, AnEntryThatCannotBeShownIsLeftOutAlone) {
    const QString longest(1024, u'a');
    // In UTF-8 this is 512 + 512 x 4 = 2,560 bytes, so a limit on bytes would fail the case as
    // well.
    const QString astral = QString(512, u'x') + QString::fromUcs4(U"\U0001F600").repeated(512);
    struct Case {
        const char* what;
        QByteArray text;
        bool kept;
    };
    // The NUL case passes its length of 3, as the text would otherwise end at the NUL. The C1
    // control is split before the "b", which is a hex digit and would join the escape.
    const Case cases[] = {
        {"1,024 characters", longest.toUtf8(), true},
        {"1,025 characters", (longest + u'a').toUtf8(), false},
        // 1,024 characters, 1,536 UTF-16 units: the limit counts characters.
        {"1,024 characters beyond the BMP", astral.toUtf8(), true},
        {"1,025 characters beyond the BMP", (astral + u'y').toUtf8(), false},
        {"1,024 two-byte characters", Repeated("\xc3\xa4", 1024), true},
        {"empty", "", false},
        {"an escape character", "a\x1b[31mred", false},
        {"a NUL", QByteArray("a\0b", 3), false},
        {"a lone CR inside the line", "a\rb", false},
        {"a C1 control",
         "a\xc2\x85"
         "b",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LanguageFileContents contents =
            ParseLanguageFile("1103=before\n1104=" + c.text + "\n1105=after\n");
        ASSERT_TRUE(contents.usable);
        EXPECT_EQ(contents.texts.contains(1104), c.kept);
        if (c.kept) {
            EXPECT_EQ(contents.texts.value(1104), QString::fromUtf8(c.text));
        } else {
            EXPECT_EQ(contents.rejectedLines, QList<int>{2});
        }
        EXPECT_EQ(contents.texts.value(1103), QStringLiteral("before"));
        EXPECT_EQ(contents.texts.value(1105), QStringLiteral("after"));
    }
}

TEST(LanguageFile, AFileThatIsNotUtf8OrTooLargeIsNotUsedAtAll) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool usable;
    };
    // Each of the broken files also holds a valid entry, which must be dropped with the rest. The
    // two sizes lie on either side of the limit: 262,144 bytes pass, 262,145 don't.
    const Case cases[] = {
        {"Latin-1",
         "1103=Gr\xfc\xdf"
         "e\n1104=ok\n",
         false},
        {"a stray byte 0xFF", "1103=ok\n1104=\xff\n", false},
        {"a sequence cut at the end", "1103=ok\n1104=\xc3", false},
        {"an overlong encoding", "1103=ok\n1104=\xc0\xaf\n", false},
        {"an encoded surrogate", "1103=ok\n1104=\xed\xa0\x80\n", false},
        {"exactly 256 KiB", FileOfSize(256 * 1024), true},
        {"256 KiB and one byte", FileOfSize(256 * 1024 + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LanguageFileContents contents = ParseLanguageFile(c.bytes);
        EXPECT_EQ(contents.usable, c.usable);
        if (c.usable) {
            EXPECT_TRUE(contents.problem.isEmpty());
            EXPECT_EQ(contents.texts.value(1104), QStringLiteral("Padded"));
        } else {
            EXPECT_FALSE(contents.problem.isEmpty());
            // No partial result: even the entries read before the bad byte are gone.
            EXPECT_TRUE(contents.texts.isEmpty());
        }
    }
}

TEST(LanguageFile, ReadsOnlyRegularFilesUpToTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.lng"));
    const QString large = dir.filePath(QStringLiteral("large.lng"));
    WriteFile(good, "1103=Update\r\n");
    WriteFile(large, FileOfSize(256 * 1024 + 1));
    // The folder has to exist, or its case below would only repeat the missing file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lng")));

    const LanguageFileContents read = ReadLanguageFile(good);
    EXPECT_TRUE(read.usable);
    EXPECT_EQ(read.texts.value(1103), QStringLiteral("Update"));

    // Each path fails for a reason of its own: too many bytes, not a regular file, nothing there.
    // All three come back as an unusable result with a problem text.
    for (const QString& path : {large, dir.filePath(QStringLiteral("folder.lng")),
                                dir.filePath(QStringLiteral("missing.lng"))}) {
        SCOPED_TRACE(path.toStdString());
        const LanguageFileContents contents = ReadLanguageFile(path);
        EXPECT_FALSE(contents.usable);
        EXPECT_FALSE(contents.problem.isEmpty());
    }
}

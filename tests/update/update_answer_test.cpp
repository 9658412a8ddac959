// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "update_answer.h"

namespace {

using Kind = UpdateOutcome::Kind;

// Checks how ParseUpdateAnswer turns the bytes of a version file into an UpdateOutcome, which
// message the user gets for it, and how CompareVersions orders two versions; no connection is
// opened. The large table runs bodies through the reader with a fixed product code and compares
// kind, version, problem and a piece of the reason. Smaller tests cover the default arguments and
// the exact texts. Table rows fill the fields by position, so a new field belongs at the end, with
// a default; a row that stops early expects no version and runs against 2.00.00.
struct AnswerCase {
    const char* name;
    QByteArray body;
    Kind kind;
    const char* version = "";     // Newer: the version offered
    const char* reasonPiece = ""; // Unusable: a piece of the reason
    const char* current = "2.00.00";
};

// What the reader makes of answers, for the program 111111.
TEST(UpdateAnswer, ReadsPairsOfProductCodeAndVersion) {
    // Lines are read in pairs from the top. "222222, 111111, 2.00.01" therefore pairs our code
    // with 222222 as its version, and the answer is unusable instead of offering 2.00.01. The
    // byte-order mark is a literal of its own because a hex escape takes in all hex digits that
    // follow, so \xBF111111 would be a single escape. The row of bytes that are not text gives its
    // length, 4, since a plain literal would end at its leading zero byte and become the empty
    // body.
    const AnswerCase cases[] = {
        {"a newer patch", "111111\n2.00.01\n", Kind::Newer, "2.00.01"},
        {"the same version", "111111\n2.00.00\n", Kind::UpToDate},
        {"an older version", "111111\n1.99.99\n", Kind::UpToDate},
        {"minor beats patch", "111111\n2.01.00\n", Kind::Newer, "2.01.00", "", "2.00.99"},
        {"another product first, then ours", "222222\n9.99.99\n111111\n2.01.00\n", Kind::Newer,
         "2.01.00"},
        {"only other products", "222222\n9.99.99\n333333\n3.00.00\n", Kind::UpToDate},
        {"ours before another product", "111111\n2.00.05\n222222\n9.99.99\n", Kind::Newer,
         "2.00.05"},
        {"the highest of our entries wins", "111111\n2.00.01\n111111\n2.03.00\n111111\n2.02.00\n",
         Kind::Newer, "2.03.00"},
        {"an older entry after a newer one", "111111\n2.04.00\n111111\n1.00.00\n", Kind::Newer,
         "2.04.00"},
        {"10.00.00 is newer than 9.99.99", "111111\n10.00.00\n", Kind::Newer, "10.00.00", "",
         "9.99.99"},
        {"9.99.99 is not newer than 10.00.00", "111111\n9.99.99\n", Kind::UpToDate, "", "",
         "10.00.00"},
        {"10.00.00 is newer than 2.00.00", "111111\n10.00.00\n", Kind::Newer, "10.00.00"},
        {"the code written as a real number", "111111.0\n2.00.01\n", Kind::Newer, "2.00.01"},
        {"a code that only starts like ours", "1111110\n2.00.01\n", Kind::UpToDate},
        {"byte-order mark and CR LF",
         "\xEF\xBB\xBF"
         "111111\r\n2.00.01\r\n",
         Kind::Newer, "2.00.01"},
        {"CR alone ends lines", "222222\r1.00.00\r111111\r2.00.01\r", Kind::Newer, "2.00.01"},
        {"blanks around the values", "  111111 \t\n\t2.00.01  \n", Kind::Newer, "2.00.01"},
        {"no line end after the last line", "111111\n2.00.01", Kind::Newer, "2.00.01"},
        {"empty lines at the end", "111111\n2.00.01\n\n\r\n  \n", Kind::Newer, "2.00.01"},
        // Only entries with this program's code must be whole: another product's damaged entry
        // and an unpaired last line are passed over.
        {"another product's code unpaired at the end", "111111\n2.01.00\n222222\n", Kind::Newer,
         "2.01.00"},
        {"a bad version of another product", "222222\n9.9\n111111\n2.00.01\n", Kind::Newer,
         "2.00.01"},
        {"another product's code with letters", "22222x\n1.00.00\n111111\n2.00.01\n", Kind::Newer,
         "2.00.01"},
        {"ours after entries of others that are damaged",
         "333333\n\n222222\nsoon\n111111\n2.00.01\n444444\n", Kind::Newer, "2.00.01"},
        {"damaged entries of others only", "222222\n9.9\n111111\n2.00.00\n333333\n",
         Kind::UpToDate},

        {"an empty body", "", Kind::Unusable, "", "empty"},
        {"only blanks and line ends", " \r\n\n\t\n", Kind::Unusable, "", "empty"},
        {"only a byte-order mark", "\xEF\xBB\xBF", Kind::Unusable, "", "empty"},
        {"a web page", "<!DOCTYPE html>\n<html><body>Moved</body></html>\n", Kind::Unusable, "",
         "web page"},
        {"our code alone", "111111\n", Kind::Unusable, "", "line 1 has no version"},
        {"our code unpaired at the end", "222222\n1.00.00\n111111.0\n", Kind::Unusable, "",
         "line 3 has no version"},
        {"our code where a version belongs", "222222\n111111\n2.00.01\n", Kind::Unusable, "",
         "line 1 has no version"},
        {"a bad version of ours after a good one", "111111\n2.00.01\n111111\n2.1\n", Kind::Unusable,
         "", "line 4 is not a version"},
        {"only lines that are no entry", "hello\nworld\nagain\n", Kind::Unusable, "",
         "line 1 is not a product code"},
        {"an empty line within", "111111\n\n2.00.01\n", Kind::Unusable, "",
         "line 2 is not a version"},
        {"an empty line between pairs", "222222\n1.00.00\n\n111111\n2.00.01\n", Kind::Unusable, "",
         "line 3 is empty"},
        {"pairs shifted by a missing code", "2.00.01\n111111\n", Kind::Unusable, "",
         "line 1 is not a product code"},
        {"a version with one-digit parts", "111111\n2.1.0\n", Kind::Unusable, "",
         "line 2 is not a version"},
        {"a version with more after it", "111111\n2.00.01b\n", Kind::Unusable, "",
         "line 2 is not a version"},
        {"a version with a prefix", "111111\nv2.00.01\n", Kind::Unusable, "",
         "line 2 is not a version"},
        {"code and version on one line", "111111;2.00.01\n", Kind::Unusable, "",
         "line 1 is not a product code"},
        {"a code with letters", "111111a\n2.00.01\n", Kind::Unusable, "",
         "line 1 is not a product code"},
        {"bytes that are not text", QByteArray("\x00\x01\xff\xfe", 4), Kind::Unusable, "",
         "line 1 is not a product code"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The body goes in as raw bytes, so marks, line ends and stray bytes reach the reader
        // unchanged.
        const UpdateOutcome outcome =
            ParseUpdateAnswer(c.body, QStringLiteral("111111"), QString::fromLatin1(c.current));
        EXPECT_EQ(outcome.kind, c.kind);
        // Rows without a version expect an empty one, so this also checks that an up-to-date or
        // unusable outcome offers nothing.
        EXPECT_EQ(outcome.version, QString::fromLatin1(c.version));
        if (c.kind == Kind::Unusable) {
            EXPECT_EQ(outcome.problem, UpdateProblem::NotUnderstood);
            // An empty piece would match any reason, so an unusable row has to name one.
            EXPECT_TRUE(outcome.reason.contains(QString::fromLatin1(c.reasonPiece)))
                << outcome.reason.toStdString();
        } else {
            EXPECT_EQ(outcome.problem, UpdateProblem::None);
        }
    }
}

TEST(UpdateAnswer, DefaultsAreThisProgramsCodeAndVersion) {
    // These three calls hold only while the defaults are code 111111 and version 2.00.00. Raising
    // the program's version to 2.00.01 would turn the first into UpToDate, so the numbers here
    // must move with it.
    EXPECT_EQ(ParseUpdateAnswer("111111\n2.00.01\n").kind, Kind::Newer);
    EXPECT_EQ(ParseUpdateAnswer("111111\n2.00.00\n").kind, Kind::UpToDate);
    EXPECT_EQ(ParseUpdateAnswer("222222\n2.00.01\n").kind, Kind::UpToDate);
}

TEST(UpdateAnswer, TheUserIsToldWhatHappened) {
    const UpdateOutcome newer = ParseUpdateAnswer("111111\n2.01.00\n");
    // The text ends in a colon and leaves the number out; the version offered is in the outcome's
    // version field.
    EXPECT_EQ(newer.text, QStringLiteral("A new update is available:"));
    EXPECT_TRUE(newer.reason.isEmpty());

    const UpdateOutcome upToDate = ParseUpdateAnswer("111111\n2.00.00\n");
    EXPECT_EQ(upToDate.text, QStringLiteral("Your version is up to date"));

    // A file that cannot be read says so, with the reason, and never claims "up to date".
    const UpdateOutcome garbled = ParseUpdateAnswer("111111\n2.00\n");
    EXPECT_EQ(garbled.text, QStringLiteral("Unable to check for a new version.\n"
                                           "The version file was not understood: line 2 is "
                                           "not a version of the form d.dd.dd."));
    EXPECT_FALSE(garbled.text.contains(QStringLiteral("up to date")));
}

TEST(UpdateAnswer, NetworkFailuresAskToVerifyTheConnection) {
    // The outcome is built directly, without a network. The problem chooses the headline and the
    // given reason follows on the next line.
    const UpdateOutcome timedOut =
        UpdateOutcome::Unusable(UpdateProblem::TimedOut, QStringLiteral("No answer."));
    EXPECT_EQ(timedOut.text, QStringLiteral("Unable to download the version file. Please verify "
                                            "your internet connection.\nNo answer."));
    // A server that answered badly is no reason to blame the user's connection.
    const UpdateOutcome status =
        UpdateOutcome::Unusable(UpdateProblem::HttpStatus, QStringLiteral("HTTP 404."));
    EXPECT_EQ(status.text, QStringLiteral("Unable to check for a new version.\nHTTP 404."));
}

TEST(UpdateVersions, CompareAsNumbersPartByPart) {
    // The order is 1 if a is newer, 0 if both are equal and -1 if a is older; it is empty if
    // either text is not a version.
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    // Compared as text, "10.00.00" would come before "9.99.99" because '1' sorts before '9'; as
    // numbers 10 beats 9. The rows also fix the accepted form: the first part may grow to three
    // digits (100 is read, 1000 is not), the other two have exactly two digits, and blanks around
    // the whole are ignored. A sign, a comma or a fourth part makes the text no version.
    const Case cases[] = {
        {"2.00.01", "2.00.00", 1},
        {"2.00.00", "2.00.00", 0},
        {"1.99.99", "2.00.00", -1},
        {"2.01.00", "2.00.99", 1},
        {"2.10.00", "2.09.99", 1},
        {"10.00.00", "9.99.99", 1},
        {"9.99.99", "10.00.00", -1},
        {"10.00.00", "2.00.00", 1},
        {"100.00.00", "99.99.99", 1},
        {" 2.00.00\t", "2.00.00", 0},
        {"2.0.0", "2.00.00", std::nullopt},
        {"2.00", "2.00.00", std::nullopt},
        {"2.00.00.00", "2.00.00", std::nullopt},
        {"2.00.00", "", std::nullopt},
        {"a.bc.de", "2.00.00", std::nullopt},
        {"2,00,00", "2.00.00", std::nullopt},
        {"1000.00.00", "2.00.00", std::nullopt},
        {"-2.00.00", "2.00.00", std::nullopt},
    };
    for (const Case& c : cases) {
        // The first operand must be a std::string, since two character pointers cannot be added.
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // An empty optional differs from one holding 0, so an unreadable version cannot pass as an
        // equal one.
        EXPECT_EQ(CompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order);
    }
}

} // namespace

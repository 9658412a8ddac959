// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "stream_framer.h"

inline void PrintTo(const ReaderUnit& u, std::ostream* os) {
    if (u.kind == ReaderUnit::Kind::Sample)
        *os << "Sample(" << u.sample << ")";
    else
        *os << "Line(\"" << u.line.toStdString() << "\")";
}

namespace {

ReaderUnit S(int value) {
    return ReaderUnit::Sample(static_cast<std::uint16_t>(value));
}
ReaderUnit L(const char* latin1) {
    return ReaderUnit::Line(QString::fromLatin1(latin1));
}

// Bytes from a literal, embedded NULs included.
template <std::size_t N> QByteArray B(const char (&bytes)[N]) {
    return QByteArray(bytes, N - 1);
}

enum class Op { Binary, Text, Resync };

struct Step {
    Op op;
    QByteArray bytes;
    bool resyncDone = false; // what ResyncChunk must answer (Resync steps only)
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<ReaderUnit> units;
    QByteArray pending;
    bool carry = false;
};

Step Bin(QByteArray b) {
    return {Op::Binary, std::move(b)};
}
Step Txt(QByteArray b) {
    return {Op::Text, std::move(b)};
}
Step Rsy(QByteArray b, bool done) {
    return {Op::Resync, std::move(b), done};
}

TEST(StreamFramer, CutsUnitsAsTheMonitorSendsThem) {
    const Case cases[] = {
        // Binary mode.
        {"a pair", {Bin(B("\x12\x85"))}, {S(2309)}, {}},
        {"a high byte cannot start a pair", {Bin(B("\x85\x12\x85"))}, {S(2309)}, {}},
        {"a single byte waits", {Bin(B("\x12"))}, {}, {}, true},
        {"a high single byte is no carry", {Bin(B("\x85"))}, {}, {}, false},
        {"a sample split across reads is kept",
         {Bin(B("\x12")), Bin(B("\x85\x01\x81"))},
         {S(2309), S(129)},
         {}},
        {"a carry not followed by a high byte is a stray byte",
         {Bin(B("\x12")), Bin(B("\x13\x85"))},
         {S((0x13 << 7) + 5)},
         {}},
        {"an empty read keeps the carry", {Bin(B("\x12")), Bin({}), Bin(B("\x85"))}, {S(2309)}, {}},
        {"limits and the two codes",
         {Bin(B("\x00\x80\x7f\xff\x01\xfe\x01\xff"))},
         {S(0), S(16383), S(254), S(255)},
         {}},
        {"stray bytes re-pair the stream",
         {Bin(B("\x12\x34\x85\x86\x86\x01\x81\x02"))},
         {S((0x34 << 7) + 5), S(129)},
         {},
         true},
        {"text mode drops the carry", {Bin(B("\x12")), Txt(B("x")), Bin(B("\x85"))}, {}, "x"},
        {"resynchronisation drops the carry",
         {Bin(B("\x12")), Rsy(B("ab"), false), Bin(B("\x85"))},
         {},
         {}},

        // Text mode.
        {"one line, the next waits for its LF",
         {Txt("1.0e-003\r\n2.0e-003\r")},
         {L("1.0e-003")},
         "2.0e-003\r"},
        {"the LF completes it",
         {Txt("1.0e-003\r\n2.0e-003\r"), Txt("\n")},
         {L("1.0e-003"), L("2.0e-003")},
         {}},
        {"a line across several reads",
         {Txt("1.2"), Txt("34e-0"), Txt("03\r"), Txt("\n5")},
         {L("1.234e-003")},
         "5"},
        {"an empty line is no unit", {Txt("\r\nabc\r\n")}, {L("abc")}, {}},
        {"a lone CR ends the line, what follows it is lost", {Txt("ab\rc\r\n")}, {L("ab")}, {}},
        {"text after an empty line waits for its own line end", {Txt("a\r\n\r\nb")}, {L("a")}, "b"},
        {"stray line ends do not repeat a line", {Txt("\r\r\r\rab\r\n")}, {L("ab")}, {}},
        {"a stray LF in front of a line is skipped",
         {Txt("\n1.0e-003\r\n2.0e"), Txt("-003\r\n")},
         {L("1.0e-003"), L("2.0e-003")},
         {}},
        {"garbage between lines is a line of its own, read as Latin-1",
         {Txt("1.0e-003\r\n\xff\xfe junk\r\n2.0e-003\r\n")},
         {L("1.0e-003"), L("\xff\xfe junk"), L("2.0e-003")},
         {}},
        {"garbage without a line end joins the next line",
         {Txt("1.0e-003\r\n\x85\x12"), Txt("2.0e-003\r\n")},
         {L("1.0e-003"), L("\x85\x12"
                           "2.0e-003")},
         {}},
        // A NUL is noise on the line: it goes, the text around it stays.
        {"a NUL inside a line is dropped alone", {Txt(B("ab\0cd\r\n"))}, {L("abcd")}, {}},
        {"the lines behind a NUL in the same read are kept",
         {Txt(B("1.0e-003\r\n\0\0002.0e-003\r\n3.0e-0\0"))},
         {L("1.0e-003"), L("2.0e-003")},
         "3.0e-0"},
        {"a read starting with NUL", {Txt(B("\0abc\r\n"))}, {L("abc")}, {}},
        {"a NUL between CR and LF leaves the line end whole",
         {Txt(B("a\r")), Txt(B("\0\nb"))},
         {L("a")},
         "b"},
        {"a read of NULs only changes nothing", {Txt("ab"), Txt(B("\0\0\0"))}, {}, "ab"},
        {"an empty read changes nothing", {Txt("ab"), Txt({})}, {}, "ab"},

        // Back from binary mode: everything up to and including the first CR LF goes.
        {"chunks without a line end are dropped, the line after the first CR LF is kept",
         {Rsy("junk1", false), Rsy({}, false), Rsy(B("\x12\x85\0j\r\n1.0e-"), true),
          Txt("003\r\n")},
         {L("1.0e-003")},
         {}},
        {"a cut line is never handed on",
         {Rsy("1.000e-", false), Rsy("003\r\n2.000e-003\r\n", true)},
         {L("2.000e-003")},
         {}},
        {"a CR at the end of one chunk pairs with the LF of the next",
         {Rsy("tail\r", false), Rsy("\n1.0e-003\r\n", true)},
         {L("1.0e-003")},
         {}},
        {"a lone CR is no line end", {Rsy("a\rb", false), Rsy("\nc", false)}, {}, {}},
        {"text pending before is dropped too", {Txt("partial"), Rsy("x\r\ny", true)}, {}, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamFramer framer;
        ReaderBatch units;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            switch (step.op) {
            case Op::Binary:
                framer.FeedBinary(step.bytes, units);
                break;
            case Op::Text:
                framer.FeedText(step.bytes, units);
                break;
            case Op::Resync:
                EXPECT_EQ(framer.ResyncChunk(step.bytes, units), step.resyncDone) << "step " << i;
                break;
            }
        }
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(framer.PendingText(), QString::fromLatin1(c.pending));
        EXPECT_EQ(framer.HasCarry(), c.carry);
        EXPECT_EQ(framer.DroppedTextChars(), 0u);
    }
}

// However the port cuts a sample stream into reads, the same samples come out.
TEST(StreamFramer, EverySplitOfABinaryStreamGivesTheSameSamples) {
    QByteArray stream;
    std::vector<ReaderUnit> expected;
    for (int v : {0, 1, 127, 128, 2309, 8191, 16382, 16383, 254, 255, 4242}) {
        stream.append(static_cast<char>(v >> 7));
        stream.append(static_cast<char>(0x80 | (v & 0x7F)));
        expected.push_back(S(v));
    }
    stream.insert(6, '\xC0'); // a stray high byte in the middle
    for (qsizetype a = 0; a <= stream.size(); ++a) {
        for (qsizetype b = a; b <= stream.size(); ++b) {
            StreamFramer framer;
            ReaderBatch units;
            framer.FeedBinary(QByteArrayView(stream).first(a), units);
            framer.FeedBinary(QByteArrayView(stream).sliced(a, b - a), units);
            framer.FeedBinary(QByteArrayView(stream).sliced(b), units);
            ASSERT_EQ(units, expected) << "reads cut at " << a << " and " << b;
        }
    }
}

// Reads gathered in one batch: the batch grows geometrically, as any vector that is
// appended to. Growing it by exactly each read's share moved the whole batch on every read,
// so a long turbo stream in small reads took time quadratic in its length (a stream of
// 65,536 samples in reads of a few bytes took over a minute).
TEST(StreamFramer, ReadsGatheredInOneBatchDoNotMoveItEachTime) {
    constexpr int kReads = 4096;
    StreamFramer framer;
    ReaderBatch units;
    int growths = 0;
    for (int i = 0; i < kReads; ++i) {
        const std::size_t capacity = units.capacity();
        framer.FeedBinary(B("\x12\x85"), units);
        if (units.capacity() != capacity)
            ++growths;
    }
    ASSERT_EQ(units.size(), static_cast<std::size_t>(kReads));
    EXPECT_EQ(units.back(), S(2309));
    // Doubling needs about log2(4096) = 12 growths; one per read would be 4096.
    EXPECT_LE(growths, 16);
}

TEST(StreamFramer, LongLinesAndOddReadsKeepEveryLineWhole) {
    QByteArray stream;
    std::vector<ReaderUnit> expected;
    for (int i = 0; i < 300; ++i) {
        // Lines of very different lengths, the longest far beyond one 2048-byte read.
        const QByteArray line = QByteArray::number(i) + QByteArray(i * 37 % 9000, 'x');
        stream += line + "\r\n";
        expected.push_back(ReaderUnit::Line(QString::fromLatin1(line)));
    }
    for (qsizetype readSize : {1, 7, 2048}) {
        SCOPED_TRACE(readSize);
        StreamFramer framer;
        ReaderBatch units;
        for (qsizetype at = 0; at < stream.size(); at += readSize)
            framer.FeedText(
                QByteArrayView(stream).sliced(at, std::min(readSize, stream.size() - at)), units);
        EXPECT_EQ(units, expected);
        EXPECT_TRUE(framer.PendingText().isEmpty());
        EXPECT_EQ(framer.DroppedTextChars(), 0u);
    }
}

// A line of `length` characters that tells where it stands: its number, then filler.
std::string NumberedLine(int number, std::size_t length) {
    std::string line = std::to_string(number) + ':';
    line.resize(length, static_cast<char>('a' + number % 26));
    return line;
}

// Over-long lines go whole, however the reads cut them; the lines around them stay.
TEST(StreamFramer, AnOverLongLineIsDiscardedWholeUpToItsLineEnd) {
    constexpr std::size_t kMax = StreamFramer::kMaxPendingText;
    const std::size_t lengths[] = {10, kMax - 1, kMax, kMax + 1, 12, 3 * kMax + 7, kMax + 2048, 9};
    std::string stream;
    std::vector<ReaderUnit> kept;
    std::uint64_t dropped = 0;
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        const std::string line = NumberedLine(static_cast<int>(i), lengths[i]);
        stream += line + "\r\n";
        if (lengths[i] <= kMax)
            kept.push_back(ReaderUnit::Line(QString::fromStdString(line)));
        else
            dropped += lengths[i] + 2; // every character, its CR LF too
    }
    // 1: the CR and the LF of every line end come apart; 2048: the reader's reads; the
    // others cut the over-long lines at odd places, the whole stream comes in one read too.
    for (std::size_t readSize : {std::size_t{1}, std::size_t{7}, std::size_t{2048},
                                 std::size_t{kMax + 1}, stream.size()}) {
        SCOPED_TRACE(readSize);
        StreamFramer framer;
        ReaderBatch units;
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            const std::size_t n = std::min(readSize, stream.size() - at);
            framer.FeedText(QByteArrayView(stream.data() + at, static_cast<qsizetype>(n)), units);
            ASSERT_LE(framer.PendingSize(), kMax + 1) << "after the read at " << at;
        }
        EXPECT_EQ(units, kept);
        EXPECT_EQ(framer.DroppedTextChars(), dropped);
        EXPECT_TRUE(framer.PendingText().isEmpty());
    }
}

TEST(StreamFramer, TheBoundCountsTextNotNulsNorAWaitingCr) {
    constexpr std::size_t kMax = StreamFramer::kMaxPendingText;
    const std::string full(kMax, 'x');

    // NULs are no text: a line at the bound stays whole with NULs spread through it.
    std::string withNuls = full;
    for (std::size_t at = 0; at <= withNuls.size(); at += 1000)
        withNuls.insert(at, 1, '\0');
    StreamFramer nuls;
    ReaderBatch units;
    nuls.FeedText(QByteArrayView(withNuls), units);
    nuls.FeedText("\r\n", units);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].line, QString::fromStdString(full));
    EXPECT_EQ(nuls.DroppedTextChars(), 0u);

    // A read that ends on the CR behind a full line: the LF may still come...
    StreamFramer waiting;
    ReaderBatch lines;
    waiting.FeedText(QByteArrayView(full + "\r"), lines);
    EXPECT_EQ(waiting.DroppedTextChars(), 0u);
    waiting.FeedText("\n1.0e-003\r\n", lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line.size(), static_cast<qsizetype>(kMax));
    EXPECT_EQ(lines[1], L("1.0e-003"));

    // ...and when something else comes instead, that CR was text of an over-long line.
    StreamFramer over;
    ReaderBatch none;
    over.FeedText(QByteArrayView(full + "\r"), none);
    over.FeedText("y", none);
    EXPECT_EQ(over.DroppedTextChars(), kMax + 2);
    over.FeedText("\r", none);
    over.FeedText("\n", none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(over.DroppedTextChars(), kMax + 4);
}

TEST(StreamFramer, ANewLinkOrAResyncEndsTheDiscarding) {
    const std::string endless(StreamFramer::kMaxPendingText + 10, 'x');
    StreamFramer reset;
    ReaderBatch units;
    reset.FeedText(QByteArrayView(endless), units);
    reset.Reset();
    reset.FeedText("1.0e-003\r\n", units);
    EXPECT_EQ(units, (std::vector<ReaderUnit>{L("1.0e-003")}));

    // Getting back in step drops up to the first CR LF anyway: only the lines after it count.
    StreamFramer resync;
    ReaderBatch lines;
    resync.FeedText(QByteArrayView(endless), lines);
    EXPECT_TRUE(resync.ResyncChunk("tail\r\n2.0e-003\r\n", lines));
    resync.FeedText("3.0e-003\r\n", lines);
    EXPECT_EQ(lines, (std::vector<ReaderUnit>{L("2.0e-003"), L("3.0e-003")}));
}

TEST(StreamFramer, ResetForgetsPendingTextAndCarry) {
    StreamFramer framer;
    ReaderBatch units;
    framer.FeedText("half a li", units);
    framer.Reset();
    framer.FeedText("ne\r\n", units);
    framer.FeedBinary(B("\x12"), units);
    framer.Reset();
    framer.FeedBinary(B("\x85"), units);
    EXPECT_EQ(units, (std::vector<ReaderUnit>{L("ne")}));
}

} // namespace

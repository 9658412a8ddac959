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
        {"text after an empty line waits for its own line end",
         {Txt("a\r\n\r\nb")},
         {L("a")},
         "b"},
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
        {"a NUL ends the text of its read", {Txt(B("ab\0cd\r\n")), Txt("\r\n")}, {L("ab")}, {}},
        {"a read starting with NUL adds nothing", {Txt(B("\0abc\r\n"))}, {}, {}},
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
        {"text pending before is dropped too",
         {Txt("partial"), Rsy("x\r\ny", true)},
         {},
         "y"},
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

TEST(StreamFramer, TextWithoutLineEndsIsBoundedByDroppingTheOldest) {
    // A stream that never ends a line: letters a..z over and over, in 2048-byte reads.
    const std::size_t total = StreamFramer::kMaxPendingText + 5000;
    std::string stream(total, ' ');
    for (std::size_t i = 0; i < total; ++i)
        stream[i] = static_cast<char>('a' + i % 26);
    StreamFramer framer;
    ReaderBatch units;
    for (std::size_t at = 0; at < total; at += 2048)
        framer.FeedText(
            QByteArrayView(stream.data() + at,
                           static_cast<qsizetype>(std::min<std::size_t>(2048, total - at))),
            units);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(static_cast<std::size_t>(framer.PendingText().size()), StreamFramer::kMaxPendingText);
    EXPECT_EQ(framer.DroppedTextChars(), total - StreamFramer::kMaxPendingText);

    // The newest text was kept, and the stream goes on.
    framer.FeedText("\r\n1.0e-003\r\n", units);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].line.toStdString(), stream.substr(total - StreamFramer::kMaxPendingText));
    EXPECT_EQ(units[1], L("1.0e-003"));
    EXPECT_TRUE(framer.PendingText().isEmpty());

    // A line end in the read that overflows still completes the line it ends first.
    StreamFramer exact;
    ReaderBatch lines;
    const std::string almost(StreamFramer::kMaxPendingText - 1, 'y');
    exact.FeedText(QByteArrayView(almost.data(), static_cast<qsizetype>(almost.size())), lines);
    exact.FeedText("z\r\nnext", lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line.size(), static_cast<qsizetype>(StreamFramer::kMaxPendingText));
    EXPECT_EQ(exact.PendingText(), QStringLiteral("next"));
    EXPECT_EQ(exact.DroppedTextChars(), 0u);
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

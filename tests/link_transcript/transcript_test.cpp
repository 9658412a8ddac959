// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript on its own: the ring of the latest lines, the plain-text form every reader
// of it shares (the window, Save as text, lumetra-cli --transcript) and the coalesced notice.
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>

#include "clock.h"
#include "event_loop_wait.h"
#include "qt_printers.h"
#include "transcript.h"

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_link_transcript";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QStringList Texts(const std::vector<TranscriptLine>& lines) {
    QStringList texts;
    for (const TranscriptLine& line : lines)
        texts << line.text;
    return texts;
}

TEST(Transcript, KeepsTheLatestTenThousandLinesAndDropsTheOldest) {
    ManualClock clock;
    Transcript transcript(&clock);
    const std::size_t total = Transcript::kCapacity + 5;
    for (std::size_t n = 0; n < total; ++n) {
        transcript.Add(n % 2 ? TranscriptSource::FromMonitor : TranscriptSource::ToMonitor,
                       QString::number(n));
        clock.Advance(1);
    }
    ASSERT_EQ(Transcript::kCapacity, 10000u);
    EXPECT_EQ(transcript.Size(), Transcript::kCapacity);
    EXPECT_EQ(transcript.TotalAdded(), total);
    // The five oldest went; what is kept is in order, with its own time and source.
    EXPECT_EQ(transcript.At(0).text, QStringLiteral("5"));
    EXPECT_EQ(transcript.At(0).source, TranscriptSource::FromMonitor);
    EXPECT_EQ(transcript.At(Transcript::kCapacity - 1).text, QString::number(total - 1));
    EXPECT_EQ(transcript.At(Transcript::kCapacity - 1).epochMs - transcript.At(0).epochMs,
              static_cast<std::int64_t>(Transcript::kCapacity - 1));
    const std::vector<TranscriptLine> all = transcript.Lines();
    ASSERT_EQ(all.size(), Transcript::kCapacity);
    EXPECT_EQ(all.front().text, QStringLiteral("5"));

    // A reader that last saw 10,003 lines gets the two after them; one that saw none, or
    // fewer than were dropped, gets what is kept; one that saw everything, nothing.
    EXPECT_EQ(Texts(transcript.LinesAfter(total - 2)),
              (QStringList{QString::number(total - 2), QString::number(total - 1)}));
    EXPECT_EQ(transcript.LinesAfter(0).size(), Transcript::kCapacity);
    EXPECT_EQ(transcript.LinesAfter(3).size(), Transcript::kCapacity);
    EXPECT_TRUE(transcript.LinesAfter(total).empty());
}

TEST(Transcript, WritesEachLineAsTimeSourceAndTextOnOneLine) {
    const QDateTime at(QDate(2026, 12, 16), QTime(5, 0, 3, 123));
    const std::int64_t ms = at.toMSecsSinceEpoch();
    const struct {
        TranscriptSource source;
        QString text;
        QString expected;
    } cases[] = {
        {TranscriptSource::ToMonitor, "*VER", "2026-12-16 05:00:03.123  to monitor      *VER"},
        {TranscriptSource::FromMonitor, "Lumetra Monitor Version 2.01.07",
         "2026-12-16 05:00:03.123  from monitor    Lumetra Monitor Version 2.01.07"},
        {TranscriptSource::ScriptRequest, "SENS:WAV 800",
         "2026-12-16 05:00:03.123  script request  SENS:WAV 800"},
        {TranscriptSource::ServerAnswer, "-222,\"Data out of range\"",
         "2026-12-16 05:00:03.123  server answer   -222,\"Data out of range\""},
        // Noise on the line: control bytes would break the line or reach a terminal; the
        // backslash is doubled so that "\x0d" written by the monitor reads apart.
        {TranscriptSource::FromMonitor, QString::fromLatin1("ab\r\x01\x7f\\x0d\tz"),
         "2026-12-16 05:00:03.123  from monitor    ab\\x0d\\x01\\x7f\\\\x0d\\x09z"},
        {TranscriptSource::FromMonitor, "", "2026-12-16 05:00:03.123  from monitor    "},
    };
    std::vector<TranscriptLine> lines;
    QString expectedText;
    for (const auto& c : cases) {
        const TranscriptLine line{ms, c.source, c.text};
        EXPECT_EQ(TranscriptLineText(line), c.expected);
        lines.push_back(line);
        expectedText += c.expected + QLatin1Char('\n');
    }
    EXPECT_EQ(TranscriptText(lines), expectedText);
    EXPECT_EQ(TranscriptText({}), QString());
}

TEST(Transcript, TellsOfManyLinesOnceAndEchoesEachAtOnce) {
    App();
    ManualClock clock(0, QDateTime(QDate(2026, 12, 16), QTime(5, 0)));
    Transcript transcript(&clock);
    int notices = 0;
    QObject::connect(&transcript, &Transcript::linesAdded, [&] { ++notices; });
    QStringList echoed;
    transcript.SetEcho([&](const TranscriptLine& line) {
        // The line is already kept when it is echoed.
        EXPECT_EQ(transcript.At(transcript.Size() - 1).text, line.text);
        echoed << line.text;
    });

    // A flood of noise between two turns of the event loop: one notice for all of it.
    for (int n = 0; n < 3000; ++n)
        transcript.Add(TranscriptSource::FromMonitor, QStringLiteral("junk %1").arg(n));
    EXPECT_EQ(notices, 0); // never from inside Add: the session is routing a line then
    EXPECT_EQ(echoed.size(), 3000);
    EXPECT_EQ(echoed.last(), QStringLiteral("junk 2999"));
    ASSERT_TRUE(event_loop_wait::WaitUntil([&] { return notices >= 1; }));
    event_loop_wait::Pump(std::chrono::milliseconds(20));
    EXPECT_EQ(notices, 1);

    // The next lines bring one more notice, after the interval.
    transcript.Add(TranscriptSource::ToMonitor, QStringLiteral("*STS"));
    transcript.Add(TranscriptSource::FromMonitor, QStringLiteral(":0 1"));
    ASSERT_TRUE(event_loop_wait::WaitUntil([&] { return notices >= 2; }));
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Texts(transcript.LinesAfter(3000)), (QStringList{"*STS", ":0 1"}));
}

} // namespace

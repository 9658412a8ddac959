// SPDX-License-Identifier: GPL-3.0-or-later
// Readings after the start of measuring: a text stream and the turbo sample stream, cut
// into odd pieces by the emulator, must reach readingReceived whole, complete and in order.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "reading_streams.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "session_rig.h"
#include "turbo_sample.h"

namespace {

using namespace session_test;

// Two bytes a sample: the high seven bits with bit 7 clear, then the low seven with it set.
std::string AsSamples(const std::vector<std::uint16_t>& samples) {
    std::string bytes;
    for (std::uint16_t s : samples) {
        bytes += static_cast<char>((s >> 7) & 0x7F);
        bytes += static_cast<char>(0x80 | (s & 0x7F));
    }
    return bytes;
}

ScriptedMonitor::Script EnergyHeadScript() {
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(1002, 13, 25, 1064, 190, 12000, false, "LM-25-PY", "234567");
    return script;
}

// What the session needs from a stream test: the emulator, the session and its recorder.
struct StreamRig {
    ScriptedMonitor emulator;
    RecordingPrompt prompt;
    MonitorSession session{&prompt};
    SessionRecorder recorder{session};

    explicit StreamRig(const ScriptedMonitor::Script& script) : emulator(script) {}

    testing::AssertionResult StartMeasuring() {
        if (!session.OpenLink(emulator.PortPath()))
            return testing::AssertionFailure() << "OpenLink failed";
        if (!WaitUntil([&] { return session.IsMeasuring(); }))
            return testing::AssertionFailure() << "not measuring";
        return testing::AssertionSuccess();
    }

    // The commands written after the first `skip`.
    QStringList CommandsAfter(std::size_t skip) const {
        return ToQStrings(emulator.Commands()).mid(static_cast<qsizetype>(skip));
    }
};

TEST(SessionStream, TextReadingsArriveOnceAndInOrderInAnyPieces) {
    const QStringList sent = NumberedReadings(500);
    const struct {
        const char* what;
        std::size_t chunkSize;
        int chunkPauseMs;
    } cases[] = {
        {"odd pieces, lines split anywhere", 7, 1},
        {"one burst, longer than one read", 0, 0},
        {"byte by byte", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = EnergyHeadScript();
        script.textLead = "\r\n";
        script.textStream = AsStream(sent);
        script.chunkSize = c.chunkSize;
        script.chunkPauseMs = c.chunkPauseMs;
        StreamRig rig(script);
        ASSERT_TRUE(rig.StartMeasuring());

        ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= sent.size(); }))
            << rig.recorder.readings.size() << " readings";
        Pump(100ms); // nothing more may come
        EXPECT_EQ(rig.recorder.readings, sent);
        EXPECT_EQ(rig.recorder.noConnectors + rig.recorder.timeOuts + rig.recorder.lost, 0);
    }
}

TEST(SessionStream, TurboSamplesAreScaledToTheCurrentRangeAndTextResumesAfterwards) {
    const QStringList text = NumberedReadings(40);
    // Zero, both ends of the code range, the over-range code, and samples whose first byte
    // is CR or LF.
    const std::vector<std::uint16_t> samples = {0,    1,     127,   128, 13 << 7 | 10, 8191, 254,
                                                1000, 16382, 16383, 42,  10 << 7 | 13};
    ScriptedMonitor::Script script = EnergyHeadScript();
    script.textLead = "\r\n";
    script.textStream = AsStream(text);
    script.binaryStream = AsSamples(samples);
    script.chunkSize = 3; // every other sample split across two writes
    script.chunkPauseMs = 1;
    StreamRig rig(script);
    ASSERT_TRUE(rig.StartMeasuring());
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= text.size(); }));
    Pump(50ms);
    ASSERT_EQ(rig.recorder.readings, text);

    // A fixed range: position 6 above the lowest range 13 is scale index 18.
    const std::size_t before = rig.emulator.Commands().size();
    ASSERT_TRUE(rig.session.Monitor().SetScale(6));
    EXPECT_EQ(rig.session.CurrentScaleIndex(), 18);
    rig.session.SetTurbo(true);
    EXPECT_TRUE(rig.session.IsTurbo());

    // Each "*CAU" makes the emulator send its sample stream once.
    QStringList expected;
    for (int pass = 0; pass < 2; ++pass)
        for (std::uint16_t s : samples)
            expected << TurboSampleToReading(s, 18);
    ASSERT_TRUE(expected.contains("OUT"));
    rig.recorder.readings.clear();
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= expected.size(); }));
    Pump(50ms);
    EXPECT_EQ(rig.recorder.readings, expected);
    EXPECT_EQ(rig.CommandsAfter(before), (QStringList{"*SCS18", "*CSU", "*SS11", "*CAU", "*CAU"}));

    // Back to text: the emulator sends its text stream after each of the two "*CAU". The
    // reader may drop the start of the first while it gets back in step; the second arrives
    // whole.
    const std::size_t beforeOff = rig.emulator.Commands().size();
    rig.recorder.readings.clear();
    rig.session.SetTurbo(false);
    EXPECT_FALSE(rig.session.IsTurbo());
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.count(text.last()) == 2; }))
        << rig.recorder.readings.join(' ').toStdString();
    Pump(50ms);
    EXPECT_EQ(rig.CommandsAfter(beforeOff), (QStringList{"*CSU", "*SS10", "*CAU", "*CAU"}));
    const QStringList& got = rig.recorder.readings;
    ASSERT_GE(got.size(), text.size());
    EXPECT_EQ(got.mid(got.size() - text.size()), text);
}

// Getting back in step with the lines costs no reading where there is nothing to get back
// in step with (measuring starts in text mode), never hands on part of a line, and hands a
// single reading on at once.
TEST(SessionResync, NoReadingIsLostOrCutWhenTheReaderGetsBackInStep) {
    const QStringList sent = NumberedReadings(60);
    const struct {
        const char* what;
        QStringList stream;
        std::size_t chunkSize;
    } cases[] = {
        {"measuring starts, odd pieces", sent, 7},
        {"measuring starts, one reading", {"2.5e-003"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = EnergyHeadScript();
        script.textStream = AsStream(c.stream);
        script.chunkSize = c.chunkSize;
        script.chunkPauseMs = 1;
        StreamRig rig(script);
        ASSERT_TRUE(rig.StartMeasuring());
        EXPECT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= c.stream.size(); }, 3s));
        Pump(50ms);
        EXPECT_EQ(rig.recorder.readings, c.stream);
    }

    // Turbo off: the first copy of the stream may lose whole lines, never part of one.
    ScriptedMonitor::Script script = EnergyHeadScript();
    script.textLead = "\r\n";
    script.textStream = AsStream(sent);
    script.binaryStream = AsSamples({100, 200, 300});
    script.chunkSize = 7;
    script.chunkPauseMs = 1;
    StreamRig rig(script);
    ASSERT_TRUE(rig.StartMeasuring());
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= sent.size(); }));
    rig.session.SetTurbo(true);
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.size() >= sent.size() + 6; }));
    rig.recorder.readings.clear();
    rig.session.SetTurbo(false);
    ASSERT_TRUE(WaitUntil([&] { return rig.recorder.readings.count(sent.last()) == 2; }));
    Pump(50ms);
    const QStringList& got = rig.recorder.readings;
    const QStringList firstCopy = got.mid(0, got.size() - sent.size());
    EXPECT_EQ(firstCopy, sent.mid(sent.size() - firstCopy.size()))
        << firstCopy.join(' ').toStdString();
    EXPECT_EQ(got.mid(firstCopy.size()), sent);
}

} // namespace

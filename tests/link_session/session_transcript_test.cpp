// SPDX-License-Identifier: GPL-3.0-or-later
// What a session puts into its transcript: every command it writes and every line from the
// monitor that is no reading, in the order they went and came; never a reading, text or
// turbo sample. Against the scripted emulator (every byte known) and the simulator.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "host/pty_host.h"
#include "reading_line.h"
#include "reading_streams.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "session_rig.h"
#include "transcript.h"

namespace {

using namespace session_test;

const QStringList kConnectCommands = {"*CSU", "*COU", "*VER", "*STS", "*SS10", "*CAU"};

QStringList TextsFrom(const Transcript& transcript, TranscriptSource source,
                      std::uint64_t after = 0) {
    QStringList texts;
    for (const TranscriptLine& line : transcript.LinesAfter(after))
        if (line.source == source)
            texts << line.text;
    return texts;
}

// Where the line is among all of the transcript's lines (-1: not there).
qsizetype IndexOf(const Transcript& transcript, TranscriptSource source, const QString& text) {
    for (std::size_t i = 0; i < transcript.Size(); ++i)
        if (transcript.At(i).source == source && transcript.At(i).text == text)
            return static_cast<qsizetype>(i);
    return -1;
}

std::string AsSamples(const std::vector<std::uint16_t>& samples) {
    std::string bytes;
    for (std::uint16_t s : samples) {
        bytes += static_cast<char>((s >> 7) & 0x7F);
        bytes += static_cast<char>(0x80 | (s & 0x7F));
    }
    return bytes;
}

TEST(SessionTranscript, HoldsTheCommandsAndTheMonitorsOtherLinesButNoReading) {
    const QStringList readings = NumberedReadings(20);
    QStringList stream = readings;
    stream.insert(7, QStringLiteral("#!E2 garbled")); // noise amid the readings
    stream.insert(12, QStringLiteral("ERROR 17"));    // an error text of the monitor
    ScriptedMonitor::Script script;
    script.identification = "boot 7\r\nLumetra Monitor Version 2.01.07\r\n";
    // An energy head, so that turbo can be switched on below.
    script.status =
        ScriptedMonitor::MakeStatus(1002, 13, 25, 1064, 190, 12000, false, "LM-25-PY", "234567");
    script.textLead = "\r\n";
    script.textStream = AsStream(stream);
    script.binaryStream = AsSamples({100, 200, 254, 13 << 7 | 10, 16382});
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    Transcript transcript;
    MonitorSession session(&prompt);
    session.SetTranscript(&transcript);
    SessionRecorder recorder(session);

    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= readings.size(); }));
    Pump(50ms);
    ASSERT_EQ(recorder.readings, readings);

    EXPECT_EQ(TextsFrom(transcript, TranscriptSource::ToMonitor), kConnectCommands);
    const QStringList received = TextsFrom(transcript, TranscriptSource::FromMonitor);
    EXPECT_TRUE(received.contains("boot 7"));
    EXPECT_TRUE(received.contains("Lumetra Monitor Version 2.01.07"));
    EXPECT_TRUE(received.contains("#!E2 garbled"));
    EXPECT_TRUE(received.contains("ERROR 17"));
    // The whole status dump, its end line included.
    const QStringList status = received.filter(QRegularExpression(QStringLiteral("^:")));
    EXPECT_EQ(status.size(), 93);
    EXPECT_EQ(status.value(92), QStringLiteral(":10000000000000"));
    for (const QString& line : received) {
        EXPECT_FALSE(readings.contains(line)) << line.toStdString();
        EXPECT_NE(ClassifyLine(line), LineKind::Reading) << line.toStdString();
    }
    // In the order of the exchange: asked, answered, asked for the status.
    const qsizetype ver = IndexOf(transcript, TranscriptSource::ToMonitor, "*VER");
    const qsizetype identification =
        IndexOf(transcript, TranscriptSource::FromMonitor, "Lumetra Monitor Version 2.01.07");
    const qsizetype sts = IndexOf(transcript, TranscriptSource::ToMonitor, "*STS");
    const qsizetype end = IndexOf(transcript, TranscriptSource::FromMonitor, ":10000000000000");
    const qsizetype cau = IndexOf(transcript, TranscriptSource::ToMonitor, "*CAU");
    EXPECT_LT(ver, identification);
    EXPECT_LT(identification, sts);
    EXPECT_LT(sts, end);
    EXPECT_LT(end, cau);

    // Turbo: the switch's commands are noted, its samples are readings and are not.
    const std::uint64_t beforeTurbo = transcript.TotalAdded();
    const qsizetype commandsBefore = static_cast<qsizetype>(emulator.Commands().size());
    recorder.readings.clear();
    session.SetTurbo(true);
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 5; }));
    Pump(50ms);
    // Exactly what the monitor received: the stop, binary mode, and the stream resumed.
    const QStringList turboCommands =
        TextsFrom(transcript, TranscriptSource::ToMonitor, beforeTurbo);
    EXPECT_EQ(turboCommands, ToQStrings(emulator.Commands()).mid(commandsBefore));
    EXPECT_EQ(turboCommands.mid(0, 3), (QStringList{"*CSU", "*SS11", "*CAU"}));
    EXPECT_EQ(TextsFrom(transcript, TranscriptSource::FromMonitor, beforeTurbo), QStringList());

    // Closing writes the stop, and it is noted too.
    const std::uint64_t beforeClose = transcript.TotalAdded();
    session.CloseLink();
    EXPECT_EQ(TextsFrom(transcript, TranscriptSource::ToMonitor, beforeClose), QStringList{"*CSU"});
}

TEST(SessionTranscript, TheSimulatorsVersionAndStatusGoInItsReadingsDoNot) {
    sim::PtyHostOptions options;
    options.monitor.head = *sim::FindHeadProfile("thermal");
    options.monitor.driftAmplitude = 0;
    options.paced = false;
    sim::PtyHost host(options);
    host.Start();
    RecordingPrompt prompt;
    Transcript transcript;
    MonitorSession session(&prompt);
    session.SetTranscript(&transcript);
    SessionRecorder recorder(session);

    ASSERT_TRUE(session.OpenLink(QString::fromStdString(host.PortPath())));
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 20; }));

    // Each command the simulator received is in the transcript, in the same order.
    EXPECT_EQ(TextsFrom(transcript, TranscriptSource::ToMonitor),
              ToQStrings(host.ReceivedCommands()));
    EXPECT_EQ(TextsFrom(transcript, TranscriptSource::ToMonitor), kConnectCommands);
    const QStringList received = TextsFrom(transcript, TranscriptSource::FromMonitor);
    ASSERT_FALSE(received.isEmpty());
    EXPECT_TRUE(received.first().contains(QStringLiteral("Version 2.01.07")))
        << received.first().toStdString();
    EXPECT_GT(received.filter(QRegularExpression(QStringLiteral("^:"))).size(), 10);
    for (const QString& line : received)
        EXPECT_NE(ClassifyLine(line), LineKind::Reading) << line.toStdString();
    for (const QString& reading : recorder.readings)
        EXPECT_FALSE(received.contains(reading)) << reading.toStdString();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
}

} // namespace

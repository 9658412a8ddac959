// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli --transcript: the commands written and the monitor's lines that are no reading
// on standard error, one plain-text line each, as they happen; the readings stay on
// standard output alone.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "cli_run.h"
#include "reading_streams.h"

namespace {

using namespace cli_test;

// "2026-12-16 05:00:03.123  to monitor      *VER": the time, the source, the text.
const QRegularExpression kLine(QStringLiteral(
    R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}  (to monitor    |from monitor  )  (.*)$)"));

struct Transcribed {
    QStringList sent;     // the texts of the "to monitor" lines
    QStringList received; // of the "from monitor" lines
    QStringList other;    // lines on standard error that are neither
};

Transcribed Split(const QStringList& err) {
    Transcribed split;
    for (const QString& line : err) {
        const QRegularExpressionMatch match = kLine.match(line);
        if (!match.hasMatch())
            split.other << line;
        else if (match.captured(1).startsWith(QLatin1String("to")))
            split.sent << match.captured(2);
        else
            split.received << match.captured(2);
    }
    return split;
}

TEST(CliTranscript, PrintsTheExchangeOnStandardErrorAndTheReadingsOnStandardOutput) {
    const QStringList readings = NumberedReadings(5);
    QStringList stream = readings;
    stream.insert(2, QStringLiteral("#!E2 garbled"));
    ScriptedMonitor::Script script = ThermalHead();
    script.identification = "boot\r\nLumetra LM-Test Version 3.21b\r\n";
    script.textStream = AsStream(stream);
    ScriptedMonitor emulator(script);

    // A global option: before the command as well as after it.
    for (const QStringList& args :
         {QStringList{"stream", "--transcript", "--port", emulator.PortPath(), "--count", "5"},
          QStringList{"--transcript", "stream", "--port", emulator.PortPath(), "--count", "5"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = RunCli(args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_EQ(run.out, readings) << Trace(run);

        const Transcribed err = Split(run.err);
        EXPECT_TRUE(err.other.isEmpty()) << Trace(run);
        // The connection's commands, then the stop written when the count was reached.
        EXPECT_EQ(err.sent, kConnectCommands + QStringList{"*CSU"}) << Trace(run);
        EXPECT_TRUE(err.received.contains("boot")) << Trace(run);
        EXPECT_TRUE(err.received.contains("Lumetra LM-Test Version 3.21b")) << Trace(run);
        EXPECT_EQ(err.received.filter(QRegularExpression(QStringLiteral("^:"))).size(), 93)
            << Trace(run);
        EXPECT_TRUE(err.received.contains("#!E2 garbled")) << Trace(run);
        for (const QString& reading : readings)
            EXPECT_FALSE(err.received.contains(reading)) << reading.toStdString();
    }
}

TEST(CliTranscript, NothingOnStandardErrorWithoutIt) {
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream(NumberedReadings(3));
    ScriptedMonitor emulator(script);
    const CliRun run = RunCli({"stream", "--port", emulator.PortPath(), "--count", "3"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_EQ(run.out, NumberedReadings(3));
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
}

TEST(CliTranscript, AFailureComesAfterWhatLedToIt) {
    // A monitor without a head says so in its stream: the transcript shows the line, then
    // the message.
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream({"1.000e-003", "No Connector"});
    ScriptedMonitor emulator(script);
    const CliRun run =
        RunCli({"stream", "--transcript", "--port", emulator.PortPath(), "--count", "5"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 7) << Trace(run);
    const Transcribed err = Split(run.err);
    EXPECT_TRUE(err.received.contains("No Connector")) << Trace(run);
    ASSERT_FALSE(err.other.isEmpty()) << Trace(run);
    EXPECT_TRUE(err.other.first().startsWith(QLatin1String("lumetra-cli: "))) << Trace(run);
    const qsizetype noHead = run.err.indexOf(QRegularExpression(QStringLiteral("No Connector$")));
    const qsizetype message = run.err.indexOf(err.other.first());
    EXPECT_LT(noHead, message) << Trace(run);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong on a link: a silent monitor, a pulled cable, no head on the monitor, a
// port another program holds, and closing the link in the middle of a stream.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "cmonitor.h"
#include "host/pty_host.h"
#include "reading_streams.h"
#include "recording_listener.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "serial_port.h"
#include "session_rig.h"
#include "turbo_sample.h"

namespace {

using namespace session_test;

ScriptedMonitor::Script ThermalHeadScript() {
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(2, 19, 28, 1064, 190, 11000, false, "LM-30-TH", "123456");
    script.textLead = "\r\n"; // the readings start in step (see SessionResync)
    return script;
}

TEST(SessionFaults, ASilentMonitorTimesOutOnce) {
    ScriptedMonitor::Script script;
    script.silent = true;
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    session.SetIdleTimeout(300ms);

    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.timeOuts > 0; }));
    Pump(800ms); // the reader has ended: no second report
    EXPECT_EQ(recorder.events, QStringList{"linkTimedOut"});
    EXPECT_FALSE(session.IsIdentified());
    EXPECT_EQ(ToQStrings(emulator.Commands()), (QStringList{"*CSU", "*COU", "*VER"}));

    // The receiver closes the link. Streaming never started, so there is nothing to stop:
    // the port is just closed, and nothing more is reported.
    session.CloseLink();
    EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
    Pump(100ms);
    EXPECT_EQ(recorder.events, QStringList{"linkTimedOut"});
    EXPECT_EQ(ToQStrings(emulator.Commands()), (QStringList{"*CSU", "*COU", "*VER"}));
}

// The cable is pulled while readings stream, from the scripted emulator and from the
// simulator: one report, and no thread left spinning on the dead port.
TEST(SessionFaults, AnUnpluggedMonitorIsReportedOnceAndNothingSpins) {
    std::string stream;
    for (int n = 1; n <= 20; ++n)
        stream += NumberedReading(n).toStdString() + "\r\n";

    for (const bool simulator : {false, true}) {
        SCOPED_TRACE(simulator ? "simulator" : "scripted emulator");
        std::unique_ptr<ScriptedMonitor> emulator;
        std::unique_ptr<sim::PtyHost> host;
        QString port;
        if (simulator) {
            sim::PtyHostOptions options;
            options.paced = false;
            host = std::make_unique<sim::PtyHost>(options);
            host->Start();
            port = QString::fromStdString(host->PortPath());
        } else {
            ScriptedMonitor::Script script = ThermalHeadScript();
            script.textStream = stream;
            script.unplugAfterCauMs = 200;
            emulator = std::make_unique<ScriptedMonitor>(script);
            port = emulator->PortPath();
        }
        RecordingPrompt prompt;
        RecordingListener listener;
        MonitorSession session(&prompt);
        session.SetListener(&listener);
        SessionRecorder recorder(session);
        ASSERT_TRUE(session.OpenLink(port));
        ASSERT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
        ASSERT_TRUE(WaitUntil([&] { return !recorder.readings.isEmpty(); }));
        if (host)
            host->Unplug();

        ASSERT_TRUE(WaitUntil([&] { return recorder.lost > 0; }));
        const auto cpuBefore = ProcessCpuTime();
        Pump(500ms);
        const auto cpuUsed = ProcessCpuTime() - cpuBefore;
        EXPECT_EQ(recorder.lost, 1);
        EXPECT_EQ(recorder.timeOuts, 0);
        EXPECT_EQ(recorder.events.last(), "deviceLost");
        // A thread spinning on the dead port would burn the whole half second.
        EXPECT_LT(cpuUsed, 150ms) << cpuUsed.count() << " us of CPU in 500 ms";

        // Closing the link afterwards: no stop command to a device that is gone, so no
        // message about it failing either, and nothing more reported.
        session.CloseLink();
        EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
        EXPECT_FALSE(session.IsLinkOpen());
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
        EXPECT_EQ(listener.events, (QStringList{"ClearMeasuringFlag()", "ClearIdentifiedFlag()"}));
        Pump(100ms);
        EXPECT_EQ(recorder.lost, 1);
    }
}

// A receiver that does what the main window does: on no connector it closes the link.
struct ClosingReceiver {
    explicit ClosingReceiver(MonitorSession& session) {
        QObject::connect(&session, &MonitorSession::noConnector, &context,
                         [&session] { session.CloseLink(); });
    }
    QObject context;
};

TEST(SessionFaults, ANoConnectorLineIsNoReading) {
    // The monitor says it in any of its languages; the readings around it are readings.
    ScriptedMonitor::Script script = ThermalHeadScript();
    script.textStream = "1.0e-003\r\nNo Connector\r\n2.0e-003\r\nPas de connecteur\r\n"
                        "3.0e-003\r\nKein Anschluss\r\n4.0e-003\r\n???????????\r\n5.0e-003\r\n";
    {
        ScriptedMonitor emulator(script);
        RecordingPrompt prompt;
        MonitorSession session(&prompt);
        SessionRecorder recorder(session);
        ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
        ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 5; }));
        Pump(50ms);
        EXPECT_EQ(recorder.events.mid(3),
                  (QStringList{"reading(1.0e-003)", "noConnector", "reading(2.0e-003)",
                               "noConnector", "reading(3.0e-003)", "noConnector",
                               "reading(4.0e-003)", "noConnector", "reading(5.0e-003)"}));
    }
    // With a receiver that closes the link, the rest of the batch goes nowhere either.
    script.textStream = "1.0e-003\r\nNo Connector\r\n2.0e-003\r\n3.0e-003\r\n";
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    ClosingReceiver receiver(session);
    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.noConnectors > 0; }));
    Pump(200ms);
    EXPECT_EQ(recorder.events.mid(3), (QStringList{"reading(1.0e-003)", "noConnector"}));
    EXPECT_FALSE(session.IsLinkOpen());
    EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
    EXPECT_EQ(emulator.Commands().back(), "*CSU");
}

// Noise on the line: a line of junk is no reading, even when it starts with a digit; the
// readings around it and the over-range text still come, as they were sent.
TEST(SessionFaults, NoiseOnTheLineIsNoReading) {
    ScriptedMonitor::Script script = ThermalHeadScript();
    script.textStream = std::string("1.0e-003\r\n9\x01\x02\r\n8abc\r\n2.0e-003\r\n4.0.1\r\n") +
                        " 3.0e-003 \r\n1.0e-003x\r\nOUT\r\n5.0e-003\r\n";
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.contains("5.0e-003"); }));
    EXPECT_EQ(recorder.readings,
              (QStringList{"1.0e-003", "2.0e-003", " 3.0e-003 ", "OUT", "5.0e-003"}));
    EXPECT_EQ(session.NoiseLines(), 4u);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST(SessionFaults, TurboNoConnectorCodeIsReportedAndItsReadingStillHandedOn) {
    ScriptedMonitor::Script script = ThermalHeadScript();
    // 100, 255 (no connector), 254 (over range), 200.
    script.binaryStream =
        std::string{0x00, static_cast<char>(0x80 | 100), 0x01, static_cast<char>(0xFF),
                    0x01, static_cast<char>(0xFE),       0x01, static_cast<char>(0x80 | 72)};
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
    ASSERT_TRUE(session.Monitor().SetScale(6)); // 19 + 6 - 1: index 24, full scale 1 W
    ASSERT_EQ(session.CurrentScaleIndex(), 24);
    session.SetTurbo(true);

    // Sent twice, once per "*CAU"; the receiver here keeps the link open.
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 8; }));
    Pump(50ms);
    const QStringList once = {"reading(" + TurboSampleText(100, 24) + ")", "noConnector",
                              "reading(" + TurboSampleText(255, 24) + ")", "reading(OUT)",
                              "reading(" + TurboSampleText(200, 24) + ")"};
    EXPECT_EQ(recorder.events.mid(3), once + once);
}

TEST(SessionFaults, ABusyPortLeavesThePlaceholder) {
    ScriptedMonitor emulator(ThermalHeadScript());
    SerialPort otherProgram;
    ASSERT_TRUE(otherProgram.Open(emulator.PortPath()));
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);

    EXPECT_FALSE(session.OpenLink(emulator.PortPath()));
    EXPECT_EQ(session.OpenError(), PortError::Busy);
    EXPECT_FALSE(session.OpenErrorText().isEmpty());
    EXPECT_FALSE(session.IsLinkOpen());
    EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
    EXPECT_EQ(session.ModelName(), "not connected");
    Pump(100ms);
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_TRUE(emulator.Received().empty());

    // Once the other program lets go, the same session connects.
    otherProgram.Close();
    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    EXPECT_EQ(session.OpenError(), PortError::None);
    EXPECT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
}

TEST(SessionFaults, CloseLinkWhileMeasuringStopsTheStreamAndFreesThePort) {
    std::string stream;
    for (int n = 1; n <= 300; ++n)
        stream += NumberedReading(n).toStdString() + "\r\n";
    ScriptedMonitor::Script script = ThermalHeadScript();
    script.textStream = stream;
    script.chunkSize = 5;
    script.chunkPauseMs = 1;
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    RecordingListener listener;
    MonitorSession session(&prompt);
    session.SetListener(&listener);
    SessionRecorder recorder(session);

    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 20; }));
    EXPECT_TRUE(listener.events.isEmpty());
    session.CloseLink(); // while the stream still runs
    EXPECT_EQ(listener.events, (QStringList{"ClearMeasuringFlag()", "ClearIdentifiedFlag()"}));
    ASSERT_TRUE(WaitUntil([&] { return emulator.Commands().size() >= 7; }));
    EXPECT_EQ(emulator.Commands().back(), "*CSU");
    EXPECT_FALSE(session.IsLinkOpen());
    EXPECT_FALSE(session.IsMeasuring());
    EXPECT_FALSE(session.IsIdentified());
    EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
    EXPECT_EQ(session.ModelName(), "not connected");
    EXPECT_EQ(session.FirmwareText(), "not connected");

    // The old link's reader is gone: nothing of it arrives any more.
    const QStringList eventsAtClose = recorder.events;
    Pump(300ms);
    EXPECT_EQ(recorder.events, eventsAtClose);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();

    // The port is free again.
    SerialPort probe;
    EXPECT_TRUE(probe.Open(emulator.PortPath()));
    probe.Close();
    EXPECT_TRUE(session.OpenLink(emulator.PortPath()));
    EXPECT_TRUE(session.IsLinkOpen());
    session.CloseLink();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A device on the port that is not the monitor: whatever it sends, the session reports once
// that it did not identify itself. A port that sends nothing is the reader's time-out to
// report, and a monitor that identifies itself, or a link closed in time, is never reported.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cmonitor.h"
#include "host/pty_host.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "session_rig.h"

namespace {

using namespace session_test;

constexpr auto kIdentifyTimeout = 300ms;

// A device that is no monitor: it sends `output` unasked, `rate` times a second.
std::unique_ptr<sim::PtyHost> ForeignDevice(const std::string& output, double rate = 10,
                                            double garbageRate = 0) {
    sim::PtyHostOptions options;
    options.monitor.faults.foreignOutput = output;
    options.monitor.faults.garbageRate = garbageRate;
    options.monitor.readingRate = rate;
    auto host = std::make_unique<sim::PtyHost>(options);
    host->Start();
    return host;
}

TEST(SessionNotIdentified, ADeviceThatTalksButNeverIdentifiesItselfIsReportedOnce) {
    const struct {
        const char* what;
        std::string output; // sent unasked by the simulator; empty: the scripted device
        double rate;
        double garbageRate;
    } cases[] = {
        {"lines of its own", "$GPGGA,123519,4807.038,N,01131.000,E*47\r\n", 10, 0},
        {"junk without a line end", std::string{'\x01', '\xfe', '\x7f', '\x80', '\x1b'}, 10, 0},
        {"lines naming the maker but no version", "Lumetra boot loader ready\r\n", 10, 0},
        {"lines with junk in front", "OK\r\n", 10, 1},
        // The first check finds nothing read yet and looks again.
        {"its first bytes after a silence longer than the time-out", "$GPGGA\r\n", 2, 0},
        // The scripted device answers "*VER" once, with something else, and then says nothing.
        {"an answer to *VER that is no identification, then silence", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<sim::PtyHost> host;
        std::unique_ptr<ScriptedMonitor> scripted;
        QString port;
        if (c.output.empty()) {
            ScriptedMonitor::Script script;
            script.identification = "ERR 3 unknown command\r\n";
            scripted = std::make_unique<ScriptedMonitor>(script);
            port = scripted->PortPath();
        } else {
            host = ForeignDevice(c.output, c.rate, c.garbageRate);
            port = QString::fromStdString(host->PortPath());
        }
        RecordingPrompt prompt;
        MonitorSession session(&prompt);
        SessionRecorder recorder(session);
        session.SetIdentifyTimeout(kIdentifyTimeout);

        ASSERT_TRUE(session.OpenLink(port));
        ASSERT_TRUE(WaitUntil([&] { return recorder.notIdentified > 0; }));
        Pump(2 * kIdentifyTimeout); // once, though the device talks on
        EXPECT_EQ(recorder.events, QStringList{"notIdentified"});
        EXPECT_FALSE(session.IsIdentified());
        EXPECT_EQ(session.ModelName(), "not connected");
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
        // Closing the link is the receiver's part.
        EXPECT_TRUE(session.IsLinkOpen());
        session.CloseLink();
        EXPECT_EQ(session.Monitor().GetMonitorType(), kMonitorTypeNone);
    }
}

TEST(SessionNotIdentified, AMonitorThatNeverFinishesItsStatusTimesOutOnce) {
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(2, 19, 28, 1064, 190, 11000, false, "LM-30-TH", "123456");
    script.statusUnfinished = true;
    ScriptedMonitor monitor(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    session.SetIdentifyTimeout(kIdentifyTimeout);

    ASSERT_TRUE(session.OpenLink(monitor.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.timeOuts > 0; }));
    Pump(2 * kIdentifyTimeout);
    EXPECT_EQ(recorder.events, (QStringList{"identified(LUMETRA, 3.21b)", "linkTimedOut"}));
    EXPECT_FALSE(session.IsMeasuring());
}

TEST(SessionNotIdentified, ASilentPortIsLeftToTheReadersTimeOut) {
    ScriptedMonitor::Script script;
    script.silent = true;
    ScriptedMonitor emulator(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    // The identification check comes due several times before the reader gives up.
    session.SetIdentifyTimeout(100ms);
    session.SetIdleTimeout(600ms);

    ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.timeOuts > 0; }));
    Pump(400ms);
    EXPECT_EQ(recorder.events, QStringList{"linkTimedOut"});
}

TEST(SessionNotIdentified, AClosedLinkAndAnIdentifiedMonitorAreNeverReported) {
    const std::unique_ptr<sim::PtyHost> foreign = ForeignDevice("$GPGGA\r\n");
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(2, 19, 28, 1064, 190, 11000, false, "LM-30-TH", "123456");
    ScriptedMonitor monitor(script);
    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    session.SetIdentifyTimeout(kIdentifyTimeout);

    // The other device's link is closed before its time-out; the monitor's opens at once.
    ASSERT_TRUE(session.OpenLink(QString::fromStdString(foreign->PortPath())));
    ASSERT_TRUE(WaitUntil([&] { return foreign->BytesSent() > 0; }));
    session.CloseLink();
    ASSERT_TRUE(session.OpenLink(monitor.PortPath()));
    ASSERT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
    Pump(3 * kIdentifyTimeout);
    EXPECT_EQ(recorder.events, (QStringList{"identified(LUMETRA, 3.21b)", "statusDumpComplete",
                                            "measuringStarted"}));
    EXPECT_TRUE(session.IsLinkOpen());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Identification and status dump: what the session makes of the monitor's answers after
// OpenLink, against the scripted emulator (every byte known) and against the simulator
// with each of its heads.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "cmonitor.h"
#include "connection_messages.h"
#include "host/pty_host.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "session_rig.h"

namespace {

using namespace session_test;

const QStringList kConnectCommands = {"*CSU", "*COU", "*VER", "*STS", "*SS10", "*CAU"};

struct StatusCase {
    const char* what;
    std::string identification;
    int typeCode, lowest, highest, wavelength, wlMin, wlMax;
    bool attenuator;
    std::string name, serial;
    // expected
    QString firmware;
    int category;
};

TEST(SessionIdentify, FillsTheStatusAndStartsMeasuringWithTheScriptedMonitor) {
    const StatusCase cases[] = {
        {"thermal head, model name before the version", "Lumetra LM-Test Version 3.21b\r\n", 2, 19,
         28, 1064, 190, 11000, false, "LM-30-TH", "123456", "3.21b", 0},
        {"energy head, bare identification", "Lumetra Version 1.23\r\n", 1002, 13, 25, 532, 190,
         12000, false, "PY-25", "SN-0042", "1.23", 1},
        // Noise before the identification is dropped; a maximum wavelength of 50000 nm has
        // the top bit of its low word set, so its status word goes out negative.
        {"photodiode with attenuator after boot noise",
         "boot 7\r\n\r\nLumetra Monitor Version 2.01.07\r\n", 3001, 7, 21, 633, 350, 50000, true,
         "LM-PD-10", "345678-A", "2.01.07", 2},
        {"unknown type code", "Lumetra Version 9\r\n", 1005, 0, 41, 1064, 190, 20000, false, "X",
         "1", "9", 4},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script;
        script.identification = c.identification;
        script.status =
            ScriptedMonitor::MakeStatus(c.typeCode, c.lowest, c.highest, c.wavelength, c.wlMin,
                                        c.wlMax, c.attenuator, c.name, c.serial);
        ScriptedMonitor emulator(script);
        RecordingPrompt prompt;
        MonitorSession session(&prompt);
        SessionRecorder recorder(session);

        ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
        EXPECT_TRUE(session.IsLinkOpen());
        ASSERT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
        ASSERT_TRUE(WaitUntil([&] { return emulator.Commands().size() >= 6; }));
        Pump(50ms); // nothing more may follow

        EXPECT_EQ(recorder.events,
                  (QStringList{QStringLiteral("identified(LUMETRA, %1)").arg(c.firmware),
                               "statusDumpComplete", "measuringStarted"}));
        EXPECT_EQ(ToQStrings(emulator.Commands()), kConnectCommands);
        EXPECT_TRUE(session.IsIdentified());
        EXPECT_EQ(session.ModelName(), "LUMETRA");
        EXPECT_EQ(session.FirmwareText(), c.firmware);

        CMonitor& monitor = session.Monitor();
        EXPECT_EQ(monitor.GetMonitorType(), kMonitorTypeLumetra);
        EXPECT_TRUE(monitor.IsConnected());
        EXPECT_EQ(monitor.GetHeadName(), QString::fromStdString(c.name));
        EXPECT_EQ(monitor.GetHeadSerialNumber(), QString::fromStdString(c.serial));
        EXPECT_EQ(monitor.GetHeadCategory(), c.category);
        int first = -1, lowest = -1, highest = -1;
        monitor.GetScaleLimits(first, lowest, highest);
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
        EXPECT_EQ(first, c.highest); // the emulator reports its highest range as the first
        int wavelength = -1, wlMin = -1, wlMax = -1;
        monitor.GetWavelengthInfo(wavelength, wlMin, wlMax);
        EXPECT_EQ(wavelength, c.wavelength);
        EXPECT_EQ(wlMin, c.wlMin);
        EXPECT_EQ(wlMax, c.wlMax);
        EXPECT_EQ(monitor.HasAttenuator(), c.attenuator ? 1 : 0);
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
    }
}

// A range outside the program's table (0 to 41) in the status dump, as the head's lowest,
// highest or present range: the monitor is refused before it is started, with the value, so
// that no page is built from empty range lists and no turbo sample is scaled by a range the
// program does not know.
TEST(SessionIdentify, ARangeOutsideTheTableRefusesTheMonitor) {
    struct Case {
        const char* what;
        int word; // the low word of the 32-bit value
        int value;
    };
    const Case cases[] = {
        {"highest range 57", 8, 57},
        {"lowest range -1", 10, -1},
        {"present range 42", 6, 42},
        {"highest range beyond 16 bits", 8, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script;
        script.status =
            ScriptedMonitor::MakeStatus(2, 19, 28, 1064, 190, 11000, false, "LM-30", "1");
        script.status[static_cast<std::size_t>(c.word)] = static_cast<std::int16_t>(c.value);
        script.status[static_cast<std::size_t>(c.word) + 1] =
            static_cast<std::int16_t>(c.value >> 16);
        ScriptedMonitor emulator(script);
        RecordingPrompt prompt;
        MonitorSession session(&prompt);
        SessionRecorder recorder(session);

        ASSERT_TRUE(session.OpenLink(emulator.PortPath()));
        ASSERT_TRUE(WaitUntil([&] { return recorder.events.size() >= 2; }));
        Pump(100ms); // nothing more may follow
        EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("identified(LUMETRA, 3.21b)"),
                                                QStringLiteral("unknownRange(%1)").arg(c.value)}));
        EXPECT_FALSE(session.IsMeasuring());
        EXPECT_EQ(ToQStrings(emulator.Commands()), kConnectCommands.mid(0, 4)); // no "*CAU"
    }
    EXPECT_EQ(ConnectionMessages::UnknownRange(57),
              QStringLiteral("The monitor reports range 57, which this program does not know (it "
                             "knows ranges 0 to 41). The monitor's firmware may be newer than "
                             "this program: look for an update of PC-LUMETRA. The connection was "
                             "closed."));
}

// The simulator with each of its heads: the same start, and the head as its profile says.
class SessionWithSimulatedHead : public testing::TestWithParam<std::string> {};

TEST_P(SessionWithSimulatedHead, IdentifiesReadsTheStatusAndStreams) {
    const sim::HeadProfile* profile = sim::FindHeadProfile(GetParam());
    ASSERT_NE(profile, nullptr);
    sim::PtyHostOptions options;
    options.monitor.head = *profile;
    options.monitor.driftAmplitude = 0;
    options.paced = false;
    sim::PtyHost host(options);
    host.Start();

    RecordingPrompt prompt;
    MonitorSession session(&prompt);
    SessionRecorder recorder(session);
    ASSERT_TRUE(session.OpenLink(QString::fromStdString(host.PortPath())));
    ASSERT_TRUE(WaitUntil([&] { return session.IsMeasuring(); }));
    // A few readings, each near the head's level (1 % noise, no drift).
    ASSERT_TRUE(WaitUntil([&] { return recorder.readings.size() >= 3; }));
    for (const QString& reading : recorder.readings) {
        bool ok = false;
        const double value = reading.toDouble(&ok);
        EXPECT_TRUE(ok) << reading.toStdString();
        EXPECT_NEAR(value, profile->typicalLevel, 0.1 * profile->typicalLevel)
            << reading.toStdString();
    }

    EXPECT_EQ(recorder.events.mid(0, 3), (QStringList{"identified(LUMETRA, 2.01.07)",
                                                      "statusDumpComplete", "measuringStarted"}));
    const std::vector<std::string> commands = host.ReceivedCommands();
    EXPECT_EQ(ToQStrings(commands), kConnectCommands);

    CMonitor& monitor = session.Monitor();
    EXPECT_EQ(monitor.GetHeadCategory(), static_cast<int>(profile->Category()));
    EXPECT_EQ(monitor.GetHeadName(), QString::fromStdString(profile->name));
    EXPECT_EQ(monitor.GetHeadSerialNumber(), QString::fromStdString(profile->serial));
    int first = -1, lowest = -1, highest = -1;
    monitor.GetScaleLimits(first, lowest, highest);
    EXPECT_EQ(first, profile->defaultScale);
    EXPECT_EQ(lowest, profile->lowestScale);
    EXPECT_EQ(highest, profile->highestScale);
    int wavelength = -1, wlMin = -1, wlMax = -1;
    monitor.GetWavelengthInfo(wavelength, wlMin, wlMax);
    EXPECT_EQ(wavelength, profile->wavelengthDefault);
    EXPECT_EQ(wlMin, profile->wavelengthMin);
    EXPECT_EQ(wlMax, profile->wavelengthMax);
    EXPECT_EQ(monitor.HasAttenuator(), profile->hasAttenuator ? 1 : 0);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryHead, SessionWithSimulatedHead,
                         testing::Values("thermal", "pyro", "photodiode", "photodiode-sdz",
                                         "unknown"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument commands against the simulated monitor over a real pseudo-terminal: what
// each command makes the monitor do and what its query answers, the refusals as the error
// queue reports them, and *IDN?.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_rig.h"
#include "host/pty_host.h"
#include "instrument_commands.h"
#include "instrument_context.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "qt_printers.h"
#include "reading_feed.h"
#include "recording_prompt.h"
#include "remote_client.h"
#include "remote_test_app.h"
#include "scpi_errors.h"

namespace {

using namespace std::chrono_literals;
using namespace remote_test;

// Runs request lines through InstrumentCommands and checks both ends: the commands the simulated
// monitor received and the text handed back to the client. A setting command returns an empty
// string whether it was taken or refused, so the tests learn of a refusal only by asking SYST:ERR?
// afterwards. Settings reach the monitor and come back through the session asynchronously, which
// is why the checks wait or pump events before looking at state. Every CommandRig has its own
// host, session, settings and error queue.
const QString kNoError = QStringLiteral("0,\"No error\"");

// Walks each case through the same path: connect, set the scene, run the line, compare the bytes
// sent, wait for the state, then query it. The wait has to come before the query, since Run can
// return before the monitor has taken the command up. For example, "sense:range 2" sends *SCS20,
// the device then holds fixed scale 20, and the query answers with the list position 2, not the
// scale.
TEST(InstrumentCommands, EachCommandReachesTheMonitorAndItsQueryAnswers) {
    using Device = sim::MonitorState;
    using State = MeasurementState;
    // The numbers in sent are padded text and are compared exactly: 532 goes out as 00532, a
    // multiplier of 2.5 as 2.500000, an offset of -1.25 as -1.25000, each of the last two filling
    // eight characters, and a trigger level of 5.5 as 5.50. The holds predicate sees the device
    // and the program's settings together, so a case can require that both agree.
    const struct {
        const char* head;
        const char* before; // a command that sets the scene, or nullptr
        const char* line;
        Commands sent; // empty: not compared (a mode change's or turbo's steps)
        std::function<bool(const Device&, const State&)> holds;
        const char* query;
        const char* answer;
    } cases[] = {
        {"thermal",
         nullptr,
         "SENS:WAV 532",
         {"*PWC00532"},
         [](auto& d, auto& s) { return d.wavelength == 532 && s.wavelength == 532; },
         "SENSe:WAVelength?",
         "532"},
        {"thermal",
         nullptr,
         "sense:range 2",
         {"*SCS20"},
         [](auto& d, auto&) { return !d.autoScale && d.fixedScale == 20; },
         "SENS:RANG?",
         "2"},
        {"thermal",
         "SENS:RANG 2",
         "SENS:RANG AUTO",
         {"*SAS1"},
         [](auto& d, auto&) { return d.autoScale; },
         "SENS:RANG?",
         "AUTO"},
        {"thermal",
         nullptr,
         ":SENS:CORR:MULT 2.5",
         {"*MUL2.500000"},
         [](auto& d, auto&) { return d.multiplier == 2.5; },
         "SENS:CORR:MULT?",
         "2.5"},
        {"thermal",
         "SENS:CORR:MULT 2.5",
         "SENS:CORR:MULT OFF",
         {"*MUL1.000000"},
         [](auto& d, auto& s) { return d.multiplier == 1.0 && !s.multiplierOn; },
         "SENS:CORR:MULT?",
         "OFF"},
        {"thermal",
         "SENS:CORR:MULT 2.5",
         "SENS:CORR:MULT 0.0002",
         {"*MUL0.000200"},
         [](auto& d, auto&) { return d.multiplier == 0.0002; },
         "SENS:CORR:MULT?",
         "0.0002"},
        {"thermal",
         nullptr,
         "SENS:CORR:OFFS -1.25",
         {"*OFF-1.25000"},
         [](auto& d, auto& s) { return d.offset == -1.25 && s.offsetOn; },
         "SENS:CORR:OFFS?",
         "-1.25"},
        {"thermal",
         "SENS:CORR:OFFS 3",
         "SENS:CORR:OFFSET off",
         {"*OFF0.000000"},
         [](auto& d, auto& s) { return d.offset == 0.0 && !s.offsetOn; },
         "SENS:CORR:OFFS?",
         "OFF"},
        {"thermal",
         nullptr,
         "SENS:CORR:ANT OFF",
         {"*ANT0"},
         [](auto& d, auto&) { return !d.anticipation; },
         "SENS:CORR:ANT?",
         "0"},
        {"photodiode",
         nullptr,
         "SENS:CORR:ATT 1",
         {"*ATT1"},
         [](auto& d, auto&) { return d.attenuator; },
         "SENS:CORR:ATT?",
         "1"},
        {"pyro",
         nullptr,
         "TRIG:LEV 5.5",
         {"*STL5.50"},
         [](auto& d, auto&) { return d.triggerLevel == 5.5; },
         "TRIGger:LEVel?",
         "5.5"},
        {"thermal",
         nullptr,
         "TRIG:EXT ON",
         {"*ET1"},
         [](auto& d, auto&) { return d.externalTrigger; },
         "TRIG:EXT?",
         "1"},
        {"thermal",
         nullptr,
         "SENS:ZERO ON",
         {"*CSU", "*SOU", "*CAU"},
         [](auto&, auto& s) { return s.zero; },
         "SENS:ZERO?",
         "1"},
        {"pyro",
         nullptr,
         "TURB ON",
         {},
         [](auto& d, auto& s) { return d.turbo && s.turbo; },
         "TURBo?",
         "1"},
        {"thermal",
         nullptr,
         "CONF:MODE SSENergy",
         {},
         [](auto& d, auto& s) { return d.singleShot && s.mode == MeasureMode::SingleShotEnergy; },
         "CONF:MODE?",
         "SSEN"},
        {"thermal",
         "CONF:MODE 3",
         "CONF:MODE 0",
         {},
         [](auto& d, auto& s) { return !d.singleShot && s.mode == MeasureMode::Power; },
         "CONF:MODE?",
         "POW"},
        {"photodiode",
         nullptr,
         "UNIT:DBM ON",
         {},
         [](auto&, auto& s) { return s.IsDbm() && s.ranges.size() == kDbmRangeCount; },
         "UNIT:DBM?",
         "1"},
        {"photodiode",
         "UNIT:DBM ON",
         "UNIT:DBM OFF",
         {},
         [](auto&, auto& s) { return s.mode == MeasureMode::Power && !s.ranges.isEmpty(); },
         "CONF:MODE?",
         "POW"},
        // In dBm the range list holds the five dBm scales and has no auto range.
        {"photodiode",
         "UNIT:DBM ON",
         "SENS:RANG 0",
         {},
         [](auto&, auto& s) { return s.IsDbm() && s.rangePosition == 0; },
         "SENS:RANG?",
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new rig for each case keeps a mode, a correction or a queued error of one case from
        // reaching the next.
        CommandRig rig(c.head);
        // A failed connection ends the whole test here, so the cases after it do not run; the
        // EXPECT checks below let the loop go on. The traffic of connecting and the command of
        // c.before have been taken out by the time this returns.
        ASSERT_TRUE(rig.ConnectAndRun(c.before));
        EXPECT_EQ(rig.Run(c.line), QString());
        if (!c.sent.empty()) {
            // Take waits for the expected number of commands and then pumps a little longer, so a
            // surplus command that follows closely also lands in the list and fails the
            // comparison.
            EXPECT_EQ(rig.Take(c.sent.size()), c.sent);
        }
        // For cases with an empty sent list this is the only wait for the monitor. The state is
        // fetched anew at each poll because the settings change while events are processed.
        EXPECT_TRUE(
            WaitUntil([&] { return c.holds(rig.host.DeviceState(), rig.settings.State()); }));
        EXPECT_EQ(rig.Run(c.query), QString::fromUtf8(c.answer));
        // The scene, the line and the query all share one queue, so this single answer covers the
        // three of them.
        EXPECT_EQ(rig.Run("SYST:ERR?"), kNoError);
    }
}

// A refused line must leave three things as they were: the monitor's input, the settings and,
// apart from one entry, the error queue.
TEST(InstrumentCommands, ARefusalSendsNothingAndTheErrorQueueSaysWhy) {
    // The expected texts are whole answers, number and quotes included. Limits are printed with
    // six decimals from single precision, which is how 99.9 becomes 99.900002. The code depends on
    // why a value fails: 349 is a good number below 350 and gives -222, while 532.5 is refused as
    // a value with -224, as is a quoted "532". A header must be the short or the long form, so
    // SENS:WAVE is undefined.
    const struct {
        const char* head;
        const char* before;
        const char* line;
        const char* error;
    } cases[] = {
        // Values outside the head's limits are out of range, with the window's own reason.
        {"photodiode", nullptr, "SENS:WAV 349",
         "-222,\"Data out of range; Please enter a value between 350 and 1100\""},
        {"photodiode", nullptr, "SENS:WAV 1e12",
         "-222,\"Data out of range; Please enter a value between 350 and 1100\""},
        {"thermal", nullptr, "SENS:RANG 11",
         "-222,\"Data out of range; Please choose a range between 0 and 10\""},
        {"thermal", nullptr, "SENS:CORR:MULT 0",
         "-222,\"Data out of range; Please enter a value between 0.000200 and 5000.000000\""},
        {"thermal", nullptr, "SENS:CORR:OFFS 10000.5",
         "-222,\"Data out of range; Please enter a value between -10000.000000 and "
         "10000.000000\""},
        {"pyro", nullptr, "TRIG:LEV 100",
         "-222,\"Data out of range; Please enter a value between 0.100000 and 99.900002\""},
        // Settings the head or the mode does not offer now conflict.
        {"thermal", nullptr, "SENS:CORR:ATT ON",
         "-221,\"Settings conflict; The head has no attenuator.\""},
        {"pyro", nullptr, "SENS:CORR:ANT ON",
         "-221,\"Settings conflict; Anticipation cannot be switched with this head and measure "
         "mode.\""},
        {"photodiode-sdz", nullptr, "TRIG:EXT ON",
         "-221,\"Settings conflict; The external trigger is not used with this head.\""},
        {"thermal", nullptr, "TURB ON",
         "-221,\"Settings conflict; Turbo is available in the energy measure modes only.\""},
        {"pyro", nullptr, "CONF:MODE APOW",
         "-221,\"Settings conflict; This functionality is not yet available\""},
        {"pyro", nullptr, "CONF:MODE DBM",
         "-221,\"Settings conflict; The head does not offer the measure mode Power (dBm).\""},
        {"thermal", nullptr, "UNIT:DBM ON",
         "-221,\"Settings conflict; The head does not offer the measure mode Power (dBm).\""},
        {"photodiode", "UNIT:DBM ON", "SENS:RANG AUTO",
         "-221,\"Settings conflict; The dBm measure mode has no auto range.\""},
        // Words and numbers the command does not take.
        {"thermal", nullptr, "CONF:MODE 6", "-224,\"Illegal parameter value; 6\""},
        {"thermal", nullptr, "CONF:MODE POWE", "-224,\"Illegal parameter value; POWE\""},
        {"thermal", nullptr, "TURB MAYBE", "-224,\"Illegal parameter value; MAYBE\""},
        {"thermal", nullptr, "TRIG:EXT 2", "-224,\"Illegal parameter value; 2\""},
        {"thermal", nullptr, "SENS:WAV 532.5", "-224,\"Illegal parameter value; 532.5\""},
        {"thermal", nullptr, "SENS:WAV ON", "-224,\"Illegal parameter value; ON\""},
        {"thermal", nullptr, "SENS:WAV \"532\"", "-224,\"Illegal parameter value; 532\""},
        {"thermal", nullptr, "SENS:CORR:MULT MAX", "-224,\"Illegal parameter value; MAX\""},
        // Requests that are not commands of this program, or not whole.
        {"thermal", nullptr, "SENS:WAV", "-109,\"Missing parameter\""},
        {"thermal", nullptr, "SENS:WAV 532,600", "-108,\"Parameter not allowed\""},
        {"thermal", nullptr, "SENS:WAV? 532", "-108,\"Parameter not allowed\""},
        {"thermal", nullptr, "SENS:WAVE 532", "-113,\"Undefined header; SENS:WAVE\""},
        {"thermal", nullptr, "SENS:CORR 2", "-113,\"Undefined header; SENS:CORR\""},
        {"thermal", nullptr, "*IDN", "-113,\"Undefined header; *IDN\""},
        {"thermal", nullptr, "SENS:WAV 5abc", "-100,\"Command error; Invalid parameter 5abc\""},
        {"thermal", nullptr, "SENS:WAV 5,", "-100,\"Command error; Empty parameter\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CommandRig rig(c.head);
        ASSERT_TRUE(rig.ConnectAndRun(c.before));
        // A copy, not a reference: the comparison below needs the values from before the line ran.
        const MeasurementState before = rig.settings.State();
        EXPECT_EQ(rig.Run(c.line), QString());
        // Gives a command sent by mistake time to arrive. Without the pause the list could be
        // empty merely because nothing had been delivered yet.
        Pump(100ms);
        EXPECT_EQ(rig.host.ReceivedCommands(), Commands());
        const MeasurementState& after = rig.settings.State();
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.wavelength, before.wavelength);
        EXPECT_EQ(after.rangePosition, before.rangePosition);
        EXPECT_EQ(after.multiplierOn, before.multiplierOn);
        EXPECT_EQ(after.offsetOn, before.offsetOn);
        EXPECT_EQ(after.turbo, before.turbo);
        // Reading the queue removes the entry, so this answer followed by "No error" shows that
        // the line left exactly one.
        EXPECT_EQ(rig.Run("SYST:ERR?"), QString::fromUtf8(c.error));
        EXPECT_EQ(rig.Run("SYST:ERR?"), kNoError);
    }
}

// The rig's host is running but Connect is not called, so the link stays closed. Queries conflict
// just as settings do, and TURB ON reports the absent monitor here rather than the measure mode it
// is refused for on a connected thermal head.
TEST(InstrumentCommands, WithoutAMonitorEverySettingConflicts) {
    CommandRig rig("thermal");
    const char* lines[] = {"SENS:WAV 532", "SENS:WAV?", "CONF:MODE?", "TURB ON", "UNIT:DBM?"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(rig.Run(line), QString());
        // Emptying the queue in each pass lets the next line start clean on the shared rig.
        EXPECT_EQ(rig.Run("SYST:ERR?"),
                  QStringLiteral("-221,\"Settings conflict; No monitor is connected.\""));
    }
    EXPECT_EQ(rig.host.ReceivedCommands(), Commands());
}

TEST(InstrumentCommands, IdentityNamesTheProgramTheMonitorAndTheHead) {
    CommandRig rig("photodiode");
    // With the link closed the context gives an empty model, so the second field is the program's
    // name alone and the serial field reads 0.
    EXPECT_EQ(rig.Run("*IDN?"), QStringLiteral("Corvanta,PC-LUMETRA,0,2.00.00"));
    ASSERT_TRUE(rig.Connect());
    // Once connected, the monitor's model follows the program's name after a space and the head's
    // serial replaces the 0. The lower-case header is taken as well.
    EXPECT_EQ(rig.Run("*idn?"), QStringLiteral("Corvanta,PC-LUMETRA LUMETRA,345678,2.00.00"));
    EXPECT_EQ(rig.Run("SYST:ERR?"), kNoError);
}

TEST(InstrumentCommands, EachClientHasItsOwnErrorsAndClearsThem) {
    CommandRig rig("thermal");
    // A second client on the same feed and the same commands object; only the error queue differs.
    RemoteClient other{rig.feed};
    rig.Run("FOO");
    rig.Run("BAR?");
    EXPECT_EQ(rig.commands.Execute(QStringLiteral("SYSTem:ERRor?"), other), kNoError);
    // Both unknown headers are still queued, the command and the query alike, so the other
    // client's read took nothing from this one.
    EXPECT_EQ(rig.errors.Size(), 2);
    EXPECT_EQ(rig.Run("*CLS"), QString());
    EXPECT_EQ(rig.Run("SYST:ERR?"), kNoError);
    // Blank lines are no requests: nothing to answer, nothing wrong.
    EXPECT_EQ(rig.Run("  \r\n"), QString());
    // Checked by size, so that the blank line is seen to add no entry without another request
    // being run.
    EXPECT_EQ(rig.errors.Size(), 0);
}

} // namespace

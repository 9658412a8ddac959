// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "measure_mode.h"
#include "monitor_rig.h"
#include "status_lines.h"

namespace {

// Positions in the monitor's stored data, for use with Store32. Writing them directly puts a
// monitor into a state that would otherwise have to come from a connected device.
constexpr int kHeadType = 2;
constexpr int kLowest = 10;

using Action = std::function<void(CLumetraMonitor&)>;

// One row of a command test: the action runs on a freshly opened monitor, and what it causes must
// equal timeline exactly. An empty timeline therefore means that nothing was written, notified or
// shown.
struct CommandCase {
    const char* what;
    Action action;
    QStringList timeline; // bytes written and calls made, in order
    Action setup = {};    // run before, not part of the timeline
};

// Runs each case on its own rig, so no stored value or mode passes from one row to the next. The
// ASSERT ends the whole function, so the remaining rows are skipped if a rig cannot be opened.
void ExpectTimelines(const std::vector<CommandCase>& cases) {
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorRig rig;
        ASSERT_TRUE(rig.Open());
        if (c.setup)
            c.setup(*rig.monitor);
        // Taking the timeline also empties it. This drops whatever opening and the set-up
        // produced, so that the comparison below covers the action alone.
        rig.TakeTimeline();
        c.action(*rig.monitor);
        EXPECT_EQ(rig.TakeTimeline(), c.timeline);
    }
}

// Returns an action instead of acting at once, so it can serve as a row's set-up or be called
// directly with a monitor. The code is captured by value because the lambda outlives this call.
// The type is stored before GetHeadCategory runs, so that the call works with the new code.
Action HeadType(int code) {
    return [code](CLumetraMonitor& m) {
        Store32(m, kHeadType, code);
        m.GetHeadCategory();
    };
}

// Sets the scale index that position 1 stands for; SetScale counts from it.
Action LowestScale(int index) {
    return [index](CLumetraMonitor& m) { Store32(m, kLowest, index); };
}

// The prefix is how the rig marks a message box in the timeline. The two texts differ only in the
// number at the end, which tells which switch refused its value.
const QString kV1001 =
    QStringLiteral("message: Program Error - Please restart the application (V1 001)");
const QString kV1002 =
    QStringLiteral("message: Program Error - Please restart the application (V1 002)");

// The value is padded with zeros, as in 00300 for 300, and a five-digit value goes out unchanged.
// No listener call follows a wavelength, unlike a scale, a multiplier or an offset.
TEST(MonitorCommands, Wavelength) {
    ExpectTimelines({
        {"99", [](auto& m) { m.SetWavelength(99); }, {"*PWC0099"}},
        {"300", [](auto& m) { m.SetWavelength(300); }, {"*PWC00300"}},
        {"999", [](auto& m) { m.SetWavelength(999); }, {"*PWC00999"}},
        {"1064", [](auto& m) { m.SetWavelength(1064); }, {"*PWC01064"}},
        {"10000", [](auto& m) { m.SetWavelength(10000); }, {"*PWC10000"}},
        {"99999", [](auto& m) { m.SetWavelength(99999); }, {"*PWC99999"}},
        {"100000", [](auto& m) { m.SetWavelength(100000); }, {"*PWC"}},
    });
}

// Positions count from 1, so the scale sent is the lowest plus the position minus 1: lowest 3 and
// position 7 give 9. The dBm positions count from 0 and start at scale 24, so position 4 gives 28.
// The command has two digits, hence 04. A refused scale returns false and leaves the timeline
// empty, so the listener is not told of a scale that was never set.
TEST(MonitorCommands, Scales) {
    ExpectTimelines({
        {"lowest 18, position 1",
         [](auto& m) { EXPECT_TRUE(m.SetScale(1)); },
         {"*SCS18", "OnScaleChanged(18)"},
         LowestScale(18)},
        {"lowest 3, position 2",
         [](auto& m) { m.SetScale(2); },
         {"*SCS04", "OnScaleChanged(4)"},
         LowestScale(3)},
        {"lowest 3, position 7",
         [](auto& m) { m.SetScale(7); },
         {"*SCS09", "OnScaleChanged(9)"},
         LowestScale(3)},
        {"lowest 3, position 8",
         [](auto& m) { m.SetScale(8); },
         {"*SCS10", "OnScaleChanged(10)"},
         LowestScale(3)},
        // A damaged status dump: the sum must not overflow, and a scale outside the table
        // is never asked for.
        {"wild lowest, position 1",
         [](auto& m) { EXPECT_FALSE(m.SetScale(1)); },
         {},
         LowestScale(2147483647)},
        {"negative lowest", [](auto& m) { EXPECT_FALSE(m.SetScale(3)); }, {}, LowestScale(-5)},
        {"lowest 40, position 3 is past the last scale",
         [](auto& m) { EXPECT_FALSE(m.SetScale(3)); },
         {},
         LowestScale(40)},
        {"dBm position 4", [](auto& m) { m.SetDbmScale(4); }, {"*SCS28", "OnScaleChanged(28)"}},
        {"dBm position 0", [](auto& m) { m.SetDbmScale(0); }, {"*SCS24", "OnScaleChanged(24)"}},
        {"auto",
         [](auto& m) { EXPECT_TRUE(m.SetAutoScale()); },
         {"*SAS1", "OnAutoScaleSelected()"}},
    });
}

// The number fills eight characters, so the decimals shrink as the value grows: 0.500000,
// 10.00000, 1000.000. A minus sign comes on top of the eight. The listener gets the whole part
// only, so 0.5 is reported as 0. The upper limit of 5000 is itself accepted; anything above it,
// and NaN, is dropped without a message.
TEST(MonitorCommands, Multiplier) {
    ExpectTimelines({
        {"0.5", [](auto& m) { m.SetMultiplier(0.5f); }, {"*MUL0.500000", "OnMultiplierChanged(0)"}},
        {"-2.75",
         [](auto& m) { m.SetMultiplier(-2.75f); },
         {"*MUL-2.750000", "OnMultiplierChanged(-2)"}}, // truncated toward zero
        {"9.5", [](auto& m) { m.SetMultiplier(9.5f); }, {"*MUL9.500000", "OnMultiplierChanged(9)"}},
        {"10",
         [](auto& m) { m.SetMultiplier(10.0f); },
         {"*MUL10.00000", "OnMultiplierChanged(10)"}},
        {"12.5",
         [](auto& m) { m.SetMultiplier(12.5f); },
         {"*MUL12.50000", "OnMultiplierChanged(12)"}},
        {"150.25",
         [](auto& m) { m.SetMultiplier(150.25f); },
         {"*MUL150.2500", "OnMultiplierChanged(150)"}},
        {"1000",
         [](auto& m) { m.SetMultiplier(1000.0f); },
         {"*MUL1000.000", "OnMultiplierChanged(1000)"}},
        {"5000",
         [](auto& m) { m.SetMultiplier(5000.0f); },
         {"*MUL5000.000", "OnMultiplierChanged(5000)"}},
        // The smallest float above 5000 (5000.0001 itself rounds to 5000 in a float).
        {"above 5000", [](auto& m) { m.SetMultiplier(std::nextafter(5000.0f, 6000.0f)); }, {}},
        {"NaN", [](auto& m) { m.SetMultiplier(std::nanf("")); }, {}},
    });
}

// Here the minus sign counts among the eight characters, unlike in the multiplier: -10 is sent as
// -10.0000, and 10 as 10.00000. Both limits, -10000 and 10000, are accepted. The listener's whole
// number is cut toward zero, so -999.5 gives -999. NaN needs care when the range check is changed,
// since every ordering comparison with it is false and a test for being outside the range would
// let it through.
TEST(MonitorCommands, Offset) {
    ExpectTimelines({
        {"-10000",
         [](auto& m) { m.SetOffset(-10000.0f); },
         {"*OFF-10000.0", "OnOffsetChanged(-10000)"}},
        {"-5000",
         [](auto& m) { m.SetOffset(-5000.0f); },
         {"*OFF-5000.00", "OnOffsetChanged(-5000)"}},
        {"-1000",
         [](auto& m) { m.SetOffset(-1000.0f); },
         {"*OFF-1000.00", "OnOffsetChanged(-1000)"}},
        {"-999.5",
         [](auto& m) { m.SetOffset(-999.5f); },
         {"*OFF-999.500", "OnOffsetChanged(-999)"}},
        {"-100", [](auto& m) { m.SetOffset(-100.0f); }, {"*OFF-100.000", "OnOffsetChanged(-100)"}},
        {"-10", [](auto& m) { m.SetOffset(-10.0f); }, {"*OFF-10.0000", "OnOffsetChanged(-10)"}},
        {"-9.99999",
         [](auto& m) { m.SetOffset(-9.99999f); },
         {"*OFF-9.99999", "OnOffsetChanged(-9)"}},
        {"0", [](auto& m) { m.SetOffset(0.0f); }, {"*OFF0.000000", "OnOffsetChanged(0)"}},
        {"9.5", [](auto& m) { m.SetOffset(9.5f); }, {"*OFF9.500000", "OnOffsetChanged(9)"}},
        {"10", [](auto& m) { m.SetOffset(10.0f); }, {"*OFF10.00000", "OnOffsetChanged(10)"}},
        {"100", [](auto& m) { m.SetOffset(100.0f); }, {"*OFF100.0000", "OnOffsetChanged(100)"}},
        {"1000", [](auto& m) { m.SetOffset(1000.0f); }, {"*OFF1000.000", "OnOffsetChanged(1000)"}},
        {"10000",
         [](auto& m) { m.SetOffset(10000.0f); },
         {"*OFF10000.00", "OnOffsetChanged(10000)"}},
        {"10000.5", [](auto& m) { m.SetOffset(10000.5f); }, {}},
        {"-10000.5", [](auto& m) { m.SetOffset(-10000.5f); }, {}},
        {"NaN", [](auto& m) { m.SetOffset(std::nanf("")); }, {}},
    });
}

// The number fills four characters, which leaves two decimals below 10 and one from 10 on: 9.99,
// then 10.0. Values below 0.1 and from 100 up are dropped silently, since neither would be a valid
// level in this form. There is no listener call for a level.
TEST(MonitorCommands, TriggerLevel) {
    ExpectTimelines({
        {"0.05", [](auto& m) { m.SetTriggerLevel(0.05f); }, {}},
        {"0.1", [](auto& m) { m.SetTriggerLevel(0.1f); }, {"*STL0.10"}},
        {"2", [](auto& m) { m.SetTriggerLevel(2.0f); }, {"*STL2.00"}},
        {"9.99", [](auto& m) { m.SetTriggerLevel(9.99f); }, {"*STL9.99"}},
        {"10", [](auto& m) { m.SetTriggerLevel(10.0f); }, {"*STL10.0"}},
        {"99.9", [](auto& m) { m.SetTriggerLevel(99.9f); }, {"*STL99.9"}},
        {"100", [](auto& m) { m.SetTriggerLevel(100.0f); }, {}},
    });
}

// The switches take an int, and anything but 0 or 1 gives a message and sends nothing. The
// attenuator and the external trigger share one message; anticipation has the other.
TEST(MonitorCommands, OnOffSwitches) {
    // Used as a set-up, so the commands it sends are not part of the compared timeline.
    const Action measuring = [](CLumetraMonitor& m) { m.StartMeasuring(); };
    ExpectTimelines({
        {"anticipation on", [](auto& m) { m.SetAnticipation(1); }, {"*ANT1"}},
        {"anticipation off", [](auto& m) { m.SetAnticipation(0); }, {"*ANT0"}},
        {"anticipation 2", [](auto& m) { m.SetAnticipation(2); }, {kV1001}},
        {"external trigger on", [](auto& m) { m.SetExternalTrigger(1); }, {"*ET1"}},
        {"external trigger off", [](auto& m) { m.SetExternalTrigger(0); }, {"*ET0"}},
        {"external trigger -1", [](auto& m) { m.SetExternalTrigger(-1); }, {kV1002}},
        // A switch made while the stream is stopped (a mode change, the connection) reaches
        // the monitor like any other.
        {"attenuator before measuring", [](auto& m) { m.SetAttenuator(1); }, {"*ATT1"}},
        {"attenuator 2 before measuring", [](auto& m) { m.SetAttenuator(2); }, {kV1002}},
        {"attenuator on", [](auto& m) { m.SetAttenuator(1); }, {"*ATT1"}, measuring},
        {"attenuator off", [](auto& m) { m.SetAttenuator(0); }, {"*ATT0"}, measuring},
        {"attenuator 2", [](auto& m) { m.SetAttenuator(2); }, {kV1002}, measuring},
        {"status request", [](auto& m) { EXPECT_TRUE(m.RequestStatus()); }, {"*STS"}},
    });
}

// What a zero does depends on the head's category, which the set-up fixes through a head type.
// Categories 2 and 3 get *SDZ followed by a wait dialog; the others get *SOU and no wait. Clearing
// sends *COU without a wait even for category 3, and only the value 1 starts the long form: 2
// sends *SOU there.
TEST(MonitorCommands, Zero) {
    const QString wait =
        QStringLiteral("wait: Please wait... | Set zero offset to all scales. | 1300 x 25");
    ExpectTimelines({
        {"set, category 0", [](auto& m) { m.SetZero(1); }, {"*SOU"}, HeadType(1)},
        {"set, category 1", [](auto& m) { m.SetZero(1); }, {"*SOU"}, HeadType(1001)},
        {"set, category 2", [](auto& m) { m.SetZero(1); }, {"*SDZ", wait}, HeadType(3001)},
        {"set, category 3", [](auto& m) { m.SetZero(1); }, {"*SDZ", wait}, HeadType(1006)},
        {"set, category 4", [](auto& m) { m.SetZero(1); }, {"*SOU"}, HeadType(0)},
        {"clear, category 3", [](auto& m) { m.SetZero(0); }, {"*COU"}, HeadType(1006)},
        {"2, category 3", [](auto& m) { m.SetZero(2); }, {"*SOU"}, HeadType(1006)},
    });
}

// Head type 3005 takes the path with the wait dialog, and the scripted prompt ends that wait
// early, as a user's cancel would.
TEST(MonitorCommands, ZeroWaitMayBeCancelled) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    // Set before SetZero, because the wait runs inside that call.
    rig.prompt.waitsRunToEnd = false;
    HeadType(3005)(*rig.monitor);
    rig.monitor->SetZero(1);
    // ASSERT, because the next line reads the first wait.
    ASSERT_EQ(rig.prompt.waits.size(), 1u);
    EXPECT_TRUE(rig.prompt.waits[0].cancellable);
    // A cancelled wait leaves the monitor usable at once.
    rig.TakeTimeline();
    // The command goes out immediately, so no state left over from the cancelled zero holds it
    // back.
    rig.monitor->SetZero(0);
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*COU"});
}

// A mode change pauses the stream, sends the mode's own command if it has one, tells the listener
// and resumes. Modes 0 and 3 send *SSE0 and *SSE1; the others shown send nothing of their own. The
// dBm call comes before the mode call, and only mode 5 turns dBm on. Writes without a listener
// call between them form one timeline entry, which is why *CSU*SSE0 is a single string.
TEST(MonitorCommands, MeasureMode) {
    const struct {
        int mode;
        QStringList timeline;
        int modeAfter;
        bool dbmAfter;
    } cases[] = {
        {0, {"*CSU*SSE0", "OnDbmChanged(0)", "OnMeasureModeChanged(0)", "*CAU"}, 0, false},
        {3, {"*CSU*SSE1", "OnDbmChanged(0)", "OnMeasureModeChanged(3)", "*CAU"}, 3, false},
        {5, {"*CSU", "OnDbmChanged(1)", "OnMeasureModeChanged(5)", "*CAU"}, 5, true},
        {1, {"*CSU", "OnDbmChanged(0)", "OnMeasureModeChanged(1)", "*CAU"}, 1, false},
        {4, {"*CSU", "OnDbmChanged(0)", "OnMeasureModeChanged(4)", "*CAU"}, 4, false},
        // Mode 6 only pauses: no notification, the mode stays, the stream stays paused.
        {6, {"*CSU"}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        MonitorRig rig;
        ASSERT_TRUE(rig.Open());
        // Mode 2 is not among the cases, so a mode that was left alone can be told from one that
        // was set. This is what shows that mode 6 keeps the old mode.
        rig.monitor->SetMeasureMode(2);
        rig.TakeTimeline();
        rig.monitor->SetMeasureMode(c.mode);
        EXPECT_EQ(rig.TakeTimeline(), c.timeline);
        EXPECT_EQ(rig.monitor->GetMeasureMode(), c.modeAfter);
        EXPECT_EQ(rig.monitor->IsDbmSelected(), c.dbmAfter);
        // The text is compared with the name of the mode expected afterwards, not of the one asked
        // for, which matters for mode 6.
        EXPECT_EQ(rig.monitor->GetMeasureModeText(), MeasureModeName(c.modeAfter));
    }
}

// Applying the defaults sets the mode and then sends a wavelength. Types 1 and 1001 get 1064 and
// differ in mode, 0 against 1, while 3001 and 1006 get mode 0 and 300. The wavelength is written
// straight after the resume, so both are in one timeline entry.
TEST(MonitorCommands, HeadDefaults) {
    const struct {
        int headType;
        QStringList timeline;
        int mode;
        int wavelength;
    } cases[] = {
        {1, {"*CSU*SSE0", "OnDbmChanged(0)", "OnMeasureModeChanged(0)", "*CAU*PWC01064"}, 0, 1064},
        {1001, {"*CSU", "OnDbmChanged(0)", "OnMeasureModeChanged(1)", "*CAU*PWC01064"}, 1, 1064},
        {3001,
         {"*CSU*SSE0", "OnDbmChanged(0)", "OnMeasureModeChanged(0)", "*CAU*PWC00300"},
         0,
         300},
        {1006,
         {"*CSU*SSE0", "OnDbmChanged(0)", "OnMeasureModeChanged(0)", "*CAU*PWC00300"},
         0,
         300},
        // An unknown head: nothing is sent, but the last wavelength now overrides the head's.
        {0, {}, 6, 1064},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headType);
        MonitorRig rig;
        ASSERT_TRUE(rig.Open());
        HeadType(c.headType)(*rig.monitor);
        // 532 is not a default of any case, so a current wavelength of 1064 or 300 below shows
        // that the override is used and not the stored value.
        Store32(*rig.monitor, 12, 532); // the head's own wavelength
        rig.TakeTimeline();
        rig.monitor->ApplyHeadDefaults();
        EXPECT_EQ(rig.TakeTimeline(), c.timeline);
        EXPECT_EQ(rig.monitor->GetMeasureMode(), c.mode);
        // GetWavelengthInfo returns its three numbers through reference parameters; only the
        // current one is checked here.
        int current = 0, minimum = 0, maximum = 0;
        rig.monitor->GetWavelengthInfo(current, minimum, maximum);
        EXPECT_EQ(current, c.wavelength);
    }
}

// As the Set Measure page's entries show the numbers ("12.5", not "12.500000").
TEST(MonitorCommands, StoredCorrectionsShowInTheTexts) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    CLumetraMonitor& m = *rig.monitor;
    // The unit is appended to the offset's text, as in -5 J. The multiplier has no unit, and the
    // trigger level has a percent sign instead.
    m.SetUnitText(QStringLiteral("J"));
    m.SetMultiplierEnabled(true);
    m.SetOffsetEnabled(true);
    m.SetTriggerLevelAvailable(true);
    m.SetMultiplier(12.5f);
    m.SetOffset(-5.0f);
    m.SetTriggerLevel(2.0f);
    EXPECT_EQ(m.GetMultiplierText(), QStringLiteral("12.5"));
    EXPECT_EQ(m.GetOffsetText(), QStringLiteral("-5 J"));
    EXPECT_EQ(m.GetTriggerLevelText(), QStringLiteral("2 %"));
    // Dropped values leave the stored ones alone.
    m.SetMultiplier(6000.0f);
    // Like the multiplier of 6000 just before, the offset of 20000 and the trigger level of 0 lie
    // outside their limits, so the calls leave no trace in the texts below.
    m.SetOffset(20000.0f);
    m.SetTriggerLevel(0.0f);
    EXPECT_EQ(m.GetMultiplierText(), QStringLiteral("12.5"));
    EXPECT_EQ(m.GetOffsetText(), QStringLiteral("-5 J"));
    EXPECT_EQ(m.GetTriggerLevelText(), QStringLiteral("2 %"));
}

// Goes through the stream's states in order on one monitor, as the resync flag depends on the mode
// that came before. IsConnected() is about measuring and not about the port: it is false in binary
// mode and after a stop, while the port stays open.
TEST(MonitorCommands, StreamingAndBinaryMode) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    CLumetraMonitor& m = *rig.monitor;
    // The link state is shared by the whole process, so this reference sees each change the
    // monitor makes to it.
    MonitorLinkState& link = MonitorLinkState::Instance();

    m.PauseStream();
    m.ResumeStream();
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*CSU*CAU"});

    // Text to text: the stream is in step already, nothing to drop.
    m.SetBinaryMode(false);
    // Setting text mode sends the full command even though the mode is not new; what depends on
    // the old mode is whether a resync is needed.
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*SS10*CAU"});
    EXPECT_FALSE(link.resyncPending);

    m.SetBinaryMode(true);
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*SS11*CAU"});
    EXPECT_TRUE(link.binaryMode);
    EXPECT_FALSE(link.resyncPending) << "samples find their own pairs";
    EXPECT_FALSE(m.IsConnected());

    // Measuring uses text mode, so StartMeasuring leaves binary mode by itself and sends the same
    // bytes as SetBinaryMode(false). Coming from binary samples, the reader may stand in the
    // middle of a value, and so the resync flag is set this time.
    EXPECT_TRUE(m.StartMeasuring());
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*SS10*CAU"});
    EXPECT_FALSE(link.binaryMode);
    EXPECT_TRUE(link.resyncPending) << "back from binary mode";
    EXPECT_TRUE(m.IsConnected());

    // Stops the stream and clears the measuring flag, but does not close the port. That is the
    // difference from Disconnect, which also clears the identified flag and closes it.
    EXPECT_TRUE(m.StopStreaming());
    EXPECT_EQ(rig.TakeTimeline(), (QStringList{"*CSU", "ClearMeasuringFlag()"}));
    EXPECT_FALSE(m.IsConnected());
    EXPECT_TRUE(link.port.IsOpen());
}

// Covers the whole shutdown: the stop command is written while the port is still open, then the
// two flags are cleared, measuring first. Afterwards the port is closed and the reader no longer
// runs.
TEST(MonitorCommands, DisconnectStopsClearsAndCloses) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    rig.monitor->StartMeasuring();
    HeadType(1)(*rig.monitor);
    rig.monitor->ApplyHeadDefaults(); // sets the wavelength override
    // Stored after the defaults have set their override of 1064. While that override lasts the
    // getter would not show 633, so seeing 633 at the end proves that Disconnect removed it.
    Store32(*rig.monitor, 12, 633);
    rig.TakeTimeline();

    rig.monitor->Disconnect();
    EXPECT_EQ(rig.TakeTimeline(),
              (QStringList{"*CSU", "ClearMeasuringFlag()", "ClearIdentifiedFlag()"}));
    EXPECT_FALSE(rig.monitor->IsConnected());
    EXPECT_FALSE(MonitorLinkState::Instance().port.IsOpen());
    EXPECT_FALSE(rig.monitor->IsReaderRunning());
    int current = 0, minimum = 0, maximum = 0;
    rig.monitor->GetWavelengthInfo(current, minimum, maximum);
    EXPECT_EQ(current, 633); // the override is gone
}

// The destructor has to do what Disconnect does, since an owner may drop the monitor without
// calling it. With no measurement running, it closes the port but sends no stop command and makes
// no listener call.
TEST(MonitorCommands, DestroyingAConnectedMonitorDisconnects) {
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        MonitorRig rig;
        ASSERT_TRUE(rig.Open());
        if (connected)
            rig.monitor->StartMeasuring();
        rig.TakeTimeline();
        // Without the hook the listener's calls go only into its own list, so that list is
        // compared at the end instead of the timeline.
        rig.listener.onEvent = nullptr; // the port closes under the timeline
        rig.listener.events.clear();
        rig.monitor.reset();

        bool hungUp = false;
        // Reads from the other end of the line until the port's side is closed. The last bytes are
        // thus checked together with the closing: *CSU must have been sent before it.
        const QByteArray last = rig.pty.ReadUntilHangUp(hungUp);
        EXPECT_TRUE(hungUp) << "the port stays open";
        EXPECT_EQ(last, connected ? QByteArray("*CSU") : QByteArray());
        const QStringList expected =
            connected ? QStringList{"ClearMeasuringFlag()", "ClearIdentifiedFlag()"}
                      : QStringList{};
        EXPECT_EQ(rig.listener.events, expected);
        EXPECT_FALSE(MonitorLinkState::Instance().port.IsOpen());
    }
}

// A plain CMonitor stands in where no device is in use, and its commands must do nothing even when
// the shared port is open. Each command is called once on such a port, including those that would
// close it or switch it to binary mode.
TEST(MonitorCommands, PlaceholderNeverTouchesTheLink) {
    // There is no rig here: the test opens the shared port itself, so that a CMonitor is the only
    // monitor involved.
    PtyPair pty;
    SerialPort& port = MonitorLinkState::Instance().port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    CMonitor placeholder;
    placeholder.SetMeasureMode(0);
    placeholder.Disconnect();
    placeholder.SetWavelength(1064);
    placeholder.StartMeasuring();
    placeholder.SetAutoScale();
    placeholder.SetScale(1);
    placeholder.SetAnticipation(1);
    placeholder.SetAttenuator(1);
    placeholder.RequestStatus();
    placeholder.StopStreaming();
    placeholder.SetMultiplier(1.0f);
    placeholder.SetOffset(1.0f);
    placeholder.SetTriggerLevel(1.0f);
    placeholder.SetDbmScale(1);
    placeholder.ClosePort();
    placeholder.ApplyHeadDefaults();
    placeholder.PauseStream();
    placeholder.ResumeStream();
    placeholder.SetZero(1);
    placeholder.SetExternalTrigger(1);
    placeholder.SetBinaryMode(true);
    EXPECT_TRUE(port.IsOpen());
    EXPECT_FALSE(MonitorLinkState::Instance().binaryMode);
    // A marker sent through the real write path. Reading up to it gives everything that was
    // written earlier, so an empty result proves that the placeholder sent nothing, with no need
    // to wait for a timeout.
    ASSERT_TRUE(CLumetraMonitor::WriteCommand(QStringLiteral("#")));
    bool ok = false;
    EXPECT_EQ(pty.ReadUntil("#", ok), QByteArray());
    EXPECT_TRUE(ok);
    // The port belongs to the shared link state and would otherwise stay open for the next test.
    port.Close();
}

// --- failed writes ---------------------------------------------------------------------

struct FailureCase {
    // The name shown in the trace when this case fails.
    const char* what;
    Action action;
    // Messages and waits in the order they must appear; empty for commands that report a failure
    // through their result or not at all.
    QStringList promptEvents;
    // Calls the listener still gets although the write failed. Most cases expect none; the dBm
    // scale and the measure mode do notify.
    QStringList listenerEvents = {};
    Action setup = {}; // while the line still works
};

// Adds the prefix that the scripted prompt puts before a message, so that the rows can hold the
// bare text.
QString Message(const char* text) {
    return QStringLiteral("message: ") + QLatin1String(text);
}

// Runs the commands on an unplugged line and compares what the user and the listener are told. A
// failed write does not end a sequence: mode 0 sends three commands, *CSU, *SSE0 and *CAU, and
// gives three messages, and its listener calls are made all the same. The zero on all scales
// likewise still shows its wait after the message.
TEST(MonitorCommands, FailedWritesAreReported) {
    const char* const kRestart = "Restart communication after switching mode failed. Please "
                                 "disconnect, connect and try again.";
    const char* const kZero = "Set zero offset failed. Please disconnect, connect and try again.";
    const std::vector<FailureCase> cases = {
        {"multiplier",
         [](auto& m) { m.SetMultiplier(2.0f); },
         {Message("Set multiplier failed. Please disconnect, connect and try again.")}},
        {"offset",
         [](auto& m) { m.SetOffset(1.0f); },
         {Message("Set offset failed. Please disconnect, connect and try again.")}},
        {"trigger level",
         [](auto& m) { m.SetTriggerLevel(5.0f); },
         {Message("Set trigger level failed. Please disconnect, connect and try again.")}},
        {"dBm scale",
         [](auto& m) { m.SetDbmScale(2); },
         {Message("Failed to set power db scale. Please disconnect, connect and try again.")},
         {"OnScaleChanged(26)"}},
        {"pause",
         [](auto& m) { m.PauseStream(); },
         {Message("Stop communication before switching mode failed. Please disconnect, connect "
                  "and try again.")}},
        {"resume", [](auto& m) { m.ResumeStream(); }, {Message(kRestart)}},
        {"mode 0",
         [](auto& m) { m.SetMeasureMode(0); },
         {Message("Stop communication before switching mode failed. Please disconnect, connect "
                  "and try again."),
          Message(kRestart), Message(kRestart)},
         {"OnDbmChanged(0)", "OnMeasureModeChanged(0)"}},
        {"clear zero", [](auto& m) { m.SetZero(0); }, {Message(kZero)}},
        {"zero on all scales",
         [](auto& m) { m.SetZero(1); },
         {Message(kZero), "wait: Please wait... | Set zero offset to all scales. | 1300 x 25"},
         {},
         HeadType(3002)},
        {"anticipation",
         [](auto& m) { m.SetAnticipation(1); },
         {Message("Set anticipation command failed. Please disconnect the monitor, connect it and "
                  "try this command again.")}},
        {"external trigger",
         [](auto& m) { m.SetExternalTrigger(0); },
         {Message("Set external trigger command failed. Please disconnect the monitor, connect "
                  "it and try this command again.")}},
        {"attenuator",
         [](auto& m) { m.SetAttenuator(1); },
         {Message("Set attenuator command failed. Please disconnect the monitor, connect it and "
                  "try this command again.")},
         {},
         [](auto& m) { m.StartMeasuring(); }},
        {"binary on",
         [](auto& m) { m.SetBinaryMode(true); },
         {Message("Activated binary mode failed. Please disconnect, connect and try again.")}},
        {"binary off",
         [](auto& m) { m.SetBinaryMode(false); },
         {Message("Desactivated binary mode failed. Please disconnect, connect and try again.")}},
        // These report through their result only.
        {"auto scale", [](auto& m) { EXPECT_FALSE(m.SetAutoScale()); }, {}},
        {"scale", [](auto& m) { EXPECT_FALSE(m.SetScale(1)); }, {}},
        {"status", [](auto& m) { EXPECT_FALSE(m.RequestStatus()); }, {}},
        {"stop streaming",
         [](auto& m) { EXPECT_FALSE(m.StopStreaming()); },
         {},
         {},
         [](auto& m) { m.StartMeasuring(); }},
        {"wavelength", [](auto& m) { m.SetWavelength(500); }, {}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorRig rig;
        ASSERT_TRUE(rig.Open());
        CLumetraMonitor& m = *rig.monitor;
        // The corrections are switched on so that the texts read below show the stored numbers; a
        // 0 there then means that the failed value was not kept.
        m.SetMultiplierEnabled(true);
        m.SetOffsetEnabled(true);
        m.SetTriggerLevelAvailable(true);
        if (c.setup)
            c.setup(m);
        // Noted after the set-up and before the line is cut, because some rows start measuring and
        // others do not. The check at the end compares with this value and not with a fixed one.
        const bool wasConnected = m.IsConnected();
        // The set-up has to come first, as its own commands need a working line. Both event lists
        // are emptied afterwards so that only the action's events are compared.
        rig.Unplug();
        rig.prompt.events.clear();
        rig.listener.events.clear();

        c.action(m);
        EXPECT_EQ(rig.prompt.events, c.promptEvents);
        EXPECT_EQ(rig.listener.events, c.listenerEvents);
        // What failed is not remembered, and the link stays as it was.
        EXPECT_EQ(m.GetMultiplierText(), QStringLiteral("0"));
        // No unit was set on this rig, so the text is a bare 0 without a unit after it.
        EXPECT_EQ(m.GetOffsetText(), QStringLiteral("0"));
        EXPECT_FALSE(MonitorLinkState::Instance().binaryMode);
        // A failed write does not close the port. That is left to the user, whom most of the
        // messages ask to disconnect and connect again.
        EXPECT_TRUE(MonitorLinkState::Instance().port.IsOpen());
        EXPECT_EQ(m.IsConnected(), wasConnected);
    }
}

// The trigger level differs from the multiplier and the offset, which keep their old value when
// the write fails: here the new value is stored all the same and 5 % is shown although the message
// reports a failure.
TEST(MonitorCommands, TriggerLevelIsKeptWhenItsWriteFails) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    rig.monitor->SetTriggerLevelAvailable(true);
    rig.Unplug();
    rig.monitor->SetTriggerLevel(5.0f);
    EXPECT_EQ(rig.prompt.messages,
              QStringList{"Set trigger level failed. Please disconnect, connect and try again."});
    EXPECT_EQ(rig.monitor->GetTriggerLevelText(), QStringLiteral("5 %"));
}

// StopStreaming alone leaves the monitor connected when its write fails. Disconnect reports the
// failure and then goes on: both flags are cleared and the port is closed, so a pulled cable
// cannot keep the link open.
TEST(MonitorCommands, DisconnectClosesEvenWhenTheStopFails) {
    MonitorRig rig;
    ASSERT_TRUE(rig.Open());
    rig.monitor->StartMeasuring();
    rig.Unplug();
    rig.listener.events.clear();
    rig.monitor->Disconnect();
    // The message asks only to connect again, not to disconnect first as the others do, because
    // the port is closed by the time this call returns.
    EXPECT_EQ(rig.prompt.messages,
              QStringList{"Stop communication command failed. Please connect and try again."});
    EXPECT_EQ(rig.listener.events, (QStringList{"ClearMeasuringFlag()", "ClearIdentifiedFlag()"}));
    EXPECT_FALSE(rig.monitor->IsConnected());
    EXPECT_FALSE(MonitorLinkState::Instance().port.IsOpen());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement settings against the simulated monitor over a real pseudo-terminal: each
// setting's round trip to what the monitor holds, the refusals by head, the mode change, and
// the settings sent again on a new link.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/pty_host.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "recording_prompt.h"
#include "session_rig.h"

namespace {

using namespace session_test;
using Commands = std::vector<std::string>;

// A session with its measurement settings, wired as the window wires them: the end of each
// status dump marks them connected and rebuilds them.
struct SettingsRig {
    // Declaration order matters here: the session takes the prompt's address and the settings take
    // the session, so each must be built after what it refers to. Destruction runs in reverse,
    // with the host going last.
    sim::PtyHost host;
    RecordingPrompt prompt;
    MonitorSession session{&prompt};
    MeasurementSettings settings{session};
    QStringList modesSeen;

    // Static, because the constructor calls it while initializing its first member. The lookup
    // result is dereferenced unchecked, so `head` must name a known profile such as "thermal" or
    // "photodiode-sdz".
    static sim::PtyHostOptions Options(const char* head) {
        sim::PtyHostOptions options;
        options.monitor.head = *sim::FindHeadProfile(head);
        options.paced = false;
        return options;
    }

    // Starts the simulator and wires the signals but opens no link. A test that needs a connected
    // monitor calls Connect() itself, and one that wants the unconnected state just leaves that
    // out.
    explicit SettingsRig(const char* head) : host(Options(head)) {
        host.Start();
        // Runs at the end of every dump, not just the first, so a mode change or a second link
        // rebuilds the state along the same path. The lambda captures `this`, so the rig must stay
        // where it was built.
        QObject::connect(&session, &MonitorSession::statusDumpComplete, &settings, [this] {
            settings.SetConnected(true);
            settings.TakeStatus();
        });
        // Keeps each announced mode number in order, so a test can tell one announcement from
        // several and not just read the final mode.
        QObject::connect(&settings, &MeasurementSettings::modeChanged, &settings,
                         [this](int mode) { modesSeen << QString::number(mode); });
    }

    // A port that fails to open gives false at once, without waiting. Otherwise the result is true
    // only when the session was seen measuring before the wait ran out.
    bool Connect() {
        return session.OpenLink(QString::fromStdString(host.PortPath())) &&
               WaitUntil([this] { return session.IsMeasuring(); });
    }

    // The rig wires no signal for the end of a link, so the settings have to be told by hand after
    // the session has closed it.
    void Disconnect() {
        session.CloseLink();
        settings.OnDisconnected();
    }

    // What the monitor received since the last look, once `count` commands have arrived.
    Commands Take(std::size_t count) {
        // The result of the wait is not looked at: if too few commands arrive, the caller's
        // comparison fails and shows the short list. With a count of 0 this simply empties the
        // record.
        host.WaitForCommandCount(count, kDeadline);
        // The extra time lets surplus commands arrive too. Without it, a setting that sent one
        // command too many could still match the expected list.
        Pump(std::chrono::milliseconds(30));
        Commands commands = host.ReceivedCommands();
        host.ClearReceivedCommands();
        return commands;
    }
};

// Each row makes one change and follows it three ways: the exact commands on the line, what the
// simulated monitor then holds, and what the program's own state says.
TEST(MeasurementSettings, EachSettingReachesTheMonitorAndTheState) {
    const struct {
        const char* what;
        const char* head;
        std::function<SettingOutcome(MeasurementSettings&)> change;
        Commands sent;
        std::function<bool(const sim::MonitorState&, const MeasurementState&)> holds;
    } cases[] = {
        {"wavelength",
         "thermal",
         [](auto& s) { return s.SetWavelength(532); },
         {"*PWC00532"},
         [](auto& device, auto& state) {
             return device.wavelength == 532 && state.wavelength == 532;
         }},
        {"range",
         "thermal",
         [](auto& s) { return s.SelectRange(2); },
         {"*SCS20"},
         [](auto& device, auto& state) {
             // The position is an index into the head's range list, not the scale number that is
             // sent. Position 2 of the thermal head goes out as scale 20, while position 3 of the
             // photodiode, used further down, is scale 9.
             return !device.autoScale && device.fixedScale == 20 && state.rangePosition == 2;
         }},
        {"multiplier",
         "thermal",
         [](auto& s) { return s.SetMultiplier(true, 2.5f); },
         {"*MUL2.500000"},
         [](auto& device, auto& state) {
             // Exact comparison works because 2.5 has an exact binary form and comes back
             // unchanged from the text "2.500000". The same holds for -1.25 and 5.5 in the other
             // rows; a value like 0.1 would need a tolerance.
             return device.multiplier == 2.5 && state.multiplierOn && state.multiplier == 2.5f &&
                    state.VirtualScale();
         }},
        {"offset",
         "thermal",
         [](auto& s) { return s.SetOffset(true, -1.25f); },
         {"*OFF-1.25000"},
         [](auto& device, auto& state) { return device.offset == -1.25 && state.offsetOn; }},
        {"anticipation off",
         "thermal",
         [](auto& s) { return s.SetAnticipation(false); },
         {"*ANT0"},
         [](auto& device, auto& state) { return !device.anticipation && !state.anticipation; }},
        {"external trigger",
         "thermal",
         [](auto& s) { return s.SetExternalTrigger(true); },
         {"*ET1"},
         [](auto& device, auto& state) { return device.externalTrigger && state.externalTrigger; }},
        {"trigger level",
         "pyro",
         [](auto& s) { return s.SetTriggerLevel(5.5f); },
         {"*STL5.50"},
         [](auto& device, auto& state) {
             return device.triggerLevel == 5.5 && state.triggerLevel == 5.5f;
         }},
        {"attenuator",
         "photodiode",
         [](auto& s) { return s.SetAttenuator(true); },
         {"*ATT1"},
         [](auto& device, auto& state) { return device.attenuator && state.attenuator; }},
        {"zero",
         "thermal",
         [](auto& s) { return s.SetZero(true); },
         {"*CSU", "*SOU", "*CAU"},
         [](auto&, auto& state) { return state.zero; }},
        // (Turbo may first fix the range that holds the latest reading: only its end is
        // compared.)
        {"turbo",
         "pyro",
         [](auto& s) { return s.SetTurbo(true); },
         {},
         [](auto& device, auto& state) { return device.turbo && state.turbo; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh simulator and session for each row, so no setting carries over into the next
        // one.
        SettingsRig rig(c.head);
        ASSERT_TRUE(rig.Connect());
        // Drops what connecting itself sent, so that the comparison below sees the commands of
        // this change alone.
        rig.Take(0);
        int changes = 0;
        // Connected only after the link is up, so the changes signalled while connecting are not
        // counted.
        QObject::connect(&rig.settings, &MeasurementSettings::changed, &rig.settings,
                         [&changes] { ++changes; });
        const SettingOutcome outcome = c.change(rig.settings);
        EXPECT_TRUE(outcome.IsAccepted()) << outcome.reason.toStdString();
        // An empty list means the commands are not compared, as for turbo; it does not mean that
        // none are expected.
        if (!c.sent.empty()) {
            EXPECT_EQ(rig.Take(c.sent.size()), c.sent);
        }
        // Polls both sides together, since the monitor and the program's state need not reach the
        // new value at the same moment.
        EXPECT_TRUE(
            WaitUntil([&] { return c.holds(rig.host.DeviceState(), rig.settings.State()); }));
        EXPECT_GE(changes, 1);
        EXPECT_TRUE(rig.prompt.messages.isEmpty());
    }
}

TEST(MeasurementSettings, ARefusalSendsNothingChangesNothingAndSaysWhy) {
    const struct {
        const char* what;
        const char* head;
        std::function<SettingOutcome(MeasurementSettings&)> change;
        // Compared as a whole, number format included. The upper trigger limit reads 99.900002
        // because 99.9 held as a float is about 99.9000015, which six decimals round up.
        const char* reason;
    } cases[] = {
        // The wavelength limits are the head's own.
        {"below the thermal head", "thermal", [](auto& s) { return s.SetWavelength(189); },
         "Please enter a value between 190 and 11000"},
        {"within the thermal head, beyond the photodiode", "photodiode",
         [](auto& s) { return s.SetWavelength(1200); },
         "Please enter a value between 350 and 1100"},
        {"multiplier", "thermal", [](auto& s) { return s.SetMultiplier(true, 0.0f); },
         "Please enter a value between 0.000200 and 5000.000000"},
        {"offset", "thermal", [](auto& s) { return s.SetOffset(true, 10000.5f); },
         "Please enter a value between -10000.000000 and 10000.000000"},
        {"trigger level", "pyro", [](auto& s) { return s.SetTriggerLevel(100.0f); },
         "Please enter a value between 0.100000 and 99.900002"},
        {"range beyond the list", "thermal", [](auto& s) { return s.SelectRange(11); },
         "Please choose a range between 0 and 10"},
        {"attenuator of a head without one", "thermal",
         [](auto& s) { return s.SetAttenuator(true); }, "The head has no attenuator."},
        {"anticipation of a pyroelectric head", "pyro",
         [](auto& s) { return s.SetAnticipation(true); },
         "Anticipation cannot be switched with this head and measure mode."},
        {"external trigger of a head that triggers itself", "photodiode-sdz",
         [](auto& s) { return s.SetExternalTrigger(true); },
         "The external trigger is not used with this head."},
        {"turbo in power", "thermal", [](auto& s) { return s.SetTurbo(true); },
         "Turbo is available in the energy measure modes only."},
        {"a mode not yet available", "pyro",
         [](auto& s) { return s.ChangeMode(MeasureMode::AveragePower); },
         "This functionality is not yet available"},
        {"a mode the head has not", "pyro",
         [](auto& s) { return s.ChangeMode(MeasureMode::PowerDbm); },
         "The head does not offer the measure mode Power (dBm)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRig rig(c.head);
        ASSERT_TRUE(rig.Connect());
        rig.Take(0);
        // A copy, not a reference: it has to keep the old values while the settings object lives
        // on and is compared with it below.
        const MeasurementState before = rig.settings.State();
        int changes = 0;
        QObject::connect(&rig.settings, &MeasurementSettings::changed, &rig.settings,
                         [&changes] { ++changes; });
        const SettingOutcome outcome = c.change(rig.settings);
        EXPECT_EQ(outcome.kind, SettingOutcome::Kind::Refused);
        EXPECT_EQ(outcome.reason, QString::fromUtf8(c.reason));
        // The absence of a command cannot be waited for, so a wrongly sent one gets a fixed 100 ms
        // to arrive before the record is checked.
        Pump(std::chrono::milliseconds(100));
        EXPECT_EQ(rig.host.ReceivedCommands(), Commands());
        EXPECT_EQ(changes, 0);
        const MeasurementState& after = rig.settings.State();
        // Only these six fields are compared. For the offset, trigger level, anticipation and
        // external trigger rows, the empty command record and the zero signal count carry the
        // check.
        EXPECT_EQ(after.wavelength, before.wavelength);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.rangePosition, before.rangePosition);
        EXPECT_EQ(after.multiplierOn, before.multiplierOn);
        EXPECT_EQ(after.attenuator, before.attenuator);
        EXPECT_EQ(after.turbo, before.turbo);
    }
    // Nothing connected: every change is refused, nothing written.
    SettingsRig rig("thermal");
    // 800 lies within the thermal head's limits of 190 to 11000, so the refusal can only come from
    // the missing connection, not from the range check.
    EXPECT_EQ(rig.settings.SetWavelength(800).kind, SettingOutcome::Kind::Refused);
    EXPECT_EQ(rig.settings.SetZero(true).kind, SettingOutcome::Kind::Refused);
}

TEST(MeasurementSettings, AModeChangeIsRebuiltFromTheStatusTheMonitorSendsBack) {
    SettingsRig rig("photodiode");
    ASSERT_TRUE(rig.Connect());
    // Switched on beforehand so that the mode change has something to preserve; the checks at the
    // end look for it on both sides.
    ASSERT_TRUE(rig.settings.SetAttenuator(true).IsAccepted());
    rig.Take(1);
    // Forgets the modes announced while connecting, so the list compared below holds only what
    // ChangeMode caused.
    rig.modesSeen.clear();

    ASSERT_TRUE(rig.settings.ChangeMode(MeasureMode::PowerDbm).IsAccepted());
    // A filled range list is taken as the sign that the new status has been worked in. This relies
    // on ChangeMode leaving the list empty when it returns; otherwise the wait would end at once
    // on the old ranges.
    ASSERT_TRUE(WaitUntil([&] { return !rig.settings.State().ranges.isEmpty(); }));
    const MeasurementState& state = rig.settings.State();
    EXPECT_EQ(state.mode, MeasureMode::PowerDbm);
    EXPECT_EQ(state.unitSuffix, QStringLiteral("dBm"));
    EXPECT_EQ(state.ranges.size(), 5);
    // Positions count from 0, so 4 is the last of the five ranges.
    EXPECT_EQ(state.rangePosition, 4);
    EXPECT_EQ(rig.modesSeen, QStringList{"5"}); // the tab follows once, not per step
    // The attenuator stays on, on the monitor and in the state alike.
    EXPECT_TRUE(state.attenuator);
    // Lets the monitor get back to streaming before its side is examined. The wait is no check of
    // its own; the expectations after it decide.
    WaitUntil([&] { return rig.host.DeviceState().streaming; });
    EXPECT_TRUE(rig.host.DeviceState().attenuator);
    EXPECT_TRUE(rig.host.DeviceState().anticipation);
}

TEST(MeasurementSettings, ANewLinkTakesTheHeldSettingsBack) {
    SettingsRig rig("photodiode");
    ASSERT_TRUE(rig.Connect());
    MeasurementSettings& settings = rig.settings;
    ASSERT_TRUE(settings.SetWavelength(532).IsAccepted());
    ASSERT_TRUE(settings.SelectRange(3).IsAccepted());
    ASSERT_TRUE(settings.SetAttenuator(true).IsAccepted());
    ASSERT_TRUE(settings.SetExternalTrigger(true).IsAccepted());
    ASSERT_TRUE(settings.SetMultiplier(true, 3.0f).IsAccepted());
    ASSERT_TRUE(settings.SetOffset(true, 0.5f).IsAccepted());
    // Must be copied before the link closes, because disconnecting resets the state, as the checks
    // below show.
    const MeasurementState held = settings.State();

    rig.Disconnect();
    EXPECT_FALSE(settings.IsConnected());
    EXPECT_EQ(settings.State().mode, MeasureMode::NotConnected);
    EXPECT_FALSE(settings.State().attenuator);
    // Clears the commands of the six settings and of the disconnect, so none of them can pass for
    // commands of the new link.
    rig.Take(0);

    // The new link starts from the head's own settings, sent as the state says...
    ASSERT_TRUE(rig.Connect());
    rig.Take(0);
    // Reconnecting alone must not bring the settings back; that happens only through the explicit
    // Restore below.
    EXPECT_FALSE(settings.State().attenuator);
    EXPECT_FALSE(rig.host.DeviceState().attenuator);
    // ...and takes back what was held, only what differs, in the monitor's order. (The
    // monitor kept its wavelength, and its status said so: nothing to send for it.)
    EXPECT_EQ(settings.State().wavelength, 532);
    EXPECT_TRUE(settings.Restore(held));
    // Six settings were made but five commands are expected, as the wavelength already matches.
    // Range position 3 goes out as scale 09. Take's extra wait means a needless "*PWC00532" would
    // show up here as a sixth entry.
    EXPECT_EQ(rig.Take(5), (Commands{"*SCS09", "*ATT1", "*ET1", "*MUL3.000000", "*OFF0.500000"}));
    const sim::MonitorState device = rig.host.DeviceState();
    EXPECT_EQ(device.wavelength, 532);
    EXPECT_FALSE(device.autoScale);
    EXPECT_EQ(device.fixedScale, 9);
    EXPECT_TRUE(device.attenuator);
    EXPECT_TRUE(device.externalTrigger);
    EXPECT_EQ(device.multiplier, 3.0);
    EXPECT_EQ(device.offset, 0.5);
    // Checked against the held copy, so the program's state has to agree with the earlier link as
    // well as the monitor with the literal values above.
    const MeasurementState& now = settings.State();
    EXPECT_EQ(now.wavelength, held.wavelength);
    EXPECT_EQ(now.rangePosition, held.rangePosition);
    EXPECT_EQ(now.attenuator, held.attenuator);
    EXPECT_EQ(now.externalTrigger, held.externalTrigger);
    EXPECT_EQ(now.multiplierOn, held.multiplierOn);
    EXPECT_EQ(now.offset, held.offset);
}

} // namespace

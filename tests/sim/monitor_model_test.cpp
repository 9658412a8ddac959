// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/monitor_model.h"
#include "model_driver.h"
#include "status_decoder.h"

namespace {

using sim::MonitorConfig;
using sim::MonitorModel;
using sim::SimTime;
using sim_test::Driver;
using sim_test::Lines;
using sim_test::Quiet;
using sim_test::Repeated;
using sim_test::Samples;
using namespace std::chrono_literals;

// Two versions of different length and form, so a reply with a fixed text or a fixed length cannot
// pass. Without the slow identification fault the reply is due at once, and 1 ms of simulated time
// is enough to collect it.
TEST(SimMonitorModel, IdentifiesWithItsFirmware) {
    for (const char* firmware : {"2.01.07", "10.3b"}) {
        MonitorConfig config = Quiet();
        config.firmware = firmware;
        Driver monitor(config);
        monitor.Send("*VER");
        const std::string reply = monitor.Run(1ms);
        EXPECT_EQ(reply, std::string("Lumetra Monitor Version ") + firmware + "\r\n");
        // The program keeps what follows "Version" and one separator.
        const std::size_t at = reply.find("Version");
        ASSERT_NE(at, std::string::npos);
        // The 8 skips the seven letters of "Version" and the separator; the 10 is those 8 plus the
        // closing CR LF. For 2.01.07 the reply has 33 bytes and "Version" starts at 16, which
        // leaves 33 - 16 - 10 = 7 characters.
        EXPECT_EQ(reply.substr(at + 8, reply.size() - at - 10), firmware);
    }
}

// Each command runs straight into *STS, so the star of the next command has to end a number that
// is short or absent, as in *PWC0099 and *PWC. The wavelength is checked both in the dump and in
// the model's state, which tells a wrong report from a wrong setting.
TEST(SimMonitorModel, StatusDumpReportsTheWavelengthSet) {
    const struct {
        const char* command;
        int wavelength;
    } cases[] = {
        {"*PWC00300", 300},   {"*PWC01064", 1064},
        {"*PWC0099", 190},    // below the head's minimum: clamped
        {"*PWC12345", 11000}, // above its maximum: clamped
        {"*PWC", 1064},       // no number: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Driver monitor(Quiet("thermal"));
        monitor.Send(std::string(c.command) + "*STS");
        const auto status = sim_test::DecodeStatusDump(monitor.Run(1ms));
        EXPECT_TRUE(status.closedLast);
        EXPECT_EQ(status.indices.size(), 92u);
        EXPECT_EQ(sim_test::LongAt(status, 2), 2); // the thermal head's type code
        EXPECT_EQ(sim_test::LongAt(status, 12), c.wavelength);
        EXPECT_EQ(monitor.model.State().wavelength, c.wavelength);
    }
}

// At ten readings a second, each 2 s silence would hold 20 readings if the stream were running.
// The second *CAU shows that a stop is not final.
TEST(SimMonitorModel, StreamsOnlyBetweenStartAndStop) {
    Driver monitor(Quiet());
    EXPECT_EQ(monitor.Run(2s), "") << "silent at power-up";
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(1s)), Repeated(10, "5.000e-001"));
    monitor.Send("*CSU");
    EXPECT_EQ(monitor.Run(2s), "");
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(1s)).size(), 10u);
}

// A relative noise of 0.01 on the level 0.5 gives a standard deviation of 0.005. Over 500 readings
// the mean then strays by about 0.005 / sqrt(500) = 0.0002, so the tolerance of 0.002 leaves wide
// room while still catching a biased level.
TEST(SimMonitorModel, TextReadingsCarryNoisyLevelAtTheReadingRate) {
    MonitorConfig config = Quiet();
    config.noiseRelative = 0.01;
    config.readingRate = 50;
    Driver monitor(config);
    monitor.Send("*CAU");
    const std::vector<std::string> lines = Lines(monitor.Run(10s));
    ASSERT_EQ(lines.size(), 500u);
    // The exponent has three digits, as in 5.000e-001, where printf in most C libraries would
    // write two. strtod reads either form, so only this pattern checks the notation.
    const std::regex notation(R"(-?\d\.\d{3}e[+-]\d{3})");
    double sum = 0, squares = 0;
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, notation)) << line;
        const double value = std::strtod(line.c_str(), nullptr);
        sum += value;
        squares += value * value;
    }
    const double mean = sum / 500;
    // Mean of the squares less the square of the mean, which needs no second pass over the lines.
    const double sd = std::sqrt(squares / 500 - mean * mean);
    EXPECT_NEAR(mean, 0.5, 0.002);
    EXPECT_NEAR(sd, 0.005, 0.001);
}

// Each call builds a fresh model, so nothing but the seed can differ between streams. The config
// is the default one and not Quiet: with noise and drift off every reading is the same, and seeds
// 7 and 8 could not be told apart.
TEST(SimMonitorModel, SameSeedSameBytes) {
    const auto stream = [](std::uint64_t seed) {
        MonitorConfig config;
        config.seed = seed;
        Driver monitor(config);
        monitor.Send("*CAU");
        return monitor.Run(2s);
    };
    EXPECT_EQ(stream(7), stream(7));
    EXPECT_NE(stream(7), stream(8));
}

// The level follows 0.5 * (1 + 0.02 * sin(2 pi t / 40)). The last reading of each run falls at 10,
// 20 and 30 s, where the sine is 1, 0 and -1, hence 0.51, 0.50 and 0.49.
TEST(SimMonitorModel, LevelDriftsAlongASlowSine) {
    MonitorConfig config = Quiet();
    config.driftAmplitude = 0.02;
    config.driftPeriodSeconds = 40;
    Driver monitor(config);
    monitor.Send("*CAU");
    for (const char* expected : {"5.100e-001", "5.000e-001", "4.900e-001"}) {
        const std::vector<std::string> lines = Lines(monitor.Run(10s)); // quarter periods
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), expected);
    }
}

// A sample is the reading's share of the range times 16382, rounded to nearest: 2 W in the 3 W
// range gives 10921.33, sent as 10921, and 100 µW in the 300 µW range gives 5460.67, sent as 5461.
TEST(SimMonitorModel, TurboSamplesScaleToTheAutoRange) {
    const struct {
        const char* head;
        double level;
        int value;
    } cases[] = {
        {"thermal", 0.5, 8191},     // 1 W range
        {"thermal", 2.0, 10921},    // 3 W range
        {"thermal", 5e-3, 8191},    // 10 mW range
        {"photodiode", 1e-4, 5461}, // 300 µW: 100 µW leaves no headroom for noise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        MonitorConfig config = Quiet(c.head);
        config.level = c.level;
        Driver monitor(config);
        monitor.Send("*SS11*CAU");
        const std::vector<int> samples = Samples(monitor.Run(100ms));
        EXPECT_EQ(samples, std::vector<int>(100, c.value)); // 1000 samples/s
    }
}

// The encoding changes in mid-stream without a new *CAU, and the rate changes with it, from 10
// readings to 1000 samples a second. Samples and Lines also fail on leftovers of the other
// encoding, such as an odd byte or an unterminated line.
TEST(SimMonitorModel, SwitchesBetweenTextAndTurbo) {
    Driver monitor(Quiet());
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(1s)).size(), 10u);
    monitor.Send("*SS11");
    EXPECT_TRUE(monitor.model.State().turbo);
    EXPECT_EQ(Samples(monitor.Run(1s)), std::vector<int>(1000, 8191));
    monitor.Send("*SS10");
    EXPECT_EQ(Lines(monitor.Run(1s)), Repeated(10, "5.000e-001"));
}

// Range numbers climb in steps of 1, 3, 10: 23 is 300 mW, 24 is 1 W, 25 is 3 W and 28 is 100 W. So
// 0.5 W gives 0.5 / 100 * 16382 = 81.9, sent as 82, under *SCS28. With *MUL3 the reading is 1.5 W,
// which no longer fits the 1 W range.
TEST(SimMonitorModel, FixedRangeDecidesOverRange) {
    const struct {
        const char* commands;
        const char* line;
        int sample;
    } cases[] = {
        {"*SCS24", "5.000e-001", 8191},
        {"*SCS25", "5.000e-001", 2730},
        {"*SCS28", "5.000e-001", 82},
        {"*SCS23", "3.40282e+038", 254}, // 0.5 W in the 300 mW range
        {"*SCS05", "3.40282e+038", 254}, // below the head's ranges: its lowest, 3 mW
        {"*SCS23*SAS1", "5.000e-001", 8191},
        {"*SAS0", "5.000e-001", 8191},               // holds the range auto range had chosen
        {"*MUL3.000000*SCS24", "3.40282e+038", 254}, // the corrected reading counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        Driver monitor(Quiet());
        monitor.Send(std::string(c.commands) + "*CAU");
        EXPECT_EQ(Lines(monitor.Run(100ms)), Repeated(1, c.line));
        monitor.Send("*SS11");
        EXPECT_EQ(Samples(monitor.Run(10ms)), std::vector<int>(10, c.sample));
    }
    // The state shows the clamped number, 19, and not the 5 that was sent. After *SAS1*SAS0 the
    // fixed range is 24, the one auto range picked for 0.5 W; the earlier 19 is not restored.
    Driver monitor(Quiet());
    monitor.Send("*SCS05");
    EXPECT_EQ(monitor.model.State().fixedScale, 19);
    monitor.Send("*SAS1*SAS0");
    EXPECT_FALSE(monitor.model.State().autoScale);
    EXPECT_EQ(monitor.model.State().fixedScale, 24);
}

// The zero is taken off first, then the multiplier applies, then the offset. *SOU*MUL2*OFF1 shows
// the order: (0.5 - 0.5) * 2 + 1 = 1, where adding the offset before multiplying would give 2.
TEST(SimMonitorModel, MultiplierOffsetAndZero) {
    const struct {
        const char* commands;
        const char* line;
    } cases[] = {
        {"*MUL2.000000", "1.000e+000"},
        {"*OFF-0.250000", "2.500e-001"},
        {"*MUL12.50000*OFF0.000000", "6.250e+000"},
        {"*MUL5000.000", "2.500e+003"},
        {"*OFF-10000.0", "-1.000e+004"}, // auto range reports any value
        {"*SOU", "0.000e+000"},
        {"*SDZ", "0.000e+000"},
        {"*SOU*COU", "5.000e-001"},
        {"*SOU*OFF0.100000", "1.000e-001"},
        {"*SOU*MUL2.000000*OFF1.000000", "1.000e+000"},
        {"*MUL*OFF-", "5.000e-001"}, // malformed values are ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        Driver monitor(Quiet());
        monitor.Send(std::string(c.commands) + "*CAU");
        EXPECT_EQ(Lines(monitor.Run(200ms)), Repeated(2, c.line));
    }
}

TEST(SimMonitorModel, StoresTheSwitches) {
    Driver monitor(Quiet("photodiode"));
    monitor.Send("*ANT1*ATT0*STL99.9*ET1");
    // Bound once and read again after the second Send, so the later checks rely on State()
    // returning a reference to the live state; a copy would still show the first settings.
    const sim::MonitorState& state = monitor.model.State();
    EXPECT_TRUE(state.anticipation);
    EXPECT_FALSE(state.attenuator);
    EXPECT_DOUBLE_EQ(state.triggerLevel, 99.9);
    EXPECT_TRUE(state.externalTrigger);
    monitor.Send("*ANT0*ATT1*STL2.00*ET0*ANT7");
    EXPECT_FALSE(state.anticipation); // only 0 and 1 switch
    EXPECT_TRUE(state.attenuator);
    EXPECT_DOUBLE_EQ(state.triggerLevel, 2.0);
    EXPECT_FALSE(state.externalTrigger);
}

// The repetition rate is set to 5 and the reading rate stays at 10, so the number of lines tells
// which of the two clocks drives the head: pulses for energy, the reading rate for power.
TEST(SimMonitorModel, EnergyReadingsComeOnePerPulse) {
    const struct {
        const char* head;
        const char* commands;
        std::size_t perSecond;
        const char* line;
    } cases[] = {
        {"pyro", "", 5, "2.000e-003"},
        {"thermal", "*SSE1", 5, "2.000e-001"},       // single-shot energy
        {"thermal", "*SSE1*SSE0", 10, "5.000e-001"}, // back to power
        {"photodiode", "*SSE1", 10, "1.000e-004"},   // only category 0 has single shot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.head) + c.commands);
        MonitorConfig config = Quiet(c.head);
        config.repetitionRate = 5;
        Driver monitor(config);
        monitor.Send(std::string(c.commands) + "*CAU");
        EXPECT_EQ(Lines(monitor.Run(1s)), Repeated(c.perSecond, c.line));
    }
}

// *ET1 stops an energy head's readings unless the config says that pulses come with the external
// trigger. *ET0 brings the ten a second back without another *CAU, so the stream was only held and
// not ended.
TEST(SimMonitorModel, ExternalTriggerHoldsPulses) {
    const struct {
        const char* head;
        bool pulsesWithTrigger;
        std::size_t perSecondTriggered;
    } cases[] = {
        {"pyro", false, 0},
        {"pyro", true, 10},
        {"thermal", false, 10}, // a power head keeps streaming
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        MonitorConfig config = Quiet(c.head);
        config.pulsesWithExternalTrigger = c.pulsesWithTrigger;
        Driver monitor(config);
        monitor.Send("*ET1*CAU");
        EXPECT_EQ(Lines(monitor.Run(1s)).size(), c.perSecondTriggered);
        monitor.Send("*ET0");
        EXPECT_EQ(Lines(monitor.Run(1s)).size(), 10u);
    }
}

// The fault mutes the output only: the commands are still parsed and listed, in the order they
// came.
TEST(SimMonitorModel, SilentHearsEverythingAndAnswersNothing) {
    MonitorConfig config = Quiet();
    config.faults.silent = true;
    Driver monitor(config);
    monitor.Send("*VER*STS*CAU");
    EXPECT_EQ(monitor.Run(2s), "");
    EXPECT_EQ(monitor.model.TakeReceivedCommands(),
              (std::vector<std::string>{"*VER", "*STS", "*CAU"}));
}

TEST(SimMonitorModel, AForeignDeviceTalksUnaskedAndTakesNoCommand) {
    // The second output is raw bytes without CR LF, one of them above 0x7F, so the streams are
    // compared whole and not through Lines.
    for (const std::string& output :
         {std::string("$GPGGA,123519\r\n"), std::string{'\x01', '\xfe', '\x7f'}}) {
        MonitorConfig config = Quiet();
        config.faults.foreignOutput = output;
        Driver monitor(config);
        std::string second; // a second of it, at the reading rate (10 a second)
        for (int i = 0; i < 10; ++i)
            second += output;
        EXPECT_EQ(monitor.Run(1s), second) << "from power-up, unasked";
        monitor.Send("*VER*STS*CAU*SS11");
        EXPECT_EQ(monitor.Run(1s), second) << "no answer, no readings, no samples";
        EXPECT_EQ(monitor.model.TakeReceivedCommands(),
                  (std::vector<std::string>{"*VER", "*STS", "*CAU", "*SS11"}));
        // The commands are listed as received but not carried out: *CAU and *SS11 leave the state
        // as it was.
        EXPECT_FALSE(monitor.model.State().streaming);
        EXPECT_FALSE(monitor.model.State().turbo);
        monitor.model.ResetLink();
        EXPECT_EQ(monitor.Run(1s), second) << "a closed port does not quiet it";
    }
}

// SetFaults gets the present time, and the output is scheduled from there. Counting from power-up
// would add up to 20 lines for the 2 s already past.
TEST(SimMonitorModel, AForeignDeviceSwitchedOnStartsTalkingThen) {
    Driver monitor(Quiet());
    EXPECT_EQ(monitor.Run(2s), "");
    sim::Faults faults;
    faults.foreignOutput = "READY\r\n";
    monitor.model.SetFaults(faults, monitor.now);
    EXPECT_EQ(Lines(monitor.Run(500ms)), Repeated(5, "READY")) << "nothing for the time before";
    monitor.model.SetFaults(sim::Faults{}, monitor.now);
    EXPECT_EQ(monitor.Run(500ms), "");
}

// For the pyro head the count of 10 matters: its pulses would give only 5 lines a second. In turbo
// mode the missing head is the code 255, one per sample.
TEST(SimMonitorModel, NoHeadSendsNoConnector) {
    for (const char* head : {"thermal", "pyro"}) {
        SCOPED_TRACE(head);
        MonitorConfig config = Quiet(head);
        config.faults.noHead = true;
        config.repetitionRate = 5; // no head, no pulses: the reading rate applies
        Driver monitor(config);
        monitor.Send("*CAU");
        EXPECT_EQ(Lines(monitor.Run(1s)), Repeated(10, "No Connector"));
        monitor.Send("*SS11");
        EXPECT_EQ(Samples(monitor.Run(10ms)), std::vector<int>(10, 255));
    }
}

// 0.5 W would fit easily in the 100 W range of *SCS28, and auto range would find a range for it as
// well, so the over-range text and the code 254 can come only from the fault.
TEST(SimMonitorModel, OverRangeFaultOverridesEveryRange) {
    MonitorConfig config = Quiet();
    config.faults.overRange = true;
    Driver monitor(config);
    monitor.Send("*SCS28*CAU");
    EXPECT_EQ(Lines(monitor.Run(300ms)), Repeated(3, "3.40282e+038"));
    monitor.Send("*SS11*SAS1");
    EXPECT_EQ(Samples(monitor.Run(10ms)), std::vector<int>(10, 254));
}

// Every line has to end in the ten characters of the reading, with at most six bytes of junk
// before them. Junk holding a CR LF of its own would break the count of 500 lines.
TEST(SimMonitorModel, GarbageComesBetweenLinesNeverInsideThem) {
    MonitorConfig config = Quiet();
    config.faults.garbageRate = 0.5;
    config.readingRate = 100;
    Driver monitor(config);
    monitor.Send("*CAU");
    std::string stream;
    for (int second = 0; second < 5; ++second)
        stream += monitor.Run(1s);
    const std::vector<std::string> lines = Lines(stream);
    ASSERT_EQ(lines.size(), 500u);
    std::size_t dirty = 0;
    for (const std::string& line : lines) {
        ASSERT_GE(line.size(), 10u);
        EXPECT_EQ(line.substr(line.size() - 10), "5.000e-001") << "junk inside a reading";
        EXPECT_LE(line.size(), 16u);
        dirty += line.size() > 10 ? 1 : 0;
    }
    // Half of 500 lines is 250, with a standard deviation of about 11, so the bounds lie some nine
    // deviations away on either side.
    EXPECT_GT(dirty, 150u);
    EXPECT_LT(dirty, 350u);
}

// Readings fall at 100, 200 and 300 ms and the reply at 250 ms. The second run covers 200 to 300
// ms, so the reply comes first and the reading after it, still on time.
TEST(SimMonitorModel, SlowIdentificationDelaysOnlyTheReply) {
    MonitorConfig config = Quiet();
    config.faults.slowIdentification = 250ms;
    Driver monitor(config);
    monitor.Send("*CAU*VER");
    EXPECT_EQ(Lines(monitor.Run(200ms)), Repeated(2, "5.000e-001"));
    EXPECT_EQ(Lines(monitor.Run(100ms)),
              (std::vector<std::string>{"Lumetra Monitor Version 2.01.07", "5.000e-001"}));
}

// Five lines in every half second show that a switch of faults neither drops a reading nor adds
// one. SetFaults replaces the whole set, so a default Faults clears what was on.
TEST(SimMonitorModel, FaultsSwitchWhileStreaming) {
    Driver monitor(Quiet());
    monitor.Send("*CAU");
    EXPECT_EQ(Lines(monitor.Run(500ms)), Repeated(5, "5.000e-001"));
    sim::Faults faults;
    faults.noHead = true;
    monitor.model.SetFaults(faults, monitor.now);
    EXPECT_EQ(Lines(monitor.Run(500ms)), Repeated(5, "No Connector"));
    monitor.model.SetFaults(sim::Faults{}, monitor.now);
    EXPECT_EQ(Lines(monitor.Run(500ms)), Repeated(5, "5.000e-001"));
}

TEST(SimMonitorModel, ResetLinkStopsStreamingAndForgetsPendingOutput) {
    MonitorConfig config = Quiet();
    config.faults.slowIdentification = 500ms;
    Driver monitor(config);
    monitor.Send("*PWC00500*CAU*SS11*VER*MUL1.5");
    // *MUL1.5 has no command after it to end it and completes only after 100 ms of idle line,
    // which this run supplies. The reply to *VER is due at 500 ms and is still pending when the
    // link is reset.
    monitor.Run(100ms);
    monitor.model.ResetLink();
    EXPECT_FALSE(monitor.model.State().streaming);
    EXPECT_FALSE(monitor.model.State().turbo);
    EXPECT_EQ(monitor.Run(1s), "") << "neither readings nor the delayed reply";
    EXPECT_EQ(monitor.model.State().wavelength, 500) << "settings survive";
    EXPECT_DOUBLE_EQ(monitor.model.State().multiplier, 1.5);
    monitor.Send("*CAU");
    // 0.5 * 1.5 = 0.75, and as text, although turbo mode was on before the reset.
    EXPECT_EQ(Lines(monitor.Run(100ms)), Repeated(1, "7.500e-001"));
}

// The model is used without Driver, which takes output every 50 ms and so never lets a backlog
// grow. Of the 600 readings due in 60 s only about 20, two seconds' worth, are handed over.
TEST(SimMonitorModel, AStalledHostGetsABoundedBacklog) {
    MonitorModel model(Quiet());
    model.Receive("*CAU", SimTime{0});
    const std::vector<std::string> lines = Lines(model.TakeOutput(60s));
    EXPECT_GE(lines.size(), 19u);
    EXPECT_LE(lines.size(), 21u);
}

TEST(SimMonitorModel, NextEventAndCommandsCompletedByIdleTime) {
    MonitorConfig config = Quiet();
    config.faults.slowIdentification = 30ms;
    MonitorModel model(config);
    // With nothing due, NextEventAt is empty; this differs from kNever, which is a time.
    EXPECT_FALSE(model.NextEventAt()) << "idle";
    model.Receive("*VER", SimTime{0});
    EXPECT_EQ(model.NextEventAt(), SimTime(30ms));
    model.TakeOutput(30ms);
    model.Receive("*PWC0099", 40ms); // open until the line goes idle
    // The last byte came at 40 ms and 100 ms of silence ends the argument, hence 140 ms. Until
    // then the command is missing from the received list, and taking the list empties it, so *VER
    // does not show up again below.
    EXPECT_EQ(model.NextEventAt(), SimTime(140ms));
    EXPECT_EQ(model.TakeReceivedCommands(), std::vector<std::string>{"*VER"});
    model.TakeOutput(140ms);
    EXPECT_EQ(model.TakeReceivedCommands(), std::vector<std::string>{"*PWC0099"});
    EXPECT_EQ(model.State().wavelength, 190);
    model.Receive("*CAU", 200ms);
    // The first reading comes one full interval after *CAU, 200 + 100 ms, and not at once.
    EXPECT_EQ(model.NextEventAt(), SimTime(300ms));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/command_parser.h"

namespace {

using sim::Command;
using sim::CommandKind;
using sim::CommandParser;
using sim::SimTime;
using namespace std::chrono_literals;

// Feeds byte strings to CommandParser and checks which commands come out, with which kind and
// argument, and when. Simulated time is passed in by hand, so no test sleeps. Feed returns the
// commands that its bytes complete; one whose argument could still grow stays in the parser until
// a byte ends it, Expire is called after the idle time, or Reset drops it. Two helpers reduce
// commands to their texts, so that the cutting of the stream can be compared as lists of strings.
std::vector<std::string> Texts(const std::vector<Command>& commands) {
    std::vector<std::string> texts;
    for (const Command& command : commands)
        texts.push_back(command.text);
    return texts;
}

// Feeds the chunks as separate writes, 1 ms apart: well inside the idle time.
std::vector<std::string> FeedChunks(const std::vector<std::string>& chunks) {
    // One parser takes all the chunks, so a command begun in one write can be finished by the
    // next, as "*V", "E", "R" give "*VER".
    CommandParser parser;
    std::vector<std::string> texts;
    SimTime now{0};
    for (const std::string& chunk : chunks) {
        for (const std::string& text : Texts(parser.Feed(chunk, now)))
            texts.push_back(text);
        now += 1ms;
    }
    return texts;
}

TEST(SimCommandParser, CutsTheStreamIntoCommands) {
    const struct {
        const char* what;
        std::vector<std::string> chunks;
        std::vector<std::string> expected;
    } cases[] = {
        {"glued", {"*CSU*COU*VER*STS"}, {"*CSU", "*COU", "*VER", "*STS"}},
        {"split inside the name", {"*V", "E", "R"}, {"*VER"}},
        {"split before the argument", {"*SCS", "18"}, {"*SCS18"}},
        {"split inside the argument", {"*SCS1", "8*CAU"}, {"*SCS18", "*CAU"}},
        {"real split across writes", {"*MUL1.0", "00000*", "CSU"}, {"*MUL1.000000", "*CSU"}},
        {"five-digit wavelength ends by itself", {"*PWC01064"}, {"*PWC01064"}},
        {"four-digit wavelength ends at the next '*'", {"*PWC0099*CAU"}, {"*PWC0099", "*CAU"}},
        {"wavelength then scale", {"*PWC12345*SCS05*SAS1"}, {"*PWC12345", "*SCS05", "*SAS1"}},
        {"two-digit scale ends by itself", {"*SCS28*SCS05"}, {"*SCS28", "*SCS05"}},
        {"offsets",
         {"*OFF-10000.0*OFF-5000.00*OFF-9.99999*OFF0.000000*OFF10000.00*CSU"},
         {"*OFF-10000.0", "*OFF-5000.00", "*OFF-9.99999", "*OFF0.000000", "*OFF10000.00", "*CSU"}},
        {"multipliers and trigger levels",
         {"*MUL12.50000*MUL5000.000*STL2.00*STL99.9*VER"},
         {"*MUL12.50000", "*MUL5000.000", "*STL2.00", "*STL99.9", "*VER"}},
        {"switches, including the two-letter and the digit-named one",
         {"*ET1*ET0*SS11*SS10*SSE1*SSE0*ANT1*ATT0*SAS1"},
         {"*ET1", "*ET0", "*SS11", "*SS10", "*SSE1", "*SSE0", "*ANT1", "*ATT0", "*SAS1"}},
        {"bytes outside commands", {"hello\r\n*CAU", "\x01\xff junk *CSU"}, {"*CAU", "*CSU"}},
        {"unknown command", {"*XYZ12*QQQ*STS"}, {"*STS"}},
        {"lower case is not a command", {"*cau*csu"}, {}},
        {"truncated name", {"*CS*CAU"}, {"*CAU"}},
        {"switch without its digit", {"*SSE*CAU*ET*VER"}, {"*CAU", "*VER"}},
        {"doubled star", {"**VER"}, {"*VER"}},
        {"argument ends at a byte that cannot continue it", {"*MUL1.5.2*CSU"}, {"*MUL1.5", "*CSU"}},
    };
    // FeedChunks does not call Expire, so a command shows up only if something closes it.
    // "*PWC01064" closes at its fifth digit, but "*PWC0099" needs the star of "*CAU" behind it. In
    // "*MUL1.5.2*CSU" the second point ends the argument and ".2" is skipped as bytes outside a
    // command.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FeedChunks(c.chunks), c.expected);
    }
}

TEST(SimCommandParser, TellsWhichCommandAndItsArgument) {
    CommandParser parser;
    const std::vector<Command> commands =
        parser.Feed("*CSU*CAU*VER*STS*SSE1*PWC01064*SCS05*SAS1*ANT0*ATT1*ET1*MUL12.50000"
                    "*OFF-9.99999*STL2.00*SOU*COU*SDZ*SS11*CSU",
                    SimTime{0});
    // Arguments stay text, leading zeros included: "01064", not 1064. "*SS11" is the turbo command
    // with argument "1"; the first 1 belongs to its name.
    const struct {
        CommandKind kind;
        const char* argument;
    } expected[] = {
        {CommandKind::StopStreaming, ""},    {CommandKind::StartStreaming, ""},
        {CommandKind::Version, ""},          {CommandKind::Status, ""},
        {CommandKind::SingleShot, "1"},      {CommandKind::Wavelength, "01064"},
        {CommandKind::FixedScale, "05"},     {CommandKind::AutoScale, "1"},
        {CommandKind::Anticipation, "0"},    {CommandKind::Attenuator, "1"},
        {CommandKind::ExternalTrigger, "1"}, {CommandKind::Multiplier, "12.50000"},
        {CommandKind::Offset, "-9.99999"},   {CommandKind::TriggerLevel, "2.00"},
        {CommandKind::SetZero, ""},          {CommandKind::ClearZero, ""},
        {CommandKind::ZeroAllScales, ""},    {CommandKind::TurboMode, "1"},
        {CommandKind::StopStreaming, ""},
    };
    // Has to be fatal: the loop indexes expected by the position in commands, and a longer result
    // would read past the array.
    ASSERT_EQ(commands.size(), std::size(expected));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i].text);
        EXPECT_EQ(commands[i].kind, expected[i].kind);
        EXPECT_EQ(commands[i].argument, expected[i].argument);
    }
}

TEST(SimCommandParser, OpenArgumentEndsAfterTheLineGoesIdle) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"*PWC0099", "*PWC0099"},
        {"*PWC", "*PWC"}, // the program may send the command without a number
        {"*MUL2.5", "*MUL2.5"},
        {"*OFF-1", "*OFF-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CommandParser parser;
        // A start other than zero shows that the idle time counts from the write, not from time
        // zero.
        const SimTime sent = 40ms;
        EXPECT_TRUE(parser.Feed(c.bytes, sent).empty());
        ASSERT_EQ(parser.ExpiryTime(), sent + CommandParser::kArgumentIdleTime);
        // One microsecond early the argument is still open; at the exact expiry time it is closed,
        // so the limit is inclusive.
        EXPECT_FALSE(parser.Expire(sent + CommandParser::kArgumentIdleTime - 1us));
        const auto command = parser.Expire(sent + CommandParser::kArgumentIdleTime);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->text, c.text);
        EXPECT_FALSE(parser.ExpiryTime()); // nothing left open
    }
}

TEST(SimCommandParser, ResetDropsAHalfReceivedCommand) {
    CommandParser parser;
    EXPECT_TRUE(parser.Feed("*PW", SimTime{0}).empty());
    parser.Reset();
    // Had "*PW" survived, these bytes would complete "*PWC01064". After Reset they are just bytes
    // outside a command.
    EXPECT_TRUE(parser.Feed("C01064", SimTime{0}).empty());
    EXPECT_EQ(Texts(parser.Feed("*VER", SimTime{0})), std::vector<std::string>{"*VER"});
}

} // namespace

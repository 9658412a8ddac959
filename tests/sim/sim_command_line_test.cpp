// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-sim's options for a monitor that goes and comes back, parsed without starting
// the program: what each accepted line asks of the host, and the message of each refusal.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim_command_line.h"

namespace {

using namespace std::chrono_literals;
using Args = std::vector<std::string>;

// Times are given in seconds, fractions allowed, and land in the options as milliseconds: "0.25"
// becomes 250ms. The rows also cover both spellings, "--away 1" and "--away=1", and options in a
// different order.
TEST(SimCommandLine, ReplugOptionsMakeThePlan) {
    struct Case {
        Args args;
        // Expected in host.unplugAfter, not in the plan: the plan itself holds only what follows
        // the loss.
        std::chrono::milliseconds after;
        std::chrono::milliseconds away;
        // 1 when --cycles is not given; 0 is kept as 0 and means for ever.
        int cycles;
        // Empty when no --replug-head is given, so that the plan names no other head.
        std::optional<std::string> head; // the replacement head's key
    };
    const std::vector<Case> cases = {
        {{"--replug-after", "2", "--away", "0.5"}, 2000ms, 500ms, 1, std::nullopt},
        {{"--away=0.25", "--replug-after=0.1", "--cycles", "3"}, 100ms, 250ms, 3, std::nullopt},
        {{"--replug-after", "1", "--away", "1", "--cycles", "0"}, 1000ms, 1000ms, 0, std::nullopt},
        {{"--replug-after", "1", "--away", "1", "--replug-head", "pyro"},
         1000ms,
         1000ms,
         1,
         "pyro"},
        {{"--head", "pyro", "--replug-head", "thermal", "--replug-after", "1", "--away", "2"},
         1000ms,
         2000ms,
         1,
         "thermal"},
        // Beyond any clock: never, as for --unplug-after.
        {{"--replug-after", "1e300", "--away", "1e300"},
         std::chrono::milliseconds::max(),
         std::chrono::milliseconds::max(),
         1,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const sim::SimCommandLine line = sim::ParseSimCommandLine(c.args);
        // Has to be fatal: the checks below dereference the plan, which is undefined on an empty
        // optional.
        ASSERT_TRUE(line.host.replug.has_value());
        EXPECT_EQ(line.host.unplugAfter, c.after);
        EXPECT_EQ(line.host.replug->away, c.away);
        EXPECT_EQ(line.host.replug->cycles, c.cycles);
        // Only the key is compared, not the whole profile. Wrapping it in an optional gives both
        // branches one type, so a plan without a head compares equal to a row's nullopt.
        EXPECT_EQ(line.host.replug->head ? std::optional(line.host.replug->head->key)
                                         : std::nullopt,
                  c.head);
    }
}

// The two links go into separate fields, and without --replug-link the return path stays empty
// instead of being filled with a copy of --link.
TEST(SimCommandLine, ReplugLinkIsWhereTheDeviceComesBack) {
    const sim::SimCommandLine line =
        sim::ParseSimCommandLine({"--link", "lumetra-port0", "--replug-after", "1", "--away", "1",
                                  "--replug-link", "lumetra-port1"});
    EXPECT_EQ(line.host.linkPath, "lumetra-port0");
    EXPECT_EQ(line.host.returnLinkPath, "lumetra-port1");
    EXPECT_TRUE(sim::ParseSimCommandLine({"--link", "lumetra-port0"}).host.returnLinkPath.empty());
}

// This delay fills the same field as --replug-after; the absence of a plan is what makes the loss
// final. That shared field is also why the two options cannot be combined.
TEST(SimCommandLine, UnplugAloneIsForGood) {
    const sim::SimCommandLine line = sim::ParseSimCommandLine({"--unplug-after", "0.3"});
    EXPECT_EQ(line.host.unplugAfter, 300ms);
    EXPECT_FALSE(line.host.replug.has_value());
}

// Messages are compared whole, so a change of wording, or of how the offending value is quoted,
// has to be made here too.
TEST(SimCommandLine, ReplugOptionsRefusedWithAClearMessage) {
    struct Case {
        Args args;
        std::string message;
    };
    // Some rows also fix the order of the checks or a default. A lone --replug-link lacks both
    // --replug-after and --link, and the missing --replug-after is reported first. "thermal" is
    // refused without a --head on the line because it is the default head; after "--head pyro" it
    // is accepted. A count of 1.5 is refused, not cut to 1, and 99999999999 gets its own message
    // because it does not fit a 32-bit int.
    const std::vector<Case> cases = {
        {{"--replug-after", "-1", "--away", "1"}, "--replug-after must be above 0, not -1"},
        {{"--replug-after", "1", "--away", "-0.5"}, "--away must be above 0, not -0.5"},
        {{"--replug-after", "1", "--away", "0"}, "--away must be above 0, not 0"},
        {{"--replug-after", "soon", "--away", "1"}, "--replug-after needs a number, not \"soon\""},
        {{"--away", "1"}, "--away needs --replug-after"},
        {{"--cycles", "2"}, "--cycles needs --replug-after"},
        {{"--replug-head", "pyro"}, "--replug-head needs --replug-after"},
        {{"--replug-after", "1"}, "--replug-after needs --away, how long the device stays away"},
        {{"--replug-after", "1", "--away", "1", "--cycles", "-1"},
         "--cycles must be 0 (for ever) or more, not -1"},
        {{"--replug-after", "1", "--away", "1", "--cycles", "1.5"},
         "--cycles needs a whole number, not \"1.5\""},
        {{"--replug-after", "1", "--away", "1", "--cycles", "99999999999"},
         "--cycles is too large: 99999999999 (0 means for ever)"},
        {{"--replug-after", "1", "--away", "1", "--replug-head", "laser"},
         "--replug-head: no head profile \"laser\""},
        {{"--replug-after", "1", "--away", "1", "--replug-head", "thermal"},
         "--replug-head must name another head than --head (thermal)"},
        {{"--replug-link", "lumetra-port1"}, "--replug-link needs --replug-after"},
        {{"--replug-after", "1", "--away", "1", "--replug-link", "lumetra-port1"},
         "--replug-link needs --link, the path it is lost at"},
        {{"--link", "lumetra-port0", "--replug-after", "1", "--away", "1", "--replug-link",
          "lumetra-port0"},
         "--replug-link must be another path than --link (lumetra-port0)"},
        {{"--unplug-after", "1", "--replug-after", "1", "--away", "1"},
         "--unplug-after (gone for good) and --replug-after (back again) exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        try {
            sim::ParseSimCommandLine(c.args);
            // Reached only if the parser did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const sim::CommandLineError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace

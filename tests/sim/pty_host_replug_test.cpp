// SPDX-License-Identifier: GPL-3.0-or-later
// A monitor that is lost and comes back: the host's Replug() and replug plan, over real
// pseudo-terminals and a real link, opened as the program opens its port.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "host/pty_host.h"
#include "status_decoder.h"
#include "temp_paths.h"
#include "test_serial_port.h"

namespace {

using sim::PtyHost;
using sim::PtyHostOptions;
using sim_test::PathExists;
using sim_test::TempDir;
using sim_test::TestSerialPort;
using namespace std::chrono_literals;

constexpr auto kWait = 3000ms; // generous: only reached when something is broken
constexpr std::string_view kClosingLine = ":10000000000000\r\n"; // ends the status dump
constexpr std::string_view kVersionLine = "Lumetra Monitor Version 2.01.07\r\n";

// An unpaced host behind a link in a private directory.
struct LinkedHost {
    explicit LinkedHost(PtyHostOptions options = {}) {
        options.paced = false;
        options.monitor.driftAmplitude = 0;
        options.linkPath = dir.path + "/monitor";
        host = std::make_unique<PtyHost>(std::move(options));
        host->Start();
    }
    std::string Link() const { return dir.path + "/monitor"; }

    TempDir dir; // made before the host, removed after it
    std::unique_ptr<PtyHost> host;
};

std::string LinkTarget(const std::string& link) {
    char target[256] = {};
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// The status dump, asked for through a port that is open.
std::string StatusDump(TestSerialPort& port) {
    if (!port.Write("*STS"))
        return {};
    return port.ReadThrough(kClosingLine, kWait);
}

TEST(SimPtyHostReplug, ComesBackAtTheLinkAsTheSameMonitorPoweredUpAfresh) {
    LinkedHost rig;
    ASSERT_FALSE(rig.dir.path.empty());
    PtyHost& host = *rig.host;
    EXPECT_FALSE(host.Replug()) << "nothing to bring back while it is present";

    TestSerialPort before(rig.Link());
    ASSERT_TRUE(before.IsOpen());
    const std::string dumpAtPowerUp = StatusDump(before);
    ASSERT_TRUE(sim_test::DecodeStatusDump(dumpAtPowerUp).closedLast);
    const int powerUpWavelength = sim::HeadProfiles().front().wavelengthDefault;
    ASSERT_NE(powerUpWavelength, 633);
    ASSERT_TRUE(before.Write("*PWC00633*CAU"));
    ASSERT_TRUE(host.WaitForCommandCount(3, kWait));
    ASSERT_EQ(host.DeviceState().wavelength, 633);

    host.Unplug();
    before.ReadFor(kWait); // until the hang-up
    EXPECT_TRUE(before.HungUp());
    ASSERT_TRUE(host.WaitForUnplugged(kWait));
    EXPECT_FALSE(PathExists(rig.Link()));
    EXPECT_TRUE(host.GoneForGood()) << "no plan: only Replug() brings it back";
    EXPECT_FALSE(host.WaitForReplugged(100ms));

    ASSERT_TRUE(host.Replug());
    ASSERT_TRUE(host.WaitForReplugged(kWait));
    EXPECT_FALSE(host.Unplugged());
    EXPECT_FALSE(host.GoneForGood());
    EXPECT_EQ(host.UnplugCount(), 1);
    EXPECT_EQ(host.ReplugCount(), 1);
    EXPECT_EQ(host.PortPath(), rig.Link());
    EXPECT_EQ(LinkTarget(rig.Link()), host.SlavePath());
    EXPECT_EQ(host.DeviceState().wavelength, powerUpWavelength) << "settings go with the power";

    TestSerialPort after(rig.Link());
    ASSERT_TRUE(after.IsOpen());
    EXPECT_TRUE(host.WaitForPortOpen(true, kWait));
    EXPECT_EQ(after.ReadFor(200ms), "") << "streaming is off at power-up";
    ASSERT_TRUE(after.Write("*VER"));
    EXPECT_EQ(after.ReadThrough("\r\n", kWait), kVersionLine);
    // Same head, serial and power-up settings: the dump cannot tell the two apart.
    EXPECT_EQ(StatusDump(after), dumpAtPowerUp);

    EXPECT_EQ(host.ReceivedCommandsSinceReplug(), (std::vector<std::string>{"*VER", "*STS"}));
    EXPECT_EQ(host.ReceivedCommands(),
              (std::vector<std::string>{"*STS", "*PWC00633", "*CAU", "*VER", "*STS"}));
}

// The head swapped while the monitor was away, asked for in the plan or by the call: the
// status dump then names the other head, as a program taking up the "same" monitor sees.
TEST(SimPtyHostReplug, ComesBackWithAnotherHeadWhenAskedFor) {
    const sim::HeadProfile pyro = *sim::FindHeadProfile("pyro");
    struct Case {
        const char* name;
        bool inPlan;
    };
    for (const Case& c : {Case{"plan", true}, Case{"call", false}}) {
        SCOPED_TRACE(c.name);
        PtyHostOptions options;
        if (c.inPlan)
            options.replug = sim::ReplugPlan{.away = 50ms, .cycles = 1, .head = pyro};
        LinkedHost rig(std::move(options));
        PtyHost& host = *rig.host;
        host.Unplug();
        if (!c.inPlan) {
            ASSERT_TRUE(host.Replug(pyro));
        }
        ASSERT_TRUE(host.WaitForReplugged(kWait));

        TestSerialPort port(rig.Link());
        ASSERT_TRUE(port.IsOpen());
        const auto status = sim_test::DecodeStatusDump(StatusDump(port));
        ASSERT_TRUE(status.closedLast);
        EXPECT_EQ(sim_test::LongAt(status, 2), pyro.typeCode);
        EXPECT_EQ(sim_test::TextAt(status, 26, 16), pyro.name);
        EXPECT_EQ(sim_test::TextAt(status, 42, 50), pyro.serial);
        EXPECT_NE(pyro.serial, sim::HeadProfiles().front().serial);
        EXPECT_EQ(host.DeviceState().wavelength, pyro.wavelengthDefault);
        ASSERT_TRUE(port.Write("*VER"));
        EXPECT_EQ(port.ReadThrough("\r\n", kWait), kVersionLine) << "the monitor is the same";
    }
}

// Unplug() and Replug() in a row, before the host's thread saw either: the program's open
// port must still hang up (a glitch, not nothing), and the device must come back.
TEST(SimPtyHostReplug, ReplugRightAfterUnplugStillHangsUpTheOldPort) {
    LinkedHost rig;
    PtyHost& host = *rig.host;
    TestSerialPort old(rig.Link());
    ASSERT_TRUE(old.IsOpen());
    ASSERT_TRUE(host.WaitForPortOpen(true, kWait));
    host.Unplug();
    EXPECT_TRUE(host.Replug());
    ASSERT_TRUE(host.WaitForReplugged(kWait));
    old.ReadFor(kWait);
    EXPECT_TRUE(old.HungUp());
    EXPECT_EQ(host.UnplugCount(), 1);
    EXPECT_EQ(host.ReplugCount(), 1);
    TestSerialPort fresh(rig.Link());
    ASSERT_TRUE(fresh.IsOpen());
    ASSERT_TRUE(fresh.Write("*VER"));
    EXPECT_EQ(fresh.ReadThrough("\r\n", kWait), kVersionLine);
}

// The plan: lost after unplugAfter, back after `away`, again from each return, for its
// cycles; then the device stays, and a later loss is for good.
TEST(SimPtyHostReplug, PlanRepeatsForItsCyclesThenTheDeviceStays) {
    PtyHostOptions options;
    options.unplugAfter = 300ms;
    options.replug = sim::ReplugPlan{.away = 100ms, .cycles = 2, .head = std::nullopt};
    LinkedHost rig(std::move(options));
    PtyHost& host = *rig.host;

    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        TestSerialPort port(rig.Link());
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Write("*VER"));
        EXPECT_EQ(port.ReadThrough("\r\n", kWait), kVersionLine);
        port.ReadFor(kWait); // until this presence ends
        EXPECT_TRUE(port.HungUp());
        ASSERT_TRUE(host.WaitForUnplugCount(cycle, kWait));
        EXPECT_FALSE(host.GoneForGood()) << "a return is planned";
        ASSERT_TRUE(host.WaitForReplugCount(cycle, kWait));
        ASSERT_TRUE(host.WaitForReplugged(kWait));
    }
    EXPECT_FALSE(host.WaitForUnplugCount(3, 500ms)) << "no loss after the last return";
    EXPECT_TRUE(PathExists(rig.Link()));

    host.Unplug();
    ASSERT_TRUE(host.WaitForUnplugCount(3, kWait));
    EXPECT_TRUE(host.GoneForGood());
    EXPECT_FALSE(host.WaitForReplugCount(3, 300ms));
    EXPECT_FALSE(PathExists(rig.Link()));
}

} // namespace

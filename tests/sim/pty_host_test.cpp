// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "device/reading_ramp.h"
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

PtyHostOptions FastOptions() {
    PtyHostOptions options;
    options.paced = false;
    options.monitor.driftAmplitude = 0;
    return options;
}

std::unique_ptr<PtyHost> StartHost(PtyHostOptions options) {
    auto host = std::make_unique<PtyHost>(std::move(options));
    host->Start();
    return host;
}

// Counters move just after the bytes do: give them a moment.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::vector<std::string> CompleteLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(SimPtyHost, AnswersIdentificationAndStatus) {
    auto host = StartHost(FastOptions());
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    EXPECT_TRUE(host->WaitForPortOpen(true, kWait));

    ASSERT_TRUE(port.Write("*V"));
    ASSERT_TRUE(port.Write("ER")); // a command split across writes
    EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");

    ASSERT_TRUE(port.Write("*STS"));
    const std::string dump = port.ReadThrough(kClosingLine, kWait);
    const auto status = sim_test::DecodeStatusDump(dump);
    EXPECT_TRUE(status.malformed.empty());
    EXPECT_EQ(status.indices.size(), 92u);
    EXPECT_TRUE(status.closedLast);
    EXPECT_EQ(sim_test::TextAt(status, 26, 16), "LM-30-TH");

    EXPECT_EQ(host->ReceivedCommands(), (std::vector<std::string>{"*VER", "*STS"}));
    EXPECT_TRUE(Eventually([&] { return host->BytesSent() == 33u + dump.size(); }));
    EXPECT_EQ(host->BytesReceived(), 8u);
}

TEST(SimPtyHost, StreamsTextThenTurboThenStops) {
    auto host = StartHost(FastOptions());
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());

    ASSERT_TRUE(port.Write("*CAU"));
    const std::string text =
        port.ReadUntil([](const std::string& s) { return CompleteLines(s).size() >= 3; }, kWait);
    for (const std::string& line : CompleteLines(text))
        EXPECT_NEAR(std::strtod(line.c_str(), nullptr), 0.5, 0.05) << line;

    ASSERT_TRUE(port.Write("*SS11"));
    const std::string mixed = port.ReadFor(300ms);
    // After the last CR LF only samples can follow: two bytes with bit 7 clear in a row
    // cannot occur in a sample stream.
    const std::size_t lastLine = mixed.rfind("\r\n");
    const std::string binary = lastLine == std::string::npos ? mixed : mixed.substr(lastLine + 2);
    ASSERT_GE(binary.size(), 100u) << "expected ~300 ms of 1000 samples/s";
    for (std::size_t i = 0; i + 1 < binary.size(); i += 2) {
        const auto first = static_cast<unsigned char>(binary[i]);
        const auto second = static_cast<unsigned char>(binary[i + 1]);
        ASSERT_EQ(first & 0x80, 0) << i;
        ASSERT_EQ(second & 0x80, 0x80) << i;
        const int value = ((first & 0x7F) << 7) | (second & 0x7F);
        EXPECT_NEAR(value, 8191, 8191 * 0.05); // 0.5 W in the 1 W range
    }

    ASSERT_TRUE(port.Write("*CSU*SS10")); // glued
    port.ReadFor(200ms);                  // what was already on its way
    EXPECT_EQ(port.ReadFor(300ms), "");
    EXPECT_EQ(host->ReceivedCommands(),
              (std::vector<std::string>{"*CAU", "*SS11", "*CSU", "*SS10"}));
}

TEST(SimPtyHost, PacedOutputArrivesWhole) {
    PtyHostOptions options = FastOptions();
    options.paced = true;
    auto host = StartHost(std::move(options));
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*STS*VER"));
    // 1.7 kB take ~150 ms on the real line; an unpaced host delivers them at once. Load on
    // the machine can only make fewer bytes arrive, never more.
    std::string received = port.ReadFor(50ms);
    EXPECT_LT(received.size(), 1000u) << "output is not held to the line rate";
    received += port.ReadThrough("Version 2.01.07\r\n", kWait);
    const std::size_t closing = received.find(kClosingLine);
    ASSERT_NE(closing, std::string::npos);
    const std::size_t dumpEnd = closing + kClosingLine.size();
    const auto status = sim_test::DecodeStatusDump(received.substr(0, dumpEnd));
    EXPECT_TRUE(status.malformed.empty());
    EXPECT_EQ(status.indices.size(), 92u);
    EXPECT_EQ(received.substr(dumpEnd), "Lumetra Monitor Version 2.01.07\r\n");
    EXPECT_TRUE(Eventually([&] { return host->BytesSent() == received.size(); }));
}

TEST(SimPtyHost, NoticesTheProgramClosingAndServesTheNextOpen) {
    auto host = StartHost(FastOptions());
    EXPECT_FALSE(host->WaitForPortOpen(true, 200ms)) << "nobody has opened the port yet";
    {
        TestSerialPort port(host->PortPath());
        ASSERT_TRUE(port.IsOpen());
        EXPECT_TRUE(host->WaitForPortOpen(true, kWait));
        ASSERT_TRUE(port.Write("*CAU*SS11"));
        EXPECT_FALSE(port.ReadFor(100ms).empty());
        std::this_thread::sleep_for(50ms); // leave samples unread in the port
    }                                      // closed while the monitor streams
    EXPECT_TRUE(host->WaitForPortOpen(false, kWait));
    EXPECT_EQ(host->ClosesSeen(), 1);

    TestSerialPort again(host->PortPath());
    ASSERT_TRUE(again.IsOpen());
    EXPECT_TRUE(host->WaitForPortOpen(true, kWait));
    EXPECT_EQ(again.ReadFor(300ms), "") << "streaming and unread bytes must not survive";
    ASSERT_TRUE(again.Write("*VER"));
    EXPECT_EQ(again.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
    again.Close();
    EXPECT_TRUE(host->WaitForPortOpen(false, kWait));
    EXPECT_EQ(host->ClosesSeen(), 2);
}

TEST(SimPtyHost, UnplugHangsUpThePortAndRemovesItsPaths) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    PtyHostOptions options = FastOptions();
    options.linkPath = dir.path + "/monitor";
    options.unplugAfter = 300ms;
    auto host = StartHost(std::move(options));
    EXPECT_EQ(host->PortPath(), dir.path + "/monitor");
    ASSERT_TRUE(PathExists(host->PortPath()));

    TestSerialPort port(host->PortPath()); // through the link
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*CAU"));
    port.ReadFor(5s); // ends early at the hang-up
    EXPECT_TRUE(port.HungUp());
    EXPECT_TRUE(host->WaitForUnplugged(kWait));
    // The slave path goes too, but another pseudo-terminal may take its number at once:
    // only the link is ours to check.
    EXPECT_FALSE(PathExists(dir.path + "/monitor"));
}

// An unplug delay longer than SimTime holds means never: converted without saturating it
// wrapped to a time in the past and the device vanished at start.
TEST(SimPtyHost, UnplugDelayBeyondSimTimeNeverComes) {
    PtyHostOptions options = FastOptions();
    options.unplugAfter = std::chrono::milliseconds::max();
    auto host = StartHost(std::move(options));
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*VER"));
    EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
    EXPECT_FALSE(host->Unplugged());
    EXPECT_FALSE(port.HungUp());
}

// The counting pattern through the paced host at the full turbo rate: every sample
// arrives, in order, none twice. (How fast they come is for the benchmark, not a test.)
TEST(SimPtyHost, PacedTurboRampArrivesWholeAndInOrder) {
    PtyHostOptions options = FastOptions();
    options.paced = true;
    options.monitor.head = *sim::FindHeadProfile("pyro");
    options.monitor.pattern = sim::ReadingPattern::Ramp;
    options.monitor.repetitionRate = 5760;
    auto host = StartHost(std::move(options));
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*SS11*CAU"));
    constexpr std::size_t kSamples = 8000; // about 1.4 s of the line, most of a cycle
    const std::string bytes =
        port.ReadUntil([](const std::string& s) { return s.size() >= 2 * kSamples; }, 3 * kWait);
    ASSERT_GE(bytes.size(), 2 * kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        ASSERT_EQ(first & 0x80, 0) << i;
        ASSERT_EQ(second & 0x80, 0x80) << i;
        ASSERT_EQ(((first & 0x7F) << 7) | (second & 0x7F),
                  sim::RampSampleValue(static_cast<std::int64_t>(i) + 1))
            << "sample " << i;
    }
}

TEST(SimPtyHost, StopWithThePortOpenRemovesTheLink) {
    TempDir dir;
    PtyHostOptions options = FastOptions();
    options.linkPath = dir.path + "/monitor";
    auto host = StartHost(std::move(options));
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*CAU"));
    port.ReadThrough("\r\n", kWait);
    host->Stop();
    EXPECT_FALSE(PathExists(dir.path + "/monitor"));
    port.ReadFor(kWait);
    EXPECT_TRUE(port.HungUp());
}

TEST(SimPtyHost, FaultsSwitchWhileServing) {
    auto host = StartHost(FastOptions());
    TestSerialPort port(host->PortPath());
    ASSERT_TRUE(port.IsOpen());
    sim::Faults silent;
    silent.silent = true;
    host->SetFaults(silent);
    ASSERT_TRUE(port.Write("*VER"));
    EXPECT_EQ(port.ReadFor(300ms), "");
    EXPECT_TRUE(host->WaitForCommandCount(1, kWait)) << "a silent monitor still reads";
    host->SetFaults(sim::Faults{});
    ASSERT_TRUE(port.Write("*VER"));
    EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
}

TEST(SimPtyHost, RefusesAnUnusableConfiguration) {
    PtyHostOptions options;
    options.monitor.turboRate = 10000; // more than the line carries
    EXPECT_THROW(PtyHost{options}, std::invalid_argument);
    options.monitor.turboRate = 1000;
    options.monitor.repetitionRate = 5761;
    EXPECT_THROW(PtyHost{options}, std::invalid_argument);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built lumetra-sim as a separate process, as the demo and scripted tests do.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "device/head_profile.h"
#include "device/reading_ramp.h"
#include "temp_paths.h"
#include "test_serial_port.h"

// Starts the simulator program as a child process, talks to it over its serial port and checks its
// output, its exit code and the link it makes. SimProcess spawns the program with both output
// streams on pipes; a test usually reads the port's path from the first line, opens it with
// TestSerialPort, sends commands, then signals the program or waits for it to end. The logs
// checked are read after WaitForExit, as draining a pipe does not wait for more output. POSIX
// leaves it to the program to declare environ, which is handed on to the child.
extern char** environ;

namespace {

using sim_test::PathExists;
using sim_test::TestSerialPort;
using namespace std::chrono_literals;

constexpr auto kWait = 5000ms; // generous: only reached when something is broken

// lumetra-sim with its stdout and stderr on pipes; killed if a test leaves it running.
class SimProcess {
public:
    // If a pipe cannot be made or the spawn fails, pid_ stays or becomes -1 and Running() tells
    // the test.
    explicit SimProcess(const std::vector<std::string>& args) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, the write ends become its standard output and error; the read ends are
        // closed there because only the test reads.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        std::vector<std::string> argv0 = {LUMETRA_SIM_PATH};
        argv0.insert(argv0.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of argv0, which therefore must not change until the spawn;
        // the list has to end with a null pointer.
        for (std::string& arg : argv0)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // posix_spawn returns an error number, not -1, and leaves the pid unspecified on failure,
        // so it is reset here.
        if (posix_spawn(&pid_, LUMETRA_SIM_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The test's own copies of the write ends must go: while one is open, reading never meets
        // the end of the output after the child exits.
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }

    ~SimProcess() {
        // A stored status means the child is already reaped and its pid may belong to another
        // process, so it must not be signalled. Otherwise waitpid after the kill keeps a zombie
        // from staying behind.
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    bool Running() const { return pid_ > 0; }
    void Signal(int signal) { kill(pid_, signal); }

    // The first line of standard output, without its newline.
    std::string ReadLine() {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        char c;
        // Polls in steps of 100 ms so that the deadline is looked at even if nothing arrives. On
        // time-out or end of output the caller gets what has come so far, possibly an empty
        // string.
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            // One byte at a time, so that nothing behind the newline is taken: the next ReadLine
            // or Stdout still finds it.
            if (read(out_, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    // Waits for the exit; the raw wait status, or nothing on time-out.
    std::optional<int> WaitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!status_ && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child runs. A child can be reaped only
            // once, so the status is kept for later calls and for the destructor.
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = status;
            else
                std::this_thread::sleep_for(10ms);
        }
        return status_;
    }

    // Whatever the process wrote to a pipe (call after it exited).
    static std::string Drain(int fd) {
        std::string text;
        char buffer[4096];
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }
    // Reading empties the pipe: lines taken by ReadLine are missing here, and a second call
    // returns only what came since. Tests that need the text twice keep it in a string.
    std::string Stdout() const { return Drain(out_); }
    std::string Stderr() const { return Drain(err_); }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::optional<int> status_;
};

// False after a time-out and for a process killed by a signal. So code 0 after SIGTERM shows that
// the program caught it and ended by itself.
bool ExitedWith(const std::optional<int>& status, int code) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

TEST(SimProgram, PrintsThePortAnswersAndStopsOnSigterm) {
    SimProcess sim({"--fast", "--firmware", "9.9.9", "--head", "pyro"});
    ASSERT_TRUE(sim.Running());
    const std::string path = sim.ReadLine();
    ASSERT_FALSE(path.empty());
    {
        TestSerialPort port(path);
        ASSERT_TRUE(port.IsOpen()) << path;
        ASSERT_TRUE(port.Write("*VER"));
        EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 9.9.9\r\n");
    }
    sim.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
}

TEST(SimProgram, LinkIsThePortAndGoesOnSigint) {
    // mkdtemp writes the unique name over the X's in place, so dir holds the real path afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "lumetra-sim-XXXXXX");
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string link = dir + "/monitor";
    {
        SimProcess sim({"--link", link});
        EXPECT_EQ(sim.ReadLine(), link);
        EXPECT_TRUE(PathExists(link));
        sim.Signal(SIGINT);
        EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
        EXPECT_FALSE(PathExists(link));
    }
    std::filesystem::remove_all(dir);
}

TEST(SimProgram, UnplugEndsTheProgramAndVerboseLogsCommands) {
    SimProcess sim({"--fast", "--verbose", "--unplug-after", "0.3"});
    const std::string path = sim.ReadLine();
    TestSerialPort port(path);
    ASSERT_TRUE(port.IsOpen()) << path;
    ASSERT_TRUE(port.Write("*VER"));
    port.ReadFor(kWait); // until the hang-up
    EXPECT_TRUE(port.HungUp());
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
    const std::string log = sim.Stderr();
    EXPECT_NE(log.find("*VER"), std::string::npos) << log;
    EXPECT_NE(log.find("unplugged"), std::string::npos) << log;
}

// Far-off times mean never: the program keeps serving instead of exiting at once.
TEST(SimProgram, UnplugBeyondAnyClockNeverComes) {
    // 18446744073709551615 is 2^64 - 1, and 1e300 fits no 64-bit integer; neither may turn into a
    // short time when converted.
    SimProcess sim({"--fast", "--unplug-after", "1e300", "--slow-id", "18446744073709551615"});
    const std::string path = sim.ReadLine();
    ASSERT_FALSE(path.empty()) << sim.Stderr();
    TestSerialPort port(path);
    ASSERT_TRUE(port.IsOpen()) << path;
    ASSERT_TRUE(port.Write("*CAU"));
    // The first line break at position 10 means a reading of ten characters before it.
    EXPECT_EQ(port.ReadThrough("\r\n", kWait).find("\r\n"), 10u) << "a reading";
    EXPECT_FALSE(port.HungUp());
    sim.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
    EXPECT_EQ(sim.Stderr().find("unplugged"), std::string::npos);
}

// Polls for a path to appear or go, as a program watching for its monitor would.
bool WaitForPath(const std::string& path, bool present) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (PathExists(path) != present) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(SimProgram, ReplugCyclesLoseAndReturnTheMonitorAtItsLink) {
    sim_test::TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string link = dir.path + "/monitor";
    SimProcess sim(
        {"--fast", "--link", link, "--replug-after", "0.3", "--away", "0.5", "--cycles", "2"});
    ASSERT_EQ(sim.ReadLine(), link);
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // Opened anew in each cycle: the earlier descriptor belongs to the lost port, while the
        // link leads to the new one.
        TestSerialPort port(link);
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Write("*VER"));
        EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
        port.ReadFor(kWait); // until the loss
        EXPECT_TRUE(port.HungUp());
        // The order matters: waiting for the link to appear first could be satisfied by the old
        // one, before it is removed.
        EXPECT_TRUE(WaitForPath(link, false));
        EXPECT_TRUE(WaitForPath(link, true));
    }
    // Back for good after its two cycles: it serves on until it is stopped.
    TestSerialPort port(link);
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write("*VER"));
    EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
    EXPECT_FALSE(port.HungUp());
    sim.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
    EXPECT_FALSE(PathExists(link));
    const std::string log = sim.Stderr();
    std::size_t losses = 0, returns = 0;
    // Stepping on by one after each hit makes the search continue behind it; otherwise it would
    // find the same one forever.
    for (std::size_t at = 0; (at = log.find("unplugged", at)) != std::string::npos; ++at)
        ++losses;
    for (std::size_t at = 0; (at = log.find("plugged in again", at)) != std::string::npos; ++at)
        ++returns;
    EXPECT_EQ(losses, 2u) << log;
    EXPECT_EQ(returns, 2u) << log;
    EXPECT_EQ(sim.Stdout(), "") << "the link names the port: nothing more on stdout";
}

// Without a link the new port can only be told: on the next line of standard output.
TEST(SimProgram, ReplugWithoutALinkPrintsTheNewPort) {
    SimProcess sim({"--fast", "--replug-after", "0.2", "--away", "0.1"});
    const std::string first = sim.ReadLine();
    {
        TestSerialPort port(first);
        ASSERT_TRUE(port.IsOpen()) << first;
        port.ReadFor(kWait); // until the loss
        EXPECT_TRUE(port.HungUp());
    }
    const std::string again = sim.ReadLine();
    ASSERT_FALSE(again.empty());
    TestSerialPort port(again);
    ASSERT_TRUE(port.IsOpen()) << again;
    ASSERT_TRUE(port.Write("*VER"));
    EXPECT_EQ(port.ReadThrough("\r\n", kWait), "Lumetra Monitor Version 2.01.07\r\n");
    sim.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
}

TEST(SimProgram, RampPatternCountsTextReadings) {
    // 820 is the highest whole rate accepted: 821 is among the bad options below.
    SimProcess sim({"--fast", "--pattern=ramp", "--rate", "820"});
    const std::string path = sim.ReadLine();
    TestSerialPort port(path);
    ASSERT_TRUE(port.IsOpen()) << path;
    ASSERT_TRUE(port.Write("*CAU"));
    const std::string expectedEnd = sim::RampTextReading(300) + "\r\n";
    const std::string text = port.ReadThrough(expectedEnd, kWait);
    std::string expected;
    for (std::int64_t k = 1; k <= 300; ++k)
        expected += sim::RampTextReading(k) + "\r\n";
    // Compares from the first reading on, so a lost, repeated or late-started count fails.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(SimProgram, ForeignSendsItsLineUnaskedAndNeverIdentifies) {
    SimProcess sim({"--fast", "--foreign", "$GPGGA,123519"});
    const std::string path = sim.ReadLine();
    TestSerialPort port(path);
    ASSERT_TRUE(port.IsOpen()) << path;
    ASSERT_TRUE(port.Write("*CSU*VER*STS*CAU"));
    const std::string line = "$GPGGA,123519\r\n";
    const std::string text = port.ReadThrough(line + line + line + line + line, kWait);
    EXPECT_EQ(text.rfind(line + line + line + line + line, 0), 0u) << text;
    EXPECT_EQ(text.find("Lumetra"), std::string::npos) << text;
}

TEST(SimProgram, BadOptionsExitWithOneLine) {
    // Some are wrong only in what is missing: --away and --replug-after are refused alone here but
    // work together in the replug tests.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--level"},
        {"--level", "abc"},
        {"--level", "1W"},
        {"--head", "laser"},
        {"--rate", "0"},
        {"--turbo-rate", "10000"},
        {"--silent=1"},
        {"--seed", "-3"},
        {"--slow-id", "1.5"},
        {"--unplug-after", "-1"},
        {"extra"},
        {"--pattern"},
        {"--rate", "821"},
        {"--rep-rate", "5761"},
        {"--pattern", "x"},
        {"--foreign", ""},
        {"--away", "1"},
        {"--cycles", "-1"},
        {"--replug-after", "1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
        SimProcess sim(args);
        EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 2));
        EXPECT_EQ(sim.Stdout(), "") << "no port may be announced";
        const std::string message = sim.Stderr();
        EXPECT_EQ(message.rfind("lumetra-sim: ", 0), 0u) << message;
        // One newline in all, so neither a usage text nor a second message may follow.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST(SimProgram, HelpListsEveryHeadProfile) {
    SimProcess sim({"--help"});
    EXPECT_TRUE(ExitedWith(sim.WaitForExit(), 0));
    const std::string help = sim.Stdout();
    // Goes through the profile table itself, so a head added there has to show up in the help too.
    for (const sim::HeadProfile& head : sim::HeadProfiles())
        EXPECT_NE(help.find(head.key + ": "), std::string::npos) << head.key;
    for (const char* option :
         {"--slow-id", "--unplug-after", "--turbo-rate", "--fast", "--pattern", "ramp", "--foreign",
          "--replug-after", "--away", "--cycles", "--replug-head", "--replug-link"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace

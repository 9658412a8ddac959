// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-sim: the simulated monitor as a program, for the demo and for tests that run
// the program against a port. Prints the port path, serves until SIGINT/SIGTERM.
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/pty_host.h"
#include "lumetra_identity.h"
#include "sim_command_line.h"

namespace {

// Writes a line to standard output only if that cannot block: users read the first line
// (the port) and may never read again, and a full pipe must not stall the stop. A pipe
// with room for PIPE_BUF bytes takes a shorter line whole.
void PrintLineIfRoom(const std::string& text) {
    const std::string line = text + "\n";
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (line.size() > PIPE_BUF || poll(&out, 1, 0) != 1 || !(out.revents & POLLOUT))
        return;
    [[maybe_unused]] const auto ignored = write(STDOUT_FILENO, line.data(), line.size());
}

} // namespace

int main(int argc, char** argv) {
    sim::SimCommandLine line;
    try {
        line = sim::ParseSimCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const sim::CommandLineError& error) {
        // One line, as scripts that start the simulator read its failure.
        std::fprintf(stderr, "lumetra-sim: %s; usage: lumetra-sim [options] (--help lists them)\n",
                     error.what());
        return 2;
    }
    if (line.version) {
        std::printf("lumetra-sim %s\n", lumetra_identity::kVersion);
        return 0;
    }
    if (line.help) {
        std::fputs(sim::SimUsage().c_str(), stdout);
        return 0;
    }
    if (line.verbose)
        line.host.onCommand = [](const std::string& command) {
            std::fprintf(stderr, "lumetra-sim: received %s\n", command.c_str());
        };
    // Where the returned device is found: its own link, or the one it comes back under.
    const std::string link =
        line.host.returnLinkPath.empty() ? line.host.linkPath : line.host.returnLinkPath;
    line.host.onPlugChange = [link](bool present, const std::string& slavePath) {
        if (!present) {
            std::fprintf(stderr, "lumetra-sim: unplugged, the port is gone\n");
            return;
        }
        if (link.empty()) {
            std::fprintf(stderr, "lumetra-sim: plugged in again as %s\n", slavePath.c_str());
            PrintLineIfRoom(slavePath); // the only way to find it again
        } else {
            std::fprintf(stderr, "lumetra-sim: plugged in again as %s, linked from %s\n",
                         slavePath.c_str(), link.c_str());
        }
    };

    // Block the stop signals before the host thread exists, so it inherits the mask and
    // only sigtimedwait below ever takes them: the stop is then an ordinary return.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // a closed stdout must not kill us mid-stop

    try {
        sim::PtyHost host(line.host);
        host.Start();
        std::printf("%s\n", host.PortPath().c_str());
        std::fflush(stdout);
        const timespec tick{0, 100'000'000};
        for (;;) {
            if (sigtimedwait(&stopSignals, nullptr, &tick) > 0)
                break;
            if (host.GoneForGood())
                break;
        }
        host.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumetra-sim: %s\n", error.what());
        return 1;
    }
    return 0;
}

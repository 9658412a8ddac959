// lumetra-sim: the simulated monitor as a program, for the demo and for tests that run
// the program against a port. Prints the port path, serves until SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <pthread.h>
#include <string>
#include <vector>

#include "host/pty_host.h"
#include "sim_command_line.h"

int main(int argc, char** argv) {
    sim::SimCommandLine line;
    try {
        line = sim::ParseSimCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const sim::CommandLineError& error) {
        std::fprintf(stderr, "lumetra-sim: %s (see --help)\n", error.what());
        return 2;
    }
    if (line.help) {
        std::fputs(sim::SimUsage().c_str(), stdout);
        return 0;
    }
    if (line.verbose)
        line.host.onCommand = [](const std::string& command) {
            std::fprintf(stderr, "lumetra-sim: received %s\n", command.c_str());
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
            if (host.Unplugged()) {
                std::fprintf(stderr, "lumetra-sim: unplugged, the port is gone\n");
                break;
            }
        }
        host.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumetra-sim: %s\n", error.what());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument server under the heaviest load scripts put on it, with the whole program
// (reader, session, six pages, the server) against lumetra-sim in its own process streaming
// turbo samples at the line's full rate (5,760 a second):
//  1. the program's CPU over a stretch of streaming without clients, then with four clients
//     each asking DATA? in a loop: every reading reaches each client once (the sequence
//     numbers follow on, nothing is reported lost), and the CPU rises by at most 1 % of a
//     core. A logging script asks a few times a second (by default every 250 ms, some 1,440
//     readings an answer); the cost is mostly per request (the event loop's wake-up, reading
//     the line, writing the answer), so a shorter interval costs more: give it as the second
//     argument to see how much;
//  2. the round trip of FETCh? from one client while the stream goes on: median at most
//     1 ms, 99th percentile at most 5 ms.
// The clients run in a second process (this program started again with --clients or
// --fetch), with plain blocking sockets, so that the CPU measured is the program's alone.
//
//   QT_QPA_PLATFORM=offscreen ./bench_remote [seconds] [ms between a client's DATA?]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QProcess>

#include "bench_prompt.h"
#include "instrument_server_control.h"
#include "process_cost.h"
#include "sim_process.h"

namespace {

constexpr double kCpuRiseGoalPercent = 1.0;
constexpr double kMedianGoalMs = 1.0;
constexpr double kP99GoalMs = 5.0;
constexpr int kLineLimit = 5760;
constexpr int kClients = 4;
constexpr int kFetches = 5000;

// What a stretch of the run cost the program, per second.
struct Cost {
    double cpuPercent = 0;   // the whole program, of one core
    double uiMsPerSecond = 0; // the UI thread
    double wakeUpsPerSecond = 0;
};

class CostMeter {
public:
    CostMeter()
        : cpu_(CpuSeconds()), ui_(ThreadCpuSeconds()), wakeUps_(Switches().voluntary),
          start_(std::chrono::steady_clock::now()) {}
    double Wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    Cost Read() const {
        const double wall = Wall();
        return {100.0 * (CpuSeconds() - cpu_) / wall, 1000.0 * (ThreadCpuSeconds() - ui_) / wall,
                static_cast<double>(Switches().voluntary - wakeUps_) / wall};
    }

private:
    double cpu_, ui_;
    long wakeUps_;
    std::chrono::steady_clock::time_point start_;
};

// ---- the clients' side: plain sockets, one line at a time ----

class LineClient {
public:
    explicit LineClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LineClient() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Ok() const { return fd_ >= 0; }

    // Sends `request` and returns the answer line without its LF; empty when the link broke.
    std::string Ask(const char* request) {
        const std::size_t length = std::strlen(request);
        if (::send(fd_, request, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length))
            return {};
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[65536];
            const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
            if (got <= 0)
                return {};
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    int fd_ = -1;
    std::string buffer_;
};

// Four clients asking DATA? every `intervalMs` for `seconds`; prints per client: readings,
// reported lost, and breaks in the numbering.
int RunDataClients(int port, int seconds, int intervalMs) {
    struct Tally {
        long long readings = 0, lost = 0, breaks = 0, answers = 0;
        bool failed = false;
    };
    std::vector<Tally> tallies(kClients);
    std::vector<std::thread> threads;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            Tally& tally = tallies[static_cast<std::size_t>(i)];
            LineClient client(port);
            if (!client.Ok()) {
                tally.failed = true;
                return;
            }
            unsigned long long next = 0;
            while (std::chrono::steady_clock::now() < end) {
                const std::string answer = client.Ask("DATA?\n");
                if (answer.empty()) {
                    tally.failed = true;
                    return;
                }
                char* cursor = nullptr;
                const unsigned long long first = std::strtoull(answer.c_str(), &cursor, 10);
                const long long lost = std::strtoll(cursor + 1, &cursor, 10);
                const long long values = std::count(answer.begin(), answer.end(), ',') - 1;
                if (tally.answers++ > 0 && first != next)
                    ++tally.breaks;
                tally.lost += lost;
                tally.readings += values;
                next = first + static_cast<unsigned long long>(values);
                std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const Tally& tally : tallies)
        std::printf("%lld %lld %lld %lld %d\n", tally.readings, tally.lost, tally.breaks,
                    tally.answers, tally.failed ? 1 : 0);
    return 0;
}

// One client asking FETCh? kFetches times, one after the other; prints the round trips in
// microseconds, sorted.
int RunFetchClient(int port) {
    LineClient client(port);
    if (!client.Ok())
        return 1;
    std::vector<long long> trips;
    for (int i = 0; i < kFetches; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (client.Ask("FETC?\n").empty())
            return 1;
        trips.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count());
    }
    std::sort(trips.begin(), trips.end());
    std::printf("%lld %lld %lld\n", trips[trips.size() / 2], trips[trips.size() * 99 / 100],
                trips.back());
    return 0;
}

// ---- the program's side ----

// Runs this program again as the clients, keeping the event loop (and so the server)
// running until they are done; their output, or empty when they failed.
QByteArray RunClientProcess(const QStringList& arguments) {
    QProcess clients;
    clients.start(QCoreApplication::applicationFilePath(), arguments);
    if (!clients.waitForStarted(5000))
        return {};
    QEventLoop loop;
    QObject::connect(&clients, &QProcess::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return clients.exitCode() == 0 ? clients.readAllStandardOutput() : QByteArray();
}

Cost CostOver(int seconds) {
    const CostMeter meter;
    RunEventLoopFor(seconds * 1000);
    return meter.Read();
}

void PrintCost(const char* what, const Cost& cost) {
    std::printf("%s: CPU %.2f %% of a core, UI thread %.1f ms/s, %.0f wake-ups/s\n", what,
                cost.cpuPercent, cost.uiMsPerSecond, cost.wakeUpsPerSecond);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--clients") == 0 && argc > 4)
        return RunDataClients(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc > 1 && std::strcmp(argv[1], "--fetch") == 0 && argc > 2)
        return RunFetchClient(std::atoi(argv[2]));

    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const int seconds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10;
    const int intervalMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 250;

    SimProcess sim(TurboPatternSimOptions(kLineLimit));
    if (sim.Port().isEmpty()) {
        std::fprintf(stderr, "bench_remote: the simulated monitor did not start\n");
        return 1;
    }
    BenchPrompt prompt;
    const std::unique_ptr<CPC_LUMETRAApp> program = StartProgram(prompt, sim.Port());
    CPC_LUMETRAApp& app = *program;
    if (const QString problem = ConnectInTurbo(app); !problem.isEmpty()) {
        std::fprintf(stderr, "bench_remote: %s\n", qPrintable(problem));
        return 1;
    }
    if (!app.InstrumentServer().Start(0)) {
        std::fprintf(stderr, "bench_remote: the instrument server did not start\n");
        return 1;
    }
    const QString port = QString::number(app.InstrumentServer().Port());
    long long received = 0;
    QObject::connect(&app.Session(), &MonitorSession::typedReadingReceived,
                     [&](const Reading&) { ++received; });
    RunEventLoopFor(1000); // the stream settles

    const Cost alone = CostOver(seconds);
    received = 0;
    const CostMeter meter;
    const QByteArray tallies = RunClientProcess(
        {QStringLiteral("--clients"), port, QString::number(seconds), QString::number(intervalMs)});
    const double wall = meter.Wall();
    const Cost served = meter.Read();
    if (tallies.isEmpty()) {
        std::fprintf(stderr, "bench_remote: the clients failed\n");
        return 1;
    }

    std::printf("stream: %.0f readings/s (line limit %d/s)\n",
                static_cast<double>(received) / wall, kLineLimit);
    bool everyReading = true;
    int index = 0;
    for (const QByteArray& line : tallies.trimmed().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        const long long readings = f.value(0).toLongLong();
        const bool whole = f.value(1) == "0" && f.value(2) == "0" && f.value(4) == "0";
        everyReading = everyReading && whole;
        std::printf("client %d: %lld readings in %lld DATA? answers (%.0f/s), %s lost, %s breaks "
                    "in the numbering\n",
                    ++index, readings, f.value(3).toLongLong(),
                    static_cast<double>(readings) / wall, f.value(1).constData(),
                    f.value(2).constData());
    }
    std::printf("every reading delivered once to each client: %s\n", everyReading ? "yes" : "NO");
    PrintCost("without clients", alone);
    std::printf("with %d clients asking DATA? every %d ms", kClients, intervalMs);
    PrintCost("", served);
    std::printf("CPU of the whole program: a rise of %.2f %% of a core with the clients (goal: at "
                "most %.1f %%)\n",
                served.cpuPercent - alone.cpuPercent, kCpuRiseGoalPercent);

    const QByteArray trips = RunClientProcess({QStringLiteral("--fetch"), port});
    if (trips.isEmpty()) {
        std::fprintf(stderr, "bench_remote: the FETCh? client failed\n");
        return 1;
    }
    const QList<QByteArray> t = trips.trimmed().split(' ');
    std::printf("FETCh? round trip over %d requests while streaming: median %.3f ms (goal: at "
                "most %.0f ms), 99th percentile %.3f ms (goal: at most %.0f ms), longest %.3f ms\n",
                kFetches, t.value(0).toDouble() / 1000.0, kMedianGoalMs,
                t.value(1).toDouble() / 1000.0, kP99GoalMs, t.value(2).toDouble() / 1000.0);
    app.ExitInstance();
    return prompt.messages == 0 && everyReading ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument server and a client of another user of this machine, over a real loopback
// connection: a child of this test drops to another user, connects and asks who the server
// is. The server closes that connection with nothing said. A child that stays this test's
// user, doing the very same, gets its answer: so the refusal is the user's doing, not the
// child's.
#include <cerrno>
#include <cstring>
#include <ctime>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "remote_test_app.h"
#include "server_rig.h"

namespace {

using namespace remote_test;

// What a child client saw, sent back through a pipe as plain bytes.
struct ClientReport {
    int failedStep = 0;  // 1 switching the user, 2 the socket, 3 connecting; 0 when none failed
    int received = 0;    // bytes the server sent
    bool closed = false; // the server ended the connection (end of stream, or reset)
    char answer[128] = {};
};

constexpr int kClientWaitMs = 5000; // for the answer or the close; well within kDeadline

long MillisecondsSince(const timespec& start) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

[[noreturn]] void Report(int reportFd, const ClientReport& report) {
    const ssize_t written = ::write(reportFd, &report, sizeof report);
    ::_exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
}

// The child's whole life. This test's process has threads (Qt's among them): after fork
// only plain system calls, no Qt, no allocation, no locks.
[[noreturn]] void RunClient(bool switchUser, uid_t uid, gid_t gid, quint16 port, int reportFd) {
    ClientReport report;
    const auto finish = [&] { Report(reportFd, report); };
    if (switchUser && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
        report.failedStep = 1;
        finish();
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        report.failedStep = 2;
        finish();
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        report.failedStep = 3;
        finish();
    }
    static const char kRequest[] = "*IDN?\n";
    // A connection already closed by the server refuses the request: no SIGPIPE for that.
    if (::send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) < 0 &&
        (errno == EPIPE || errno == ECONNRESET))
        report.closed = true;
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const int room = static_cast<int>(sizeof report.answer) - 1;
    while (!report.closed && report.received < room) {
        const long left = kClientWaitMs - MillisecondsSince(start);
        if (left <= 0)
            break;
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(fd, report.answer + report.received,
                                 static_cast<size_t>(room - report.received), 0);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            report.closed = true;
        } else if (n > 0) {
            report.received += static_cast<int>(n);
            if (std::memchr(report.answer, '\n', static_cast<size_t>(report.received)))
                break; // the answer's line is whole
        } else if (errno != EINTR) {
            break;
        }
    }
    Report(reportFd, report);
}

// Starts a client child, as another user or as this one, and keeps the server's event loop
// running until the child reports.
ClientReport RunClientChild(ServerRig& rig, bool otherUser, uid_t uid, gid_t gid) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const quint16 port = rig.server.Port();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        RunClient(otherUser, uid, gid, port, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ClientReport report;
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(pipeFds[0]);
        return report;
    }
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    size_t got = 0;
    WaitUntil([&] {
        for (;;) {
            const ssize_t n =
                ::read(pipeFds[0], reinterpret_cast<char*>(&report) + got, sizeof report - got);
            if (n > 0) {
                got += static_cast<size_t>(n);
                if (got == sizeof report)
                    return true;
            } else if (n == 0) {
                return true; // the child has gone
            } else if (errno != EINTR) {
                return false; // nothing yet
            }
        }
    });
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(got, sizeof report) << "the client child did not report (status " << status << ")";
    return report;
}

TEST(InstrumentServerOtherUser, ClosesTheConnectionOfAnotherUsersClientWithNothingSaid) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a client as another user (setuid); the refusal "
                        "of another user's client is tested when the tests run as root";
    // nobody, or its usual ids where the user database has no such user.
    uid_t otherUid = 65534;
    gid_t otherGid = 65534;
    if (const passwd* nobody = ::getpwnam("nobody")) {
        otherUid = nobody->pw_uid;
        otherGid = nobody->pw_gid;
    }
    ASSERT_NE(otherUid, ::geteuid());

    ServerRig rig;
    const ClientReport same = RunClientChild(rig, false, 0, 0);
    EXPECT_EQ(same.failedStep, 0);
    EXPECT_STREQ(same.answer, "Corvanta,PC-LUMETRA,0,2.00.00\n");
    EXPECT_FALSE(same.closed);

    const ClientReport other = RunClientChild(rig, true, otherUid, otherGid);
    EXPECT_EQ(other.failedStep, 0);
    EXPECT_TRUE(other.closed) << "the connection stayed open";
    EXPECT_EQ(other.received, 0) << "the server said: " << other.answer;
}

} // namespace

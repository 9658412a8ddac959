// SPDX-License-Identifier: GPL-3.0-or-later
// Why a port cannot be opened, told from what the system shows: real refusals brought about
// on pseudo-terminals (a port held by another process, a port this user may not open, a port
// that is gone), holders found in a folder laid out as /proc, and the wording of each case
// from facts.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "connection_messages.h"
#include "holding_child.h"
#include "port_access.h"
#include "pty_pair.h"
#include "qt_printers.h"
#include "serial_port.h"

// Drives the port diagnosis in two ways. The live tests bring a pseudo-terminal into a state that
// SerialPort::Open refuses, then feed its path, LastError and LastErrorText to DescribePortError,
// or to ExplainPortError together with what GatherPortAccessFacts found. The wording tests skip
// the system: they fill a PortAccessFacts by hand and check the sentence that comes out. Between
// the two, GatherPortAccessFacts is run with a PortAccessSystem whose groups, proc folder, own pid
// or rule paths are replaced, so that the result does not depend on the machine. The tests share
// no state, only the helpers here; environ is handed on to the program that the first test spawns.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Failure messages are streamed as std::string, which toStdString encodes as UTF-8.
std::string Text(const QString& s) {
    return s.toStdString();
}

// Opens `path` until it answers Busy (the holder may not have locked it yet).
PortError OpenErrorOnceHeld(const QString& path, QString* systemText) {
    // One deadline bounds the whole wait, so a holder that never gets its lock makes the test fail
    // after about five seconds instead of hanging.
    const auto end = std::chrono::steady_clock::now() + 5s;
    SerialPort port;
    for (;;) {
        // A successful open means the holder has not taken the port yet. The port is given back at
        // once, before the pause and the next try.
        if (port.Open(path)) {
            // Errors other than Busy are retried as well until the deadline; after it the last one
            // is returned with its text, so the caller's assertion shows what went wrong.
            port.Close();
        } else if (port.LastError() == PortError::Busy || std::chrono::steady_clock::now() > end) {
            *systemText = port.LastErrorText();
            return port.LastError();
        }
        // Time ran out while the port could still be opened: None is returned and systemText stays
        // as the caller passed it.
        if (std::chrono::steady_clock::now() > end)
            return PortError::None;
        std::this_thread::sleep_for(10ms);
    }
}

// Another program, not a child that shares this test's memory: util-linux's flock holds the
// port (and passes it on to the sleep it runs) in a process group of its own.
TEST(PortAccessBusy, AnotherProgramHoldingThePortIsNamedWithItsPid) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const QByteArray path = QFile::encodeName(pty.SlavePath());
    // posix_spawnp takes pointers to non-const char, so the words live in writable arrays. The
    // command reads: flock -n <port> sleep 30. With -n flock gives up at once instead of waiting
    // for a lock it cannot get.
    char flock[] = "flock", noWait[] = "-n", sleep[] = "sleep", seconds[] = "30";
    char* argv[] = {flock, noWait, const_cast<char*>(path.constData()), sleep, seconds, nullptr};
    posix_spawnattr_t attr;
    ASSERT_EQ(posix_spawnattr_init(&attr), 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose number is the child's own pid. The kill of -pid in Reaper
    // depends on this.
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    // posix_spawnp returns the error number itself and does not report through errno, hence the
    // comparison with 0 below. The attributes are no longer needed once it has returned.
    const int spawned = posix_spawnp(&pid, "flock", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    ASSERT_EQ(spawned, 0) << "util-linux's flock is needed";
    // Made only after the spawn is known to have worked, so pid is a real child. The destructor
    // also runs when an ASSERT leaves the test early. It signals the whole group because sleep has
    // inherited the descriptor: killing flock alone would leave the port held until the 30 seconds
    // are over.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reaper{pid};

    QString systemText;
    ASSERT_EQ(OpenErrorOnceHeld(pty.SlavePath(), &systemText), PortError::Busy);
    // Facts are gathered while flock still runs; reaper is destroyed only at the end of the test.
    const PortAccessFacts facts = GatherPortAccessFacts(pty.SlavePath());
    // Looks for one entry and not for an equal list, because sleep has the inherited descriptor
    // open and may be listed beside flock. The three values of a PortHolder are the pid, the name
    // of the process and the file name of its executable.
    EXPECT_TRUE(
        facts.holders.contains(PortHolder{pid, QStringLiteral("flock"), QStringLiteral("flock")}))
        << facts.holders.size() << " holders";
    // DescribePortError is given no facts, only path, error, system text and asker, so a message
    // that names flock and its pid shows that the whole way from the system to the wording works.
    const QString message = ConnectionMessages::DescribePortError(
        pty.SlavePath(), PortError::Busy, systemText, PortAsker::CommandLine);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The serial port %1 is in use by another "
                                                  "program: ")
                                       .arg(pty.SlavePath())))
        << Text(message);
    // The start, the holder and the end are checked apart, which leaves room for a second holder
    // such as sleep in between.
    EXPECT_TRUE(message.contains(QStringLiteral("flock (pid %1)").arg(pid))) << Text(message);
    EXPECT_TRUE(message.endsWith(QStringLiteral("Close that program and try again.")))
        << Text(message);
}

// The file name this test runs from, which its children share whatever name they take.
QString OwnExecutableName() {
    // The link is resolved to a full path and cut down to its last part, the form in which a
    // PortHolder carries the executable.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
}

// Children of this very process, named as the programs whose hints differ. The caller itself
// never counts as a holder: this test holds the pty's master, and opens the slave to check.
// The child named pc-lumetra runs from this test's file: a window started from a file of
// another name is recognised by the name it gives its process.
TEST(PortAccessBusy, AChildHoldingThePortIsNamedWithTheHintForWhatItIs) {
    // The same process name can call for different advice: pc-lumetra stands here twice, once for
    // each asker, and the notHint of each row is wording that belongs to the other kind of answer.
    const struct {
        const char* name;
        PortAsker asker;
        const char* hint; // %1: the child's pid, %2: the port
        const char* notHint;
    } cases[] = {
        {"ModemManager", PortAsker::CommandLine,
         "in use by another program: ModemManager (pid %1). ModemManager probes",
         "another copy of PC-LUMETRA"},
        {"lumetra-cli", PortAsker::Window,
         "lumetra-cli (pid %1). That is another copy of PC-LUMETRA", "ModemManager"},
        {"pc-lumetra", PortAsker::CommandLine,
         "The serial port %2 is used by PC-LUMETRA, process %1: turn on its instrument server, "
         "or disconnect it.",
         "another program"},
        {"pc-lumetra", PortAsker::Window,
         "The serial port %2 is used by another PC-LUMETRA window, process %1: disconnect it "
         "there, or close that window, then try again.",
         "instrument server"},
        {"minicom", PortAsker::Window, "minicom (pid %1). Close that program and try again.",
         "PC-LUMETRA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pseudo-terminal for each row, so the holder of the previous row cannot show up
        // among the holders of this one.
        PtyPair pty;
        ASSERT_TRUE(pty.Ok());
        HoldingChild child(pty.SlavePath(), c.name);
        // The child is known to hold the port from here on, so a single Open has to fail with Busy
        // and the retry loop used for flock is not needed.
        ASSERT_TRUE(child.Holding());
        SerialPort port;
        ASSERT_FALSE(port.Open(pty.SlavePath()));
        ASSERT_EQ(port.LastError(), PortError::Busy);

        const PortAccessFacts facts = GatherPortAccessFacts(pty.SlavePath());
        // The whole list is compared, so one holder too many fails too, be it this test process.
        // The name comes from the child while the file name is the test's own, which shows that
        // the two are read separately.
        EXPECT_EQ(facts.holders, (QList<PortHolder>{{child.Pid(), QString::fromLatin1(c.name),
                                                     OwnExecutableName()}}));
        // Passes the facts just checked, so a failure below lies in the wording and not in a
        // second look at the system.
        const QString message = ExplainPortError(pty.SlavePath(), PortError::Busy,
                                                 port.LastErrorText(), facts, c.asker);
        // arg() replaces the lowest numbered marker left, wherever it stands in the text. In "port
        // %2 is used by PC-LUMETRA, process %1" the pid therefore goes to %1 first and the path to
        // %2 after it; a hint without %2 keeps its text.
        const QString hint = QString::fromLatin1(c.hint).arg(child.Pid()).arg(pty.SlavePath());
        EXPECT_TRUE(message.contains(hint)) << Text(message) << "\nlacks " << Text(hint);
        EXPECT_FALSE(message.contains(QLatin1String(c.notHint))) << Text(message);
    }
}

// A port held by a PC-LUMETRA window: the window is known by the name it gives its process or
// by the file it was started from, and what the message advises depends on who asks.
TEST(PortAccessBusy, AWindowHoldingThePortWordingFromFacts) {
    // Builds the least that a busy port needs: a character device that exists and its holders. All
    // other facts keep their defaults, so a difference between two messages comes from the holders
    // or the asker.
    const auto held = [](QList<PortHolder> holders) {
        PortAccessFacts facts;
        facts.exists = facts.isCharDevice = true;
        facts.holders = std::move(holders);
        return facts;
    };
    // Three rows expect exactly this text and a fourth adds a sentence to it, which ties them to
    // the same advice however the window was recognised.
    const QString toCommandLine = QStringLiteral(
        "The serial port /dev/ttyACM0 is used by PC-LUMETRA, process 4242: turn on its "
        "instrument server, or disconnect it.");
    // Linux keeps at most 15 characters of a process name, so pc-lumetra-updater appears as
    // pc-lumetra-upda. That row must be treated as a foreign program: the names have to match in
    // full, a common beginning is not enough. In the row with minicom the window comes second in
    // the list and still leads the message.
    const struct {
        const char* what;
        PortAccessFacts facts;
        PortAsker asker;
        QString message;
    } cases[] = {
        {"the installed window", held({{4242, "pc-lumetra", "pc-lumetra"}}), PortAsker::CommandLine,
         toCommandLine},
        {"a window whose file has another name names its process",
         held({{4242, "pc-lumetra", "pc-lumetra-2.0"}}), PortAsker::CommandLine, toCommandLine},
        {"a window started through a link of another name", held({{4242, "lumetra", "pc-lumetra"}}),
         PortAsker::CommandLine, toCommandLine},
        {"another window asks: it cannot use that window's instrument server",
         held({{4242, "pc-lumetra", "pc-lumetra"}}), PortAsker::Window,
         "The serial port /dev/ttyACM0 is used by another PC-LUMETRA window, process 4242: "
         "disconnect it there, or close that window, then try again."},
        {"a window and a program that opened the port without a lock",
         held({{77, "minicom", "minicom"}, {4242, "pc-lumetra", "pc-lumetra"}}),
         PortAsker::CommandLine,
         toCommandLine + " It is open in minicom (pid 77) as well. Close that program too."},
        {"a program whose name only begins like the window's",
         held({{77, "pc-lumetra-upda", "pc-lumetra-updater"}}), PortAsker::CommandLine,
         "The serial port /dev/ttyACM0 is in use by another program: pc-lumetra-upda (pid 77). "
         "Close that program and try again."},
        {"lumetra-cli holds it", held({{55, "lumetra-cli", "lumetra-cli"}}), PortAsker::CommandLine,
         "The serial port /dev/ttyACM0 is in use by another program: lumetra-cli (pid 55). That "
         "is another copy of PC-LUMETRA: disconnect or close it there, then try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as a whole, so any change to the sentence, its punctuation included, has to be
        // made here too. The system text "busy" is in none of the expected messages.
        EXPECT_EQ(ExplainPortError(QStringLiteral("/dev/ttyACM0"), PortError::Busy,
                                   QStringLiteral("busy"), c.facts, c.asker),
                  c.message);
    }
}

// The wording of the busy message where the holder is not in sight.
TEST(PortAccessBusy, WordingFromFacts) {
    // No holder was found, but 12 processes could not be looked into: the state in which the
    // message has to admit that it cannot name the program.
    PortAccessFacts hidden;
    hidden.exists = hidden.isCharDevice = true;
    hidden.unreadableProcesses = 12;
    // The copies are taken from hidden and then changed in one respect each, so the change
    // explains the difference in wording. Root gets the same count of 12 but no sudo hint.
    PortAccessFacts hiddenAsRoot = hidden;
    hiddenAsRoot.userIsRoot = true;
    // A pid of ModemManager without an entry among the holders: it is known to run, not known to
    // have the port open, so the message may only say that it "may be the one".
    PortAccessFacts modemManagerRuns = hidden;
    modemManagerRuns.modemManagerPids = {612};
    PortAccessFacts unnamed = hidden;
    // Both names of pid 77 are empty, which has to read as "a process (pid 77)" and not as a gap
    // before the bracket.
    unnamed.holders = {{77, QString(), QString()},
                       {612, QStringLiteral("ModemManager"), QStringLiteral("ModemManager")}};
    unnamed.udevRuleInstalled = true;
    unnamed.udevRulePath = kLumetraUdevRulePath;
    // A phrase can be part of its own opposite: "installed on this machine" is also found in "not
    // installed on this machine". The row with the rule installed therefore lists "not installed"
    // as absent; without that entry it would pass with the wrong sentence.
    const struct {
        const char* what;
        PortAccessFacts facts;
        QStringList phrases;
        QStringList absent;
    } cases[] = {
        {"another user's process cannot be looked at",
         hidden,
         {"The serial port /dev/ttyACM0 is in use by another program, which could not be named "
          "(the processes of other users can only be looked at as root: sudo fuser -v "
          "/dev/ttyACM0 names it).",
          "Close that program and try again."},
         {"ModemManager"}},
        {"root sees every process: nothing to ask sudo for",
         hiddenAsRoot,
         {"which could not be named.", "Close that program and try again."},
         {"sudo"}},
        {"ModemManager's open files are hidden, its name is not",
         modemManagerRuns,
         {"which could not be named", "ModemManager is running (pid 612) and may be the one.",
          "sudo systemctl stop ModemManager",
          kLumetraUdevRulePath + ", not installed on this machine)"},
         {}},
        {"a holder without a readable name, and ModemManager with the rule installed",
         unnamed,
         {"in use by another program: a process (pid 77), ModemManager (pid 612).",
          "keeps it off the meter's ports", "installed on this machine"},
         {"not installed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message =
            ExplainPortError(QStringLiteral("/dev/ttyACM0"), PortError::Busy,
                             QStringLiteral("busy"), c.facts, PortAsker::CommandLine);
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(message.contains(phrase)) << Text(message) << "\nlacks " << Text(phrase);
        for (const QString& phrase : c.absent)
            EXPECT_FALSE(message.contains(phrase)) << Text(message) << "\nhas " << Text(phrase);
        // The explanation has to stay on one line, whichever sentences it was put together from.
        EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    }
}

// What the child process saw, carried back to the test. The defaults, None with an empty message,
// mean that no report came back, and the caller turns that pair into a skip.
struct Refusal {
    PortError error = PortError::None;
    QString message;
};

// As root the mode does not keep anyone out: a child drops to nobody (no supplementary
// groups) and tries the port, which belongs to a group it is not in. It reports through a
// pipe what the open gave and the explanation built from its own view of the system.
Refusal RefusalAsNobody(const QString& path) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return {};
    // Copied out of the record at once, since getpwnam returns a pointer to storage that a later
    // lookup may overwrite.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // The child gets a copy of this process's memory, so what it stores in variables is not seen
    // here; its result has to come back through the pipe.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    // The child leaves by _exit on every path. A plain return would go on running the test program
    // a second time in the copy, and exit would run its handlers and flush inherited buffers.
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The order matters: setgroups and setgid need root's rights, which setuid gives up for
        // good, so the user id goes last. If any step fails the child stops with 2 and does not
        // try the port with rights it should not have.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        SerialPort port;
        port.Open(path);
        // Gathered and worded inside the child because the user, the groups and the processes that
        // can be looked into depend on who asks. Done in the parent, the facts would describe
        // root.
        const QString message =
            ExplainPortError(path, port.LastError(), port.LastErrorText(),
                             GatherPortAccessFacts(path), PortAsker::CommandLine);
        // The report is the error as a decimal number, a newline, then the message in UTF-8.
        const QByteArray report =
            QByteArray::number(static_cast<int>(port.LastError())) + '\n' + message.toUtf8();
        // A short or failed write ends in exit code 3, so that half a message is not taken for a
        // whole one.
        const ssize_t written =
            ::write(pipeFds[1], report.constData(), static_cast<size_t>(report.size()));
        ::_exit(written == report.size() ? 0 : 3);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own copy of the write end by now. With that copy open, read would
    // not report the end of the data after the child is gone, and the loop below would wait for
    // ever.
    QByteArray report;
    char buffer[1024];
    ssize_t n = 0;
    // One read may return only part of the report, so pieces are appended until read gives 0 at
    // the end of the data or a negative value on an error.
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    ::close(pipeFds[0]);
    // The child is waited for only after the pipe has been drained. The other way round, a child
    // blocked on a full pipe and a parent blocked in waitpid would wait for each other.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that was killed or ended with 2 or 3 has no usable report, whatever arrived through
    // the pipe.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // Only the first newline separates the two parts; any later one would belong to the message.
    const qsizetype newline = report.indexOf('\n');
    return {static_cast<PortError>(report.left(newline).toInt()),
            QString::fromUtf8(report.mid(newline + 1))};
}

TEST(PortAccessPermission, ARefusedUserIsToldTheGroupAndHowToJoinIt) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const QByteArray native = QFile::encodeName(pty.SlavePath());
    // Two ways to the same refusal: an ordinary user can take the rights off a pseudo-terminal of
    // his own, while root passes over the mode and has to send a child with fewer rights.
    if (::geteuid() != 0) {
        // Its owner is this user: with no bits for the owner, group membership would not help.
        ASSERT_EQ(::chmod(native.constData(), 0), 0);
        SerialPort port;
        ASSERT_FALSE(port.Open(pty.SlavePath()));
        ASSERT_EQ(port.LastError(), PortError::PermissionDenied);
        const QString message = ConnectionMessages::DescribePortError(
            pty.SlavePath(), port.LastError(), port.LastErrorText(), PortAsker::CommandLine);
        // Left at its defaults, it describes the user running the test, whose name the message has
        // to show.
        const PortAccessSystem self;
        EXPECT_TRUE(message.startsWith(QStringLiteral("Permission denied on the serial port %1 "
                                                      "(c--------- %2:")
                                           .arg(pty.SlavePath(), self.userName)))
            << Text(message);
        EXPECT_TRUE(message.contains(QStringLiteral("It belongs to your user %1, but its mode "
                                                    "does not let its owner read and write it.")
                                         .arg(self.userName)))
            << Text(message);
        EXPECT_FALSE(message.contains(QLatin1String("usermod"))) << Text(message);
        return;
    }
    // Not every system has a group dialout. Group 0 then takes its place, and its name is looked
    // up because it need not be "root".
    const group* dialout = ::getgrnam("dialout");
    const gid_t portGroup = dialout ? dialout->gr_gid : 0;
    const QString groupName = dialout ? QStringLiteral("dialout") : GroupName(0);
    // With owner 0 and mode 0660 the last three bits are empty, so a user who is neither the owner
    // nor in the group is refused. The mode then reads crw-rw---- in the message.
    ASSERT_EQ(::chown(native.constData(), 0, portGroup), 0);
    ASSERT_EQ(::chmod(native.constData(), 0660), 0);

    const Refusal refusal = RefusalAsNobody(pty.SlavePath());
    // The same pair comes back when the pipe, the dropping of rights or the report failed, so
    // those cases end as a skip too.
    if (refusal.error == PortError::None && refusal.message.isEmpty())
        GTEST_SKIP() << "no user nobody to drop to";
    EXPECT_EQ(refusal.error, PortError::PermissionDenied) << Text(refusal.message);
    const QString& m = refusal.message;
    // The group name is filled in throughout, so the advice has to name the group that owns this
    // port and not a fixed one.
    const QStringList phrases = {
        QStringLiteral("Permission denied on the serial port %1 (crw-rw---- root:%2).")
            .arg(pty.SlavePath(), groupName),
        QStringLiteral("Your user nobody is not in the group %1.").arg(groupName),
        QStringLiteral("sudo usermod -aG %1 nobody").arg(groupName),
        QStringLiteral("log out and log in again"),
        kLumetraUdevRulePath,
    };
    for (const QString& phrase : phrases)
        EXPECT_TRUE(m.contains(phrase)) << Text(m) << "\nlacks " << Text(phrase);
}

// Group membership as the database and the process see it, from a real port's facts with
// the groups pointed elsewhere.
TEST(PortAccessPermission, GroupMembershipIsTakenFromTheDatabaseAndFromTheProcess) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pty.SlavePath()).constData(), &st), 0);
    // The group is read from the real device, since the system chooses which group a new
    // pseudo-terminal gets.
    const gid_t portGroup = st.st_gid;
    // Only has to differ from portGroup; it need not exist, and adding 4242 gives another number
    // even if the unsigned value wraps round.
    const gid_t otherGroup = portGroup + 4242;
    // The two answers are independent. A group only in the database gives byDatabase alone, as
    // after usermod without a new login. With the port's group as effective group and both lists
    // empty, byProcess alone is true: the effective group counts although it is not in the
    // supplementary list.
    const struct {
        const char* what;
        gid_t gid;
        QList<gid_t> process;
        QList<gid_t> database;
        bool byDatabase;
        bool byProcess;
    } cases[] = {
        {"in neither", otherGroup, {otherGroup}, {otherGroup}, false, false},
        {"added to the database after this login",
         otherGroup,
         {},
         {otherGroup, portGroup},
         true,
         false},
        {"a supplementary group of the process", otherGroup, {portGroup}, {portGroup}, true, true},
        {"the effective group of the process", portGroup, {}, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the groups are replaced; the port itself is still looked at for real, which is why
        // its owner group is compared with the result of stat.
        PortAccessSystem system;
        system.gid = c.gid;
        system.processGroups = c.process;
        system.databaseGroups = c.database;
        const PortAccessFacts facts = GatherPortAccessFacts(pty.SlavePath(), system);
        EXPECT_TRUE(facts.exists);
        EXPECT_TRUE(facts.isCharDevice);
        EXPECT_EQ(facts.ownerGid, portGroup);
        EXPECT_EQ(facts.ownerGroup, GroupName(portGroup));
        EXPECT_EQ(facts.inGroupByDatabase, c.byDatabase);
        EXPECT_EQ(facts.inGroupByProcess, c.byProcess);
    }
}

TEST(PortAccessPermission, WordingFromFacts) {
    // The usual state of a USB serial port: root:dialout with 0660, and a user who is neither
    // owner nor member. Each variant is a copy with only the facts changed that its case is about.
    PortAccessFacts base;
    base.exists = base.isCharDevice = true;
    base.mode = S_IFCHR | 0660;
    base.ownerUser = QStringLiteral("root");
    base.ownerGroup = QStringLiteral("dialout");
    base.userName = QStringLiteral("alice");
    base.udevRulePath = kLumetraUdevRulePath;
    PortAccessFacts notInGroup = base;
    PortAccessFacts notInSession = base;
    notInSession.inGroupByDatabase = true;
    PortAccessFacts inGroup = base;
    inGroup.inGroupByDatabase = inGroup.inGroupByProcess = true;
    // With 0600 the group has no rights at all, so joining it would not help: usermod must not be
    // advised and the udev rule is what remains.
    PortAccessFacts ownerOnly = base;
    ownerOnly.mode = S_IFCHR | 0600;
    ownerOnly.ownerGroup = QStringLiteral("root");
    PortAccessFacts ruleInstalled = base;
    ruleInstalled.udevRuleInstalled = true;
    // Here the mode would let the user in as owner, yet the open was refused, so the message may
    // blame neither the mode nor a missing group.
    PortAccessFacts ownerRefused = base;
    ownerRefused.userIsOwner = true;
    ownerRefused.mode = S_IFCHR | 0600;
    // Nothing is known of the port itself, so the message has no mode and owner to show in
    // brackets and can only say which group such ports usually belong to.
    PortAccessFacts gone; // vanished between the open and the look
    gone.userName = QStringLiteral("alice");
    // The path is part of the case because the advice depends on it: with the same facts
    // /dev/ttyUSB0 is told about the udev rule and /dev/rfcomm0 is not.
    const struct {
        const char* what;
        QString path;
        PortAccessFacts facts;
        QStringList phrases;
        QStringList absent;
    } cases[] = {
        {"not in the group",
         "/dev/ttyUSB0",
         notInGroup,
         {"Permission denied on the serial port /dev/ttyUSB0 (crw-rw---- root:dialout).",
          "Your user alice is not in the group dialout. Add it with sudo usermod -aG dialout "
          "alice, then log out and log in again: the new group counts only from the next login.",
          "Or install PC-LUMETRA's udev rule (" + kLumetraUdevRulePath +
              "; it is not installed on this machine)",
          "uaccess"},
         {}},
        {"in the group database, not in this session",
         "/dev/ttyUSB0",
         notInSession,
         {"Your user alice is in the group dialout, but not in this session",
          "log out and log in again"},
         {"usermod", "not in the group"}},
        {"in the group, refused all the same",
         "/dev/ttyUSB0",
         inGroup,
         {"Your user alice is in the group dialout, yet the system refused (Permission denied)"},
         {"usermod", "log out"}},
        {"the user owns it and its mode lets the owner in: something beyond the mode",
         "/dev/ttyUSB0",
         ownerRefused,
         {"It belongs to your user alice, yet the system refused (Permission denied)",
          "Install PC-LUMETRA's udev rule"},
         {"usermod", "in the group"}},
        {"only the owner may use it",
         "/dev/ttyUSB0",
         ownerOnly,
         {"(crw------- root:root)", "Only its owner root may read and write it",
          "Install PC-LUMETRA's udev rule"},
         {"usermod"}},
        {"the rule is installed but gave no access",
         "/dev/ttyUSB0",
         ruleInstalled,
         {"usermod -aG dialout alice", "is installed on this machine but gave no access here",
          "unplug the monitor and plug it in again"},
         {"not installed"}},
        {"a Bluetooth port: the rule does not cover it",
         "/dev/rfcomm0",
         notInGroup,
         {"sudo usermod -aG dialout alice"},
         {"udev"}},
        {"the port went away before it was looked at",
         "/dev/ttyUSB0",
         gone,
         {"Permission denied on the serial port /dev/ttyUSB0.",
          "usually belong to the group "
          "dialout",
          "sudo usermod -aG dialout alice", "log out and log in again"},
         {"root:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message =
            ExplainPortError(c.path, PortError::PermissionDenied,
                             QStringLiteral("Permission denied"), c.facts, PortAsker::CommandLine);
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(message.contains(phrase)) << Text(message) << "\nlacks " << Text(phrase);
        for (const QString& phrase : c.absent)
            EXPECT_FALSE(message.contains(phrase)) << Text(message) << "\nhas " << Text(phrase);
    }
}

// A socket file: it exists, but opening it gives ENXIO, as a device node with no device.
QString MakeSocketFile(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so that the path copied in below is followed by a null byte without one being
    // written.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // A path that fills sun_path completely is refused too, because no room would be left for the
    // closing null. With an array of 108 bytes, 107 characters fit and 108 do not.
    if (fd < 0 || static_cast<size_t>(native.size()) >= sizeof address.sun_path)
        return {};
    std::copy(native.begin(), native.end(), address.sun_path);
    // bind is what creates the file. If it fails an empty string is returned, which the caller
    // asserts against.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the file stays
    return bound ? path : QString();
}

TEST(PortAccessGone, APortThatIsNotThereSaysWhyItMayHaveGone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A pseudo-terminal whose master is closed disappears: opening it gives ENOENT, exactly
    // as a USB port does when its cable is pulled.
    QString closedPty;
    {
        // Lives only in this block: its path is kept, and the pair is destroyed before the path is
        // used.
        PtyPair pty;
        ASSERT_TRUE(pty.Ok());
        closedPty = pty.SlavePath();
    }
    // Never created. The folder is a temporary one and only the last part looks like a port, so
    // the message must be able to tell the kind of port from the file name.
    const QString missing = dir.filePath(QStringLiteral("ttyUSB4"));
    const QString danglingLink = dir.filePath(QStringLiteral("lumetra-port"));
    ASSERT_TRUE(QFile::link(closedPty, danglingLink));
    // The digit in the name has to reappear in the advice: rfcomm3 gives "rfcomm bind 3".
    const QString missingRfcomm = dir.filePath(QStringLiteral("rfcomm3"));
    const QString socketFile = MakeSocketFile(dir.filePath(QStringLiteral("ttyACM5")));
    ASSERT_FALSE(socketFile.isEmpty());
    // The start says what was found at the path, the rest says what may be the reason. The words
    // for ENXIO are taken from strerror at run time, so the expected text follows the system's
    // own.
    const struct {
        QString path;
        QString start;
        QString rest;
    } cases[] = {
        {missing, "The serial port " + missing + " does not exist (any more): ",
         "the monitor is unplugged or switched off, or its cable is loose."},
        {closedPty, "The serial port " + closedPty + " does not exist (any more): ",
         "the monitor is unplugged or switched off"},
        {danglingLink,
         "The serial port " + danglingLink + " is a link to " + closedPty +
             ", which does not exist any more: ",
         "the monitor is unplugged or switched off"},
        {missingRfcomm, "The serial port " + missingRfcomm + " does not exist (any more): ",
         "its Bluetooth link to the monitor is not bound (bind it with: sudo rfcomm bind 3 "
         "<the monitor's Bluetooth address>) or the monitor is switched off."},
        {socketFile,
         "The serial port " + socketFile + " is there, but no device answers behind it (" +
             QString::fromLocal8Bit(std::strerror(ENXIO)) + "): ",
         "the monitor is unplugged or switched off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.path));
        // Tests side by side open pseudo-terminals all the time: the closed one's number may
        // have been given to another meanwhile, and its path is then a port that exists.
        if ((c.path == closedPty || c.path == danglingLink) && QFileInfo::exists(closedPty))
            continue;
        SerialPort port;
        ASSERT_FALSE(port.Open(c.path));
        // A missing path, a dangling link and a node that answers ENXIO all have to arrive as
        // NotFound; the message alone tells them apart.
        ASSERT_EQ(port.LastError(), PortError::NotFound) << Text(port.LastErrorText());
        const QString message = ConnectionMessages::DescribePortError(
            c.path, port.LastError(), port.LastErrorText(), PortAsker::CommandLine);
        EXPECT_TRUE(message.startsWith(c.start)) << Text(message);
        EXPECT_TRUE(message.contains(c.rest)) << Text(message);
    }
    if (QFileInfo::exists(closedPty))
        return; // the number was given to another pseudo-terminal (above)
    // exists follows the link and is false when its target is gone, while isSymlink is about the
    // link itself. Both are needed to word "is a link to ..., which does not exist any more".
    const PortAccessFacts facts = GatherPortAccessFacts(danglingLink);
    EXPECT_FALSE(facts.exists);
    EXPECT_TRUE(facts.isSymlink);
    EXPECT_TRUE(facts.danglingSymlink);
    EXPECT_EQ(facts.linkTarget, closedPty);
}

// A folder laid out as /proc: holders are found by the device number of what each
// descriptor leads to, whatever the link's own text, and entries that cannot be read are
// passed over.
TEST(PortAccessHolders, FoundByDeviceNumberInAProcFolder) {
    // Two pseudo-terminals, so that there is a second device of the same kind which must not be
    // mistaken for the first.
    PtyPair pty;
    PtyPair otherPty;
    ASSERT_TRUE(pty.Ok());
    ASSERT_TRUE(otherPty.Ok());
    QTemporaryDir proc;
    ASSERT_TRUE(proc.isValid());
    QDir root(proc.path());
    // Makes <pid>/fd and, if a name is given, <pid>/comm, ending in a newline as the kernel writes
    // it. With nullptr there is no comm file and the name has to come out empty.
    auto process = [&](const char* pid, const char* comm) {
        EXPECT_TRUE(root.mkpath(QStringLiteral("%1/fd").arg(pid)));
        if (comm) {
            QFile file(root.filePath(QStringLiteral("%1/comm").arg(pid)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(comm) + '\n');
        }
    };
    // symlink stores the target as it stands and does not ask whether it exists, which entries
    // such as "socket:[1234]" need.
    auto descriptor = [&](const char* pid, int fd, const QString& target) {
        EXPECT_TRUE(
            ::symlink(QFile::encodeName(target).constData(),
                      QFile::encodeName(root.filePath(QStringLiteral("%1/fd/%2").arg(pid).arg(fd)))
                          .constData()) == 0);
    };
    // A link of its own, as /dev/serial/by-id names a port.
    const QString byId = root.filePath(QStringLiteral("usb-Corvanta_LUMETRA-if00"));
    ASSERT_TRUE(QFile::link(pty.SlavePath(), byId));
    QFile plain(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    // The first descriptor leads nowhere and the second to the port: an entry that cannot be
    // followed must not end the search through the others. There is no exe link, so the
    // executable's name stays empty.
    process("100", "direct");
    descriptor("100", 0, QStringLiteral("socket:[1234]"));
    descriptor("100", 3, pty.SlavePath());
    // Reaches the port through two links, fd/5 and then the by-id name. Comparing the text of the
    // link with the port's path would miss this process.
    process("200", "by-id");
    descriptor("200", 5, byId);
    // Started from a file replaced since (a package upgraded under it).
    ASSERT_EQ(::symlink("/opt/lumetra/bin/pc-lumetra (deleted)",
                        QFile::encodeName(root.filePath(QStringLiteral("200/exe"))).constData()),
              0);
    process("300", "elsewhere"); // another pty, /dev/null, a plain file: none of them
    descriptor("300", 3, otherPty.SlavePath());
    descriptor("300", 4, QStringLiteral("/dev/null"));
    descriptor("300", 5, plain.fileName());
    // The fd folder is replaced by a file of the same name, which cannot be listed even by root,
    // whereas taking away its rights would not stop root.
    process("400", "no-fd-folder");
    ASSERT_TRUE(root.rmdir(QStringLiteral("400/fd")));
    ASSERT_TRUE(plain.copy(root.filePath(QStringLiteral("400/fd")))); // unreadable as a folder
    process("500", "gone-target");
    descriptor("500", 7, root.filePath(QStringLiteral("deleted")));
    process("600", "itself"); // the caller
    descriptor("600", 3, pty.SlavePath());
    process("800", nullptr); // no name to read
    descriptor("800", 9, pty.SlavePath());
    ASSERT_TRUE(root.mkpath(QStringLiteral("900"))); // ended while looked at: no fd folder
    // Not a number, so not a process to list; on a real /proc this entry would lead back to the
    // caller.
    ASSERT_TRUE(root.mkpath(QStringLiteral("self/fd")));
    descriptor("self", 3, pty.SlavePath());

    PortAccessSystem system;
    system.procDir = proc.path();
    system.selfPid = 600;
    const PortAccessFacts facts = GatherPortAccessFacts(pty.SlavePath(), system);
    // The order of the pids is part of the comparison. Process 200 also shows that " (deleted)" is
    // cut from the exe link: "/opt/lumetra/bin/pc-lumetra (deleted)" gives pc-lumetra. 600 is left
    // out as the caller.
    EXPECT_EQ(facts.holders,
              (QList<PortHolder>{{100, QStringLiteral("direct"), QString()},
                                 {200, QStringLiteral("by-id"), QStringLiteral("pc-lumetra")},
                                 {800, QString(), QString()}}));
    // Only 400 counts, whose fd is there but cannot be listed. 900 has no fd at all and is taken
    // as ended, and the dangling descriptor of 500 does not make its process unreadable.
    EXPECT_EQ(facts.unreadableProcesses, 1);

    // The same port reached through the link: the same holders.
    EXPECT_EQ(GatherPortAccessFacts(byId, system).holders, facts.holders);
    // The same folder asked about the other port gives only 300, so the match rests on the device
    // and not on being a pseudo-terminal.
    EXPECT_EQ(GatherPortAccessFacts(otherPty.SlavePath(), system).holders,
              (QList<PortHolder>{{300, QStringLiteral("elsewhere"), QString()}}));
    // Nothing is looked for behind what is no device.
    EXPECT_TRUE(GatherPortAccessFacts(plain.fileName(), system).holders.isEmpty());

    // The search goes by the name in comm. The second call finds nothing although 600 has that
    // name, because the caller is left out here as well.
    EXPECT_EQ(ProcessesNamed(QStringLiteral("by-id"), system), QList<qint64>{200});
    EXPECT_EQ(ProcessesNamed(QStringLiteral("itself"), system), QList<qint64>{});
}

TEST(PortAccessFacts, ModeTextAsLsShowsIt) {
    // The special bits take the place of an x: 04754 has setuid and the owner's x, which gives a
    // small s, while 02640 has setgid without the group's x, which gives a capital S. 01777 ends
    // in t for the sticky bit.
    const struct {
        quint32 mode;
        const char* text;
    } cases[] = {
        {S_IFCHR | 0660, "crw-rw----"},  {S_IFCHR | 0620, "crw--w----"},
        {S_IFCHR, "c---------"},         {S_IFREG | 0644, "-rw-r--r--"},
        {S_IFDIR | 01777, "drwxrwxrwt"}, {S_IFREG | 04754, "-rwsr-xr--"},
        {S_IFREG | 02640, "-rw-r-S---"}, {S_IFLNK | 0777, "lrwxrwxrwx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModeText(c.mode), QLatin1String(c.text)) << std::oct << c.mode;
}

TEST(PortAccessFacts, TheUdevRuleIsLookedForWhereThePackageAndALocalBuildPutIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString packaged = dir.filePath(QStringLiteral("usr-lib-70-pc-lumetra.rules"));
    const QString local = dir.filePath(QStringLiteral("usr-local-lib-70-pc-lumetra.rules"));
    PortAccessSystem system;
    system.udevRulePaths = {packaged, local};
    // The port does not matter here, /dev/null is merely a device that is there; only the two
    // facts about the rule are checked.
    PortAccessFacts facts = GatherPortAccessFacts(QStringLiteral("/dev/null"), system);
    EXPECT_FALSE(facts.udevRuleInstalled);
    // With no rule found the first path of the list is reported, so a message still has a place to
    // name. The order of udevRulePaths therefore matters.
    EXPECT_EQ(facts.udevRulePath, packaged);

    // An empty file is enough: the rule counts as installed because the file exists, and its
    // content plays no part.
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    facts = GatherPortAccessFacts(QStringLiteral("/dev/null"), system);
    EXPECT_TRUE(facts.udevRuleInstalled);
    EXPECT_EQ(facts.udevRulePath, local);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli doctor: a block for each port (what it is, its owner and mode, who holds it,
// whether it opens and why not), then who is asking, with an exit code scripts can test.
// The ports are named in LUMETRA_PORTS; this machine's own ports, if any, follow them.
#include <algorithm>

#include <pwd.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli_run.h"
#include "port_access.h"
#include "port_candidates.h"
#include "serial_port.h"

namespace {

using namespace cli_test;

// The lines of the block of `port`: its "port:" line and the indented lines after it.
QStringList Block(const CliRun& run, const QString& port) {
    // Holds the block, which stays empty when the port has no line in the output, so callers must
    // not index it before checking its size.
    QStringList block;
    // indexOf compares whole lines, so asking for /dev/pts/1 does not find the block of
    // /dev/pts/10.
    const qsizetype start = run.out.indexOf(QStringLiteral("port: ") + port);
    if (start < 0)
        return block;
    block << run.out[start];
    // The block ends at the first line without the two-space indent, which is either the next
    // "port: " line or the lines about the user.
    for (qsizetype i = start + 1; i < run.out.size() && run.out[i].startsWith(QLatin1String("  "));
         ++i)
        block << run.out[i];
    return block;
}

// Whether every block but those of `ours` says the port opens (this machine's own ports).
bool OtherPortsOpen(const CliRun& run, const QStringList& ours) {
    // The port whose block is being read; it is set by a "port: " line and applies to the indented
    // lines up to the next one.
    QString port;
    for (const QString& line : run.out) {
        // Dropping the six characters of "port: " leaves the bare path, which is what `ours`
        // holds.
        if (line.startsWith(QLatin1String("port: ")))
            port = line.mid(6);
        else if (line.startsWith(QLatin1String("  open: ")) && !ours.contains(port) &&
                 line != QLatin1String("  open: opens"))
            return false;
    }
    return true;
}

// The name of this test process as the kernel keeps it, or an empty string when it cannot be read.
// The kernel cuts it to 15 characters and ends it with a newline, so it can differ from the name
// of the executable.
QString OwnComm() {
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

// Who is asking, after the blocks: the same user and groups this test sees.
void ExpectUserLines(const CliRun& run) {
    const PortAccessSystem self;
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("user: %1 (uid %2)").arg(self.userName).arg(self.uid)))
        << Trace(run);
    EXPECT_TRUE(run.out.contains(QStringLiteral("groups in the group database: %1")
                                     .arg(GroupNames(self.databaseGroups).join(' '))))
        << Trace(run);
    // What follows these prefixes depends on the session and the machine, so only their presence
    // is checked.
    const QStringList prefixes = {"groups of this session: ", "udev rule: ", "ModemManager: "};
    for (const QString& prefix : prefixes)
        EXPECT_TRUE(std::any_of(run.out.begin(), run.out.end(),
                                [&](const QString& line) { return line.startsWith(prefix); }))
            << Trace(run) << "\nlacks " << prefix.toStdString();
}

// The expected block is built from the system's own record of the port, then compared line for
// line and in order.
TEST(CliDoctor, AFreePortOpensAndTheExitCodeIsZero) {
    ScriptedMonitor::Script script;
    // A monitor that answers nothing is enough, as the block is expected to say "opens" without
    // any reply.
    script.silent = true;
    ScriptedMonitor free(script);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(free.PortPath()).constData(), &st), 0);
    // The entry is in static storage that a later getpwuid call may overwrite; its name is copied
    // into ownerLine straight away. A uid without an entry gives null, which ends the test here.
    const passwd* owner = ::getpwuid(st.st_uid);
    ASSERT_NE(owner, nullptr);
    const QString ownerLine =
        QStringLiteral("  owner: %1:%2")
            .arg(QString::fromLocal8Bit(owner->pw_name), GroupName(st.st_gid));

    const CliRun run = RunCli({"doctor"}, free.PortPath());
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(Block(run, free.PortPath()),
              (QStringList{"port: " + free.PortPath(), "  kind: character device", ownerLine,
                           "  mode: " + ModeText(st.st_mode), "  read-write: yes",
                           "  holders: none", "  open: opens"}))
        << Trace(run);
    ExpectUserLines(run);
    // Ports of this machine count towards the exit code too: if one of them does not open, 10 is
    // right even though the port under test is free.
    EXPECT_EQ(run.exitCode, OtherPortsOpen(run, {free.PortPath()}) ? 0 : 10) << Trace(run);
    if (run.exitCode == 0) {
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    }
}

// One port that opens, one held and reached through a link, and one that does not exist: a single
// run must explain each, and the free port does not turn the exit code to 0.
TEST(CliDoctor, APortThatDoesNotOpenIsExplainedAndTheExitCodeIsTen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedMonitor::Script script;
    script.silent = true;
    ScriptedMonitor free(script);
    ScriptedMonitor held(script);
    // It must stay in scope until doctor has run, or the port would no longer be held.
    SerialPort holder; // this test holds it, as another program would
    ASSERT_TRUE(holder.Open(held.PortPath()));
    // Only the path is made up here; nothing is created at it.
    const QString missing = dir.filePath(QStringLiteral("ttyUSB0"));
    const QString link = dir.filePath(QStringLiteral("lumetra-port"));
    ASSERT_TRUE(QFile::link(held.PortPath(), link));
    const QString heldBy =
        QStringLiteral("%1 (pid %2)").arg(OwnComm()).arg(QCoreApplication::applicationPid());

    const CliRun run =
        RunCli({"doctor"}, QStringList{free.PortPath(), link, missing}.join(QLatin1Char(':')));
    ASSERT_TRUE(run.finished) << Trace(run);
    // The seventh line is the verdict. value() gives an empty string when the block is shorter, so
    // the check fails instead of reading past the end.
    EXPECT_EQ(Block(run, free.PortPath()).value(6), "  open: opens") << Trace(run);

    // The block goes by the path as it was given, the link, and not by the port behind it.
    const QStringList linked = Block(run, link);
    // Guards the fixed indexes 1, 5 and 6 used below.
    ASSERT_EQ(linked.size(), 7) << Trace(run);
    EXPECT_EQ(linked[1], "  kind: character device, through a link to " + held.PortPath());
    EXPECT_EQ(linked[5], "  holders: " + heldBy);
    EXPECT_TRUE(linked[6].startsWith("  open: The serial port " + link +
                                     " is in use by another program: " + heldBy + "."))
        << Trace(run);

    // With nothing at the path there is no owner, mode, access or holder to report, so the block
    // has three lines instead of seven.
    EXPECT_EQ(Block(run, missing),
              (QStringList{"port: " + missing, "  kind: does not exist",
                           "  open: The serial port " + missing +
                               " does not exist (any more): the monitor is unplugged or switched "
                               "off, or its cable is loose. Plug it in, switch it on and try "
                               "again."}))
        << Trace(run);
    ExpectUserLines(run);

    EXPECT_EQ(run.exitCode, 10) << Trace(run);
    // The count in the summary is not compared: two of the ports named here fail, but ports of
    // this machine may add to them.
    ASSERT_EQ(run.err.size(), 1) << Trace(run);
    EXPECT_TRUE(run.err[0].startsWith("lumetra-cli: ")) << Trace(run);
    EXPECT_TRUE(run.err[0].endsWith(" serial ports cannot be opened.")) << Trace(run);
}

// Only where this machine has no serial port of its own can doctor be shown finding none.
TEST(CliDoctor, WithNoPortAtAllSaysWhatToCheck) {
    // GTEST_SKIP returns from the test, so the run below happens only when this search finds
    // nothing.
    if (!ListPortCandidates(QString(), QStringLiteral("/dev"), QStringLiteral("/sys/class/tty"))
             .isEmpty())
        GTEST_SKIP() << "this machine has serial ports";
    const CliRun run = RunCli({"doctor"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 10) << Trace(run);
    EXPECT_FALSE(std::any_of(run.out.begin(), run.out.end(), [](const QString& line) {
        return line.startsWith(QLatin1String("port: "));
    })) << Trace(run);
    // The lines about the user are printed even when there is no block before them.
    ExpectUserLines(run);
    ASSERT_EQ(run.err.size(), 1) << Trace(run);
    for (const char* phrase :
         {"lumetra-cli: no serial port was found", "cable", "dmesg", "rfcomm bind"})
        EXPECT_TRUE(run.err[0].contains(QLatin1String(phrase))) << Trace(run);
}

TEST(CliDoctor, TakesNoOptions) {
    const CliRun run = RunCli({"doctor", "--port", "/dev/ttyUSB0"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // Only the first line is compared, so others may follow it.
    ASSERT_FALSE(run.err.isEmpty());
    EXPECT_EQ(run.err[0], "lumetra-cli: unknown option '--port' for doctor");
}

} // namespace

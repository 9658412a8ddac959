// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli as a user runs it: its output, its messages and its exit codes, against the
// scripted emulator (every byte known) and the simulator. Every run names its port or sets
// LUMETRA_PORTS, so no test talks to a meter that happens to be plugged in.
#include <functional>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli_run.h"
#include "host/pty_host.h"
#include "reading_streams.h"
#include "serial_port.h"

namespace {

using namespace cli_test;

// The status comes from the scripted thermal head, whose values are fixed, and the printed list is
// compared whole. Adding, renaming or reordering a line of info's output, or changing how a unit
// is written, therefore breaks this test.
TEST(CliInfo, PrintsTheStatusDumpAsKeyValueLines) {
    ScriptedMonitor emulator(ThermalHead());
    const QString port = emulator.PortPath();
    const CliRun run = RunCli({"info", "--port", port});
    // An assertion rather than an expectation: the exit code and the output of a run that did not
    // finish prove nothing, so the checks after it would only mislead.
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_EQ(run.out,
              (QStringList{"port: " + port, "model: LUMETRA", "firmware: 3.21b", "head: LM-30-TH",
                           "serial: 123456", "category: 0", "range-min: 3 mW", "range-max: 1 W",
                           "wavelength: 1064", "wavelength-min: 190", "wavelength-max: 11000",
                           "attenuator: no"}));
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    // Connected, then stopped again before letting go of the port.
    EXPECT_TRUE(Eventually([&] { return emulator.Commands().size() >= 7; }));
    // The six commands of a text connection and the stop make the seven waited for above. The wait
    // is needed because lumetra-cli can have exited before the emulator has taken in its last
    // command.
    EXPECT_EQ(Commands(emulator), kConnectCommands + QStringList{"*CSU"});
}

TEST(CliStream, PrintsEveryReadingInOrder) {
    const QStringList sent = NumberedReadings(60);
    ScriptedMonitor::Script script = ThermalHead();
    // Two readings more than --count asks for, so a stream that ran past its count would have
    // something to print. The comparison with `sent` relies on the first 60 of these being the
    // same as NumberedReadings(60).
    script.textStream = AsStream(NumberedReadings(62));
    // Small writes with a pause between them, not lined up with the line ends, so lumetra-cli has
    // to put a reading together from parts before it prints it.
    script.chunkSize = 7;
    script.chunkPauseMs = 1;
    ScriptedMonitor emulator(script);
    const CliRun run = RunCli({"stream", "--port", emulator.PortPath(), "--count", "60"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_EQ(run.out, sent); // and not one more than asked for
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    EXPECT_TRUE(Eventually([&] { return Commands(emulator).endsWith("*CSU"); }))
        << Commands(emulator).join(' ').toStdString();
}

// A sample is printed as its share of full scale times the range. On the 1 W range 8191 / 16382
// gives 0.5, on the 300 mW range 0.15. Code 254 has to be caught before the scaling, or it would
// pass for a small reading: 254 / 16382 is about 0.0155 on the 1 W range.
TEST(CliStream, TurboSamplesAreScaledToTheRangeTheCliSets) {
    // Full scale is 16382; 254 is the over-range code.
    const std::vector<std::uint16_t> samples = {16382, 8191, 254, 0};
    const struct {
        const char* what;
        QStringList options;
        QString scaleCommand;
        QStringList printed;
    } cases[] = {
        {"the head's highest range by default",
         {},
         "*SCS24",
         {"1.000000e+000", "5.000000e-001", "OUT", "0.000000e+000"}},
        {"the range asked for",
         {"--scale", "23"},
         "*SCS23",
         {"3.000000e-001", "1.500000e-001", "OUT", "0.000000e+000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = ThermalHead();
        script.binaryStream = AsSamples(samples);
        script.chunkSize = 3; // samples split across writes
        script.chunkPauseMs = 1;
        ScriptedMonitor emulator(script);
        // The emulator sends its samples once for each of the two "*CAU" of the switch.
        const CliRun run =
            RunCli(QStringList{"stream", "--port", emulator.PortPath(), "--turbo", "--count", "8"} +
                   c.options);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_EQ(run.out, c.printed + c.printed);
        EXPECT_TRUE(Eventually([&] { return Commands(emulator).endsWith("*CSU"); }));
        // What is left once the connection's commands are cut off. The range goes out before the
        // stream is stopped and switched, so the samples that follow are all on the range they are
        // scaled with. The final "*CSU" is the stop at the end of the run, as in text mode.
        EXPECT_EQ(Commands(emulator).mid(kConnectCommands.size()),
                  (QStringList{c.scaleCommand, "*CSU", "*SS11", "*CAU", "*CAU", "*CSU"}));
    }
}

// Each way a connection ends early has its exit code and one message on standard error.
TEST(CliFailures, EachEndsWithItsExitCodeAndOneMessage) {
    // Outside the table because one case uses it twice: its script sends these readings and its
    // `printable` allows them on standard output.
    const QStringList readings = NumberedReadings(5);
    const struct {
        const char* what;
        // Alters the thermal head's script for this case; an empty function leaves a monitor that
        // works normally, for the failures that come from the options or the port.
        std::function<void(ScriptedMonitor::Script&)> script;
        QStringList args; // "PORT" stands for the emulator's port
        int exitCode;
        QString message;            // the start of the one line on standard error
        // Compared only as far as the run printed, so printing fewer of these lines passes.
        // Printing more does not: with the default empty list, a single line on standard output
        // fails the case.
        QStringList printable = {}; // what standard output may hold: the start of this
        bool holdPort = false;
    } cases[] = {
        {"a silent monitor times out",
         [](ScriptedMonitor::Script& s) { s.silent = true; },
         {"info", "--port", "PORT"},
         5,
         "lumetra-cli: Connection time out. Please verify your connection and try again."},
        {"a device that answers, but never as the monitor",
         [](ScriptedMonitor::Script& s) { s.identification = "ERR 3 unknown command\r\n"; },
         {"info", "--port", "PORT"},
         3,
         "lumetra-cli: No LUMETRA was found on your computer. Please verify your connection "
         "setup and your serial command settings."},
        {"the cable is pulled while streaming",
         [&](ScriptedMonitor::Script& s) {
             s.textStream = AsStream(readings);
             // How many of the five readings get through before the port goes is a matter of
             // timing, so the case accepts any number from none to five, as long as they are the
             // first ones.
             s.unplugAfterCauMs = 300;
         },
         {"stream", "--port", "PORT"},
         6,
         "lumetra-cli: The connection to the monitor was lost. Please verify the cable and the "
         "monitor's power, then connect again. (",
         readings},
        {"no head on the monitor",
         [](ScriptedMonitor::Script& s) { s.textStream = "1.0e-003\r\nNo Connector\r\n"; },
         {"stream", "--port", "PORT"},
         7,
         "lumetra-cli: No connector is attached to the monitor. Please verify your connection "
         "and try again.",
         {"1.0e-003"}},
        {"no head, asked for its data: the head the status describes is not there",
         [](ScriptedMonitor::Script& s) { s.textStream = "No Connector\r\n"; },
         {"info", "--port", "PORT"},
         7,
         "lumetra-cli: No connector is attached to the monitor. Please verify your connection "
         "and try again."},
        {"turbo code for no head",
         [](ScriptedMonitor::Script& s) {
             // The first sample is full scale and prints as 1.000000e+000; 255 then has to end the
             // stream. The 8191 after it would print as 5.000000e-001, which `printable` leaves
             // out, so a stream that went on past the code is caught.
             s.binaryStream = AsSamples({16382, 255, 8191});
         },
         {"stream", "--port", "PORT", "--turbo"},
         7,
         "lumetra-cli: No connector is attached to the monitor. Please verify your connection "
         "and try again.",
         {"1.000000e+000"}},
        {"a range the head does not have",
         [](ScriptedMonitor::Script&) {},
         {"stream", "--port", "PORT", "--scale", "30"},
         2,
         "lumetra-cli: scale 30 is outside the head's ranges 19 to 24."},
        {"the port is held by another program",
         [](ScriptedMonitor::Script&) {},
         {"info", "--port", "PORT"},
         4,
         "lumetra-cli: The serial port PORT is in use",
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = ThermalHead();
        // Before the emulator is built, since the emulator is constructed from the finished
        // script.
        c.script(script);
        ScriptedMonitor emulator(script);
        // Declared outside the `if` so that it still holds the port while lumetra-cli runs;
        // inside, it would be destroyed before the run started.
        SerialPort otherProgram;
        if (c.holdPort) {
            ASSERT_TRUE(otherProgram.Open(emulator.PortPath()));
        }
        // A copy, as the table is const. The replacement is case-sensitive and works within
        // strings: in {"info", "--port", "PORT"} the option keeps its name and only the last entry
        // becomes the emulator's path. An argument that contained PORT for another reason would be
        // changed too.
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("PORT"), emulator.PortPath());
        const CliRun run = RunCli(args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        // Exactly one line, which also keeps the index below in range. The range the head lacks
        // shares exit code 2 with the errors in CliUsage, but unlike them it is not followed by
        // the usage text.
        ASSERT_EQ(run.err.size(), 1) << Trace(run);
        QString message = c.message;
        message.replace(QStringLiteral("PORT"), emulator.PortPath());
        // Only the start is compared, because some messages go on with a detail that varies, such
        // as the text in parentheses after a lost connection.
        EXPECT_TRUE(run.err[0].startsWith(message)) << Trace(run);
        // Whatever was printed before the end is whole readings, in order.
        EXPECT_EQ(run.out, c.printable.mid(0, run.out.size())) << Trace(run);
    }
}

TEST(CliScan, WithoutAMonitorSaysSoAndExits3) {
    ScriptedMonitor::Script script;
    script.silent = true;
    ScriptedMonitor silent(script);
    // scan refuses --port, so the emulator's port is handed over through RunCli's second argument
    // instead. It is expected ahead of this machine's own ports, which is why the first line of
    // output can be checked exactly.
    const CliRun run = RunCli({"scan"}, silent.PortPath());
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 3) << Trace(run);
    // The ports of this machine may be listed too; none of them is a monitor.
    ASSERT_FALSE(run.out.isEmpty()) << Trace(run);
    EXPECT_EQ(run.out[0], "  " + silent.PortPath() + "\tno monitor answered");
    for (const QString& line : run.out)
        EXPECT_FALSE(line.startsWith('*')) << line.toStdString();
    // scan gives the reason for each port on standard output, so standard error holds the closing
    // message alone.
    EXPECT_EQ(run.err, QStringList{"lumetra-cli: No LUMETRA was found on your computer. Please "
                                   "verify your connection setup and your serial command "
                                   "settings."});
}

TEST(CliScan, MarksTheSimulatorsPortAndInfoReadsIt) {
    sim::PtyHostOptions options;
    options.paced = false;
    sim::PtyHost host(options);
    host.Start();
    const QString simPort = QString::fromStdString(host.PortPath());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A name inside the fresh temporary directory, where nothing has been created, so it cannot
    // exist whatever is plugged into this machine.
    const QString missing = dir.filePath(QStringLiteral("ttyUSB0"));

    // The two ports are separated by a colon and reported in this order. With the missing one
    // first, the test also shows that a port that cannot be opened neither ends the scan nor
    // spoils its exit code.
    const CliRun scan = RunCli({"scan"}, missing + ":" + simPort);
    ASSERT_TRUE(scan.finished) << Trace(scan);
    EXPECT_EQ(scan.exitCode, 0) << Trace(scan);
    // At least two, not exactly two: this machine's own ports may follow the ones named here.
    ASSERT_GE(scan.out.size(), 2) << Trace(scan);
    EXPECT_EQ(scan.out[0], "  " + missing + "\tcannot open: The serial port " + missing +
                               " does not exist (any more): the monitor is unplugged or "
                               "switched off, or its cable is loose. Plug it in, switch it on "
                               "and try again.");
    EXPECT_EQ(scan.out[1], "* " + simPort + "\tmonitor: Lumetra Monitor Version 2.01.07");
    EXPECT_TRUE(scan.err.isEmpty()) << Trace(scan);
    // The next run opens the same port, so the simulator must first have seen the scan let go of
    // it.
    ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));

    const sim::HeadProfile& head = options.monitor.head;
    const CliRun info = RunCli({"info", "--port", simPort});
    ASSERT_TRUE(info.finished) << Trace(info);
    EXPECT_EQ(info.exitCode, 0) << Trace(info);
    // The firmware is the part after "Version " in the identification that scan printed. Name,
    // serial number and wavelengths are taken from the head's profile, while the two ranges are
    // written out as text; the checks below tie those texts to the profile's scale indexes.
    EXPECT_EQ(info.out, (QStringList{"port: " + simPort, "model: LUMETRA", "firmware: 2.01.07",
                                     "head: " + QString::fromStdString(head.name),
                                     "serial: " + QString::fromStdString(head.serial),
                                     "category: 0", "range-min: 3 mW", "range-max: 100 W",
                                     QStringLiteral("wavelength: %1").arg(head.wavelengthDefault),
                                     QStringLiteral("wavelength-min: %1").arg(head.wavelengthMin),
                                     QStringLiteral("wavelength-max: %1").arg(head.wavelengthMax),
                                     "attenuator: no"}));
    EXPECT_EQ(head.lowestScale, 19);  // 3 mW, as printed above
    EXPECT_EQ(head.highestScale, 28); // 100 W
}

// A monitor's texts go to the user's terminal as they are printed: a control character in
// them (an escape sequence, a bell, a C1 control in the 8-bit text) is written as \xHH, and a
// backslash as \\, so the monitor cannot clear, retitle or move the user's terminal.
TEST(CliInfo, ControlCharactersFromTheMonitorAreEscaped) {
    ScriptedMonitor::Script script = ThermalHead();
    // Both commands print this text: info takes its firmware from it and scan shows it whole. The
    // closing CR LF only ends the line and is not expected in the output.
    script.identification = "Lumetra LM-Test Version 3.2\x1b]0;x\x07\r\n";
    // "\233" is CSI as one 8-bit byte.
    script.status = ScriptedMonitor::MakeStatus(2, 19, 24, 1064, 190, 11000, false,
                                                "LM\x1b[2J-30\2331m", "12\t34\\5\x7f");
    // info reads the stream as well as the status (a "No Connector" there makes it exit with 7),
    // so it is given ordinary readings here.
    script.textStream = AsStream(NumberedReadings(3));
    ScriptedMonitor emulator(script);
    const CliRun info = RunCli({"info", "--port", emulator.PortPath()});
    ASSERT_TRUE(info.finished) << Trace(info);
    EXPECT_EQ(info.exitCode, 0) << Trace(info);
    // Skips port and model and takes firmware, head and serial. In the serial number the tab
    // becomes \x09, the single backslash becomes two and the delete character \x7f; in the head's
    // name the byte written in octal as \233 becomes \x9b.
    EXPECT_EQ(info.out.mid(2, 3),
              (QStringList{"firmware: 3.2\\x1b]0;x\\x07", "head: LM\\x1b[2J-30\\x9b1m",
                           "serial: 12\\x0934\\\\5\\x7f"}))
        << Trace(info);

    const CliRun scan = RunCli({"scan"}, emulator.PortPath());
    ASSERT_TRUE(scan.finished) << Trace(scan);
    EXPECT_EQ(scan.exitCode, 0) << Trace(scan);
    // value(0) gives an empty string when nothing was printed, so the comparison fails cleanly
    // where an index would be out of range.
    EXPECT_EQ(scan.out.value(0),
              "* " + emulator.PortPath() + "\tmonitor: Lumetra LM-Test Version 3.2\\x1b]0;x\\x07")
        << Trace(scan);
}

TEST(CliUsage, HelpAndBadOptions) {
    // Help that was asked for is a success: the usage goes to standard output and the exit code is
    // 0. After a mistake the same usage goes to standard error with exit code 2.
    const CliRun help = RunCli({"stream", "--help"});
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0);
    ASSERT_FALSE(help.out.isEmpty());
    EXPECT_EQ(help.out[0], "usage: lumetra-cli scan");
    EXPECT_TRUE(help.err.isEmpty());

    // No emulator runs here: each of these has to be turned down from the command line alone. That
    // is why scale 42 belongs here, being no scale index at all, while 30 is a valid index that
    // only a connected head can rule out. "nan" has its own case because a floating-point parser
    // may accept it and a test for "less than 0" is false for it.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{}, "no command given"},
        {{"--transcript"}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"stream", "--count", "many"}, "--count takes a whole number of readings, not 'many'"},
        {{"stream", "--count", "3", "--seconds", "1"},
         "give either --count or --seconds, not both"},
        {{"stream", "--scale", "42"}, "--scale takes a scale index 0 to 41, not '42'"},
        {{"stream", "--idle", "-1"}, "--idle takes a positive number of seconds, not '-1'"},
        {{"info", "--idle", "1"}, "unknown option '--idle' for info"},
        {{"stream", "--reconnect", "-1"},
         "--reconnect takes a number of seconds, 0 or more, not '-1'"},
        {{"stats", "--reconnect", "soon"},
         "--reconnect takes a number of seconds, 0 or more, not 'soon'"},
        {{"record", "--output", "run.acq", "--reconnect", "nan"},
         "--reconnect takes a number of seconds, 0 or more, not 'nan'"},
        {{"record", "--output", "run.acq", "--reconnect"}, "--reconnect needs a value"},
        {{"info", "--reconnect", "5"}, "unknown option '--reconnect' for info"},
        {{"info", "--port"}, "--port needs a value"},
        // An empty port would scan, and an option in its place would be taken for a port.
        {{"info", "--port", ""}, "--port takes the path of a serial port, not ''"},
        {{"record", "--port", "--output", "run.acq"},
         "--port needs a value, not the option '--output'"},
        {{"stats", "--report", "--count", "3"}, "--report needs a value, not the option '--count'"},
        {{"scan", "--port", "x"}, "unknown option '--port' for scan"},
        {{"info", "--turbo"}, "unknown option '--turbo' for info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = RunCli(c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // The message and at least the first line of the usage; without this check the two indexes
        // below could run past the end of the list.
        ASSERT_GE(run.err.size(), 2);
        EXPECT_EQ(run.err[0], "lumetra-cli: " + c.message);
        EXPECT_EQ(run.err[1], "usage: lumetra-cli scan");
    }
}

} // namespace

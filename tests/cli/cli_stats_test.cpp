// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli stats: the statistics of known readings as printed (over range, zero and the
// over-range mark included), a power and an energy head of the simulator, the report
// appended to a file, and each way a run ends early.
#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "cli_run.h"
#include "host/pty_host.h"
#include "reading_streams.h"

namespace {

using namespace cli_test;

// Runs lumetra-cli stats as a child process against a monitor emulated in the test, then checks
// its exit code, its two output streams and the commands the monitor received. A ScriptedMonitor
// plays readings known to the byte, so the printed lines can be compared whole; sim::PtyHost
// produces noisy readings, which are checked by bounds and by how the printed values relate.
// RunCli, or StartCli and FinishCli when a test acts in between, yields a CliRun, whose lines
// Keys, ValueOf and Samples take apart. The emulator has to exist before the program starts,
// because its port path goes on the command line, and has to outlive the run.
const QStringList kPowerKeys = {"samples",       "over_range",    "average",      "maximum",
                                "minimum",       "std_deviation", "rms_stability", "ptp_stability"};
// Tests compare whole lists, so the order counts: an energy head prints the same eight lines as a
// power head and then these two.
const QStringList kEnergyKeys = kPowerKeys + QStringList{"repetition_rate", "average_power"};

// The line that opens and closes a report in a file; compared character by character, so its
// length matters.
const QString kUnderscores = QStringLiteral("___________________________");

// The key of each line, in order.
QStringList Keys(const QStringList& lines) {
    // Comparing the result with kPowerKeys or kEnergyKeys catches a missing, extra or misplaced
    // line at once. A line without ": " comes back whole, so a stray message shows up as an
    // unknown key.
    QStringList keys;
    for (const QString& line : lines)
        keys << line.section(QStringLiteral(": "), 0, 0);
    return keys;
}

// The value of the line with that key: the number and its unit ("2.5e-01 W").
struct Value {
    // True when the text after the key is a number followed by exactly one unit. "average: OUT"
    // gives false, as does a key that isn't there.
    bool found = false;
    double number = 0;
    QString unit;
};

// Scans the whole list without stopping at a match, so if a key came twice the last line would
// win. With no match the defaults stay: not found, 0 and no unit.
Value ValueOf(const QStringList& lines, const QString& key) {
    Value value;
    for (const QString& line : lines) {
        // The ": " belongs to the match: without it "average" would also accept the line
        // "average_power: ...".
        if (!line.startsWith(key + QStringLiteral(": ")))
            continue;
        // The 2 skips the ": " after the key, so "average: 2.5e-01 W" leaves "2.5e-01" and "W".
        const QStringList parts = line.mid(key.size() + 2).split(QLatin1Char(' '));
        bool ok = false;
        value.number = parts[0].toDouble(&ok);
        value.found = ok && parts.size() == 2;
        // value(1) gives an empty string when there is no second part, as with "OUT", where
        // parts[1] would be out of range.
        value.unit = parts.value(1);
    }
    return value;
}

// The number of the samples line, or -1 when there is none.
long long Samples(const QStringList& lines) {
    // Looks at the first line alone, so a report that doesn't begin with the samples line gives -1
    // as well, and so does a count that isn't a whole number.
    const QString prefix = QStringLiteral("samples: ");
    if (lines.isEmpty() || !lines[0].startsWith(prefix))
        return -1;
    bool ok = false;
    const long long n = lines[0].mid(prefix.size()).toLongLong(&ok);
    return ok ? n : -1;
}

// The statistics of readings known to the byte, exactly as printed: the formulas, the
// format, what the run leaves out and what stands in for over range.
TEST(CliStats, PrintsTheStatisticsOfKnownReadings) {
    // The first case by hand: the mean of 1, 2 and 3 mW is 2 mW, the deviation is sqrt((1 + 0 + 1)
    // / 3) = 0.8165 mW, the rms stability 0.8165 / 2 = 40.8 % and the peak-to-peak stability (3 -
    // 1) / 2 = 100 %. Its fourth reading, 9 mW, lies past the count of 3 and would shift the
    // values if it were taken. In the second case --count 5 is met by three samples, one over
    // range and one zero: the count is of readings, not of samples.
    const struct {
        const char* what;
        QStringList readings;
        QStringList extraArgs;
        QString count;
        QStringList printed;
    } cases[] = {
        {"three readings; the deviation is the population one (divisor n)",
         {"1.000e-003", "2.000e-003", "3.000e-003", "9.000e-003"},
         {},
         "3",
         {"samples: 3", "over_range: 0", "average: 2.000000e-03 W", "maximum: 3.000000e-03 W",
          "minimum: 1.000000e-03 W", "std_deviation: 8.164966e-04 W",
          "rms_stability: 4.082483e+01 %", "ptp_stability: 1.000000e+02 %"}},
        {"zero is left out but counted; over range is counted apart, in no value",
         {"1.000e-003", "0.000e+000", "3.40282e+038", "2.000e-003", "3.000e-003"},
         {},
         "5",
         {"samples: 3", "over_range: 1", "average: 2.000000e-03 W", "maximum: 3.000000e-03 W",
          "minimum: 1.000000e-03 W", "std_deviation: 8.164966e-04 W",
          "rms_stability: 4.082483e+01 %", "ptp_stability: 1.000000e+02 %"}},
        {"over range before the first sample spoils nothing",
         {"OUT", "1.000e-003", "2.000e-003"},
         {},
         "3",
         {"samples: 2", "over_range: 1", "average: 1.500000e-03 W", "maximum: 2.000000e-03 W",
          "minimum: 1.000000e-03 W", "std_deviation: 5.000000e-04 W",
          "rms_stability: 3.333333e+01 %", "ptp_stability: 6.666667e+01 %"}},
        {"only zeros: no sample, every value OUT",
         {"0.000e+000", "0.000e+000"},
         {},
         "2",
         {"samples: 0", "over_range: 0", "average: OUT", "maximum: OUT", "minimum: OUT",
          "std_deviation: OUT", "rms_stability: OUT", "ptp_stability: OUT"}},
    };
    // A new emulator for each case, so that the stream starts at its first reading and the list of
    // commands starts empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = ThermalHead();
        script.textStream = AsStream(c.readings);
        ScriptedMonitor emulator(script);
        const CliRun run = RunCli(
            QStringList{"stats", "--port", emulator.PortPath(), "--count", c.count} + c.extraArgs);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        // Compares the whole list, so the order of the lines, their digits and the absence of
        // further lines are all checked together.
        EXPECT_EQ(run.out, c.printed) << Trace(run);
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
        // The monitor is stopped before the port is let go.
        EXPECT_TRUE(Eventually([&] { return Commands(emulator).endsWith("*CSU"); }))
            << Commands(emulator).join(' ').toStdString();
    }

    // Turbo samples at the head's highest range (1 W at 16382): 1 W, 0.5 W, over range
    // (counted apart) and zero (left out).
    ScriptedMonitor::Script script = ThermalHead();
    // As bytes: 16382 becomes 7F FE, 8191 becomes 3F FF, 254 becomes 01 FE and 0 becomes 00 80.
    // 8191 is exactly half of 16382, hence exactly 0.5 W.
    script.binaryStream = AsSamples({16382, 8191, 254, 0});
    ScriptedMonitor emulator(script);
    const CliRun turbo =
        RunCli({"stats", "--port", emulator.PortPath(), "--turbo", "--count", "4"});
    ASSERT_TRUE(turbo.finished) << Trace(turbo);
    EXPECT_EQ(turbo.exitCode, 0) << Trace(turbo);
    // From 1 W and 0.5 W: the mean is 0.75 W, the deviation 0.25 W, the rms stability 0.25 / 0.75
    // = 33.3 % and the peak-to-peak stability 0.5 / 0.75 = 66.7 %. Had the zero been taken as a
    // sample, the mean would be 0.5 W.
    EXPECT_EQ(turbo.out,
              (QStringList{"samples: 2", "over_range: 1", "average: 7.500000e-01 W",
                           "maximum: 1.000000e+00 W", "minimum: 5.000000e-01 W",
                           "std_deviation: 2.500000e-01 W", "rms_stability: 3.333333e+01 %",
                           "ptp_stability: 6.666667e+01 %"}))
        << Trace(turbo);
}

// The readings carry random noise, so no exact output can be expected. The test bounds the values
// around the level it sets, and recomputes the two stabilities from the other printed values.
TEST(CliStats, PowerHeadOfTheSimulator) {
    sim::PtyHostOptions options;
    options.paced = false;
    options.monitor.level = 0.25;
    options.monitor.noiseRelative = 0.01;
    // Without drift the spread comes from the noise alone, which the bounds on the deviation below
    // rely on.
    options.monitor.driftAmplitude = 0;
    options.monitor.readingRate = 200;
    sim::PtyHost host(options);
    host.Start();
    const QString port = QString::fromStdString(host.PortPath());

    const CliRun run = RunCli({"stats", "--port", port, "--count", "100"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    EXPECT_EQ(Keys(run.out), kPowerKeys) << Trace(run);
    EXPECT_EQ(run.out.value(0), "samples: 100") << Trace(run);
    const Value average = ValueOf(run.out, "average");
    const Value maximum = ValueOf(run.out, "maximum");
    const Value minimum = ValueOf(run.out, "minimum");
    const Value deviation = ValueOf(run.out, "std_deviation");
    const Value rms = ValueOf(run.out, "rms_stability");
    const Value ptp = ValueOf(run.out, "ptp_stability");
    for (const Value& v : {average, maximum, minimum, deviation})
        EXPECT_TRUE(v.found && v.unit == "W") << Trace(run);
    for (const Value& v : {rms, ptp})
        EXPECT_TRUE(v.found && v.unit == "%") << Trace(run);
    // A 1 % noise: the mean of 100 readings is within a few tenths of a percent of the level.
    EXPECT_NEAR(average.number, 0.25, 0.25 * 0.01) << Trace(run);
    // Strict comparisons: they hold as soon as two readings differ, which 1 % noise over 100
    // readings provides.
    EXPECT_LT(minimum.number, average.number);
    EXPECT_GT(maximum.number, average.number);
    // The expected deviation is 1 % of 0.25 W, or 0.0025 W. The bounds, 0.00125 and 0.005 W, are
    // half and twice that, wide enough for the scatter of a random sample.
    EXPECT_GT(deviation.number, 0.25 * 0.005);
    EXPECT_LT(deviation.number, 0.25 * 0.02);
    // Recomputed from rounded values, so the match can't be exact. The maximum and the minimum are
    // each off by up to 5e-8 W; over a spread of 0.0125 W, say, that is 8e-6 of the result, just
    // within the 1e-5 allowed.
    EXPECT_NEAR(rms.number, deviation.number / average.number * 100, rms.number * 1e-5);
    EXPECT_NEAR(ptp.number, (maximum.number - minimum.number) / average.number * 100,
                ptp.number * 1e-5);
    // The next run opens the same port, so the simulator must first have seen this one close it.
    ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));

    // A duration: the run ends after it, whatever the count of readings.
    QElapsedTimer clock;
    // Started before the program is, so the time includes its launch and its connecting. That is
    // why the test sets a lower bound on it and no upper one.
    clock.start();
    const CliRun timed = RunCli({"stats", "--port", port, "--seconds", "1"});
    const qint64 elapsedMs = clock.elapsed();
    ASSERT_TRUE(timed.finished) << Trace(timed);
    EXPECT_EQ(timed.exitCode, 0) << Trace(timed);
    EXPECT_EQ(Keys(timed.out), kPowerKeys) << Trace(timed);
    EXPECT_GE(elapsedMs, 1000);
    // A tenth of what one second could bring, to leave room for a slow or busy machine.
    EXPECT_GE(Samples(timed.out), 20) << Trace(timed); // 200 readings a second
}

// An energy head: one reading per pulse, in J, with the pulses' rate and the power they
// carry.
TEST(CliStats, EnergyHeadAddsTheRepetitionRateAndTheAveragePower) {
    sim::PtyHostOptions options; // paced: the pulses come at their rate in real time
    // The head decides the unit and the two extra lines; its typicalLevel serves below as the
    // expected average.
    options.monitor.head = *sim::FindHeadProfile("pyro");
    options.monitor.repetitionRate = 50;
    sim::PtyHost host(options);
    host.Start();

    const CliRun run =
        RunCli({"stats", "--port", QString::fromStdString(host.PortPath()), "--count", "25"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    EXPECT_EQ(Keys(run.out), kEnergyKeys) << Trace(run);
    EXPECT_EQ(run.out.value(0), "samples: 25") << Trace(run);
    const Value average = ValueOf(run.out, "average");
    const Value rate = ValueOf(run.out, "repetition_rate");
    const Value power = ValueOf(run.out, "average_power");
    EXPECT_TRUE(average.found && average.unit == "J") << Trace(run);
    EXPECT_TRUE(rate.found && rate.unit == "Hz") << Trace(run);
    EXPECT_TRUE(power.found && power.unit == "W") << Trace(run);
    // Read from the head's profile rather than written as a number, so the test follows the
    // profile if its level changes.
    const double level = options.monitor.head.typicalLevel;
    EXPECT_NEAR(average.number, level, level * 0.1) << Trace(run);
    // 25 pulses at 50 Hz from the start of the run to the last one: a little above 50 Hz,
    // or below it when the program was held up.
    EXPECT_GT(rate.number, 20) << Trace(run);
    // If the first pulse comes at once, 25 pulses take 24 gaps of 20 ms, or 0.48 s, and 25 / 0.48
    // is about 52 Hz. The lower bound of 20 Hz allows the run to last 1.25 s.
    EXPECT_LT(rate.number, 60) << Trace(run);
    // Energy per pulse times pulses per second is power (J x Hz = W). The tolerance covers the
    // rounding of the printed factors.
    EXPECT_NEAR(power.number, rate.number * average.number, power.number * 1e-5) << Trace(run);
}

// The report goes after what the file holds (an acquisition, say), run after run.
TEST(CliStats, ReportIsAppendedToTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("acquisition.txt"));
    const QByteArray before = "Time;Power\r\n0.1;1.0e-003\r\n";
    {
        // The inner block closes the file, which flushes it, before the program appends to it. It
        // is opened without the Text flag, so the CR LF pairs are stored as written.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream({"1.000e-003", "2.000e-003", "3.000e-003"});

    QByteArray firstReport;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Both runs get the same readings from a fresh emulator, so their reports must be equal
        // byte for byte. The test relies on this when it compares the second one.
        ScriptedMonitor emulator(script);
        const CliRun stats =
            RunCli({"stats", "--port", emulator.PortPath(), "--count", "3", "--report", path});
        ASSERT_TRUE(stats.finished) << Trace(stats);
        EXPECT_EQ(stats.exitCode, 0) << Trace(stats);
        EXPECT_TRUE(stats.err.isEmpty()) << Trace(stats);
        // Index 2 is the average line, after samples and over_range.
        EXPECT_EQ(stats.out.value(2), "average: 2.000000e-03 W") << Trace(stats);

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Must hold before the next line cuts the old content off by its length; a program that
        // truncated or rewrote the file would fail here.
        ASSERT_TRUE(content.startsWith(before)) << content.toStdString();
        const QByteArray reports = content.mid(before.size());
        if (run == 1) {
            firstReport = reports;
            // Its own lines after the file's, between two lines of underscores, the first
            // after CR CR LF, the last without a line end.
            const QByteArray underscores = kUnderscores.toLatin1();
            EXPECT_TRUE(reports.startsWith("\r\r\n" + underscores + "\r\n"))
                << reports.toStdString();
            EXPECT_TRUE(reports.endsWith("\r\n" + underscores)) << reports.toStdString();
            const QStringList lines = QString::fromLatin1(reports).split(QStringLiteral("\r\n"));
            // Splitting at CR LF gives the lone CR of the lead, the underscores, the report's own
            // lines and the closing underscores. Four parts are thus the least that leaves a line
            // at index 2.
            ASSERT_GE(lines.size(), 4) << reports.toStdString();
            const QString averageLine = lines[2]; // "Average Value: 0.002000000095 W"
            ASSERT_TRUE(averageLine.startsWith("Average Value: ")) << reports.toStdString();
            EXPECT_TRUE(averageLine.endsWith(" W")) << averageLine.toStdString();
            bool ok = false;
            // Split at spaces, the line is "Average", "Value:", the number and the unit, so the
            // number is field 2.
            const double average = averageLine.section(' ', 2, 2).toDouble(&ok);
            EXPECT_TRUE(ok) << averageLine.toStdString();
            // The file holds more digits than the terminal shows. In the example above the value
            // is 9.5e-11 over 2 mW, well within this tolerance.
            EXPECT_NEAR(average, 2e-3, 1e-9);
        } else {
            // The second run adds its own report after the first, which stays as it was.
            EXPECT_EQ(reports, firstReport + firstReport);
        }
    }
}

// A report that cannot be written loses nothing: the statistics are printed first, then
// the reason, and the exit code tells a script.
TEST(CliStats, UnwritableReportStillPrintsTheStatistics) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two different reasons to fail: the parent folder is missing, or the path itself is a folder
    // and can't be opened for writing.
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"in a folder that does not exist", dir.filePath(QStringLiteral("missing/report.txt"))},
        {"a folder", dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = ThermalHead();
        script.textStream = AsStream({"1.000e-003", "2.000e-003", "3.000e-003"});
        ScriptedMonitor emulator(script);
        const CliRun run =
            RunCli({"stats", "--port", emulator.PortPath(), "--count", "3", "--report", c.path});
        ASSERT_TRUE(run.finished) << Trace(run);
        // The run itself went well, so this code can stand for the report alone; the checks after
        // it confirm that the statistics still came out in full.
        EXPECT_EQ(run.exitCode, 8) << Trace(run);
        EXPECT_EQ(Keys(run.out), kPowerKeys) << Trace(run);
        EXPECT_EQ(run.out.value(0), "samples: 3") << Trace(run);
        ASSERT_EQ(run.err.size(), 1) << Trace(run);
        EXPECT_TRUE(run.err[0].startsWith("lumetra-cli: The statistics report could not be "))
            << Trace(run);
        EXPECT_TRUE(run.err[0].contains("\"" + c.path + "\"")) << Trace(run);
    }
    // The program must not create the missing folder to make the report fit.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

// Ctrl-C (or SIGTERM, or SIGHUP when the terminal goes) ends a run without a bound: the
// statistics of what was read.
TEST(CliStats, StoppedByASignalPrintsWhatWasRead) {
    sim::PtyHostOptions options; // paced: ten readings a second
    sim::PtyHost host(options);
    host.Start();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        // One simulator serves all three signals. Without this the commands of the previous round
        // would already satisfy the wait below.
        host.ClearReceivedCommands();
        // Neither --count nor --seconds is given, so nothing but the signal should end this run.
        const std::unique_ptr<QProcess> cli =
            StartCli({"stats", "--port", QString::fromStdString(host.PortPath())});
        // Waits for the whole connect sequence, which ends in *CAU; a signal sent earlier would
        // hit the program while it is still connecting, with no readings to report.
        ASSERT_TRUE(host.WaitForCommandCount(kConnectCommands.size(), 10s));
        ASSERT_EQ(host.ReceivedCommands().back(), "*CAU");
        // Taken after the connect sequence, so that replies sent before this point don't pass for
        // readings. At 12 bytes a reading, for example, 60 more bytes are five readings, or half a
        // second at this pace.
        const std::uint64_t start = host.BytesSent();
        ASSERT_TRUE(Eventually([&] { return host.BytesSent() >= start + 60; })); // readings
        ASSERT_EQ(::kill(static_cast<pid_t>(cli->processId()), signal), 0);

        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        // FinishCli sets the exit code on a normal exit and leaves -1 otherwise, so 0 also shows
        // that the program handled the signal instead of being killed by it.
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
        EXPECT_EQ(Keys(run.out), kPowerKeys) << Trace(run);
        EXPECT_GE(Samples(run.out), 1) << Trace(run);
        EXPECT_TRUE(ValueOf(run.out, "average").found) << Trace(run);
        EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
        // The next round opens the same port, so it must be closed by then.
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
}

// Before the run, stats fails as stream does; once readings were taken, a failure still
// prints their statistics, and exits with its own code.
TEST(CliStats, FailuresEndWithTheirExitCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Handed over as LUMETRA_PORTS, with no --port on the command line. The folder is new and
    // empty, so no such port exists, whatever is plugged into the machine.
    const QString missing = dir.filePath(QStringLiteral("ttyUSB0"));
    for (const char* command : {"stats", "stream"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command, "--count", "3"}, missing);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 3) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        ASSERT_GE(run.err.size(), 2) << Trace(run);
        EXPECT_EQ(run.err[0], "lumetra-cli: No LUMETRA was found on your computer. Please "
                              "verify your connection setup and your serial command settings.");
        EXPECT_EQ(run.err[1], "The serial port " + missing +
                                  " does not exist (any more): the monitor is unplugged or "
                                  "switched off, or its cable is loose. Plug it in, switch it on "
                                  "and try again.");
    }

    const QStringList readings = {"1.000e-003", "2.000e-003", "3.000e-003"};
    // Ends at the opening bracket because the detail after it isn't compared; the messages in the
    // table are matched by their start.
    const QString lost = "lumetra-cli: The connection to the monitor was lost. Please verify the "
                         "cable and the monitor's power, then connect again. (";
    const QString noHead = "lumetra-cli: No connector is attached to the monitor. Please verify "
                           "your connection and try again.";
    // Each case edits a copy of the thermal head's script, and where readings were taken they are
    // the same three, 1, 2 and 3 mW.
    const struct {
        const char* what;
        std::function<void(ScriptedMonitor::Script&)> script;
        QStringList args;
        int exitCode;
        QString message; // the start of the one line on standard error
        QString samples; // the samples line, or empty for no output
    } cases[] = {
        {"no head on the monitor",
         [](ScriptedMonitor::Script& s) { s.textStream = "No Connector\r\n"; },
         {},
         7,
         noHead,
         {}},
        {"the head is pulled out after some readings",
         [&](ScriptedMonitor::Script& s) {
             s.textStream = AsStream(readings) + "No Connector\r\n";
         },
         {},
         7,
         noHead,
         "samples: 3"},
        {"the cable is pulled during the run",
         [&](ScriptedMonitor::Script& s) {
             s.textStream = AsStream(readings);
             // The expected "samples: 3" needs all three readings to reach the program before the
             // port goes, so the delay must leave time for that.
             s.unplugAfterCauMs = 300;
         },
         {},
         6,
         lost,
         "samples: 3"},
        {"the monitor falls silent",
         [&](ScriptedMonitor::Script& s) { s.textStream = AsStream(readings); },
         {"--idle", "1"},
         5,
         "lumetra-cli: Connection time out. Please verify your connection and try again.",
         "samples: 3"},
        {"a range the head does not have",
         [](ScriptedMonitor::Script&) {},
         {"--scale", "30"},
         2,
         "lumetra-cli: scale 30 is outside the head's ranges 19 to 24.",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The script has to be complete before the emulator is built from it.
        ScriptedMonitor::Script script = ThermalHead();
        c.script(script);
        ScriptedMonitor emulator(script);
        // Has no --count, so a run ends by its failure alone; a failure that went unnoticed would
        // show as a run that doesn't finish.
        const CliRun run = RunCli(QStringList{"stats", "--port", emulator.PortPath()} + c.args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        ASSERT_EQ(run.err.size(), 1) << Trace(run);
        EXPECT_TRUE(run.err[0].startsWith(c.message)) << Trace(run);
        // Without a reading there must be no output at all, not a report full of OUT.
        if (c.samples.isEmpty()) {
            EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        } else {
            EXPECT_EQ(Keys(run.out), kPowerKeys) << Trace(run);
            EXPECT_EQ(run.out.value(0), c.samples) << Trace(run);
            EXPECT_EQ(run.out.value(2), "average: 2.000000e-03 W") << Trace(run);
        }
    }
}

// None of these runs names a port or has an emulator behind it: the options must be refused before
// a monitor is looked for, or the message would be about the connection.
TEST(CliStats, BadOptionsAreNamed) {
    // Scale 42 fails here for any head, while 30 in the test above passes this check and is
    // refused once the head's own ranges are known. The last two cases keep --report from being
    // accepted by other commands.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{"stats", "--count", "0"}, "--count takes a whole number of readings, 1 or more, not '0'"},
        {{"stats", "--count", "-5"},
         "--count takes a whole number of readings, 1 or more, not '-5'"},
        {{"stats", "--seconds", "0"}, "--seconds takes a positive number, not '0'"},
        {{"stats", "--seconds", "soon"}, "--seconds takes a positive number, not 'soon'"},
        {{"stats", "--count", "3", "--seconds", "1"}, "give either --count or --seconds, not both"},
        {{"stats", "--report"}, "--report needs a value"},
        {{"stats", "--report", ""}, "--report takes a file name, not ''"},
        {{"stats", "--idle", "-1"}, "--idle takes a positive number of seconds, not '-1'"},
        {{"stats", "--scale", "42"}, "--scale takes a scale index 0 to 41, not '42'"},
        {{"stream", "--report", "report.txt"}, "unknown option '--report' for stream"},
        {{"info", "--report", "report.txt"}, "unknown option '--report' for info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = RunCli(c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        // The usage text follows the message and may run over several lines; its first line is
        // enough to recognise it.
        ASSERT_GE(run.err.size(), 2) << Trace(run);
        EXPECT_EQ(run.err[0], "lumetra-cli: " + c.message);
        EXPECT_EQ(run.err[1], "usage: lumetra-cli scan");
    }
}

} // namespace

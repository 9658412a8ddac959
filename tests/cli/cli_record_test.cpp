// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli record: acquisition files from the simulator's power and energy heads and from
// readings known to the byte; every way a run ends (its pulses, its duration, a signal, a
// failure) leaves a complete file and says how it ended; what is refused before anything
// is written.
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_run.h"
#include "cmonitor.h"
#include "host/pty_host.h"
#include "reading_streams.h"
#include "record_command.h"

// Names in failure messages.
void PrintTo(AcquisitionRunKind kind, std::ostream* os) {
    *os << (kind == AcquisitionRunKind::TimeBased    ? "time-based"
            : kind == AcquisitionRunKind::PulseBased ? "pulse-based"
                                                     : "none");
}

namespace {

using namespace cli_test;

const QString kUnderscores(63, QLatin1Char('_'));

// A pyroelectric energy head (category 1): one reading per pulse.
ScriptedMonitor::Script PyroHead() {
    ScriptedMonitor::Script script;
    script.status =
        ScriptedMonitor::MakeStatus(1002, 13, 25, 1064, 190, 12000, false, "LM-25-PY", "234567");
    script.textLead = "\r\n";
    return script;
}

QStringList Header(const QString& name, const QString& serial, const QString& unit,
                   const QString& rate, const QString& duration) {
    return {"Detector Name: " + name,
            "Serial Number: " + serial,
            "Unit: " + unit,
            "Wavelength: 1064 nm",
            "Sample Rate: " + rate,
            "Total Duration: " + duration,
            kUnderscores};
}

// An acquisition file taken apart: the header's seven lines and the sample lines, without
// their line ends. A pulse-based file has an empty line after the header and no line end
// after its last line; a time-based one ends every line. `problem` says what is not so.
struct Acquisition {
    QStringList header;
    QStringList lines;
    QString problem;
};

Acquisition ReadAcquisition(const QString& path, bool pulseBased) {
    Acquisition acquisition;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        acquisition.problem = "the file cannot be read";
        return acquisition;
    }
    const QString text = QString::fromLatin1(file.readAll());
    const QString headerEnd = kUnderscores + "\r\n";
    const qsizetype end = text.indexOf(headerEnd);
    if (end < 0) {
        acquisition.problem = "no header: " + text;
        return acquisition;
    }
    acquisition.header = text.left(end + kUnderscores.size()).split("\r\n");
    const QString body = text.mid(end + headerEnd.size());
    if (body.isEmpty())
        return acquisition;
    if (pulseBased && !body.startsWith("\r\n"))
        acquisition.problem = "no empty line after the header";
    else if (pulseBased && body.endsWith("\r\n"))
        acquisition.problem = "a line end after the last line";
    else if (!pulseBased && !body.endsWith("\r\n"))
        acquisition.problem = "the last line has no line end";
    else
        acquisition.lines = pulseBased ? body.mid(2).split("\r\n") : body.chopped(2).split("\r\n");
    for (const QString& line : acquisition.lines)
        if (line.isEmpty() || line.contains('\r') || line.contains('\n'))
            acquisition.problem = "a broken line: '" + line + "'";
    return acquisition;
}

// The lines lumetra-cli prints when a run has ended.
QStringList Ended(const QString& path, long long samples, const QString& how) {
    return {"file: " + path, QStringLiteral("samples: %1").arg(samples), "ended: " + how};
}

// The number of the printed samples line, or -1.
long long PrintedSamples(const CliRun& run) {
    const QString prefix = QStringLiteral("samples: ");
    if (run.out.size() != 3 || !run.out[1].startsWith(prefix))
        return -1;
    bool ok = false;
    const long long n = run.out[1].mid(prefix.size()).toLongLong(&ok);
    return ok ? n : -1;
}

// "14:05:09, Monday, December 14, 2026".
const QRegularExpression kStamp(
    "^\\d\\d:\\d\\d:\\d\\d, (Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday), "
    "(January|February|March|April|May|June|July|August|September|October|November|December) "
    "\\d\\d, \\d{4}$");

// A sample line's fields: [stamp] number reading.
struct Sample {
    bool valid = false;
    QString stamp;
    QString number;
    QString reading;
};

Sample SampleOf(const QString& line, bool stamped) {
    const QStringList fields = line.split('\t');
    Sample sample;
    if (fields.size() != (stamped ? 3 : 2))
        return sample;
    sample.valid = !stamped || kStamp.match(fields[0]).hasMatch();
    sample.stamp = stamped ? fields[0] : QString();
    sample.number = fields[fields.size() - 2];
    sample.reading = fields.back();
    return sample;
}

bool Near(const QString& reading, double level, double tolerance) {
    bool ok = false;
    const double value = reading.toDouble(&ok);
    return ok && value > level * (1 - tolerance) && value < level * (1 + tolerance);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the file holds a sample line after its header: the recorder writes whole
// lines, at least once a second.
bool WaitForSamples(const QString& path) {
    const QByteArray headerEnd = kUnderscores.toLatin1() + "\r\n";
    const auto end = std::chrono::steady_clock::now() + 15s;
    for (;;) {
        const QByteArray bytes = ReadAll(path);
        const qsizetype header = bytes.indexOf(headerEnd);
        if (header >= 0 && bytes.size() > header + headerEnd.size() + 2)
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

TEST(CliRecord, PulseBasedRunOfTheSimulatedEnergyHead) {
    sim::PtyHostOptions options; // paced: the pulses come at their rate in real time
    options.monitor.head = *sim::FindHeadProfile("pyro");
    options.monitor.repetitionRate = 100;
    sim::PtyHost host(options);
    host.Start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("pulses.acq");

    const CliRun run = RunCli({"record", "--port", QString::fromStdString(host.PortPath()),
                               "--output", path, "--every", "1", "--pulses", "50"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
    EXPECT_EQ(run.out, Ended(path, 50, "pulses")) << Trace(run);

    const Acquisition acquisition = ReadAcquisition(path, true);
    EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
    EXPECT_EQ(acquisition.header, Header("LM-25-PY", "234567", "J", "1 / 1 pulse(s)", "50 pulses"));
    ASSERT_EQ(acquisition.lines.size(), 50);
    for (int i = 0; i < 50; ++i) {
        const Sample sample = SampleOf(acquisition.lines[i], false);
        ASSERT_TRUE(sample.valid) << acquisition.lines[i].toStdString();
        EXPECT_EQ(sample.number, QString::number(i + 1));
        EXPECT_TRUE(Near(sample.reading, options.monitor.head.typicalLevel, 0.2))
            << sample.reading.toStdString();
    }
    // The run ends as a clean disconnection does.
    EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
}

// Readings known to the byte: each pulse's reading goes into its line as stream prints it.
TEST(CliRecord, PulseLinesHoldEachReadingAsStreamPrintsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList numbered = NumberedReadings(1001);
    numbered[499] = "3.40282e+038"; // pulse 500 is over range
    const struct {
        const char* what;
        QStringList args;
        QStringList readings;
        QString rate;
        QString duration;
        bool stamped;
        QList<int> pulses; // the pulses that get a line
    } cases[] = {
        {"no rate: an energy head records every pulse, a thousand of them",
         {},
         numbered,
         "1 / 1 pulse(s)",
         "1000 pulses",
         false,
         [] {
             QList<int> all;
             for (int n = 1; n <= 1000; ++n)
                 all << n;
             return all;
         }()},
        {"every third pulse of twenty, with time stamps",
         {"--every", "3", "--pulses", "20", "--time-stamps"},
         NumberedReadings(21),
         "1 / 3 pulse(s)",
         "20 pulses",
         true,
         {3, 6, 9, 12, 15, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = PyroHead();
        script.textStream = AsStream(c.readings);
        ScriptedMonitor emulator(script);
        const QString path = dir.filePath(c.rate.section(' ', 2, 2) + ".acq");
        const CliRun run =
            RunCli(QStringList{"record", "--port", emulator.PortPath(), "--output", path} + c.args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_EQ(run.out, Ended(path, c.pulses.size(), "pulses")) << Trace(run);

        const Acquisition acquisition = ReadAcquisition(path, true);
        EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
        EXPECT_EQ(acquisition.header, Header("LM-25-PY", "234567", "J", c.rate, c.duration));
        ASSERT_EQ(acquisition.lines.size(), c.pulses.size());
        for (qsizetype i = 0; i < c.pulses.size(); ++i) {
            const int pulse = c.pulses[i];
            const Sample sample = SampleOf(acquisition.lines[i], c.stamped);
            ASSERT_TRUE(sample.valid) << acquisition.lines[i].toStdString();
            EXPECT_EQ(sample.number, QString::number(pulse));
            EXPECT_EQ(sample.reading, pulse == 500 ? "OUT" : NumberedReading(pulse));
        }
    }
}

TEST(CliRecord, TimeBasedRunOfTheSimulatedPowerHead) {
    sim::PtyHostOptions options; // paced: ten readings a second
    sim::PtyHost host(options);
    host.Start();
    const QString port = QString::fromStdString(host.PortPath());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        QStringList args;
        QString rate;
        int lines;
        int periodMs;
        bool stamped;
    } cases[] = {
        {{"--rate", "10/second", "--duration", "2"}, "10/second", 20, 100, false},
        {{"--rate", "5/second", "--duration", "0:0:0:2", "--time-stamps"},
         "5/second",
         10,
         200,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QString path = dir.filePath(QString::number(c.lines) + ".acq");
        QElapsedTimer clock;
        clock.start();
        const CliRun run = RunCli(QStringList{"record", "--port", port, "--output", path} + c.args);
        const qint64 elapsedMs = clock.elapsed();
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
        EXPECT_EQ(run.out, Ended(path, c.lines, "duration")) << Trace(run);
        EXPECT_GE(elapsedMs, 2000);

        const Acquisition acquisition = ReadAcquisition(path, false);
        EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
        EXPECT_EQ(acquisition.header,
                  Header("LM-30-TH", "123456", "W", c.rate, "0:0:0:2 (DD:HH:MM:SS)"));
        ASSERT_EQ(acquisition.lines.size(), c.lines);
        for (int i = 0; i < c.lines; ++i) {
            const Sample sample = SampleOf(acquisition.lines[i], c.stamped);
            ASSERT_TRUE(sample.valid) << acquisition.lines[i].toStdString();
            EXPECT_EQ(sample.number, QString::asprintf("%.1f", (i + 1) * c.periodMs / 1000.0));
            EXPECT_TRUE(Near(sample.reading, 0.5, 0.2)) << sample.reading.toStdString();
        }
        ASSERT_TRUE(host.WaitForPortOpen(false, 5000ms));
    }
}

// Without a rate a power head records ten samples a second; each holds the last reading as
// stream prints it, over range as OUT.
TEST(CliRecord, TimeLinesHoldTheLastReadingAsStreamPrintsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("over.acq");
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream({"3.40282e+038"});
    ScriptedMonitor emulator(script);
    const CliRun run =
        RunCli({"record", "--port", emulator.PortPath(), "--output", path, "--duration", "1"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    EXPECT_EQ(run.out, Ended(path, 10, "duration")) << Trace(run);
    const Acquisition acquisition = ReadAcquisition(path, false);
    EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
    EXPECT_EQ(acquisition.header,
              Header("LM-30-TH", "123456", "W", "10/second", "0:0:0:1 (DD:HH:MM:SS)"));
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QString::asprintf("%.1f\tOUT", i / 10.0);
    EXPECT_EQ(acquisition.lines, expected);
}

// Ctrl-C, SIGTERM or SIGHUP (the terminal closed) in the middle of a long run: the file holds
// every sample the program counted, each line whole, and the monitor is left as a clean
// disconnection leaves it.
// A monitor that falls silent is no steady signal: once its last reading is older than the
// silence limit (3 s), the samples due are skipped and the summary says how many.
TEST(CliRecord, AMonitorThatFallsSilentIsNotRecordedAsASteadySignal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("silent.acq");
    ScriptedMonitor::Script script = ThermalHead();
    script.textStream = AsStream({"2.500e-001"}); // one reading, then nothing
    ScriptedMonitor emulator(script);
    const CliRun run = RunCli({"record", "--port", emulator.PortPath(), "--output", path,
                               "--duration", "6", "--idle", "0"});
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    ASSERT_EQ(run.out.size(), 4) << Trace(run);
    const long long samples = run.out[1].section(QStringLiteral(": "), 1).toLongLong();
    const long long skipped = run.out[2].section(QStringLiteral(": "), 1).toLongLong();
    EXPECT_TRUE(run.out[2].startsWith(QStringLiteral("skipped: "))) << Trace(run);
    // About 3 s of samples from the one reading (a little timing slack), none after.
    EXPECT_GE(samples, 25) << Trace(run);
    EXPECT_LE(samples, 32) << Trace(run);
    EXPECT_EQ(samples + skipped, 60) << Trace(run);
    EXPECT_EQ(run.out[3], QStringLiteral("ended: duration"));
    ASSERT_EQ(run.err.size(), 1) << Trace(run);
    EXPECT_TRUE(run.err[0].contains(QStringLiteral("%1 samples").arg(skipped))) << Trace(run);
    const Acquisition acquisition = ReadAcquisition(path, false);
    EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
    ASSERT_EQ(acquisition.lines.size(), samples);
    EXPECT_EQ(acquisition.lines.last(), QString::asprintf("%.1f\t2.500e-001", static_cast<double>(samples) / 10.0));
}

TEST(CliRecord, ASignalEndsTheRunWithACompleteFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        int signal;
        const char* head;
        QStringList args;
        bool pulseBased;
    } cases[] = {
        {"Ctrl-C in an hour's run by time",
         SIGINT,
         "thermal",
         {"--rate", "10/second", "--duration", "0:1:0:0"},
         false},
        {"SIGTERM in a run of a million pulses", SIGTERM, "pyro", {"--pulses", "1000000"}, true},
        {"SIGHUP in a day's run by time",
         SIGHUP,
         "thermal",
         {"--rate", "10/second", "--duration", "1:0:0:0"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::PtyHostOptions options;
        options.monitor.head = *sim::FindHeadProfile(c.head);
        sim::PtyHost host(options);
        host.Start();
        const QString path = dir.filePath(QString::fromLatin1(::sigabbrev_np(c.signal)) + ".acq");
        const std::unique_ptr<QProcess> cli =
            StartCli(QStringList{"record", "--port", QString::fromStdString(host.PortPath()),
                                 "--output", path} +
                     c.args);
        ASSERT_TRUE(WaitForSamples(path));
        const qsizetype linesBefore = ReadAcquisition(path, c.pulseBased).lines.size();
        ASSERT_EQ(::kill(static_cast<pid_t>(cli->processId()), c.signal), 0);

        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        EXPECT_TRUE(run.err.isEmpty()) << Trace(run);
        const long long samples = PrintedSamples(run);
        EXPECT_GE(samples, linesBefore) << Trace(run);
        EXPECT_GE(samples, 1) << Trace(run);
        EXPECT_EQ(run.out, Ended(path, samples, "interrupted")) << Trace(run);

        const Acquisition acquisition = ReadAcquisition(path, c.pulseBased);
        EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
        ASSERT_EQ(acquisition.lines.size(), samples);
        for (int i = 0; i < static_cast<int>(acquisition.lines.size()); ++i) {
            const Sample sample = SampleOf(acquisition.lines[i], false);
            ASSERT_TRUE(sample.valid) << acquisition.lines[i].toStdString();
            EXPECT_EQ(sample.number, c.pulseBased ? QString::number(i + 1)
                                                  : QString::asprintf("%.1f", (i + 1) / 10.0));
        }
        EXPECT_TRUE(Eventually([&] { return host.ReceivedCommands().back() == "*CSU"; }));
    }
}

// A file that exists is kept unless --force says otherwise; it is refused before the
// monitor is looked for (the port here does not exist: connecting would end with 4).
TEST(CliRecord, AnExistingFileIsReplacedOnlyWithForce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("kept.acq");
    const QByteArray before = "an earlier acquisition\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    const CliRun refused =
        RunCli({"record", "--port", dir.filePath("ttyUSB0"), "--output", path, "--every", "1"});
    ASSERT_TRUE(refused.finished) << Trace(refused);
    EXPECT_EQ(refused.exitCode, 2) << Trace(refused);
    EXPECT_TRUE(refused.out.isEmpty()) << Trace(refused);
    EXPECT_EQ(refused.err, QStringList{"lumetra-cli: the file \"" + path +
                                       "\" exists; give --force to replace it."});
    EXPECT_EQ(ReadAll(path), before);

    ScriptedMonitor::Script script = PyroHead();
    script.textStream = AsStream(NumberedReadings(4));
    ScriptedMonitor emulator(script);
    const CliRun forced = RunCli(
        {"record", "--port", emulator.PortPath(), "--output", path, "--pulses", "3", "--force"});
    ASSERT_TRUE(forced.finished) << Trace(forced);
    EXPECT_EQ(forced.exitCode, 0) << Trace(forced);
    EXPECT_EQ(forced.out, Ended(path, 3, "pulses")) << Trace(forced);
    const Acquisition acquisition = ReadAcquisition(path, true);
    EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
    EXPECT_EQ(acquisition.lines, (QStringList{"1\t0.001e-003", "2\t0.002e-003", "3\t0.003e-003"}));
}

// A file that cannot be created ends the command before the run with the recorder's
// message; nothing is printed on standard output and nothing is made on the way.
TEST(CliRecord, AFileThatCannotBeCreatedEndsWithExitCode9) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        QString path;
        QStringList args;
        const char* reason;
    } cases[] = {
        {"in a folder that does not exist",
         dir.filePath("missing/run.acq"),
         {},
         "No such file or directory"},
        {"a folder, replaced with --force", dir.path(), {"--force"}, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = PyroHead();
        script.textStream = AsStream(NumberedReadings(4));
        ScriptedMonitor emulator(script);
        const CliRun run = RunCli(QStringList{"record", "--port", emulator.PortPath(), "--output",
                                              c.path, "--pulses", "3"} +
                                  c.args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 9) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        ASSERT_EQ(run.err.size(), 1) << Trace(run);
        EXPECT_TRUE(
            run.err[0].startsWith("lumetra-cli: The acquisition did not start: the file \"" +
                                  c.path + "\" cannot be written"))
            << Trace(run);
        EXPECT_TRUE(run.err[0].contains(c.reason)) << Trace(run);
    }
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}

// A write that fails in the middle of the run (here: beyond the file size the process may
// write) ends it: the lines, then the recorder's message, and exit code 9. The file keeps
// what was written before, as many samples as printed.
TEST(CliRecord, AFailedWriteEndsWithExitCode9) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("limited.acq");
    ScriptedMonitor::Script script = PyroHead();
    script.textStream = AsStream(NumberedReadings(401));
    ScriptedMonitor emulator(script);

    App();
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMETRA_PORTS", QString());
    cli.setProcessEnvironment(env);
    // Room for the header and a few lines: a bigger write fails as on a full disk.
    cli.setChildProcessModifier([] {
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    cli.start(QStringLiteral(LUMETRA_CLI_PATH),
              {"record", "--port", emulator.PortPath(), "--output", path, "--pulses", "400"});
    ASSERT_TRUE(cli.waitForStarted(10000));
    const CliRun run = FinishCli(cli);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 9) << Trace(run);
    const long long samples = PrintedSamples(run);
    EXPECT_EQ(run.out, Ended(path, samples, "failure")) << Trace(run);
    EXPECT_LT(samples, 400) << Trace(run);
    ASSERT_EQ(run.err.size(), 1) << Trace(run);
    EXPECT_TRUE(run.err[0].startsWith("lumetra-cli: Writing to \"" + path +
                                      "\" failed (File too "
                                      "large)"))
        << Trace(run);
    const Acquisition acquisition = ReadAcquisition(path, true);
    EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
    EXPECT_EQ(acquisition.header.size(), 7);
    EXPECT_EQ(acquisition.lines.size(), samples);
}

// The monitor lost, no head, or silence during a run: the file keeps its samples, the lines
// say so, and the exit code is the connection's.
TEST(CliRecord, ALostMonitorEndsTheRunWithItsExitCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList readings = {"1.000e-003", "2.000e-003", "3.000e-003"};
    const struct {
        const char* what;
        ScriptedMonitor::Script head;
        std::function<void(ScriptedMonitor::Script&)> script;
        QStringList args;
        bool pulseBased;
        int exitCode;
        QString message; // the start of the one line on standard error
    } cases[] = {
        {"the pulses stop",
         PyroHead(),
         [&](ScriptedMonitor::Script& s) { s.textStream = AsStream(readings); },
         {"--idle", "1"},
         true,
         5,
         "lumetra-cli: Connection time out. Please verify your connection and try again."},
        {"the head is pulled out",
         PyroHead(),
         [&](ScriptedMonitor::Script& s) {
             s.textStream = AsStream(readings) + "No Connector\r\n";
         },
         {},
         true,
         7,
         "lumetra-cli: No connector is attached to the monitor. Please verify your connection "
         "and try again."},
        {"the cable is pulled during a run by time",
         ThermalHead(),
         [&](ScriptedMonitor::Script& s) {
             s.textStream = AsStream(readings);
             s.unplugAfterCauMs = 700;
         },
         {"--rate", "10/second", "--duration", "60"},
         false,
         6,
         "lumetra-cli: The connection to the monitor was lost. Please verify the cable and the "
         "monitor's power, then connect again. ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMonitor::Script script = c.head;
        c.script(script);
        ScriptedMonitor emulator(script);
        const QString path = dir.filePath(QString::number(c.exitCode) + ".acq");
        const CliRun run =
            RunCli(QStringList{"record", "--port", emulator.PortPath(), "--output", path} + c.args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        ASSERT_EQ(run.err.size(), 1) << Trace(run);
        EXPECT_TRUE(run.err[0].startsWith(c.message)) << Trace(run);
        const long long samples = PrintedSamples(run);
        EXPECT_EQ(run.out, Ended(path, samples, "failure")) << Trace(run);

        const Acquisition acquisition = ReadAcquisition(path, c.pulseBased);
        EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
        EXPECT_EQ(acquisition.lines.size(), samples);
        if (c.pulseBased) {
            EXPECT_EQ(acquisition.lines,
                      (QStringList{"1\t1.000e-003", "2\t2.000e-003", "3\t3.000e-003"}));
        } else {
            // About seven tenths of a second of samples, each the last reading.
            EXPECT_GE(samples, 3);
            EXPECT_LT(samples, 60);
            for (const QString& line : acquisition.lines)
                EXPECT_TRUE(line.endsWith("\t3.000e-003")) << line.toStdString();
        }
    }
}

// A power head has no pulses to count, and an energy head sends nothing between pulses:
// options of the kind the monitor's mode cannot give are refused once it is known, before
// the file is made.
TEST(CliRecord, OptionsOfTheOtherKindThanTheModeAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("run.acq");
    const QString energy = "lumetra-cli: the monitor measures energy, one reading per pulse: "
                           "record by pulse (--every, --pulses), not by time (--rate, "
                           "--duration).";
    const QString power = "lumetra-cli: the monitor measures power, a stream without pulses: "
                          "record by time (--rate, --duration), not by pulse (--every, "
                          "--pulses).";
    const struct {
        ScriptedMonitor::Script head;
        QStringList args;
        QString message;
    } cases[] = {
        {PyroHead(), {"--rate", "10/second"}, energy},
        {PyroHead(), {"--duration", "5"}, energy},
        {ThermalHead(), {"--every", "1"}, power},
        {ThermalHead(), {"--pulses", "5"}, power},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ScriptedMonitor::Script script = c.head;
        script.textStream = AsStream(NumberedReadings(10));
        ScriptedMonitor emulator(script);
        const CliRun run =
            RunCli(QStringList{"record", "--port", emulator.PortPath(), "--output", path} + c.args);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 2) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        EXPECT_EQ(run.err, QStringList{c.message}) << Trace(run);
        EXPECT_FALSE(QFile::exists(path));
        // The link was closed as a clean disconnection closes it.
        EXPECT_TRUE(Eventually([&] { return Commands(emulator).endsWith("*CSU"); }))
            << Commands(emulator).join(' ').toStdString();
    }
}

// A monitor as record sees it: a measure mode (6 while none is known) on a head category.
class ModeMonitor : public CMonitor {
public:
    ModeMonitor(int mode, int category) : mode_(mode), category_(category) {}
    int GetMeasureMode() const override { return mode_; }
    int GetHeadCategory() override { return category_; }

private:
    int mode_;
    int category_;
};

// record takes the kind of run the window takes for the same mode and head: a moving average
// by pulse on a category 2 head and by time on a category 0 head; nothing in average power,
// in dBm, in a moving average on other heads, or on a head without a mode. A monitor that
// reports no mode yet records in the mode the window starts its head in.
TEST(CliRecord, TakesTheRunKindTheWindowTakes) {
    constexpr AcquisitionRunKind None = AcquisitionRunKind::None;
    constexpr AcquisitionRunKind Time = AcquisitionRunKind::TimeBased;
    constexpr AcquisitionRunKind Pulse = AcquisitionRunKind::PulseBased;
    const struct {
        int mode;
        int category;
        AcquisitionRunKind kind;
    } cases[] = {
        {6, 0, Time}, {6, 1, Pulse}, {6, 2, Time},  {6, 3, Pulse}, {6, 4, None},
        {0, 2, Time}, {1, 1, Pulse}, {3, 0, Pulse}, {2, 0, Time},  {2, 2, Pulse},
        {2, 1, None}, {2, 4, None},  {4, 1, None},  {4, 3, None},  {5, 2, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", category " << c.category);
        ModeMonitor monitor(c.mode, c.category);
        EXPECT_EQ(RecordRunKind(monitor), c.kind);
    }
}

// Each of the simulator's head profiles, asked for a run by pulse: the energy heads
// (categories 1 and 3) record it, the power heads (0 and 2) are refused as power heads, and
// a head the program has no measure mode for records nothing at all.
TEST(CliRecord, EachHeadCategoryRecordsItsKindOfRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString power = "lumetra-cli: the monitor measures power, a stream without pulses: "
                          "record by time (--rate, --duration), not by pulse (--every, "
                          "--pulses).";
    const QString noMode = "lumetra-cli: the program has no measure mode for this head (category "
                           "4), so it records no acquisition with it.";
    const struct {
        const char* head;
        int exitCode;
        QString message; // empty: the run is recorded
    } cases[] = {
        {"thermal", 2, power},     {"pyro", 0, {}},        {"photodiode", 2, power},
        {"photodiode-sdz", 0, {}}, {"unknown", 2, noMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        sim::PtyHostOptions options;
        options.paced = false;
        options.monitor.head = *sim::FindHeadProfile(c.head);
        sim::PtyHost host(options);
        host.Start();
        const QString path = dir.filePath(QString::fromLatin1(c.head) + ".acq");
        const CliRun run = RunCli({"record", "--port", QString::fromStdString(host.PortPath()),
                                   "--output", path, "--every", "1", "--pulses", "3"});
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(run.err, QStringList{c.message}) << Trace(run);
            EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        EXPECT_EQ(run.out, Ended(path, 3, "pulses")) << Trace(run);
        const Acquisition acquisition = ReadAcquisition(path, true);
        EXPECT_TRUE(acquisition.problem.isEmpty()) << acquisition.problem.toStdString();
        EXPECT_EQ(acquisition.header.value(4), "Sample Rate: 1 / 1 pulse(s)");
        EXPECT_EQ(acquisition.lines.size(), 3);
    }
}

// Bad values are refused before the monitor is looked for; the port given does not exist,
// so a value wrongly taken ends with exit code 4 instead of 2.
TEST(CliRecord, BadOptionsAreRefusedBeforeConnecting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("run.acq");
    const QString missing = dir.filePath("ttyUSB0");
    const QString rateProblem = "The sample rate must be between 1 and 10 measurements per "
                                "second (or the same in minutes, hours or days).";
    const QString badRate = "--rate takes a count per second, minute, hour or day (10/second, "
                            "2/minute), not '%1'";
    const QString badDuration = "--duration takes DD:HH:MM:SS or seconds (0:1:30:0, 90), from 1 "
                                "second to 366 days, not '%1'";
    const QString kinds = "a recording is either by time (--rate, --duration) or by pulse "
                          "(--every, --pulses), not both";
    const struct {
        QStringList args;
        QString message;
        bool usage; // a mistake on the command line, followed by the usage text
    } cases[] = {
        {{"--rate", "11/second"}, rateProblem, false},
        {{"--rate", "601/minute"}, rateProblem, false},
        {{"--rate", "5/week"}, badRate.arg("5/week"), true},
        {{"--rate", "0/second"}, badRate.arg("0/second"), true},
        {{"--rate", "10"}, badRate.arg("10"), true},
        {{"--rate", "-1/second"}, badRate.arg("-1/second"), true},
        {{"--duration", "1:2"}, badDuration.arg("1:2"), true},
        {{"--duration", "0"}, badDuration.arg("0"), true},
        {{"--duration", "0:0:0:0"}, badDuration.arg("0:0:0:0"), true},
        {{"--duration", "366:0:0:1"}, badDuration.arg("366:0:0:1"), true},
        {{"--duration", "0:0:-1:0"}, badDuration.arg("0:0:-1:0"), true},
        {{"--duration", "1m"}, badDuration.arg("1m"), true},
        {{"--every", "0"}, "--every takes a whole number of pulses, 1 or more, not '0'", true},
        {{"--pulses", "0"}, "--pulses takes a whole number of pulses, 1 or more, not '0'", true},
        {{"--pulses", "1e3"},
         "--pulses takes a whole number of pulses, 1 or more, not '1e3'",
         true},
        {{"--rate", "1/second", "--pulses", "5"}, kinds, true},
        {{"--every", "2", "--duration", "5"}, kinds, true},
        {{"--count", "5"}, "unknown option '--count' for record", true},
        {{"--output", ""}, "--output takes a file name, not ''", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run =
            RunCli(QStringList{"record", "--port", missing, "--output", path} + c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << Trace(run);
        EXPECT_TRUE(run.out.isEmpty()) << Trace(run);
        ASSERT_GE(run.err.size(), 1) << Trace(run);
        EXPECT_EQ(run.err[0], "lumetra-cli: " + c.message);
        if (c.usage)
            EXPECT_EQ(run.err.value(1), "usage: lumetra-cli scan");
        else
            EXPECT_EQ(run.err.size(), 1) << Trace(run);
        EXPECT_FALSE(QFile::exists(path));
    }

    const CliRun noFile = RunCli({"record", "--port", missing, "--every", "1"});
    EXPECT_EQ(noFile.exitCode, 2) << Trace(noFile);
    EXPECT_EQ(noFile.err.value(0), "lumetra-cli: record needs --output FILE") << Trace(noFile);
    const CliRun notStream = RunCli({"stream", "--time-stamps"});
    EXPECT_EQ(notStream.exitCode, 2) << Trace(notStream);
    EXPECT_EQ(notStream.err.value(0), "lumetra-cli: unknown option '--time-stamps' for stream")
        << Trace(notStream);

    // The limits themselves are taken: these get as far as opening the port.
    for (const QStringList& args : {QStringList{"--rate", "600/minute"},
                                    QStringList{"--rate", "1/day", "--duration", "366:0:0:0"},
                                    QStringList{"--duration", "31622400"},
                                    QStringList{"--every", "1000000", "--pulses", "1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run =
            RunCli(QStringList{"record", "--port", missing, "--output", path} + args);
        EXPECT_EQ(run.exitCode, 4) << Trace(run);
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace

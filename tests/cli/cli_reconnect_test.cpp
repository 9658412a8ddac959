// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-cli --reconnect against the simulator losing its monitor and bringing it back at
// the same link: the stream and a recording go on across the gap, set up as at the first
// connection; the wait ends without the monitor (its limit, another head) as a lost link
// ends the command; without --reconnect a loss ends it at once, as it always did.
#include <functional>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli_run.h"
#include "connection_messages.h"
#include "device/reading_ramp.h"
#include "host/pty_host.h"

namespace {

using namespace cli_test;

const QString kLostLine = QStringLiteral("lumetra-cli: the monitor was lost at ");
const QString kBackLine = QStringLiteral("lumetra-cli: the monitor is back at ");

// A head (thermal unless told) behind a link that stays where it is across losses, counting its
// readings (ten a second) so that a reading tells when it was sent: the count starts at 1 again
// when the monitor comes back powered up afresh.
struct LinkedMonitor {
    QTemporaryDir dir;
    std::unique_ptr<sim::PtyHost> host;
    QString link;

    explicit LinkedMonitor(const char* head = "thermal") {
        sim::PtyHostOptions options;
        options.monitor.head = *sim::FindHeadProfile(head);
        options.linkPath = dir.filePath(QStringLiteral("meter")).toStdString();
        options.monitor.pattern = sim::ReadingPattern::Ramp;
        host = std::make_unique<sim::PtyHost>(options);
        host->Start();
        link = QString::fromStdString(options.linkPath);
    }

    // The program has connected (and set the monitor up: `commands` in all) and the monitor
    // has streamed for a while.
    bool Streaming(std::size_t commands) const {
        if (!host->WaitForCommandCount(commands, 10s) || host->ReceivedCommands().back() != "*CAU")
            return false;
        std::this_thread::sleep_for(800ms);
        return true;
    }

    // Lost, and back after `away` (with another head when given).
    void LoseAndReturn(std::chrono::milliseconds away,
                       std::optional<sim::HeadProfile> head = std::nullopt) const {
        host->Unplug();
        std::this_thread::sleep_for(away);
        host->Replug(std::move(head));
    }
};

std::int64_t RampStep(const QString& reading) {
    return sim::RampTextStepOf(reading.toStdString()).value_or(-1);
}

// The commands up to the stream's start: the connection, and for turbo the fixed range and
// the switch to samples.
std::size_t Connecting(bool turbo) {
    return turbo ? 10 : 6;
}

QStringList ToQt(const std::vector<std::string>& commands) {
    QStringList list;
    for (const std::string& c : commands)
        list << QString::fromStdString(c);
    return list;
}

TEST(CliReconnect, TheStreamGoesOnWhenTheSameMonitorComesBackSetUpAsBefore) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "text");
        LinkedMonitor monitor;
        const QStringList mode = turbo ? QStringList{"--turbo"} : QStringList{};
        const std::unique_ptr<QProcess> cli =
            StartCli(QStringList{"stream", "--port", monitor.link, "--reconnect", "10", "--count",
                                 turbo ? "4000" : "30"} +
                     mode);
        ASSERT_TRUE(monitor.Streaming(Connecting(turbo)));
        const QStringList first = ToQt(monitor.host->ReceivedCommands());
        monitor.LoseAndReturn(1500ms);
        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, 0) << Trace(run);
        ASSERT_EQ(run.err.size(), 2) << Trace(run);
        EXPECT_TRUE(run.err[0].startsWith(kLostLine)) << Trace(run);
        EXPECT_TRUE(run.err[0].endsWith(QStringLiteral("; waiting up to 10 s for it to come back")))
            << Trace(run);
        EXPECT_TRUE(run.err[1].startsWith(kBackLine)) << Trace(run);
        // The monitor came back powered up afresh and was set up as at the first connection.
        EXPECT_EQ(first.contains(QStringLiteral("*SS11")), turbo) << first.join(' ').toStdString();
        const QStringList again = ToQt(monitor.host->ReceivedCommandsSinceReplug());
        EXPECT_EQ(again.mid(0, first.size()), first);
        if (turbo) {
            EXPECT_EQ(run.out.size(), 4000) << Trace(run);
            continue;
        }
        // Readings before the loss, one after the other, then the returned monitor's from its
        // first on: nothing sent before the loss is printed after it.
        ASSERT_EQ(run.out.size(), 30) << Trace(run);
        int restarts = 0;
        for (qsizetype i = 1; i < run.out.size(); ++i) {
            const std::int64_t previous = RampStep(run.out[i - 1]);
            const std::int64_t step = RampStep(run.out[i]);
            if (step == previous + 1)
                continue;
            ++restarts;
            EXPECT_GE(previous, 5) << "readings before the loss: " << previous;
            EXPECT_LE(step, 3) << run.out[i].toStdString();
        }
        EXPECT_EQ(restarts, 1) << Trace(run);
    }
}

// The statistics' time leaves the wait out: the repetition rate is the laser's, not one
// diluted by the seconds the monitor was away.
TEST(CliReconnect, TheStatisticsLeaveTheWaitOutOfTheirTime) {
    LinkedMonitor monitor("pyro"); // ten pulses a second
    const std::unique_ptr<QProcess> cli =
        StartCli({"stats", "--port", monitor.link, "--count", "30", "--reconnect", "10"});
    ASSERT_TRUE(monitor.Streaming(kConnectCommands.size()));
    monitor.LoseAndReturn(2500ms);
    const CliRun run = FinishCli(*cli);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    ASSERT_EQ(run.err.size(), 2) << Trace(run);
    EXPECT_TRUE(run.err[1].startsWith(kBackLine)) << Trace(run);
    EXPECT_EQ(run.out.value(0), QStringLiteral("samples: 30")) << Trace(run);
    const QString rate = run.out.filter(QStringLiteral("repetition_rate: ")).value(0);
    const double hertz = rate.section(QLatin1Char(' '), 1, 1).toDouble();
    // 30 pulses over about three seconds of measuring; counting the 2.5 s away as well
    // would give about five.
    EXPECT_GT(hertz, 8.0) << Trace(run);
    EXPECT_LT(hertz, 12.0) << Trace(run);
}

// The sample lines of an acquisition file: its time (or pulse) column and the reading.
QList<QPair<double, QString>> Samples(const QString& path) {
    QFile file(path);
    QList<QPair<double, QString>> samples;
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype body = lines.indexOf(QString(63, QLatin1Char('_')));
    for (qsizetype i = body + 1; body >= 0 && i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() == 2)
            samples.append({fields[0].toDouble(), fields[1]});
    }
    return samples;
}

TEST(CliReconnect, ARecordingGoesOnInTheSameFileWithTheGapInItsTimes) {
    LinkedMonitor monitor;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.acq"));
    const std::unique_ptr<QProcess> cli =
        StartCli({"record", "--port", monitor.link, "--output", path, "--rate", "10/second",
                  "--duration", "6", "--reconnect", "10"});
    ASSERT_TRUE(monitor.Streaming(kConnectCommands.size()));
    // Away for less than the 3 s a reading stands for in a time-based run: only the loss
    // keeps the last reading before it out of the samples due after it.
    monitor.LoseAndReturn(2000ms);
    const CliRun run = FinishCli(*cli);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 0) << Trace(run);
    ASSERT_EQ(run.out.size(), 4) << Trace(run);
    EXPECT_EQ(run.out[0], "file: " + path);
    EXPECT_TRUE(run.out[2].startsWith(QStringLiteral("skipped: "))) << Trace(run);
    EXPECT_EQ(run.out[3], QStringLiteral("ended: duration"));
    ASSERT_GE(run.err.size(), 2) << Trace(run);
    EXPECT_TRUE(run.err[0].startsWith(kLostLine)) << Trace(run);
    EXPECT_TRUE(run.err[1].startsWith(kBackLine)) << Trace(run);

    const QList<QPair<double, QString>> samples = Samples(path);
    ASSERT_EQ(QStringLiteral("samples: %1").arg(samples.size()), run.out[1]) << Trace(run);
    qsizetype gap = 0; // the first sample after the widest step in time
    double widest = 0;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        if (samples[i].first - samples[i - 1].first > widest) {
            widest = samples[i].first - samples[i - 1].first;
            gap = i;
        }
    }
    ASSERT_GT(gap, 0);
    EXPECT_GE(widest, 1.8);
    // The run went on to its end after the gap, with the returned monitor's readings: the
    // first after the gap counts from its power-up, below the last before the loss.
    EXPECT_DOUBLE_EQ(samples.last().first, 6.0);
    EXPECT_LT(RampStep(samples[gap].second), RampStep(samples[gap - 1].second));
    for (qsizetype i = gap + 1; i < samples.size(); ++i)
        EXPECT_GE(RampStep(samples[i].second), RampStep(samples[i - 1].second));
}

// The wait ends without the monitor: the loss's own message and exit code, and a
// recording's file complete with what came before the loss.
TEST(CliReconnect, TheWaitEndsAsTheLossWouldWhenTheMonitorDoesNotComeBack) {
    const auto unplug = [](const LinkedMonitor& m) { m.host->Unplug(); };
    const struct {
        const char* what;
        QString command;
        std::function<void(const LinkedMonitor&)> lose;
        int exitCode;
        QString message; // the line after the loss's holds this
    } cases[] = {
        {"stream, the limit passes", "stream", unplug, 6, ConnectionMessages::kDeviceLost + " ("},
        {"record, the limit passes", "record", unplug, 6, ConnectionMessages::kDeviceLost + " ("},
        // Its port stays, but opened again it answers nothing.
        {"the monitor falls silent", "stream",
         [](const LinkedMonitor& m) {
             sim::Faults silent;
             silent.silent = true;
             m.host->SetFaults(silent);
         },
         5, ConnectionMessages::kTimeout + "; it did not come back within 1.5 s."},
        {"another head comes back", "stream",
         [](const LinkedMonitor& m) {
             m.LoseAndReturn(300ms, *sim::FindHeadProfile("photodiode"));
         },
         6, "another monitor or head answered at "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedMonitor monitor;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.acq"));
        const QStringList recording = {"--output", path, "--rate", "10/second", "--duration", "60"};
        const std::unique_ptr<QProcess> cli = StartCli(
            QStringList{c.command, "--port", monitor.link, "--reconnect", "1.5", "--idle", "1"} +
            (c.command == "record" ? recording : QStringList{}));
        ASSERT_TRUE(monitor.Streaming(kConnectCommands.size()));
        c.lose(monitor);
        const CliRun run = FinishCli(*cli);
        ASSERT_TRUE(run.finished) << Trace(run);
        EXPECT_EQ(run.exitCode, c.exitCode) << Trace(run);
        // A recording may add its note of the samples the wait skipped.
        ASSERT_GE(run.err.size(), 2) << Trace(run);
        if (c.command != "record") {
            EXPECT_EQ(run.err.size(), 2) << Trace(run);
        }
        EXPECT_TRUE(run.err[0].startsWith(kLostLine)) << Trace(run);
        EXPECT_TRUE(run.err[1].contains(c.message)) << Trace(run);
        if (c.exitCode == 6 && c.message.startsWith(ConnectionMessages::kDeviceLost)) {
            EXPECT_TRUE(run.err[1].endsWith("; it did not come back within 1.5 s.")) << Trace(run);
        }
        if (c.command != "record")
            continue;
        const QList<QPair<double, QString>> samples = Samples(path);
        EXPECT_FALSE(samples.isEmpty());
        EXPECT_EQ(run.out.value(1), QStringLiteral("samples: %1").arg(samples.size()))
            << Trace(run);
        EXPECT_EQ(run.out.last(), QStringLiteral("ended: failure")) << Trace(run);
    }
}

// Without --reconnect the loss ends the command, even with the monitor back at once.
TEST(CliReconnect, WithoutTheOptionALossEndsTheCommandAsBefore) {
    LinkedMonitor monitor;
    const std::unique_ptr<QProcess> cli = StartCli({"stream", "--port", monitor.link});
    ASSERT_TRUE(monitor.Streaming(kConnectCommands.size()));
    monitor.LoseAndReturn(100ms);
    const CliRun run = FinishCli(*cli);
    ASSERT_TRUE(run.finished) << Trace(run);
    EXPECT_EQ(run.exitCode, 6) << Trace(run);
    ASSERT_EQ(run.err.size(), 1) << Trace(run);
    EXPECT_TRUE(run.err[0].startsWith("lumetra-cli: " + ConnectionMessages::kDeviceLost))
        << Trace(run);
    EXPECT_FALSE(run.out.isEmpty());
}

} // namespace

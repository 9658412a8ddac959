// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder on real files and its own thread.
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "acquisition_recorder.h"
#include "reading_parse.h"

namespace {

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

CAcquisitionRecorder::StartResult StartPulses(CAcquisitionRecorder& recorder, const QString& path,
                                              const QString& every, const QString& count) {
    recorder.SetAcquisitionFile(path);
    recorder.SetPulseSampleRate(every);
    recorder.SetPulseDuration(count);
    recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    return recorder.StartAcquisition(QStringLiteral("PE-50"), QStringLiteral("77"));
}

TEST(AcquisitionFile, AFileThatCannotBeCreatedSaysWhereAndWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.filePath(QStringLiteral("plain")), "not a folder");
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing/run.acq")), "No such file or directory"},
        {dir.path(), "it is a folder"},
        {dir.filePath(QStringLiteral("plain/run.acq")), "Not a directory"},
    };
    for (const Case& c : cases) {
        CAcquisitionRecorder recorder([] { return std::optional<Reading>(); });
        const auto result = StartPulses(recorder, c.path, QStringLiteral("1"), QStringLiteral("5"));
        EXPECT_FALSE(result.started) << c.path.toStdString();
        EXPECT_TRUE(result.failure.contains(c.path)) << result.failure.toStdString();
        EXPECT_TRUE(result.failure.contains(QLatin1String(c.reason)))
            << result.failure.toStdString();
        EXPECT_FALSE(recorder.IsRunning());
    }
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("plain"))), "not a folder");
}

// The process may write no more than a few hundred bytes: the write fails as on a full disk,
// and the file ends on the last complete line, also when that line lies within the write
// that failed (a whole buffer of a fast pulse stream fails at once). (Permissions prove
// nothing when the tests run as root; a size limit holds for root too.)
TEST(AcquisitionFile, AWriteBeyondTheFileSizeLimitKeepsEveryCompleteLine) {
    for (const int pulsesPerWrite : {10, 200}) {
        SCOPED_TRACE(std::to_string(pulsesPerWrite) + " pulses a write");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("limited.acq"));
        ManualClock clock;
        CAcquisitionRecorder recorder([] { return std::optional<Reading>(); }, clock, MakeFileAcquisitionSink,
                                      CAcquisitionRecorder::Threading::Manual);
        ASSERT_TRUE(
            StartPulses(recorder, path, QStringLiteral("1"), QStringLiteral("1000000")).started);
        const auto headerSize = static_cast<rlim_t>(QFile(path).size());

        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = headerSize + 500;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        bool ended = false;
        for (int second = 0; second < 100 && !ended; ++second) {
            for (int i = 0; i < pulsesPerWrite; ++i)
                recorder.AddPulse(ParseReadingText(QStringLiteral("1.000E-03"), ReadingUnit::Joule));
            clock.Advance(1000);
            ended = recorder.Pump();
        }
        const AcquisitionOutcome outcome = recorder.Stop(recorder.CurrentRun());
        setrlimit(RLIMIT_FSIZE, &previous);

        EXPECT_TRUE(ended);
        EXPECT_TRUE(outcome.failure.contains(QStringLiteral("File too large")))
            << outcome.failure.toStdString();
        EXPECT_TRUE(outcome.failure.contains(path));
        // Every line that fits whole in the 500 bytes, and no more.
        std::string expected;
        std::int64_t fitting = 0;
        for (std::int64_t pulse = 1;; ++pulse) {
            const std::string line = "\r\n" + std::to_string(pulse) + "\t1.000E-03";
            if (expected.size() + line.size() > 500)
                break;
            expected += line;
            fitting = pulse;
        }
        EXPECT_EQ(outcome.samples, fitting);
        EXPECT_TRUE(outcome.failure.contains(QStringLiteral("the %1 samples").arg(fitting)))
            << outcome.failure.toStdString();
        EXPECT_EQ(ReadAll(path).substr(static_cast<std::size_t>(headerSize)), expected);
    }
}

// The sink under a file-size limit that falls within a write of several lines, at every
// byte of it: the whole lines before the limit stay, the torn one goes, and the sink says
// how many stayed. Both kinds of line: CR LF after each (time-based) and in front of each
// (pulse-based).
TEST(AcquisitionFile, AShortWriteKeepsItsWholeLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string header = "Unit: W\r\n___\r\n";
    const std::vector<std::string> timeLines = {"0.1\t1.0E-03\r\n", "0.2\t12.5E-03\r\n",
                                                "0.3\tOUT\r\n", "0.4\t1.0E-03\r\n"};
    const std::vector<std::string> pulseLines = {"\r\n1\t1.0E-03", "\r\n2\t12.5E-03", "\r\n3\tOUT",
                                                 "\r\n4\t1.0E-03"};
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    for (const auto* lines : {&timeLines, &pulseLines}) {
        std::string chunk;
        for (const std::string& line : *lines)
            chunk += line;
        for (std::size_t room = 0; room < chunk.size(); ++room) {
            SCOPED_TRACE(std::to_string(room) + " bytes of \"" + chunk + "\"");
            // The lines that fit whole in the room.
            std::size_t whole = 0;
            std::string expected = header;
            for (std::size_t used = 0; whole < lines->size(); ++whole) {
                used += (*lines)[whole].size();
                if (used > room)
                    break;
                expected += (*lines)[whole];
            }
            const QString path = dir.filePath(QStringLiteral("cut%1.acq").arg(room));
            FileAcquisitionSink sink;
            ASSERT_TRUE(sink.Open(path).isEmpty());
            ASSERT_TRUE(sink.Write(header.data(), header.size()).isEmpty());
            rlimit limited = previous;
            limited.rlim_cur = header.size() + room;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
            const QString reason = sink.Write(chunk.data(), chunk.size());
            setrlimit(RLIMIT_FSIZE, &previous);
            EXPECT_EQ(reason, QStringLiteral("File too large"));
            EXPECT_EQ(sink.LinesKeptByFailedWrite(), whole);
            EXPECT_TRUE(sink.Finish().isEmpty());
            EXPECT_EQ(ReadAll(path), expected);
        }
    }
}

// The program's own thread: it wakes at each due sample, ends the run after the last one and
// says so through the handler; the owner then stops it.
TEST(AcquisitionFile, ATimeBasedRunOnItsOwnThread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("timed.acq"));
    std::mutex mutex;
    std::condition_variable endedSignal;
    std::uint64_t endedRun = 0;
    // A fresh reading whenever a sample is due.
    CAcquisitionRecorder recorder([] {
        Reading latest = ParseReadingText(QStringLiteral("2.500E-03"), ReadingUnit::Watt);
        latest.arrivalMs = SystemClock().SteadyMs();
        return std::optional<Reading>(latest);
    });
    recorder.SetEndedHandler([&](std::uint64_t run) {
        std::lock_guard lock(mutex);
        endedRun = run;
        endedSignal.notify_all();
    });
    recorder.SetAcquisitionFile(path);
    recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
    recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("1"));
    recorder.SetUnitAndWavelength(QStringLiteral("1064"), 0);
    const auto started = recorder.StartAcquisition(QStringLiteral("LT"), QStringLiteral("1"));
    ASSERT_TRUE(started.started);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(
            endedSignal.wait_for(lock, std::chrono::seconds(20), [&] { return endedRun != 0; }));
    }
    EXPECT_EQ(endedRun, started.run);
    const AcquisitionOutcome outcome = recorder.Stop(endedRun);
    EXPECT_EQ(outcome.samples, 10);
    const std::string bytes = ReadAll(path);
    EXPECT_NE(bytes.find("\r\n0.1\t2.500E-03\r\n0.2\t"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("\r\n0.9\t2.500E-03\r\n1.0\t2.500E-03\r\n"));
}

// A stop while the thread sleeps takes effect at once; the file keeps the lines so far.
TEST(AcquisitionFile, AStopWhileTheThreadWaitsEndsTheRunAtOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("daily.acq"));
    CAcquisitionRecorder recorder([] { return std::optional<Reading>(); });
    recorder.SetAcquisitionFile(path);
    recorder.SetTimeSampleRate(QStringLiteral("1"), false, false, false, true);
    recorder.SetTimeDuration(QStringLiteral("365"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("0"));
    const auto started = recorder.StartAcquisition(QString(), QString());
    ASSERT_TRUE(started.started);
    const auto before = std::chrono::steady_clock::now();
    const AcquisitionOutcome outcome = recorder.Stop(started.run);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.samples, 0);
    EXPECT_TRUE(ReadAll(path).ends_with(std::string(63, '_') + "\r\n"));
}

} // namespace

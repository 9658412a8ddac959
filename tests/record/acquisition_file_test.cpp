// The recorder on real files and its own thread.
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "acquisition_recorder.h"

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
        CAcquisitionRecorder recorder([] { return QString(); });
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
// and the file ends on the last complete line. (Permissions prove nothing when the tests
// run as root; a size limit holds for root too.)
TEST(AcquisitionFile, AWriteBeyondTheFileSizeLimitKeepsEveryCompleteLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("limited.acq"));
    ManualClock clock;
    CAcquisitionRecorder recorder([] { return QString(); }, clock, MakeFileAcquisitionSink,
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
        for (int i = 0; i < 10; ++i)
            recorder.AddPulse(QStringLiteral("1.000E-03"));
        clock.Advance(1000);
        ended = recorder.Pump();
    }
    const AcquisitionOutcome outcome = recorder.Stop(recorder.CurrentRun());
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("File too large")))
        << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.failure.contains(path));
    const std::string bytes = ReadAll(path);
    EXPECT_LE(bytes.size(), headerSize + 500);
    std::string expected;
    for (std::int64_t pulse = 1; pulse <= outcome.samples; ++pulse)
        expected += "\r\n" + std::to_string(pulse) + "\t1.000E-03";
    EXPECT_GT(outcome.samples, 0);
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(headerSize)), expected);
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
    CAcquisitionRecorder recorder([] { return QStringLiteral("2.500E-03"); });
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
    CAcquisitionRecorder recorder([] { return QStringLiteral("1.0E-03"); });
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

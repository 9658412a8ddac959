// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdio>

#include <gtest/gtest.h>

#include "acquisition_recorder.h"
#include "memory_sink.h"
#include "reading_parse.h"

namespace {

// A pulse as the monitor sends it in an energy mode.
Reading Pulse(const QString& text) {
    return ParseReadingText(text, ReadingUnit::Joule);
}

const std::string kUnderscores(63, '_');

// A recorder without a thread of its own, on a manual clock, writing to memory.
struct RecorderFixture {
    ManualClock clock{5'000'000, QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};
    std::shared_ptr<MemorySinkState> sink = std::make_shared<MemorySinkState>();
    QString reading = QStringLiteral("1.234E-03");
    // When the reading arrived; none: just now, whenever a sample is due.
    std::optional<std::int64_t> arrivedAt;
    std::vector<std::uint64_t> ended;
    CAcquisitionRecorder recorder{[this] { return Latest(); }, clock, MemorySinks(sink),
                                  CAcquisitionRecorder::Threading::Manual};

    std::optional<Reading> Latest() const {
        if (reading.isNull())
            return std::nullopt;
        Reading latest = ParseReadingText(reading, ReadingUnit::Watt);
        latest.arrivalMs = arrivedAt.value_or(clock.SteadyMs());
        return latest;
    }

    RecorderFixture() {
        recorder.SetEndedHandler([this](std::uint64_t run) { ended.push_back(run); });
        recorder.SetAcquisitionFile(QStringLiteral("run.acq"));
        recorder.SetUnitAndWavelength(QStringLiteral("1064"), 0);
    }
    // N samples a second for a number of seconds.
    void SetTimeRun(int perSecond, int seconds) {
        recorder.SetTimeSampleRate(QString::number(perSecond), true, false, false, false);
        recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QString::number(seconds));
    }
    std::uint64_t Start() {
        const auto result =
            recorder.StartAcquisition(QStringLiteral("LT-30"), QStringLiteral("1234"));
        EXPECT_TRUE(result.started) << result.failure.toStdString();
        return result.run;
    }
    // Moves the clock in steps of `stepMs`, pumping, until the run ends by itself.
    int RunToEnd(std::int64_t stepMs, int maxSteps = 1'000'000) {
        for (int step = 1; step <= maxSteps; ++step) {
            clock.Advance(stepMs);
            if (recorder.Pump())
                return step;
        }
        return -1;
    }
    std::string Body() const {
        const auto underscores = sink->bytes.find(kUnderscores + "\r\n");
        return underscores == std::string::npos
                   ? std::string()
                   : sink->bytes.substr(underscores + kUnderscores.size() + 2);
    }
};

// What a time-based file's lines are: "%.1f" of k x period / 1000 in the C locale, k = 1
// until the whole seconds reach the duration.
std::string ExpectedTimeLines(std::int64_t periodMs, std::int64_t durationSeconds,
                              const std::string& reading) {
    std::string out;
    for (std::int64_t k = 1;; ++k) {
        char seconds[40];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(k * periodMs) / 1000.0);
        out += std::string(seconds) + "\t" + reading + "\r\n";
        if (k * periodMs / 1000 >= durationSeconds)
            return out;
    }
}

TEST(AcquisitionRecorder, TimeBasedRunsWriteEachDueSampleUntilTheDuration) {
    struct Case {
        const char* count;
        int unit; // 0 second ... 3 day
        const char* duration[4];
        std::int64_t periodMs;
        std::int64_t durationSeconds;
        int lines;
    };
    const Case cases[] = {
        {"1", 0, {"0", "0", "0", "10"}, 1000, 10, 10},
        {"10", 0, {"0", "0", "0", "1"}, 100, 1, 10},
        {"3", 0, {"0", "0", "0", "1"}, 333, 1, 4}, // 0.3 0.7 1.0 1.3: 1.0 is 999 ms
        {"2", 1, {"0", "0", "2", "0"}, 30000, 120, 4},
        {"3", 3, {"1", "0", "0", "0"}, 28800000, 86400, 3},
    };
    for (const Case& c : cases) {
        RecorderFixture f;
        f.recorder.SetTimeSampleRate(QString::fromLatin1(c.count), c.unit == 0, c.unit == 1,
                                     c.unit == 2, c.unit == 3);
        f.recorder.SetTimeDuration(
            QString::fromLatin1(c.duration[0]), QString::fromLatin1(c.duration[1]),
            QString::fromLatin1(c.duration[2]), QString::fromLatin1(c.duration[3]));
        EXPECT_EQ(f.recorder.Plan().samplePeriod, c.periodMs) << c.count;
        const std::uint64_t run = f.Start();
        // The clock moves in steps shorter than the period: nothing is written early.
        const int steps = f.RunToEnd(c.periodMs / 4 + 1);
        ASSERT_GT(steps, 0) << c.count;
        EXPECT_EQ(f.ended, std::vector<std::uint64_t>{run});
        const AcquisitionOutcome outcome = f.recorder.Stop(run);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_TRUE(outcome.failure.isEmpty());
        EXPECT_EQ(outcome.samples, c.lines) << c.count;
        EXPECT_TRUE(f.sink->finished);
        EXPECT_EQ(f.Body(), ExpectedTimeLines(c.periodMs, c.durationSeconds, "1.234E-03"))
            << c.count;
    }
}

TEST(AcquisitionRecorder, TheWholeFileOfAShortTimeBasedRun) {
    RecorderFixture f;
    f.recorder.SetTimeSampleRate(QStringLiteral("1"), true, false, false, false);
    f.recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("2"));
    const std::uint64_t run = f.Start();
    f.clock.Advance(1000);
    f.recorder.Pump();
    f.reading = QStringLiteral("OUT"); // the last reading as it stands when a sample is due
    f.clock.Advance(1000);
    EXPECT_TRUE(f.recorder.Pump());
    f.recorder.Stop(run);
    EXPECT_EQ(f.sink->bytes, "Detector Name: LT-30\r\nSerial Number: 1234\r\nUnit: W\r\n"
                             "Wavelength: 1064 nm\r\nSample Rate: 1/second\r\n"
                             "Total Duration: 0:0:0:2 (DD:HH:MM:SS)\r\n" +
                                 kUnderscores + "\r\n1.0\t1.234E-03\r\n2.0\tOUT\r\n");
}

// A late wake (a busy or suspended machine) writes every sample it missed, at its own time.
TEST(AcquisitionRecorder, ALongRunOnAVirtualClockKeepsExactTimes) {
    RecorderFixture f;
    f.recorder.SetTimeSampleRate(QStringLiteral("1"), false, true, false, false);
    f.recorder.SetTimeDuration(QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("0"));
    const std::uint64_t run = f.Start();
    EXPECT_GT(f.RunToEnd(3'600'000 + 7), 0); // one wake an hour
    EXPECT_EQ(f.recorder.Stop(run).samples, 30 * 24 * 60);
    EXPECT_EQ(f.Body(), ExpectedTimeLines(60000, 30LL * 86400, "1.234E-03"));

    RecorderFixture year;
    year.recorder.SetTimeSampleRate(QStringLiteral("3"), false, false, false, true);
    year.recorder.SetTimeDuration(QStringLiteral("366"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"));
    const std::uint64_t yearRun = year.Start();
    EXPECT_GT(year.RunToEnd(86'400'000), 0);
    year.recorder.Stop(yearRun);
    const std::string body = year.Body();
    EXPECT_EQ(body, ExpectedTimeLines(28800000, 366LL * 86400, "1.234E-03"));
    EXPECT_NE(body.rfind("31622400.0\t1.234E-03\r\n"), std::string::npos);
}

TEST(AcquisitionRecorder, DurationsAreBoundedToAYearAndADay) {
    RecorderFixture f;
    f.recorder.SetTimeDuration(QStringLiteral("99999999"), QStringLiteral("23"),
                               QStringLiteral("59"), QStringLiteral("59"));
    EXPECT_EQ(f.recorder.Plan().totalDuration, CAcquisitionRecorder::kMaxDurationSeconds);
    EXPECT_EQ(f.recorder.Plan().durationText, QStringLiteral("99999999:23:59:59"));
    f.recorder.SetTimeDuration(QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("5"));
    EXPECT_EQ(f.recorder.Plan().totalDuration, 0);
    f.recorder.SetTimeDuration(QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("00"),
                               QStringLiteral("00"));
    EXPECT_EQ(f.recorder.Plan().totalDuration, 3600);
    EXPECT_EQ(f.recorder.Plan().durationText, QStringLiteral("00:01:00:00"));
}

TEST(AcquisitionRecorder, PulseBasedRunsWriteEveryNthPulseUpToTheCount) {
    RecorderFixture f;
    f.recorder.SetPulseSampleRate(QStringLiteral("10"));
    f.recorder.SetPulseDuration(QStringLiteral("100"));
    f.recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    const std::uint64_t run = f.Start();
    std::string expected;
    for (int pulse = 1; pulse <= 100; ++pulse) {
        const QString text =
            pulse % 20 == 0 ? QStringLiteral("OUT") : QStringLiteral("%1.0E-03").arg(pulse);
        // The 100th pulse is the last: the run ends with it, not one pulse later.
        EXPECT_EQ(f.recorder.AddPulse(Pulse(text)), pulse == 100) << pulse;
        if (pulse % 10 == 0)
            expected += "\r\n" + std::to_string(pulse) + "\t" + text.toStdString();
        if (pulse % 37 == 0) { // the buffer goes out while the run goes on
            f.clock.Advance(1000);
            f.recorder.Pump();
        }
    }
    EXPECT_FALSE(f.recorder.AddPulse(Pulse(QStringLiteral("9.9E-03")))); // the 101st: nothing
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    EXPECT_EQ(outcome.samples, 10);
    EXPECT_EQ(f.Body(), expected); // the empty line after the header, no final line end
    EXPECT_NE(f.sink->bytes.find("Unit: J\r\n"), std::string::npos);
    EXPECT_NE(f.sink->bytes.find("Sample Rate: 1 / 10 pulse(s)\r\n"), std::string::npos);
    EXPECT_NE(f.sink->bytes.find("Total Duration: 100 pulses\r\n"), std::string::npos);
}

TEST(AcquisitionRecorder, TimeStampsLeadEachLine) {
    RecorderFixture f;
    f.recorder.SetPulseSampleRate(QStringLiteral("1"));
    f.recorder.SetPulseDuration(QStringLiteral("2"));
    f.recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    f.recorder.SetTimeStamps(true);
    const std::uint64_t run = f.Start();
    f.recorder.AddPulse(Pulse(QStringLiteral("OUT")));
    f.clock.Advance(61'000);
    f.recorder.AddPulse(Pulse(QStringLiteral("2.0E-03")));
    f.recorder.Stop(run);
    EXPECT_EQ(f.Body(), "\r\n14:05:09, Monday, December 14, 2026\t1\tOUT"
                        "\r\n14:06:10, Monday, December 14, 2026\t2\t2.0E-03");
}

// The stop names its run: a late end-of-run stop after the user's stop changes nothing,
// and never starts a run or empties the file.
TEST(AcquisitionRecorder, AStopIsIdempotentAndNamesItsRun) {
    RecorderFixture f;
    f.recorder.SetTimeSampleRate(QStringLiteral("1"), true, false, false, false);
    f.recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("2"));
    const std::uint64_t first = f.Start();
    f.clock.Advance(1000);
    f.recorder.Pump();
    EXPECT_TRUE(f.recorder.Stop(first).stopped);
    const std::string kept = f.sink->bytes;
    EXPECT_FALSE(f.recorder.Stop(first).stopped);
    EXPECT_FALSE(f.recorder.IsRunning());
    EXPECT_EQ(f.sink->bytes, kept);
    EXPECT_EQ(f.sink->opens, 1);

    const std::uint64_t second = f.Start();
    EXPECT_NE(second, first);
    EXPECT_FALSE(f.recorder.Stop(first).stopped); // the old run's stop leaves the new one
    EXPECT_TRUE(f.recorder.IsRunning());
    EXPECT_TRUE(f.recorder.StopCurrent().stopped);
}

TEST(AcquisitionRecorder, SettingsThatCannotRecordAreRefusedBeforeTheFileIsTouched) {
    struct Case {
        const char* what;
        std::function<void(CAcquisitionRecorder&)> set;
    };
    const Case cases[] = {
        {"no file",
         [](CAcquisitionRecorder& r) {
             r.SetAcquisitionFile(QString());
             r.SetPulseSampleRate(QStringLiteral("1"));
             r.SetPulseDuration(QStringLiteral("5"));
         }},
        {"no rate at all", [](CAcquisitionRecorder&) {}},
        {"no unit flag",
         [](CAcquisitionRecorder& r) {
             r.SetTimeSampleRate(QStringLiteral("5"), false, false, false, false);
         }},
        {"zero per second",
         [](CAcquisitionRecorder& r) {
             r.SetTimeSampleRate(QStringLiteral("0"), true, false, false, false);
         }},
        {"eleven per second",
         [](CAcquisitionRecorder& r) {
             r.SetTimeSampleRate(QStringLiteral("11"), true, false, false, false);
         }},
        {"every 0th pulse",
         [](CAcquisitionRecorder& r) {
             r.SetPulseSampleRate(QStringLiteral("0"));
             r.SetPulseDuration(QStringLiteral("5"));
         }},
        {"no pulses",
         [](CAcquisitionRecorder& r) {
             r.SetPulseSampleRate(QStringLiteral("1"));
             r.SetPulseDuration(QStringLiteral("abc"));
         }},
        {"the previous run's values",
         [](CAcquisitionRecorder& r) {
             r.SetPulseSampleRate(QStringLiteral("1"));
             r.SetPulseDuration(QStringLiteral("5"));
             r.ClearSampling();
         }},
    };
    for (const Case& c : cases) {
        RecorderFixture f;
        c.set(f.recorder);
        EXPECT_FALSE(f.recorder.SettingsProblem().isEmpty()) << c.what;
        const auto result = f.recorder.StartAcquisition(QString(), QString());
        EXPECT_FALSE(result.started) << c.what;
        EXPECT_FALSE(result.failure.isEmpty()) << c.what;
        EXPECT_FALSE(f.recorder.IsRunning()) << c.what;
        EXPECT_EQ(f.sink->opens, 0) << c.what;
    }
}

TEST(AcquisitionRecorder, AFileThatCannotBeOpenedLeavesTheRecorderIdle) {
    RecorderFixture f;
    f.sink->openFailure = QStringLiteral("Permission denied");
    f.recorder.SetPulseSampleRate(QStringLiteral("1"));
    f.recorder.SetPulseDuration(QStringLiteral("5"));
    const auto result = f.recorder.StartAcquisition(QString(), QString());
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.failure.contains(QStringLiteral("run.acq")));
    EXPECT_TRUE(result.failure.contains(QStringLiteral("Permission denied")));
    EXPECT_FALSE(f.recorder.IsRunning());
    EXPECT_FALSE(f.recorder.AddPulse(Pulse(QStringLiteral("1.0E-03"))));
}

// A disk that fills up mid-run: the run ends, every complete line written before stays,
// and the outcome says where, why and how many samples were kept.
TEST(AcquisitionRecorder, AWriteThatFailsEndsTheRunAndKeepsWhatWasWritten) {
    RecorderFixture f;
    f.recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
    f.recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                               QStringLiteral("0"));
    f.recorder.SetCollectWrittenSamples(true);
    const std::uint64_t run = f.Start();
    f.sink->failBeyond = f.sink->bytes.size() + 2 * 10 * 15; // about two seconds of lines
    int steps = 0;
    while (!f.recorder.Pump() && steps < 100) {
        f.clock.Advance(1000);
        ++steps;
    }
    EXPECT_EQ(f.ended, std::vector<std::uint64_t>{run});
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("run.acq")));
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("%1 samples").arg(outcome.samples)));
    EXPECT_GT(outcome.samples, 0);
    EXPECT_EQ(f.Body(), ExpectedTimeLines(100, outcome.samples / 10, "1.234E-03"));
    // The statistics of the file's samples take those in the file, not the ones lost.
    EXPECT_EQ(static_cast<std::int64_t>(f.recorder.TakeWrittenSamples().size()), outcome.samples);
}

TEST(AcquisitionRecorder, AMonitorThatFallsSilentIsNotRecordedAsASteadySignal) {
    // 10 samples a second for 6 s; the monitor's last reading arrives 1 s in, then nothing.
    RecorderFixture f;
    f.SetTimeRun(10, 6);
    const std::uint64_t run = f.Start();
    const std::int64_t start = f.clock.SteadyMs();
    f.arrivedAt = start + 1000;
    ASSERT_GT(f.RunToEnd(100), 0);
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    // Samples up to 1 s + the 3 s silence limit are recorded (the first ten before the
    // reading "arrived" are fresh too: their due time is at most 3 s before it), the rest
    // is skipped: no line repeats a reading the monitor stopped sending.
    EXPECT_EQ(outcome.samples, 40);
    EXPECT_EQ(outcome.skipped, 20);
    EXPECT_EQ(outcome.samples + outcome.skipped, 60);
    EXPECT_NE(f.Body().find("4.0\t1.234E-03\r\n"), std::string::npos);
    EXPECT_EQ(f.Body().find("4.1\t"), std::string::npos); // the gap shows in the times
    EXPECT_TRUE(outcome.note.contains(QStringLiteral("20 samples"))) << outcome.note.toStdString();
    EXPECT_TRUE(outcome.failure.isEmpty());
}

// The monitor lost 2 s into a 6 s run and back 3 s later, while the run goes on: the last
// reading from before the loss is never written after it (even within the silence limit),
// the samples due while it was away are missing (the times show the gap), and the samples
// go on at their k x period times with the first reading after the return.
TEST(AcquisitionRecorder, AMonitorLostAndBackLeavesAGapAndNoStaleLine) {
    RecorderFixture f;
    f.SetTimeRun(10, 6);
    const std::uint64_t run = f.Start();
    const std::int64_t start = f.clock.SteadyMs();
    for (int step = 1; step <= 60; ++step) {
        f.clock.Advance(100);
        const std::int64_t now = f.clock.SteadyMs() - start;
        if (now == 2000)
            f.recorder.MarkMonitorLost(f.clock.SteadyMs() - 50);
        if (now == 5000)
            f.recorder.MarkMonitorBack(f.clock.SteadyMs());
        // Readings every 100 ms, none while the monitor is away (from 1.95 s to 5 s).
        if (now < 1950 || now >= 5000)
            f.arrivedAt = f.clock.SteadyMs();
        if (f.recorder.Pump())
            break;
    }
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    const std::string body = f.Body();
    EXPECT_NE(body.find("1.9\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_EQ(body.find("2.0\t"), std::string::npos) << body; // the stale reading: not written
    EXPECT_EQ(body.find("4.9\t"), std::string::npos) << body;
    EXPECT_NE(body.find("5.0\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_EQ(outcome.away, 30);
    EXPECT_EQ(outcome.skipped, 30);
    EXPECT_EQ(outcome.samples, 30);
    EXPECT_TRUE(outcome.note.contains(QStringLiteral("30 samples"))) << outcome.note.toStdString();
    EXPECT_TRUE(outcome.note.contains(QStringLiteral("lost"))) << outcome.note.toStdString();
}

// The lost link's last reading handed on after the loss was noticed (it waited in the
// reader's batch), and the returned monitor's readings before it is set up again: neither
// stands for a sample after the return; the first reading after it does.
TEST(AcquisitionRecorder, OnlyAReadingAfterTheReturnStandsForASampleAfterIt) {
    RecorderFixture f;
    f.SetTimeRun(10, 6);
    const std::uint64_t run = f.Start();
    const std::int64_t start = f.clock.SteadyMs();
    for (int step = 1; step <= 60; ++step) {
        f.clock.Advance(100);
        const std::int64_t now = f.clock.SteadyMs() - start;
        if (now == 2000)
            f.recorder.MarkMonitorLost(f.clock.SteadyMs());
        // 2.1 s: the lost link's last reading, taken up only now. 4.5 s: the returned
        // monitor in its power-up state, before it is set up again.
        if (now < 2000 || now == 2100 || now == 4500)
            f.arrivedAt = f.clock.SteadyMs();
        if (now == 5000)
            f.recorder.MarkMonitorBack(f.clock.SteadyMs());
        if (now >= 5300)
            f.arrivedAt = f.clock.SteadyMs();
        if (f.recorder.Pump())
            break;
    }
    f.recorder.Stop(run);
    const std::string body = f.Body();
    EXPECT_NE(body.find("1.9\t"), std::string::npos) << body;
    for (const char* stale : {"5.0\t", "5.1\t", "5.2\t"})
        EXPECT_EQ(body.find(stale), std::string::npos) << stale << " in " << body;
    EXPECT_NE(body.find("5.3\t"), std::string::npos) << body;
}

// The same loss, with the samples of the gap taken only after the return (the recorder's
// thread held up): the returned monitor's reading stands for no time before it came.
TEST(AcquisitionRecorder, AReadingAfterTheReturnDoesNotFillTheGapWhenTakenLate) {
    RecorderFixture f;
    f.SetTimeRun(10, 6);
    const std::uint64_t run = f.Start();
    const std::int64_t start = f.clock.SteadyMs();
    f.clock.Advance(1900);
    f.arrivedAt = f.clock.SteadyMs();
    ASSERT_FALSE(f.recorder.Pump());
    f.recorder.MarkMonitorLost(start + 1950);
    f.clock.Advance(3100); // back at 5 s, its reading the latest when the recorder wakes
    f.recorder.MarkMonitorBack(f.clock.SteadyMs());
    f.arrivedAt = f.clock.SteadyMs();
    f.clock.Advance(500);
    ASSERT_FALSE(f.recorder.Pump());
    // Once it is back, a sample taken late has the reading that is latest then, as ever.
    f.clock.Advance(240);
    f.arrivedAt = f.clock.SteadyMs();
    f.clock.Advance(10);
    ASSERT_FALSE(f.recorder.Pump());
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    const std::string body = f.Body();
    EXPECT_NE(body.find("1.9\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_EQ(body.find("2.0\t"), std::string::npos) << body;
    EXPECT_EQ(body.find("4.9\t"), std::string::npos) << body;
    EXPECT_NE(body.find("5.0\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find("5.5\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find("5.7\t1.234E-03\r\n"), std::string::npos) << body;
    EXPECT_EQ(outcome.away, 30);
    EXPECT_EQ(outcome.samples, 27);
}

TEST(AcquisitionRecorder, AMonitorSlowerThanTheRateHasItsLastReadingRepeated) {
    // A reading every 2 s (within the silence limit) at 10 samples a second: every sample
    // is written, from the reading that is latest when it is due.
    RecorderFixture f;
    f.SetTimeRun(10, 6);
    const std::uint64_t run = f.Start();
    const std::int64_t start = f.clock.SteadyMs();
    for (int step = 1; step <= 60; ++step) {
        f.clock.Advance(100);
        f.arrivedAt = start + (f.clock.SteadyMs() - start) / 2000 * 2000;
        if (f.recorder.Pump())
            break;
    }
    const AcquisitionOutcome outcome = f.recorder.Stop(run);
    EXPECT_EQ(outcome.samples, 60);
    EXPECT_EQ(outcome.skipped, 0);
    EXPECT_TRUE(outcome.note.isEmpty());
}

TEST(AcquisitionRecorder, NoReadingYetOrOneOfAnotherUnitIsNoSample) {
    RecorderFixture f;
    f.SetTimeRun(1, 4);
    const std::uint64_t run = f.Start();
    f.reading = QString(); // nothing since the connection began
    f.clock.Advance(1000);
    f.recorder.Pump();
    f.reading = QStringLiteral("2.0E-03");
    f.clock.Advance(1000);
    f.recorder.Pump();
    f.recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1); // for the next run only
    ASSERT_GT(f.RunToEnd(1000), 0);
    AcquisitionOutcome outcome = f.recorder.Stop(run);
    EXPECT_EQ(outcome.samples, 3);
    EXPECT_EQ(outcome.skipped, 1);

    // A pulse-based run in J takes no reading in W: it is no pulse of the run.
    f.recorder.SetPulseSampleRate(QStringLiteral("1"));
    f.recorder.SetPulseDuration(QStringLiteral("2"));
    const std::uint64_t pulses = f.Start();
    EXPECT_FALSE(
        f.recorder.AddPulse(ParseReadingText(QStringLiteral("1.0E-03"), ReadingUnit::Watt)));
    EXPECT_FALSE(f.recorder.AddPulse(Pulse(QStringLiteral("1.0E-03"))));
    EXPECT_TRUE(f.recorder.AddPulse(Pulse(QStringLiteral("2.0E-03"))));
    outcome = f.recorder.Stop(pulses);
    EXPECT_EQ(outcome.samples, 2);
    EXPECT_EQ(f.Body(), "\r\n1\t1.0E-03\r\n2\t2.0E-03");
}

TEST(AcquisitionRecorder, ACollectingRunHandsOnExactlyTheSamplesItWrote) {
    RecorderFixture f;
    f.recorder.SetPulseSampleRate(QStringLiteral("3"));
    f.recorder.SetPulseDuration(QStringLiteral("10"));
    f.recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    f.recorder.SetCollectWrittenSamples(true);
    const std::uint64_t run = f.Start();
    for (int pulse = 1; pulse <= 10; ++pulse)
        f.recorder.AddPulse(
            Pulse(pulse == 6 ? QStringLiteral("OUT") : QStringLiteral("%1.0E-03").arg(pulse)));
    EXPECT_TRUE(f.recorder.TakeWrittenSamples().empty()); // in the buffer, not in the file yet
    f.recorder.Stop(run);
    const std::vector<Reading> written = f.recorder.TakeWrittenSamples();
    ASSERT_EQ(written.size(), 3u); // pulses 3, 6 and 9
    EXPECT_FLOAT_EQ(written[0].value, 3e-3f);
    EXPECT_TRUE(written[1].IsOverRange());
    EXPECT_FLOAT_EQ(written[2].value, 9e-3f);
    EXPECT_TRUE(f.recorder.TakeWrittenSamples().empty()); // taken once
    EXPECT_EQ(f.Body(), "\r\n3\t3.0E-03\r\n6\tOUT\r\n9\t9.0E-03");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include "monitor_link_state.h"
#include "monitor_reader_thread.h"
#include "pty_pair.h"
#include "qt_printers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class RecordingSink : public ReaderSink {
public:
    void OnReaderUnits(const ReaderBatch& batch) override {
        ++batches;
        ++depth;
        deepest = std::max(deepest, depth);
        units.insert(units.end(), batch.begin(), batch.end());
        if (during)
            during();
        --depth;
    }
    void OnReaderTimedOut() override {
        ++timeOuts;
        unitsBeforeEnd = units.size();
    }
    void OnReaderDeviceLost(const QString& reason) override {
        lost << reason;
        unitsBeforeEnd = units.size();
    }

    std::vector<ReaderUnit> units;
    int batches = 0;
    int timeOuts = 0;
    QStringList lost;
    std::size_t unitsBeforeEnd = 0; // units delivered when the time-out or loss came
    std::function<void()> during;   // runs inside each OnReaderUnits call
    int depth = 0;                  // OnReaderUnits calls under way, one inside another
    int deepest = 0;
};

// Runs the event loop until `done` or the deadline (a guard against hangs, not a figure).
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 5s) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
}

std::chrono::microseconds ProcessCpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// Counts the wake-ups of the context's thread: the reader's delivery notifier firing.
class WakeCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::SockAct)
            ++wakes;
        return QObject::eventFilter(watched, event);
    }
    int wakes = 0;
};

// Waits, without running the event loop (the UI thread busy elsewhere), until `done`.
bool WaitBlocked(const std::function<bool()>& done, std::chrono::milliseconds deadline = 5s) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::vector<ReaderUnit> Lines(const std::vector<const char*>& texts) {
    std::vector<ReaderUnit> out;
    for (const char* t : texts)
        out.push_back(ReaderUnit::Line(QString::fromLatin1(t)));
    return out;
}

QByteArray SampleBytes(int value) {
    QByteArray b;
    b.append(static_cast<char>(value >> 7));
    b.append(static_cast<char>(0x80 | (value & 0x7F)));
    return b;
}

// `count` samples as the monitor streams them in turbo mode, and the units they make.
std::pair<QByteArray, std::vector<ReaderUnit>> SampleStream(int count, int seed) {
    QByteArray stream;
    std::vector<ReaderUnit> units;
    for (int i = 0; i < count; ++i) {
        const int value = (i * 97 + seed) % 16384;
        stream += SampleBytes(value);
        units.push_back(ReaderUnit::Sample(static_cast<std::uint16_t>(value)));
    }
    return {stream, units};
}

class MonitorReaderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_link_transport";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv); // lives as long as the process
        }
    }

    void SetUp() override {
        QCoreApplication::instance()->installEventFilter(&wakeCounter);
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(link.port.Open(pty.SlavePath()));
        ASSERT_TRUE(link.port.ConfigurePort());
        ASSERT_TRUE(link.port.ConfigureTimeouts());
    }

    void TearDown() override {
        reader.Stop();
        if (writer.joinable())
            writer.join();
    }

    void Start(std::chrono::milliseconds idleTimeout = MonitorReaderThread::kDefaultIdleTimeout) {
        reader.SetIdleTimeout(idleTimeout);
        reader.Start();
        ASSERT_TRUE(reader.IsRunning());
    }

    // The monitor's side writes `stream` in pieces of the given sizes, round and round.
    void WriteInPieces(QByteArray stream, std::vector<int> sizes) {
        writer = std::thread([this, stream = std::move(stream), sizes = std::move(sizes)] {
            qsizetype at = 0;
            for (std::size_t i = 0; at < stream.size(); ++i) {
                const qsizetype n =
                    std::min<qsizetype>(sizes[i % sizes.size()], stream.size() - at);
                pty.Write(stream.mid(at, n));
                at += n;
                if (i % 5 == 0)
                    std::this_thread::sleep_for(1ms); // let some pieces arrive on their own
            }
        });
    }

    PtyPair pty;
    MonitorLinkState link;
    QObject context;
    WakeCounter wakeCounter;
    RecordingSink sink;
    MonitorReaderThread reader{link, &sink, &context};
    std::thread writer;
};

TEST_F(MonitorReaderTest, TextLinesArriveWholeAndInOrder) {
    Start();
    QByteArray stream;
    std::vector<ReaderUnit> expected;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray line = QByteArray::number(i) + ".234e-003";
        stream += line + "\r\n";
        expected.push_back(ReaderUnit::Line(QString::fromLatin1(line)));
    }
    WriteInPieces(stream, {1, 3, 7, 13, 64, 5, 500, 2, 4096});
    EXPECT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }));
    PumpFor(50ms);
    EXPECT_EQ(sink.units, expected);
    EXPECT_GT(sink.batches, 1);
    EXPECT_EQ(sink.timeOuts, 0);
    EXPECT_TRUE(sink.lost.isEmpty());
}

// Data of the reader's passed through Qt's event queue would be ordered only by a lock
// inside Qt, which ThreadSanitizer cannot see. Here the posted events are taken straight from
// the queue, before the event loop's wake-up that would order them for it, so under
// ThreadSanitizer such a hand-over is reported. Either way every line arrives.
TEST_F(MonitorReaderTest, NothingReachesTheContextThroughQtsEventQueueAlone) {
    Start();
    ASSERT_TRUE(pty.Write("1.0e-003\r\n2.0e-003\r\n"));
    // Time for the reader to hand the lines over; its counters are not looked at (atomics,
    // they would order this thread after it too).
    std::this_thread::sleep_for(100ms);
    const auto end = Clock::now() + 5s;
    while (sink.units.size() < 2 && Clock::now() < end) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(sink.units, Lines({"1.0e-003", "2.0e-003"}));
}

TEST_F(MonitorReaderTest, BinarySamplesArriveInOrderThenTextResumesAfterResync) {
    Start();
    // As the monitor object switches to turbo mode.
    link.binaryMode = true;
    link.resyncPending = true;
    QByteArray stream;
    std::vector<ReaderUnit> expected;
    for (int i = 0; i < 3000; ++i) {
        const int value = (i * 97) % 16384;
        stream += SampleBytes(value);
        expected.push_back(ReaderUnit::Sample(static_cast<std::uint16_t>(value)));
    }
    WriteInPieces(stream, {1, 2, 3, 511, 6, 1, 1, 2048});
    ASSERT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }));
    writer.join();

    // A sample whose two bytes come in separate reads.
    ASSERT_TRUE(pty.Write(SampleBytes(2309).left(1)));
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(pty.Write(SampleBytes(2309).mid(1)));
    expected.push_back(ReaderUnit::Sample(2309));
    ASSERT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }));
    EXPECT_EQ(sink.units, expected);
    EXPECT_TRUE(link.resyncPending.load()) << "only text mode resynchronises";

    // Back to text: the tail of the sample stream and the rest of the line in flight are
    // read away up to the first line end before lines count again.
    link.binaryMode = false;
    ASSERT_TRUE(pty.Write(QByteArray("\x12\x85\x13", 3)));
    PumpFor(50ms);
    EXPECT_TRUE(link.resyncPending.load()) << "no line end has come yet";
    ASSERT_TRUE(pty.Write("7e-003\r\n"));
    ASSERT_TRUE(PumpUntil([&] { return !link.resyncPending.load(); }));
    ASSERT_TRUE(pty.Write("1.0e-003\r\n2.0e-003\r\n"));
    const auto lines = Lines({"1.0e-003", "2.0e-003"});
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }));
    PumpFor(50ms);
    EXPECT_EQ(sink.units, expected);
}

TEST_F(MonitorReaderTest, SilenceAfterTheStartTimesOutOnceAndEndsTheReader) {
    Start(300ms);
    EXPECT_TRUE(PumpUntil([&] { return sink.timeOuts > 0; }));
    EXPECT_TRUE(PumpUntil([&] { return !reader.IsRunning(); }));
    PumpFor(400ms);
    EXPECT_EQ(sink.timeOuts, 1);
    EXPECT_TRUE(sink.units.empty());
    EXPECT_TRUE(sink.lost.isEmpty());
}

TEST_F(MonitorReaderTest, OnceTextHasArrivedSilenceNeverTimesOut) {
    Start(200ms);
    ASSERT_TRUE(pty.Write("Lumetra"));
    PumpFor(1000ms); // five time-outs long, with half a line pending
    EXPECT_EQ(sink.timeOuts, 0);
    EXPECT_TRUE(reader.IsRunning());
    ASSERT_TRUE(pty.Write(" Version 2.1\r\n"));
    EXPECT_TRUE(PumpUntil([&] { return !sink.units.empty(); }));
    EXPECT_EQ(sink.units, Lines({"Lumetra Version 2.1"}));
}

TEST_F(MonitorReaderTest, AMonitorThatGoesAwayIsReportedOnceAndEndsTheReader) {
    Start(300ms);
    ASSERT_TRUE(pty.Write("1.0e-003\r\n"));
    ASSERT_TRUE(PumpUntil([&] { return !sink.units.empty(); }));
    pty.CloseMaster();
    EXPECT_TRUE(PumpUntil([&] { return !sink.lost.isEmpty(); }));
    EXPECT_TRUE(PumpUntil([&] { return !reader.IsRunning(); }));
    PumpFor(400ms);
    EXPECT_EQ(sink.lost.size(), 1);
    EXPECT_FALSE(sink.lost.value(0).isEmpty());
    EXPECT_EQ(sink.timeOuts, 0);
    EXPECT_EQ(sink.units, Lines({"1.0e-003"}));
}

TEST_F(MonitorReaderTest, APortClosedByTheProgramEndsTheReaderQuietly) {
    Start(300ms);
    ASSERT_TRUE(pty.Write("1.0e-003\r\n"));
    ASSERT_TRUE(PumpUntil([&] { return !sink.units.empty(); }));
    link.port.Close();
    EXPECT_TRUE(PumpUntil([&] { return !reader.IsRunning(); }));
    PumpFor(100ms);
    EXPECT_TRUE(sink.lost.isEmpty());
    EXPECT_EQ(sink.timeOuts, 0);

    // Started on a closed port, it ends at once without a word.
    reader.Start();
    EXPECT_TRUE(PumpUntil([&] { return !reader.IsRunning(); }));
    PumpFor(400ms);
    EXPECT_TRUE(sink.lost.isEmpty());
    EXPECT_EQ(sink.timeOuts, 0);
}

TEST_F(MonitorReaderTest, StopDropsWhatWasQueuedAndIsSafeInAnyState) {
    reader.Stop(); // never started
    Start();
    ASSERT_TRUE(pty.Write("1.0e-003\r\n2.0e-003\r\n"));
    // Let the reader read and queue the batch, without delivering it.
    char probe[16];
    const auto end = Clock::now() + 5s;
    while (link.port.WaitReadable(0) == SerialPort::WaitResult::Readable && Clock::now() < end)
        std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(50ms);
    const auto before = Clock::now();
    reader.Stop();
    EXPECT_LT(Clock::now() - before, 2s); // woken, not left to hang
    EXPECT_FALSE(reader.IsRunning());
    EXPECT_EQ(link.port.Read(probe, sizeof probe), 0) << "the reader had read the lines";
    PumpFor(200ms);
    EXPECT_TRUE(sink.units.empty());
    reader.Stop(); // twice

    // A restarted reader reads on, and waits without spinning.
    Start();
    ASSERT_TRUE(pty.Write("3.0e-003\r\n"));
    ASSERT_TRUE(PumpUntil([&] { return !sink.units.empty(); }));
    EXPECT_EQ(sink.units, Lines({"3.0e-003"}));
    const auto cpuBefore = ProcessCpuTime();
    std::this_thread::sleep_for(600ms);
    EXPECT_LT(ProcessCpuTime() - cpuBefore, 100ms) << "an idle reader must sleep in poll";
    EXPECT_TRUE(reader.IsRunning());
}

TEST_F(MonitorReaderTest, WaitingForTheFirstByteDoesNotSpin) {
    Start();
    const auto cpuBefore = ProcessCpuTime();
    std::this_thread::sleep_for(600ms);
    EXPECT_LT(ProcessCpuTime() - cpuBefore, 100ms);
    EXPECT_TRUE(reader.IsRunning());
}

TEST_F(MonitorReaderTest, AnEndlessLineIsDiscardedAndTheStreamGoesOn) {
    Start();
    const qsizetype endless = 70000;
    QByteArray stream = "1.0e-003\r\n" + QByteArray(endless, 'x');
    stream += "\r\n2.0e-003\r\n";
    WriteInPieces(stream, {4096, 1000, 77});
    ASSERT_TRUE(PumpUntil([&] { return sink.units.size() >= 2; }));
    writer.join();
    PumpFor(50ms);
    EXPECT_EQ(sink.units, Lines({"1.0e-003", "2.0e-003"}));
    EXPECT_EQ(reader.DroppedTextChars(), static_cast<std::uint64_t>(endless + 2));
}

// Turbo mode with a UI thread that is busy: the reader keeps reading, and when the UI thread
// comes back everything read meanwhile arrives at once, whole and in order.
TEST_F(MonitorReaderTest, ABurstReadWhileTheUiThreadIsBusyArrivesInOneDelivery) {
    reader.SetBinaryGather(0ms); // a read for every piece, to see the wake-ups coalesce
    Start();
    link.binaryMode = true;
    link.resyncPending = true;
    const auto [stream, expected] = SampleStream(4000, 11);
    WriteInPieces(stream, {1, 2, 3, 64, 7, 300, 5, 2});
    writer.join();
    ASSERT_TRUE(WaitBlocked([&] { return reader.BytesRead() == std::uint64_t(stream.size()); }));
    ASSERT_GT(reader.ReadCount(), 10u) << "the burst was to come in many reads";

    QCoreApplication::processEvents();
    EXPECT_EQ(sink.batches, 1);
    EXPECT_EQ(sink.units, expected);
    PumpFor(50ms);
    EXPECT_EQ(wakeCounter.wakes, 1) << "one wake-up for the whole batch";
    EXPECT_EQ(sink.batches, 1);
}

// A slow sink that even runs an event loop inside its call: what the reader finds meanwhile
// waits for the next delivery instead of entering that loop, so the sink sees every sample
// once, in order, one call at a time, in fewer calls than there were reads.
TEST_F(MonitorReaderTest, ASlowSinkGetsEverySampleInOrderInFewerDeliveriesThanReads) {
    sink.during = [] {
        std::this_thread::sleep_for(15ms);
        QCoreApplication::processEvents();
    };
    reader.SetBinaryGather(0ms);
    Start();
    link.binaryMode = true;
    link.resyncPending = true;
    const auto [stream, expected] = SampleStream(6000, 5);
    WriteInPieces(stream, {2, 1, 3, 40, 9});
    EXPECT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }, 20s));
    PumpFor(50ms);
    EXPECT_EQ(sink.units, expected);
    EXPECT_EQ(sink.deepest, 1) << "a delivery ran inside another";
    EXPECT_GT(sink.batches, 1);
    EXPECT_EQ(wakeCounter.wakes, sink.batches);
    EXPECT_LT(std::uint64_t(wakeCounter.wakes), reader.ReadCount());
}

// At the full turbo rate the samples come a few bytes at a time; the reader lets them
// gather between reads, so it takes them in far fewer reads than they were written in, and
// still every one, in order.
TEST_F(MonitorReaderTest, TurboSamplesGatherBetweenReads) {
    Start();
    link.binaryMode = true;
    link.resyncPending = true;
    const auto [stream, expected] = SampleStream(3000, 7);
    WriteInPieces(stream, {2, 4, 2, 6});
    EXPECT_TRUE(PumpUntil([&] { return sink.units.size() >= expected.size(); }, 20s));
    writer.join();
    PumpFor(50ms);
    EXPECT_EQ(sink.units, expected);
    // 6,000 bytes in some 1,700 writes with a pause every fifth: without gathering nearly
    // every pause would be a read of its own.
    EXPECT_LT(reader.ReadCount(), 200u);
}

// The reader's last word comes after every unit it read before it, even when all of it was
// waiting for a busy UI thread.
TEST_F(MonitorReaderTest, TimeOutAndLossArriveAfterEveryUnitReadBeforeThem) {
    // Lost: the monitor sends lines, then goes away.
    Start();
    QByteArray lines;
    std::vector<ReaderUnit> expected;
    for (int i = 0; i < 500; ++i) {
        const QByteArray line = QByteArray::number(i) + ".0e-003";
        lines += line + "\r\n";
        expected.push_back(ReaderUnit::Line(QString::fromLatin1(line)));
    }
    WriteInPieces(lines, {1, 30, 7, 200});
    writer.join();
    ASSERT_TRUE(WaitBlocked([&] { return reader.BytesRead() == std::uint64_t(lines.size()); }));
    pty.CloseMaster();
    ASSERT_TRUE(WaitBlocked([&] { return !reader.IsRunning(); }));
    EXPECT_TRUE(PumpUntil([&] { return !sink.lost.isEmpty(); }));
    EXPECT_EQ(sink.units, expected);
    EXPECT_EQ(sink.unitsBeforeEnd, expected.size());

    // Timed out: samples in turbo mode, then text mode without a single byte of text.
    PtyPair other;
    ASSERT_TRUE(other.Ok());
    MonitorLinkState otherLink;
    ASSERT_TRUE(otherLink.port.Open(other.SlavePath()));
    ASSERT_TRUE(otherLink.port.ConfigurePort());
    RecordingSink otherSink;
    MonitorReaderThread otherReader(otherLink, &otherSink, &context);
    otherLink.binaryMode = true;
    otherReader.SetIdleTimeout(300ms);
    otherReader.Start();
    const auto [samples, expectedSamples] = SampleStream(300, 3);
    ASSERT_TRUE(other.Write(samples));
    ASSERT_TRUE(
        WaitBlocked([&] { return otherReader.BytesRead() == std::uint64_t(samples.size()); }));
    otherLink.binaryMode = false;
    otherLink.resyncPending = true;
    ASSERT_TRUE(WaitBlocked([&] { return !otherReader.IsRunning(); }));
    EXPECT_TRUE(PumpUntil([&] { return otherSink.timeOuts > 0; }));
    EXPECT_EQ(otherSink.units, expectedSamples);
    EXPECT_EQ(otherSink.unitsBeforeEnd, expectedSamples.size());
    EXPECT_EQ(otherSink.timeOuts, 1);
}

// The sink ends the link from inside a delivery (no head: the session closes it and the
// reader is destroyed). Nothing that was pending then reaches the sink afterwards: neither
// the loss of the port taken along with the units, nor units and a loss that came in during
// the call.
TEST_F(MonitorReaderTest, AReaderDestroyedFromInsideADeliveryDeliversNothingMore) {
    // The reader's end, read while the UI thread was busy, pending with the units.
    auto own = std::make_unique<MonitorReaderThread>(link, &sink, &context);
    own->Start();
    const QByteArray line = "No Connector\r\n";
    ASSERT_TRUE(pty.Write(line));
    ASSERT_TRUE(WaitBlocked([&] { return own->BytesRead() == std::uint64_t(line.size()); }));
    pty.CloseMaster();
    ASSERT_TRUE(WaitBlocked([&] { return !own->IsRunning(); }));
    sink.during = [&] { own.reset(); };
    EXPECT_TRUE(PumpUntil([&] { return !own; }));
    PumpFor(200ms);
    EXPECT_EQ(sink.units, Lines({"No Connector"}));
    EXPECT_TRUE(sink.lost.isEmpty());

    // Units and the end, read while the sink is in its call.
    PtyPair other;
    ASSERT_TRUE(other.Ok());
    MonitorLinkState otherLink;
    ASSERT_TRUE(otherLink.port.Open(other.SlavePath()));
    ASSERT_TRUE(otherLink.port.ConfigurePort());
    RecordingSink otherSink;
    own = std::make_unique<MonitorReaderThread>(otherLink, &otherSink, &context);
    own->Start();
    ASSERT_TRUE(other.Write(line));
    const QByteArray more = "2.0e-003\r\n3.0e-003\r\n";
    otherSink.during = [&] {
        ASSERT_TRUE(other.Write(more));
        const auto total = std::uint64_t(line.size() + more.size());
        ASSERT_TRUE(WaitBlocked([&] { return own->BytesRead() == total; }));
        other.CloseMaster();
        ASSERT_TRUE(WaitBlocked([&] { return !own->IsRunning(); }));
        own.reset();
    };
    EXPECT_TRUE(PumpUntil([&] { return !own; }));
    PumpFor(200ms);
    EXPECT_EQ(otherSink.units, Lines({"No Connector"}));
    EXPECT_EQ(otherSink.batches, 1);
    EXPECT_TRUE(otherSink.lost.isEmpty());
}

} // namespace

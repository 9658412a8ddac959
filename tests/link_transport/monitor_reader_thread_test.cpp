#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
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
        units.insert(units.end(), batch.begin(), batch.end());
    }
    void OnReaderTimedOut() override { ++timeOuts; }
    void OnReaderDeviceLost(const QString& reason) override { lost << reason; }

    std::vector<ReaderUnit> units;
    int batches = 0;
    int timeOuts = 0;
    QStringList lost;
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

} // namespace

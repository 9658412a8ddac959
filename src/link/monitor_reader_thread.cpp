#include "monitor_reader_thread.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "monitor_link_state.h"
#include "stream_framer.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr long kReadSize = 2048;
// Even with nothing to read a pass ends this often, so a port closed under the reader (or a
// mode switch before the first byte) is noticed at the next pass. Costs nothing measurable.
constexpr milliseconds kLongestWait{500};

QString ReadErrorText(int error) {
    return QStringLiteral("The monitor's port failed: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

// What the reader has found and the context's thread has not taken yet. Shared by the
// reader thread, the deliveries queued on the context's thread and Stop(); each Start() makes
// a new one, so nothing queued for an old link can reach the sink through a new one.
struct ReaderMailbox {
    enum class End : std::uint8_t { None, TimedOut, DeviceLost };

    std::mutex mutex;
    ReaderBatch units;   // in the order read
    End end = End::None; // the reader's last word, after every unit
    QString lostReason;
    // A delivery is queued or running and will take whatever comes meanwhile, so the reader
    // does not wake the context's thread again.
    bool deliveryPending = false;
    // Cleared by Stop(): nothing more reaches the sink.
    bool open = true;

    bool HasWork() const { return !units.empty() || end != End::None; }
};

void Deliver(const std::shared_ptr<ReaderMailbox>& box, ReaderSink* sink, QObject* context);

void QueueDelivery(const std::shared_ptr<ReaderMailbox>& box, ReaderSink* sink, QObject* context) {
    QMetaObject::invokeMethod(
        context, [box, sink, context] { Deliver(box, sink, context); }, Qt::QueuedConnection);
}

// Runs on the context's thread: hands the sink everything pending at once, in order. The
// sink may stop the reader, even destroy it, from inside a call: only the mailbox, which
// this delivery holds, is used afterwards, and its `open` flag says whether to go on.
void Deliver(const std::shared_ptr<ReaderMailbox>& box, ReaderSink* sink, QObject* context) {
    ReaderBatch units;
    auto end = ReaderMailbox::End::None;
    QString lostReason;
    {
        std::lock_guard lock(box->mutex);
        if (!box->open)
            return;
        units.swap(box->units);
        end = std::exchange(box->end, ReaderMailbox::End::None);
        lostReason = std::move(box->lostReason);
    }
    if (!units.empty())
        sink->OnReaderUnits(units);
    if (end != ReaderMailbox::End::None) {
        {
            std::lock_guard lock(box->mutex);
            if (!box->open)
                return;
        }
        if (end == ReaderMailbox::End::TimedOut)
            sink->OnReaderTimedOut();
        else
            sink->OnReaderDeviceLost(lostReason);
    }
    // What the reader added during the sink's calls waits for a delivery of its own, after
    // whatever else the context's thread has to do (the sink may also have run an event
    // loop meanwhile: no second delivery could overtake this one, none was queued).
    bool again = false;
    {
        std::lock_guard lock(box->mutex);
        again = box->open && box->HasWork();
        box->deliveryPending = again;
    }
    if (again)
        QueueDelivery(box, sink, context);
}

} // namespace

struct MonitorReaderThread::Impl {
    MonitorLinkState& link;
    ReaderSink* sink;
    QObject* context;
    milliseconds idleTimeout = kDefaultIdleTimeout;
    // Turbo samples come without a pause, up to 5,760 a second, a few bytes at a time:
    // waking for every few bytes costs far more than handling them. After a binary read the
    // reader lets the next ones gather this long (the pages refresh every 500 ms; 20 ms is
    // not seen) and then takes them in one read. A Stop() still ends the wait at once.
    milliseconds binaryGather = kDefaultBinaryGather;

    std::thread thread;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> running{false};
    std::atomic<std::uint64_t> droppedText{0};
    std::atomic<std::uint64_t> reads{0};
    std::atomic<std::uint64_t> bytesRead{0};
    std::shared_ptr<ReaderMailbox> mailbox;
    int wakeRead = -1;
    int wakeWrite = -1;

    Impl(MonitorLinkState& l, ReaderSink* s, QObject* c) : link(l), sink(s), context(c) {}

    void Run(std::shared_ptr<ReaderMailbox> box, milliseconds timeout, milliseconds gather);
    // Sleeps for `time` unless Stop() wakes the reader first.
    void WaitForWake(milliseconds time) const {
        pollfd wake{wakeRead, POLLIN, 0};
        while (::poll(&wake, 1, static_cast<int>(time.count())) < 0 && errno == EINTR) {
        }
    }

    // Called on the reader thread. `fill` adds to the mailbox under its lock; the context's
    // thread is woken only when no delivery is pending yet.
    template <typename Fill> void Hand(const std::shared_ptr<ReaderMailbox>& box, Fill fill) {
        if (!context || !sink)
            return;
        bool wake = false;
        {
            std::lock_guard lock(box->mutex);
            if (!box->open)
                return;
            fill(*box);
            wake = !box->deliveryPending;
            box->deliveryPending = true;
        }
        if (wake)
            QueueDelivery(box, sink, context);
    }

    void HandUnits(const std::shared_ptr<ReaderMailbox>& box, ReaderBatch&& units) {
        Hand(box, [&units](ReaderMailbox& m) {
            if (m.units.empty())
                m.units.swap(units);
            else
                m.units.insert(m.units.end(), std::make_move_iterator(units.begin()),
                               std::make_move_iterator(units.end()));
        });
    }

    void HandEnd(const std::shared_ptr<ReaderMailbox>& box, ReaderMailbox::End end,
                 QString reason = QString()) {
        Hand(box, [&](ReaderMailbox& m) {
            m.end = end;
            m.lostReason = std::move(reason);
        });
    }
};

void MonitorReaderThread::Impl::Run(std::shared_ptr<ReaderMailbox> box, milliseconds timeout,
                                    milliseconds gather) {
    SerialPort& port = link.port;
    StreamFramer framer;
    char buffer[kReadSize];
    bool dataReceived = false; // a text-mode read brought a byte; never reset
    Clock::duration idle{0};   // time spent waiting in text mode before that

    auto deviceLost = [&](QString reason) {
        // A port the program closed itself is no lost device: end quietly.
        if (port.IsOpen())
            HandEnd(box, ReaderMailbox::End::DeviceLost, std::move(reason));
    };

    while (!stopRequested.load() && port.IsOpen()) {
        milliseconds wait = kLongestWait;
        if (!dataReceived) {
            const auto left = std::chrono::ceil<milliseconds>(timeout - idle);
            wait = std::clamp(left, milliseconds(0), kLongestWait);
        }
        const Clock::time_point passStart = Clock::now();
        const auto result = port.WaitReadable(static_cast<int>(wait.count()), wakeRead);
        if (stopRequested.load())
            break;
        if (result == SerialPort::WaitResult::Readable ||
            result == SerialPort::WaitResult::HangUp) {
            // Bytes still buffered are taken first; a read that then finds nothing, or
            // fails, means the other end is gone.
            long n = port.Read(buffer, kReadSize);
            if (n <= 0) {
                deviceLost(n < 0 ? ReadErrorText(port.LastReadErrno())
                                 : QStringLiteral("The monitor's port was closed."));
                break;
            }
            ReaderBatch batch;
            if (link.binaryMode.load()) {
                framer.FeedBinary(QByteArrayView(buffer, n), batch);
            } else if (link.resyncPending.load()) {
                // Back from binary mode: drop what is in flight up to the next line end.
                if (framer.ResyncChunk(QByteArrayView(buffer, n), batch))
                    link.resyncPending = false;
            } else {
                dataReceived = true;
                framer.FeedText(QByteArrayView(buffer, n), batch);
                droppedText = framer.DroppedTextChars();
            }
            if (!batch.empty())
                HandUnits(box, std::move(batch));
            // Counted once the units are queued: a caller that sees the count knows that.
            bytesRead += static_cast<std::uint64_t>(n);
            ++reads;
            if (link.binaryMode.load() && gather.count() > 0)
                WaitForWake(gather);
        }
        // The silence before the first byte counts in text mode only.
        if (!dataReceived && !link.binaryMode.load()) {
            idle += Clock::now() - passStart;
            if (idle >= timeout) {
                HandEnd(box, ReaderMailbox::End::TimedOut);
                break;
            }
        }
    }
    running = false;
}

MonitorReaderThread::MonitorReaderThread(MonitorLinkState& link, ReaderSink* sink, QObject* context)
    : impl_(std::make_unique<Impl>(link, sink, context)) {
    int fds[2];
    if (::pipe(fds) == 0) {
        for (int fd : fds) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
        impl_->wakeRead = fds[0];
        impl_->wakeWrite = fds[1];
    }
}

MonitorReaderThread::~MonitorReaderThread() {
    Stop();
    if (impl_->wakeRead >= 0)
        ::close(impl_->wakeRead);
    if (impl_->wakeWrite >= 0)
        ::close(impl_->wakeWrite);
}

void MonitorReaderThread::SetIdleTimeout(std::chrono::milliseconds timeout) {
    impl_->idleTimeout = timeout;
}

void MonitorReaderThread::SetBinaryGather(std::chrono::milliseconds gather) {
    impl_->binaryGather = gather;
}

void MonitorReaderThread::Start() {
    Impl& d = *impl_;
    if (d.running.load())
        return;
    if (d.thread.joinable()) // ended by itself (time-out, device lost): collect it first
        Stop();
    // Drain a wake-up left over from an earlier Stop().
    char drain[16];
    while (d.wakeRead >= 0 && ::read(d.wakeRead, drain, sizeof drain) > 0) {
    }
    d.stopRequested = false;
    d.mailbox = std::make_shared<ReaderMailbox>();
    d.running = true;
    d.thread = std::thread(&Impl::Run, &d, d.mailbox, d.idleTimeout, d.binaryGather);
}

void MonitorReaderThread::Stop() {
    Impl& d = *impl_;
    if (d.mailbox) {
        // Closed before the join: what the reader still adds is refused, and every
        // delivery already queued finds the mailbox closed.
        std::lock_guard lock(d.mailbox->mutex);
        d.mailbox->open = false;
        d.mailbox->units.clear();
        d.mailbox->end = ReaderMailbox::End::None;
    }
    if (!d.thread.joinable())
        return;
    d.stopRequested = true;
    if (d.wakeWrite >= 0) {
        const char wake = 1;
        while (::write(d.wakeWrite, &wake, 1) < 0 && errno == EINTR) {
        }
    }
    d.thread.join();
    d.running = false;
}

bool MonitorReaderThread::IsRunning() const {
    return impl_->running.load();
}

std::uint64_t MonitorReaderThread::DroppedTextChars() const {
    return impl_->droppedText.load();
}

std::uint64_t MonitorReaderThread::ReadCount() const {
    return impl_->reads.load();
}

std::uint64_t MonitorReaderThread::BytesRead() const {
    return impl_->bytesRead.load();
}

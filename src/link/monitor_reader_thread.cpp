// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QSocketNotifier>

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

// A non-blocking pipe that is not inherited by child processes; false when none could be made.
bool OpenPipe(int& readEnd, int& writeEnd) {
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    for (int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    readEnd = fds[0];
    writeEnd = fds[1];
    return true;
}

void ClosePipe(int& readEnd, int& writeEnd) {
    for (int* fd : {&readEnd, &writeEnd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// One byte into a wake-up pipe. A full pipe has a wake-up pending already.
void WakeThrough(int writeEnd) {
    const char byte = 1;
    while (::write(writeEnd, &byte, 1) < 0 && errno == EINTR) {
    }
}

void Drain(int readEnd) {
    char drain[16];
    while (readEnd >= 0 && ::read(readEnd, drain, sizeof drain) > 0) {
    }
}

// What the reader has found and the context's thread has not taken yet. Shared by the
// reader thread, the deliveries on the context's thread and Stop(); each Start() makes a new
// one, so nothing meant for an old link can reach the sink through a new one.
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

// Runs on the context's thread: hands the sink everything pending at once, in order. The
// sink may stop the reader, even destroy it, from inside a call: only the mailbox, which
// this delivery holds, is used afterwards, and its `open` flag says whether to go on (while
// it is set, the reader and its delivery pipe are there).
void Deliver(std::shared_ptr<ReaderMailbox> box, ReaderSink* sink, int deliveryWrite) {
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
    // loop meanwhile: no second delivery could overtake this one, none was due).
    bool again = false;
    {
        std::lock_guard lock(box->mutex);
        again = box->open && box->HasWork();
        box->deliveryPending = again;
    }
    if (again)
        WakeThrough(deliveryWrite);
}

} // namespace

struct MonitorReaderThread::Impl {
    MonitorLinkState& link;
    ReaderSink* sink;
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
    int wakeRead = -1; // Stop() wakes the reader through this pipe
    int wakeWrite = -1;
    // The reader wakes the context's thread through this one: a byte when a delivery is due,
    // which the notifier turns into a delivery there. Nothing but that byte passes from the
    // reader to the context's thread outside the mailbox's lock; a functor posted through
    // Qt's event queue would be built here and read there, ordered only by a lock inside Qt
    // that ThreadSanitizer cannot see.
    int deliveryRead = -1;
    int deliveryWrite = -1;
    std::unique_ptr<QSocketNotifier> deliveryDue;

    Impl(MonitorLinkState& l, ReaderSink* s) : link(l), sink(s) {}

    void Run(std::shared_ptr<ReaderMailbox> box, milliseconds timeout, milliseconds gather);
    // Sleeps for `time` unless Stop() wakes the reader first.
    void WaitForWake(milliseconds time) const {
        pollfd wake{wakeRead, POLLIN, 0};
        while (::poll(&wake, 1, static_cast<int>(time.count())) < 0 && errno == EINTR) {
        }
    }

    // On the context's thread, when the notifier sees a delivery due. The last thing done
    // with this object: the sink may destroy the reader from inside the delivery.
    void OnDeliveryDue() {
        Drain(deliveryRead);
        if (mailbox)
            Deliver(mailbox, sink, deliveryWrite);
    }

    // Called on the reader thread. `fill` adds to the mailbox under its lock; the context's
    // thread is woken only when no delivery is pending yet.
    template <typename Fill> void Hand(const std::shared_ptr<ReaderMailbox>& box, Fill fill) {
        if (deliveryWrite < 0)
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
            WakeThrough(deliveryWrite);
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
    : impl_(std::make_unique<Impl>(link, sink)) {
    Impl& d = *impl_;
    OpenPipe(d.wakeRead, d.wakeWrite);
    if (sink && context && OpenPipe(d.deliveryRead, d.deliveryWrite)) {
        d.deliveryDue = std::make_unique<QSocketNotifier>(d.deliveryRead, QSocketNotifier::Read);
        QObject::connect(d.deliveryDue.get(), &QSocketNotifier::activated, context,
                         [&d] { d.OnDeliveryDue(); });
    }
}

MonitorReaderThread::~MonitorReaderThread() {
    Stop();
    // The notifier before its pipe: it must never watch a closed descriptor.
    impl_->deliveryDue.reset();
    ClosePipe(impl_->deliveryRead, impl_->deliveryWrite);
    ClosePipe(impl_->wakeRead, impl_->wakeWrite);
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
    // Drain a wake-up left over from an earlier Stop(), and a delivery due for the last
    // mailbox, which Stop() closed.
    Drain(d.wakeRead);
    Drain(d.deliveryRead);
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
    if (d.wakeWrite >= 0)
        WakeThrough(d.wakeWrite);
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

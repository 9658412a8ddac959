#include "monitor_reader_thread.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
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

} // namespace

struct MonitorReaderThread::Impl {
    MonitorLinkState& link;
    ReaderSink* sink;
    QObject* context;
    milliseconds idleTimeout = kDefaultIdleTimeout;

    std::thread thread;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> running{false};
    std::atomic<std::uint64_t> droppedText{0};
    // Cleared by Stop() before the join; every delivery checks it on the context's thread,
    // so whatever is still queued when Stop() returns is dropped.
    std::shared_ptr<std::atomic<bool>> alive;
    int wakeRead = -1;
    int wakeWrite = -1;

    Impl(MonitorLinkState& l, ReaderSink* s, QObject* c) : link(l), sink(s), context(c) {}

    void Run(std::shared_ptr<std::atomic<bool>> token, milliseconds timeout);

    template <typename Call> void Post(const std::shared_ptr<std::atomic<bool>>& token, Call call) {
        if (!context || !sink)
            return;
        QMetaObject::invokeMethod(
            context,
            [token, target = sink, call = std::move(call)] {
                if (token->load())
                    call(*target);
            },
            Qt::QueuedConnection);
    }
};

void MonitorReaderThread::Impl::Run(std::shared_ptr<std::atomic<bool>> token,
                                    milliseconds timeout) {
    SerialPort& port = link.port;
    StreamFramer framer;
    char buffer[kReadSize];
    bool dataReceived = false; // a text-mode read brought a byte; never reset
    Clock::duration idle{0};   // time spent waiting in text mode before that

    auto deviceLost = [&](QString reason) {
        // A port the program closed itself is no lost device: end quietly.
        if (port.IsOpen())
            Post(token,
                 [reason = std::move(reason)](ReaderSink& s) { s.OnReaderDeviceLost(reason); });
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
                Post(token, [units = std::move(batch)](ReaderSink& s) { s.OnReaderUnits(units); });
        }
        // The silence before the first byte counts in text mode only.
        if (!dataReceived && !link.binaryMode.load()) {
            idle += Clock::now() - passStart;
            if (idle >= timeout) {
                Post(token, [](ReaderSink& s) { s.OnReaderTimedOut(); });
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
    d.alive = std::make_shared<std::atomic<bool>>(true);
    d.running = true;
    d.thread = std::thread(&Impl::Run, &d, d.alive, d.idleTimeout);
}

void MonitorReaderThread::Stop() {
    Impl& d = *impl_;
    if (d.alive)
        d.alive->store(false);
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

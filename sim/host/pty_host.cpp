#include "host/pty_host.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "device/monitor_model.h"
#include "host/line_pacer.h"
#include "host/poll_timeout.h"
#include "host/port_symlink.h"
#include "host/pty_master.h"

namespace sim {
namespace {

using std::chrono::milliseconds;

// Longest sleep of the serving thread: also how often it looks for a new open while the
// port is closed (the master then reports POLLHUP all the time, so it must not spin).
constexpr milliseconds kIdlePoll{20};

// Output the program does not read piles up here; beyond this the monitor drops it, a
// whole reading at a time, like a device whose send buffer is full.
constexpr std::size_t kMaxPendingOutput = 1 << 20;

} // namespace

PtyHost::PtyHost(PtyHostOptions options) : options_(std::move(options)) {
    if (const auto problem = ConfigProblem(options_.monitor))
        throw std::invalid_argument(*problem);
    model_ = std::make_unique<MonitorModel>(options_.monitor);
}

PtyHost::~PtyHost() {
    Stop();
}

void PtyHost::Start() {
    if (thread_.joinable() || master_)
        throw std::logic_error("PtyHost::Start called twice");
    master_ = std::make_unique<PtyMaster>();
    master_->ArmHangupDetection();
    if (!options_.linkPath.empty())
        link_ = std::make_unique<PortSymlink>(options_.linkPath, master_->SlavePath());
    int fds[2];
    if (pipe(fds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    fcntl(wakeRead_, F_SETFL, O_NONBLOCK);
    fcntl(wakeWrite_, F_SETFL, O_NONBLOCK);
    {
        std::lock_guard lock(mutex_);
        slavePath_ = master_->SlavePath();
        portPath_ = link_ ? link_->Path() : slavePath_;
    }
    started_ = std::chrono::steady_clock::now();
    thread_ = std::thread(&PtyHost::Run, this);
}

void PtyHost::Stop() {
    stopRequested_ = true;
    Wake();
    if (thread_.joinable())
        thread_.join();
    if (link_)
        link_->Remove();
    if (master_)
        master_->Close();
    for (int* fd : {&wakeRead_, &wakeWrite_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void PtyHost::Wake() {
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto ignored = write(wakeWrite_, &byte, 1);
    }
}

void PtyHost::Run() {
    const auto now = [this] {
        return std::chrono::duration_cast<SimTime>(std::chrono::steady_clock::now() - started_);
    };
    // kNever rather than an optional, which trips a false maybe-uninitialized warning in
    // GCC 12. A delay too long for SimTime means never, not a wrapped (past) time.
    const SimTime unplugAt =
        options_.unplugAfter ? ToSimTimeSaturated(*options_.unplugAfter) : kNever;
    const int fd = master_->Fd();
    LinePacer pacer;
    std::string out; // produced by the model, not yet written
    bool open = false;
    char buffer[4096];

    while (!stopRequested_) {
        if (unplugRequested_ || now() >= unplugAt) {
            DoUnplug();
            return;
        }
        // Sleep until the model, the pacer or the unplug timer has something to do.
        SimTime t = now();
        int timeout = static_cast<int>(kIdlePoll.count());
        if (const auto next = model_->NextEventAt())
            timeout = std::min(timeout, PollTimeoutMillis(t, *next, kIdlePoll));
        timeout = std::min(timeout, PollTimeoutMillis(t, unplugAt, kIdlePoll));
        bool wantWrite = open && !out.empty();
        if (wantWrite && options_.paced) {
            const SimTime wait = pacer.WaitForNextByte(t);
            if (wait > SimTime(0)) {
                wantWrite = false; // POLLOUT would wake us at once: wait for the line
                timeout =
                    std::min(timeout, PollTimeoutMillis(t, SaturatingAdd(t, wait), kIdlePoll));
            }
        }
        pollfd fds[2] = {{fd, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0},
                         {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, timeout) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            while (read(wakeRead_, buffer, sizeof buffer) > 0) {
            }

        t = now();
        {
            // Before reading, so bytes written after SetFaults() meet the new faults.
            std::lock_guard lock(mutex_);
            if (newFaults_) {
                model_->SetFaults(*newFaults_, t);
                newFaults_.reset();
            }
        }
        bool hungUp = (fds[0].revents & (POLLHUP | POLLERR)) != 0;
        if (fds[0].revents & POLLIN) {
            // Read everything first: a program may write "*CSU" and close at once.
            for (;;) {
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    model_->Receive(std::string_view(buffer, static_cast<std::size_t>(n)), t);
                    std::lock_guard lock(mutex_);
                    bytesReceived_ += static_cast<std::uint64_t>(n);
                    continue;
                }
                if (n == 0 || errno == EIO)
                    hungUp = true;
                break;
            }
            PublishCommands();
        }

        if (hungUp) {
            if (open) {
                open = false;
                model_->ResetLink();
                out.clear();
                master_->DiscardUnreadOutput();
                MarkPortOpen(false);
            }
            pollfd wake{wakeRead_, POLLIN, 0};
            poll(&wake, 1, static_cast<int>(kIdlePoll.count()));
            continue;
        }
        if (!open) {
            open = true;
            pacer = LinePacer(); // a fresh line: the first bytes go out at once
            MarkPortOpen(true);
        }

        std::string produced = model_->TakeOutput(t);
        PublishCommands(); // a command may complete on its own after an idle pause
        if (out.size() + produced.size() <= kMaxPendingOutput)
            out += produced;
        const std::size_t allowed = options_.paced ? pacer.Allowance(t) : out.size();
        const std::size_t chunk = std::min(allowed, out.size());
        if (chunk > 0) {
            const ssize_t written = write(fd, out.data(), chunk);
            if (written > 0) {
                const auto n = static_cast<std::size_t>(written);
                out.erase(0, n);
                pacer.Consume(n);
                std::lock_guard lock(mutex_);
                bytesSent_ += n;
            }
        }
        pacer.SetWaiting(out.size()); // the line is busy, not idle, while bytes wait
    }
}

void PtyHost::PublishCommands() {
    std::vector<std::string> fresh = model_->TakeReceivedCommands();
    if (fresh.empty())
        return;
    if (options_.onCommand)
        for (const std::string& command : fresh)
            options_.onCommand(command);
    {
        std::lock_guard lock(mutex_);
        commands_.insert(commands_.end(), fresh.begin(), fresh.end());
        deviceState_ = model_->State();
    }
    changed_.notify_all();
}

void PtyHost::MarkPortOpen(bool open) {
    {
        std::lock_guard lock(mutex_);
        portOpen_ = open;
        if (!open)
            ++closesSeen_;
    }
    changed_.notify_all();
}

void PtyHost::DoUnplug() {
    master_->Close();
    if (link_)
        link_->Remove();
    {
        std::lock_guard lock(mutex_);
        unplugged_ = true;
        portOpen_ = false;
    }
    changed_.notify_all();
}

template <class Predicate>
bool PtyHost::WaitFor(std::chrono::milliseconds timeout, Predicate ready) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, ready);
}

std::string PtyHost::PortPath() const {
    std::lock_guard lock(mutex_);
    return portPath_;
}

std::string PtyHost::SlavePath() const {
    std::lock_guard lock(mutex_);
    return slavePath_;
}

MonitorState PtyHost::DeviceState() const {
    std::lock_guard lock(mutex_);
    return deviceState_;
}

std::vector<std::string> PtyHost::ReceivedCommands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

void PtyHost::ClearReceivedCommands() {
    std::lock_guard lock(mutex_);
    commands_.clear();
}

bool PtyHost::WaitForCommandCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return commands_.size() >= count; });
}

bool PtyHost::PortOpen() const {
    std::lock_guard lock(mutex_);
    return portOpen_;
}

bool PtyHost::WaitForPortOpen(bool open, std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return portOpen_ == open; });
}

int PtyHost::ClosesSeen() const {
    std::lock_guard lock(mutex_);
    return closesSeen_;
}

std::uint64_t PtyHost::BytesSent() const {
    std::lock_guard lock(mutex_);
    return bytesSent_;
}

std::uint64_t PtyHost::BytesReceived() const {
    std::lock_guard lock(mutex_);
    return bytesReceived_;
}

void PtyHost::Unplug() {
    unplugRequested_ = true;
    Wake();
}

bool PtyHost::Unplugged() const {
    std::lock_guard lock(mutex_);
    return unplugged_;
}

bool PtyHost::WaitForUnplugged(std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return unplugged_; });
}

void PtyHost::SetFaults(const Faults& faults) {
    {
        std::lock_guard lock(mutex_);
        newFaults_ = faults;
    }
    Wake();
}

} // namespace sim

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pty_host.h"

#include <algorithm>
#include <cerrno>
#include <exception>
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

// The replacement head is checked here together with the rest of the configuration, so an unusable
// plan fails on the caller's thread instead of at the first return on the host thread.
PtyHost::PtyHost(PtyHostOptions options) : options_(std::move(options)) {
    if (const auto problem = ConfigProblem(options_.monitor))
        throw std::invalid_argument(*problem);
    if (options_.replug && options_.replug->head) {
        MonitorConfig replaced = options_.monitor;
        replaced.head = *options_.replug->head;
        if (const auto problem = ConfigProblem(replaced))
            throw std::invalid_argument("with the replacement head: " + *problem);
    }
    model_ = std::make_unique<MonitorModel>(options_.monitor);
    faults_ = options_.monitor.faults;
}

PtyHost::~PtyHost() {
    Stop();
}

void PtyHost::Start() {
    // master_ stays set after Stop(), so a stopped host cannot be started again either.
    if (thread_.joinable() || master_)
        throw std::logic_error("PtyHost::Start called twice");
    master_ = std::make_unique<PtyMaster>();
    // Opening and closing the slave once makes the master report POLLHUP until a program opens the
    // port. Without it Serve(), which takes a missing hang-up for an open port, would see one from
    // the start.
    master_->ArmHangupDetection();
    if (!options_.linkPath.empty())
        link_ = std::make_unique<PortSymlink>(options_.linkPath, master_->SlavePath());
    int fds[2];
    if (pipe(fds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    // Non-blocking at both ends: the loops that drain the pipe end when it is empty, and Wake()
    // cannot block its caller when it is full.
    fcntl(wakeRead_, F_SETFL, O_NONBLOCK);
    fcntl(wakeWrite_, F_SETFL, O_NONBLOCK);
    {
        std::lock_guard lock(mutex_);
        slavePath_ = master_->SlavePath();
        portPath_ = link_ ? link_->Path() : slavePath_;
    }
    poweredUp_ = std::chrono::steady_clock::now();
    thread_ = std::thread(&PtyHost::Run, this);
}

// The flag is set before the wake-up so that the woken thread sees it, and the thread is joined
// before the master and the pipe it polls are closed. A repeated call, such as the destructor's
// after an explicit Stop(), finds nothing left to do.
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
        // The result does not matter: if the pipe is full, the bytes already in it wake the
        // thread.
        [[maybe_unused]] const auto ignored = write(wakeWrite_, &byte, 1);
    }
}

SimTime PtyHost::Now() const {
    return std::chrono::duration_cast<SimTime>(std::chrono::steady_clock::now() - poweredUp_);
}

void PtyHost::Run() {
    while (Serve()) {
        DoUnplug();
        if (!WaitAway())
            return;
        try {
            DoReplug();
        } catch (const std::exception&) {
            // No new pseudo-terminal or link to be had: the device stays away.
            std::lock_guard lock(mutex_);
            returnPlanned_ = false;
            replugRequested_ = false;
            changed_.notify_all();
            return;
        }
    }
}

bool PtyHost::Serve() {
    // kNever rather than an optional, which trips a false maybe-uninitialized warning in
    // GCC 12. A delay too long for SimTime means never, not a wrapped (past) time.
    SimTime unplugAt = kNever;
    {
        std::lock_guard lock(mutex_);
        unplugAt = NextLossAt(options_.unplugAfter, options_.replug, replugs_);
    }
    const int fd = master_->Fd();
    LinePacer pacer;
    std::string out; // produced by the model, not yet written
    bool open = false;
    char buffer[4096];

    while (!stopRequested_) {
        {
            std::lock_guard lock(mutex_);
            if (unplugRequested_)
                return true;
        }
        if (Now() >= unplugAt)
            return true;
        // Sleep until the model, the pacer or the unplug timer has something to do.
        SimTime t = Now();
        // The timeout starts at 20 ms and is only ever lowered: a model event 7.2 ms away makes it
        // 8, one already due makes it 0.
        int timeout = static_cast<int>(kIdlePoll.count());
        if (const auto next = model_->NextEventAt())
            timeout = std::min(timeout, PollTimeoutMillis(t, *next, kIdlePoll));
        timeout = std::min(timeout, PollTimeoutMillis(t, unplugAt, kIdlePoll));
        bool wantWrite = open && !out.empty();
        if (wantWrite && options_.paced) {
            // With an empty bucket the wait is 87 µs (1/11520 s, rounded up), which becomes a 1 ms
            // poll; by then about 11 bytes may go out together.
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
            return false;
        // The bytes carry no meaning, since requests travel in the fields under mutex_. They are
        // all drained, or a leftover would end the next poll() at once.
        if (fds[1].revents & POLLIN)
            while (read(wakeRead_, buffer, sizeof buffer) > 0) {
            }

        // Taken again because poll() may have slept: input, faults and output are all stamped with
        // the time after it.
        t = Now();
        {
            // Before reading, so bytes written after SetFaults() meet the new faults.
            std::lock_guard lock(mutex_);
            if (newFaults_) {
                faults_ = *newFaults_;
                model_->SetFaults(faults_, t);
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
                // On Linux the master's read fails with EIO once the slave is closed. An error
                // such as EAGAIN only means that the input is drained for now.
                if (n == 0 || errno == EIO)
                    hungUp = true;
                break;
            }
            // Published before the hang-up is handled, so the last commands of a closing program
            // are in the log, with the state they left, before ClosesSeen() rises.
            PublishCommands();
        }

        if (hungUp) {
            // Only the first pass after a close does this. Both our own backlog and the terminal's
            // queue are dropped so that the next program does not start with old readings, and the
            // close is announced last, when the link state is already reset.
            if (open) {
                open = false;
                model_->ResetLink();
                out.clear();
                master_->DiscardUnreadOutput();
                MarkPortOpen(false);
            }
            // A closed port keeps reporting POLLHUP, so the main poll() would return at once.
            // Sleeping on the pipe alone avoids spinning, yet still lets Stop(), Unplug() and
            // SetFaults() through.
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
            // A short write leaves the rest in `out`, and a failed one leaves everything there for
            // a later pass. Only bytes really written are charged to the pacer.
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
    return false;
}

// The callback runs without mutex_ held, so it may call the getters, but its command is not in the
// log yet. Log and state then change under one lock: whoever sees a command counted also sees the
// state as of that batch.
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
        // Only closes by the program count here; DoUnplug() clears portOpen_ itself.
        if (!open)
            ++closesSeen_;
    }
    changed_.notify_all();
}

void PtyHost::DoUnplug() {
    // The port and its link go before unplugged_ is set, so a caller released by
    // WaitForUnplugged() finds the path gone. The request is cleared under the same lock that sets
    // unplugged_, which leaves no gap in which Replug() would be refused.
    master_->Close();
    if (link_)
        link_->Remove();
    {
        std::lock_guard lock(mutex_);
        unplugRequested_ = false;
        unplugged_ = true;
        portOpen_ = false;
        ++unplugs_;
        // An `away` of milliseconds::max() counts as no planned return, so GoneForGood() can be
        // true at once.
        returnPlanned_ = ComesBack(options_.replug, replugs_) &&
                         options_.replug->away != std::chrono::milliseconds::max();
    }
    changed_.notify_all();
    if (options_.onPlugChange)
        options_.onPlugChange(false, std::string());
}

bool PtyHost::WaitAway() {
    // Still the lost device's clock, as poweredUp_ changes only in DoReplug(): lost at 5 s with 2
    // s away means back at 7 s. Without a planned return only Replug() or the stop ends the wait.
    const SimTime lostAt = Now();
    SimTime returnAt = kNever;
    {
        std::lock_guard lock(mutex_);
        if (returnPlanned_)
            returnAt = SaturatingAdd(lostAt, ToSimTimeSaturated(options_.replug->away));
    }
    char buffer[64];
    while (!stopRequested_) {
        {
            std::lock_guard lock(mutex_);
            if (replugRequested_)
                return true;
        }
        const SimTime t = Now();
        if (t >= returnAt)
            return true;
        pollfd wake{wakeRead_, POLLIN, 0};
        if (poll(&wake, 1, PollTimeoutMillis(t, returnAt, kIdlePoll)) > 0)
            while (read(wakeRead_, buffer, sizeof buffer) > 0) {
            }
    }
    return false;
}

// The new terminal, link and model are all created before master_ and link_ are replaced or the
// return is announced. If one of them throws, Run() catches it and the device still counts as
// unplugged.
void PtyHost::DoReplug() {
    // A real USB serial device comes back under a new device node; the program finds it
    // again through the fixed link, or at the other name it came back under.
    auto master = std::make_unique<PtyMaster>();
    master->ArmHangupDetection();
    std::unique_ptr<PortSymlink> link;
    const std::string& linkPath =
        options_.returnLinkPath.empty() ? options_.linkPath : options_.returnLinkPath;
    if (!linkPath.empty())
        link = std::make_unique<PortSymlink>(linkPath, master->SlavePath());

    MonitorConfig config = options_.monitor;
    config.faults = faults_;
    {
        std::lock_guard lock(mutex_);
        if (replugHead_)
            config.head = *replugHead_;
        else if (options_.replug && options_.replug->head)
            config.head = *options_.replug->head;
        // A head given to Replug() serves one return; the next uses the plan's or the original
        // again, unless another is given.
        replugHead_.reset();
    }
    model_ = std::make_unique<MonitorModel>(config);
    master_ = std::move(master);
    link_ = std::move(link);
    poweredUp_ = std::chrono::steady_clock::now();
    const std::string slavePath = master_->SlavePath();
    {
        std::lock_guard lock(mutex_);
        slavePath_ = slavePath;
        portPath_ = link_ ? link_->Path() : slavePath_;
        deviceState_ = model_->State();
        // With 7 commands logged the index is 7; after three more, the commands since the return
        // are entries 7 to 9.
        commandsAtReplug_ = commands_.size();
        unplugged_ = false;
        replugRequested_ = false;
        returnPlanned_ = false;
        ++replugs_;
    }
    changed_.notify_all();
    if (options_.onPlugChange)
        options_.onPlugChange(true, slavePath);
}

template <class Predicate>
bool PtyHost::WaitFor(std::chrono::milliseconds timeout, Predicate ready) const {
    // `ready` runs with mutex_ held, so it reads the guarded fields directly; calling a public
    // getter from it would lock the mutex twice. On time-out the result is its last value.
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
    // The index must go back with the log: left at 7 over an empty log, it would point past the
    // end and make the unsigned count since the return wrap round.
    commandsAtReplug_ = 0;
}

bool PtyHost::WaitForCommandCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return commands_.size() >= count; });
}

std::vector<std::string> PtyHost::ReceivedCommandsSinceReplug() const {
    std::lock_guard lock(mutex_);
    return std::vector<std::string>(
        commands_.begin() + static_cast<std::ptrdiff_t>(commandsAtReplug_), commands_.end());
}

bool PtyHost::WaitForCommandCountSinceReplug(std::size_t count,
                                             std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return commands_.size() - commandsAtReplug_ >= count; });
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
    {
        std::lock_guard lock(mutex_);
        // Only a request: the host thread does the unplugging, so the port may still exist when
        // this returns. WaitForUnplugged() waits for the loss itself.
        unplugRequested_ = true;
    }
    Wake();
}

bool PtyHost::Unplugged() const {
    std::lock_guard lock(mutex_);
    return unplugged_;
}

bool PtyHost::WaitForUnplugged(std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return unplugged_; });
}

bool PtyHost::GoneForGood() const {
    std::lock_guard lock(mutex_);
    // A Replug() that was accepted already counts as a coming return, before the host thread acts
    // on it.
    return unplugged_ && !returnPlanned_ && !replugRequested_;
}

bool PtyHost::Replug(std::optional<HeadProfile> head) {
    {
        std::lock_guard lock(mutex_);
        // Checked here, not on the host thread: Unplug() then Replug() must not depend on
        // whether the thread has got round to the unplug yet.
        if (!unplugged_ && !unplugRequested_)
            return false;
        replugHead_ = std::move(head);
        replugRequested_ = true;
    }
    Wake();
    return true;
}

bool PtyHost::WaitForReplugged(std::chrono::milliseconds timeout) const {
    // The last test matters from the second loss on: just after Unplug() and Replug(), replugs_ is
    // already 1 and unplugged_ still false, so without it the wait would end before the loss
    // began.
    return WaitFor(timeout, [&] { return replugs_ > 0 && !unplugged_ && !unplugRequested_; });
}

int PtyHost::UnplugCount() const {
    std::lock_guard lock(mutex_);
    return unplugs_;
}

int PtyHost::ReplugCount() const {
    std::lock_guard lock(mutex_);
    return replugs_;
}

bool PtyHost::WaitForUnplugCount(int count, std::chrono::milliseconds timeout) const {
    // The count never falls, so a loss followed at once by a return is not missed, as it could be
    // when waiting on unplugged_.
    return WaitFor(timeout, [&] { return unplugs_ >= count; });
}

bool PtyHost::WaitForReplugCount(int count, std::chrono::milliseconds timeout) const {
    return WaitFor(timeout, [&] { return replugs_ >= count; });
}

void PtyHost::SetFaults(const Faults& faults) {
    {
        std::lock_guard lock(mutex_);
        // Of several calls before the host thread looks, the last wins. Faults set while the
        // device is away stay here until Serve() runs for the returned one.
        newFaults_ = faults;
    }
    Wake();
}

} // namespace sim

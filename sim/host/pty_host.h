// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/monitor_config.h"
#include "device/monitor_model.h"
#include "host/replug_plan.h"

namespace sim {

class MonitorModel;
class PtyMaster;
class PortSymlink;

struct PtyHostOptions {
    MonitorConfig monitor;
    // Hold output to the line rate (11,520 bytes/s); false sends as fast as the
    // pseudo-terminal takes it, for tests that want many readings quickly.
    bool paced = true;
    // When set, a symbolic link to the port, removed on Stop() and on unplug.
    std::string linkPath;
    // The device disappears this long after Start(): the master is closed and the port
    // path goes away, as when the meter's cable is pulled. With a replug plan, again this
    // long after each return while returns remain.
    std::optional<std::chrono::milliseconds> unplugAfter;
    // When set, a lost device (unplugAfter or Unplug()) comes back by itself.
    std::optional<ReplugPlan> replug;
    // When set, a returned device's link is made here instead of at linkPath, as a USB
    // adapter that comes back under another name (ttyUSB1 for ttyUSB0).
    std::string returnLinkPath;
    // Called on the host's thread with each command the program sent, e.g. for logging.
    std::function<void(const std::string&)> onCommand;
    // Called on the host's thread when the device goes (false) and when it comes back
    // (true, with the new pseudo-terminal's slave path).
    std::function<void(bool present, const std::string& slavePath)> onPlugChange;
};

// Serves a MonitorModel on a pseudo-terminal, on its own thread: the program opens
// PortPath() as its serial port. The host notices when the program closes the port
// (POLLHUP on the master), resets the model's link state as a monitor whose host went
// away would, and keeps serving the next open. After an unplug it can come back (Replug(),
// PtyHostOptions::replug) as a real USB serial device does: on a new pseudo-terminal, the
// link made again, the monitor in its power-up state with the same identity. The command
// log, the byte counters and ClosesSeen() run on across losses. All public methods are
// thread-safe.
class PtyHost {
public:
    // Throws std::invalid_argument when options.monitor is unusable (see ConfigProblem).
    explicit PtyHost(PtyHostOptions options);
    ~PtyHost(); // stops
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    // Opens the pseudo-terminal (and the link) and starts serving; throws
    // std::system_error when that fails. Call once.
    void Start();

    // Stops serving, joins the thread, closes the port and removes the link.
    void Stop();

    // The path the program should open: the link when one was asked for, else the
    // pseudo-terminal's slave path.
    std::string PortPath() const;
    std::string SlavePath() const;

    // Every complete command received so far, as sent ("*CSU", "*PWC01064"), in order.
    std::vector<std::string> ReceivedCommands() const;
    void ClearReceivedCommands();
    // Waits until at least `count` commands are in the log; false on time-out.
    bool WaitForCommandCount(std::size_t count, std::chrono::milliseconds timeout) const;
    // The commands received since the device last came back (all of them, or since
    // ClearReceivedCommands(), when it has not come back since): what the program sent to
    // take the returned monitor up again.
    std::vector<std::string> ReceivedCommandsSinceReplug() const;
    bool WaitForCommandCountSinceReplug(std::size_t count, std::chrono::milliseconds timeout) const;
    // What the simulated monitor holds (wavelength, switches, corrections...) as of the last
    // command in the log; after a return, its power-up state until the program sets it.
    MonitorState DeviceState() const;

    // Whether the program has the port open, as far as the host has noticed.
    bool PortOpen() const;
    bool WaitForPortOpen(bool open, std::chrono::milliseconds timeout) const;
    // How many times the program closed the port.
    int ClosesSeen() const;

    std::uint64_t BytesSent() const;
    std::uint64_t BytesReceived() const;

    // Pulls the plug now (same as unplugAfter running out).
    void Unplug();
    // Whether the device is gone at present.
    bool Unplugged() const;
    bool WaitForUnplugged(std::chrono::milliseconds timeout) const;
    // Gone, and no planned return will bring it back (Replug() still can).
    bool GoneForGood() const;

    // Brings the device back after an unplug (at once if Unplug() was called and is not
    // done yet): a new pseudo-terminal, the link made again, the model powered up afresh
    // with `head` attached, else the plan's replacement head, else its own. False, and
    // nothing happens, while the device is present.
    bool Replug(std::optional<HeadProfile> head = std::nullopt);
    // Waits until the device is back from its latest loss (false while none happened).
    bool WaitForReplugged(std::chrono::milliseconds timeout) const;
    // Losses and returns so far, and waits for them to reach a count.
    int UnplugCount() const;
    int ReplugCount() const;
    bool WaitForUnplugCount(int count, std::chrono::milliseconds timeout) const;
    bool WaitForReplugCount(int count, std::chrono::milliseconds timeout) const;

    // Switches the model's faults while it runs.
    void SetFaults(const Faults& faults);

private:
    void Run();
    SimTime Now() const;
    // Serves the present device: true when it is lost, false on the stop.
    bool Serve();
    // Waits while the device is away; true when it is to come back, false on the stop.
    bool WaitAway();
    void Wake();
    void PublishCommands();
    void MarkPortOpen(bool open);
    void DoUnplug();
    void DoReplug();
    template <class Predicate>
    bool WaitFor(std::chrono::milliseconds timeout, Predicate ready) const;

    PtyHostOptions options_;
    std::unique_ptr<MonitorModel> model_; // used by the host thread only
    std::unique_ptr<PtyMaster> master_;
    std::unique_ptr<PortSymlink> link_;
    std::thread thread_;
    int wakeRead_ = -1; // self-pipe that interrupts the thread's poll()
    int wakeWrite_ = -1;
    // Power-up of the present device: model time and the next timed loss count from it.
    std::chrono::steady_clock::time_point poweredUp_;
    Faults faults_; // in force, kept across returns (host thread)

    std::atomic<bool> stopRequested_{false};

    mutable std::mutex mutex_; // guards what follows
    mutable std::condition_variable changed_;
    std::string portPath_;
    std::string slavePath_;
    std::vector<std::string> commands_;
    MonitorState deviceState_;
    std::optional<Faults> newFaults_;
    bool portOpen_ = false;
    bool unplugRequested_ = false;
    bool unplugged_ = false;
    bool replugRequested_ = false;
    bool returnPlanned_ = false;            // while unplugged: the plan brings it back
    std::optional<HeadProfile> replugHead_; // asked for by Replug()
    int unplugs_ = 0;
    int replugs_ = 0;
    std::size_t commandsAtReplug_ = 0; // index in commands_ of the first after the return
    int closesSeen_ = 0;
    std::uint64_t bytesSent_ = 0;
    std::uint64_t bytesReceived_ = 0;
};

} // namespace sim

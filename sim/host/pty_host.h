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
    // path goes away, as when the meter's cable is pulled.
    std::optional<std::chrono::milliseconds> unplugAfter;
    // Called on the host's thread with each command the program sent, e.g. for logging.
    std::function<void(const std::string&)> onCommand;
};

// Serves a MonitorModel on a pseudo-terminal, on its own thread: the program opens
// PortPath() as its serial port. The host notices when the program closes the port
// (POLLHUP on the master), resets the model's link state as a monitor whose host went
// away would, and keeps serving the next open. All public methods are thread-safe.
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
    // What the simulated monitor holds (wavelength, switches, corrections...) as of the last
    // command in the log.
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
    bool Unplugged() const;
    bool WaitForUnplugged(std::chrono::milliseconds timeout) const;

    // Switches the model's faults while it runs.
    void SetFaults(const Faults& faults);

private:
    void Run();
    void Wake();
    void PublishCommands();
    void MarkPortOpen(bool open);
    void DoUnplug();
    template <class Predicate>
    bool WaitFor(std::chrono::milliseconds timeout, Predicate ready) const;

    PtyHostOptions options_;
    std::unique_ptr<MonitorModel> model_; // used by the host thread only
    std::unique_ptr<PtyMaster> master_;
    std::unique_ptr<PortSymlink> link_;
    std::thread thread_;
    int wakeRead_ = -1; // self-pipe that interrupts the thread's poll()
    int wakeWrite_ = -1;
    std::chrono::steady_clock::time_point started_;

    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> unplugRequested_{false};

    mutable std::mutex mutex_; // guards what follows
    mutable std::condition_variable changed_;
    std::string portPath_;
    std::string slavePath_;
    std::vector<std::string> commands_;
    MonitorState deviceState_;
    std::optional<Faults> newFaults_;
    bool portOpen_ = false;
    bool unplugged_ = false;
    int closesSeen_ = 0;
    std::uint64_t bytesSent_ = 0;
    std::uint64_t bytesReceived_ = 0;
};

} // namespace sim

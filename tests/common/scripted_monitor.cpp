// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_monitor.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Plays the monitor's side of a serial link over a pseudo-terminal, from a thread of its own. The
// constructor opens the terminal and starts the thread; Run polls for bytes and passes them to
// Handle, which records them, cuts commands out of the stream and answers through Send. While it
// runs, the test's thread shares the received bytes under a mutex and two atomic flags; the parser
// state stays with the worker. Replies are sent on the polling thread, so no new command is read,
// and no unplugging happens, until a reply is out.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Both forms are 16 characters before the line end, as the minus sign takes the place of one
// digit: word 10 holding -3 becomes :0000A-000000003.
std::string StatusLine(int index, int value) {
    char line[32];
    if (value < 0)
        std::snprintf(line, sizeof line, ":%05X-%09X\r\n", index, -value);
    else
        std::snprintf(line, sizeof line, ":%05X%010X\r\n", index, value);
    return line;
}

// Low half first: 70000 (0x11170) is stored as 0x1170, then 1. A low half of 0x8000 or more
// becomes a negative word, which StatusLine sends with a minus sign.
void Put32(std::array<std::int16_t, 92>& words, int at, int value) {
    words[at] = static_cast<std::int16_t>(value & 0xFFFF);
    words[at + 1] = static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}

// Packs two bytes per word, the first in the low byte, so LM gives 0x4D4C. Text that would reach
// word `end` is cut; a shorter text leaves the remaining words as they were.
void PutText(std::array<std::int16_t, 92>& words, int at, int end, const std::string& text) {
    for (std::size_t i = 0; i < text.size() && at + static_cast<int>(i / 2) < end; ++i) {
        auto& word = words[at + i / 2];
        const auto byte = static_cast<std::uint8_t>(text[i]);
        word = static_cast<std::int16_t>(i % 2 == 0 ? (word & 0xFF00) | byte
                                                    : (word & 0x00FF) | (byte << 8));
    }
}

} // namespace

std::array<std::int16_t, 92> ScriptedMonitor::MakeStatus(int typeCode, int lowest, int highest,
                                                         int wavelength, int wlMin, int wlMax,
                                                         bool attenuator, const std::string& name,
                                                         const std::string& serial) {
    std::array<std::int16_t, 92> words{};
    Put32(words, 2, typeCode);
    Put32(words, 4, 3);
    Put32(words, 6, highest);
    Put32(words, 8, highest);
    Put32(words, 10, lowest);
    Put32(words, 12, wavelength);
    // The maximum comes before the minimum here, the reverse of the parameter order.
    Put32(words, 14, wlMax);
    Put32(words, 16, wlMin);
    Put32(words, 18, attenuator ? 1 : 0);
    PutText(words, 26, 42, name);
    PutText(words, 42, 92, serial);
    return words;
}

ScriptedMonitor::ScriptedMonitor(Script script) : script_(std::move(script)) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        std::abort();
    // Non-blocking: once nobody reads the other side, the terminal takes only a few
    // kilobytes; a blocking write would then hang the emulator and the test's destructor.
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    termios tio{};
    tcgetattr(master_, &tio);
    cfmakeraw(&tio); // at once, or the terminal would echo and rewrite line ends
    tcsetattr(master_, TCSANOW, &tio);
    path_ = ptsname(master_);
    // Started last, since Run uses master_ at once and PortPath reads path_ without a lock.
    thread_ = std::thread([this] { Run(); });
}

ScriptedMonitor::~ScriptedMonitor() {
    stop_ = true;
    // Run may close master_ itself, so its value is settled only after the join.
    thread_.join();
    if (master_ >= 0)
        ::close(master_);
}

std::string ScriptedMonitor::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ScriptedMonitor::Commands() const {
    const std::string all = Received();
    std::vector<std::string> commands;
    for (char c : all) {
        // Bytes before the first star get an entry of their own rather than being lost.
        if (c == '*' || commands.empty())
            commands.emplace_back();
        commands.back() += c;
    }
    return commands;
}

void ScriptedMonitor::Send(const std::string& bytes, bool inChunks) {
    const std::size_t chunk = inChunks && script_.chunkSize ? script_.chunkSize : bytes.size();
    for (std::size_t at = 0; at < bytes.size() && !stop_; at += chunk) {
        const std::string piece = bytes.substr(at, chunk);
        std::size_t done = 0;
        while (done < piece.size() && !stop_) {
            // May take only part of the piece or, with the terminal full, nothing; the loop
            // carries on from `done` until all is written or stop_ is set.
            const ssize_t n = ::write(master_, piece.data() + done, piece.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (chunk < bytes.size() && script_.chunkPauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(script_.chunkPauseMs));
    }
}

void ScriptedMonitor::Handle(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        // Recorded before the silent check, so a test can still see what was sent to a mute
        // monitor.
        received_ += bytes;
    }
    if (script_.silent)
        return;
    // Kept between calls because a read may end inside a command: *V and then ER still make *VER.
    pending_ += bytes;
    // Commands have no terminator; the ones this emulator acts on have a fixed length.
    for (;;) {
        const auto star = pending_.find('*');
        if (star == std::string::npos) {
            pending_.clear();
            return;
        }
        pending_.erase(0, star);
        if (pending_.size() < 4)
            return;
        const std::string head = pending_.substr(0, 4);
        if (head == "*SS1") {
            if (pending_.size() < 5)
                return;
            binary_ = pending_[4] == '1';
            pending_.erase(0, 5);
            continue;
        }
        // Dropping the star alone is enough: the next search skips the letters left over, and an
        // unknown command is passed over the same way.
        pending_.erase(0, 1);
        if (head == "*VER") {
            Send(script_.identification);
        } else if (head == "*STS") {
            std::string dump;
            for (int i = 0; i < 92; ++i)
                dump += StatusLine(i, script_.status[i]);
            if (!script_.statusUnfinished)
                dump += ":10000000000000\r\n";
            Send(dump);
        } else if (head == "*CAU") {
            // Set at the first *CAU only, so later ones do not postpone the unplugging.
            if (unplugAt_ < 0 && script_.unplugAfterCauMs >= 0)
                unplugAt_ = NowMs() + script_.unplugAfterCauMs;
            if (!binary_ && !leadSent_ && !script_.textLead.empty()) {
                leadSent_ = true;
                Send(script_.textLead, false);
                std::this_thread::sleep_for(std::chrono::milliseconds(script_.textLeadPauseMs));
            }
            Send(binary_ ? script_.binaryStream : script_.textStream);
        }
    }
}

void ScriptedMonitor::Run() {
    char buffer[512];
    while (!stop_) {
        if (unplugAt_ >= 0 && NowMs() >= unplugAt_) {
            ::close(master_); // the device disappears: the program's side hangs up
            // Keeps the destructor from closing the descriptor a second time.
            master_ = -1;
            unplugged_ = true;
            return;
        }
        pollfd p{master_, POLLIN, 0};
        // The 10 ms limit lets the loop notice stop_ or a due unplugging when no bytes arrive.
        const int r = ::poll(&p, 1, 10);
        if (r <= 0)
            continue;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                Handle(std::string(buffer, static_cast<std::size_t>(n)));
                continue;
            }
        }
        // No program has the port open (POLLHUP): wait without spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>

// A tiny monitor emulator for tests, independent of the project's simulator: it serves a
// pseudo-terminal and answers from a script, so a test knows every byte the program must
// receive. It answers "*VER" and "*STS", sends a fixed stream after "*CAU" (text or binary,
// depending on "*SS11"/"*SS10"), in chunks of a chosen size, and records every byte written
// to it.
class ScriptedMonitor {
public:
    struct Script {
        std::string identification = "Lumetra LM-Test Version 3.21b\r\n";
        std::array<std::int16_t, 92> status{};
        std::string textStream; // sent once after each "*CAU" in text mode
        // Sent on its own, followed by a pause, before the first text stream only. The reader
        // resynchronises on the first bytes after measuring starts; a bare line end here keeps
        // that step away from the readings a test is about.
        std::string textLead;
        int textLeadPauseMs = 50;
        std::string binaryStream;      // sent once after each "*CAU" in binary mode
        std::size_t chunkSize = 0;     // 0: all at once; else writes of this many bytes...
        int chunkPauseMs = 2;          // ...with this pause between them
        bool silent = false;           // answers nothing at all
        bool statusUnfinished = false; // the status dump stops before its end line
        int unplugAfterCauMs = -1;     // closes its side this long after the first "*CAU"
    };

    explicit ScriptedMonitor(Script script);
    ~ScriptedMonitor();
    ScriptedMonitor(const ScriptedMonitor&) = delete;
    ScriptedMonitor& operator=(const ScriptedMonitor&) = delete;

    QString PortPath() const { return QString::fromStdString(path_); }
    // Everything the program wrote so far.
    std::string Received() const;
    // The commands among it, split at each '*'.
    std::vector<std::string> Commands() const;
    bool Unplugged() const { return unplugged_; }

    // Status words of a typical head: type code, scale limits, wavelengths, name, serial.
    static std::array<std::int16_t, 92> MakeStatus(int typeCode, int lowest, int highest,
                                                   int wavelength, int wlMin, int wlMax,
                                                   bool attenuator, const std::string& name,
                                                   const std::string& serial);

private:
    void Run();
    void Handle(const std::string& bytes);
    // In the script's chunks, or in one write.
    void Send(const std::string& bytes, bool inChunks = true);

    Script script_;
    int master_ = -1;
    std::string path_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> unplugged_{false};
    mutable std::mutex mutex_;
    std::string received_;
    std::string pending_;
    bool binary_ = false;
    bool leadSent_ = false;
    long long unplugAt_ = -1;
};

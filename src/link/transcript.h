// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "ring_buffer.h"

class Clock;

// Who said a line of the transcript.
enum class TranscriptSource {
    ToMonitor,     // a command the program wrote to the monitor
    FromMonitor,   // a line from the monitor that is no reading (identification, status, noise)
    ScriptRequest, // a request a script sent to the instrument server
    ServerAnswer,  // the instrument server's answer to it
};

struct TranscriptLine {
    std::int64_t epochMs = 0; // wall clock, milliseconds since 1970 UTC
    TranscriptSource source = TranscriptSource::ToMonitor;
    QString text; // as sent or received, without its line end
};

// "to monitor", "from monitor", "script request", "server answer".
QString TranscriptSourceName(TranscriptSource source);
// One line as plain text, without a line end, for Save as text, Copy and standard error:
//   2026-12-16 05:00:03.123  to monitor      *VER
// local time to the millisecond, two blanks, the source padded to the longest name, two
// blanks, the text. Control characters in the text (noise on the line) are written as \xNN
// and a backslash as \\, so every line stays one line and reads back unambiguously.
QString TranscriptLineText(const TranscriptLine& line);
// The lines, each followed by "\n".
QString TranscriptText(const std::vector<TranscriptLine>& lines);

// What went between the program and the monitor, other than readings, and between scripts
// and the instrument server: the latest kCapacity lines, older ones dropped. Lives on the UI
// thread, where the session routes lines and writes commands and where the server answers;
// Add is cheap (no allocation beyond the text, no signal), since a monitor spewing noise
// may add thousands of lines a second.
class Transcript : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kCapacity = 10000;
    // linesAdded comes at most this often, so a window showing the transcript stays quick
    // whatever the line rate.
    static constexpr int kNotifyIntervalMs = 250;

    // The clock gives each line its time (the system clock when null).
    explicit Transcript(const Clock* clock = nullptr, QObject* parent = nullptr);

    void Add(TranscriptSource source, const QString& text);

    // The lines kept, oldest first.
    std::size_t Size() const { return lines_.size(); }
    const TranscriptLine& At(std::size_t index) const { return lines_[index]; }
    std::vector<TranscriptLine> Lines() const;
    // Lines ever added (kept or dropped): a reader that remembers it can take just the lines
    // added since (LinesAfter), or learn that some went by unseen.
    std::uint64_t TotalAdded() const { return totalAdded_; }
    // The kept lines added after the first `total` ever added.
    std::vector<TranscriptLine> LinesAfter(std::uint64_t total) const;
    void Clear();

    // Called with each line as it is added, before linesAdded: for a program that prints the
    // transcript as it happens (lumetra-cli --transcript). Empty: none.
    void SetEcho(std::function<void(const TranscriptLine&)> echo) { echo_ = std::move(echo); }

signals:
    // Lines were added (or the transcript was cleared) since the last time; coalesced.
    void linesAdded();

private:
    void Notify();

    const Clock& clock_;
    RingBuffer<TranscriptLine> lines_;
    std::uint64_t totalAdded_ = 0;
    std::function<void(const TranscriptLine&)> echo_;
    QTimer notify_;
    std::int64_t lastNotifySteadyMs_ = -kNotifyIntervalMs;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include <QString>

#include "acquisition_format.h"
#include "acquisition_sink.h"
#include "clock.h"
#include "reading.h"

// What one acquisition records, as the setters leave it. The recorder copies it at the
// start, so what changes during a run (the file name field, say) is for the next run.
struct AcquisitionPlan {
    QString filePath;
    bool pulseBased = false;
    bool rateSet = false;          // a time rate needs its unit (second ... day)
    std::int64_t samplePeriod = 0; // milliseconds between samples, or pulses per sample
    QString sampleRateText;
    std::int64_t totalDuration = 0; // seconds, or pulses
    QString durationText;
    QString unit;
    ReadingUnit readingUnit = ReadingUnit::None; // the only unit the run writes
    QString wavelengthText;
    bool timeStamps = false;
    bool collectWritten = false;
};

// How far the run is, for the window to show while it goes.
struct AcquisitionProgress {
    bool running = false;
    bool pulseBased = false;
    QString filePath;
    std::int64_t samples = 0; // sample lines taken (written, or waiting for the next write)
    std::int64_t done = 0;    // seconds since the start, or pulses counted
    std::int64_t total = 0;   // the run's duration in seconds, or its pulses
};

// How a run ended, for the window or the command line to say.
struct AcquisitionOutcome {
    bool stopped = false;     // false: that run was not running (already stopped)
    std::int64_t samples = 0; // sample lines in the file
    // Time-based: samples due while the monitor sent nothing (no line written for them).
    std::int64_t skipped = 0;
    // Of those, the samples due while the monitor was lost and not yet back.
    std::int64_t away = 0;
    QString failure; // empty, or what went wrong and what was kept
    // Empty, or what the user should know of a run that ended well (samples skipped).
    QString note;
};

// The acquisition recorder: writes an .acq file of the monitor's readings while a run lasts.
//
// Time-based (power): a thread of its own wakes when the next sample is due (no polling),
// and writes the last reading; the schedule is k x period from the start on the steady
// clock, so it never drifts. A monitor slower than the rate has its last reading repeated;
// a monitor that has sent nothing for the silence limit has no reading to record, and the
// samples due meanwhile are skipped (their times are missing from the file). Pulse-based (energy): the dispatch hands every reading to
// AddPulse and every N-th is written.
//
// Lines go into a buffer in whole lines; the thread writes the buffer at least once a
// second, and the stop writes the rest and syncs the file. A failing write ends the run and
// keeps every line written before it; the outcome says where, why and how much was kept.
//
// Start, AddPulse and Stop belong to one thread (the window's, or the command line's main
// thread). The end of a run found by the recorder's thread (duration reached, write failed)
// is announced through the ended handler, from that thread: the owner passes it to its own
// thread and calls Stop with the run's number there. Stop is idempotent and names the run it
// ends, so a late end can never stop, or start, another run.
class CAcquisitionRecorder {
public:
    // The latest reading, none before the first; any thread.
    using ReadingSource = std::function<std::optional<Reading>()>;
    using SinkFactory = std::function<std::unique_ptr<AcquisitionSink>()>;
    using EndedHandler = std::function<void(std::uint64_t run)>;

    // The run lengths a recorder accepts: up to 366 days, as seconds.
    static constexpr std::int64_t kMaxDurationSeconds = 366LL * 24 * 3600;
    // Ten samples a second at most: the monitor sends no more in text mode.
    static constexpr std::int64_t kMinSamplePeriodMs = 100;
    // A reading older than this when a time sample is due means the monitor has gone
    // silent: as long as the window's notice of a silent stream.
    static constexpr std::int64_t kDefaultSilenceLimitMs = 3000;
    // The buffer is written at least this often, and at once when it grows beyond a size.
    static constexpr std::int64_t kFlushIntervalMs = 1000;
    static constexpr std::size_t kFlushBytes = 64 * 1024;

    enum class Threading {
        Own,    // a sampling thread of its own (the program)
        Manual, // no thread: Pump() does its work (tests on a manual clock)
    };

    CAcquisitionRecorder(ReadingSource lastReading, const Clock& clock = SystemClock(),
                         SinkFactory sinks = MakeFileAcquisitionSink,
                         Threading threading = Threading::Own);
    ~CAcquisitionRecorder();
    CAcquisitionRecorder(const CAcquisitionRecorder&) = delete;
    CAcquisitionRecorder& operator=(const CAcquisitionRecorder&) = delete;

    void SetEndedHandler(EndedHandler handler) { endedHandler_ = std::move(handler); }

    // The settings of the next run. Numbers are read from texts the way the settings pages
    // read them: leading digits, 0 without any.
    void SetAcquisitionFile(const QString& path);
    // The first set flag of second, minute, hour, day decides the period (1000, 60000,
    // 3600000 or 86400000 ms divided by the count); with none set only the way of sampling
    // changes, and the run cannot start.
    void SetTimeSampleRate(const QString& count, bool second, bool minute, bool hour, bool day);
    void SetPulseSampleRate(const QString& pulses);
    // Days, hours, minutes, seconds: the total in 64 bits, kept within 0 to 366 days; the
    // header shows the texts joined by ":" as typed.
    void SetTimeDuration(const QString& days, const QString& hours, const QString& minutes,
                         const QString& seconds);
    void SetPulseDuration(const QString& pulses);
    // "J" for modes 1 and 3, "dBm" for 5, "W" for 0, 2 and 4, none for 6 and above.
    void SetUnitAndWavelength(const QString& wavelength, int measureMode);
    void SetTimeStamps(bool on) { plan_.timeStamps = on; }
    void SetSilenceLimitMs(std::int64_t ms) { silenceLimitMs_ = ms; }
    // The samples written go to a list the owner takes (TakeWrittenSamples), for a
    // statistics run of exactly the file's readings. For the next run.
    void SetCollectWrittenSamples(bool on) { plan_.collectWritten = on; }
    // Forgets the rate and the duration, so that a run cannot start on another run's values.
    void ClearSampling();
    const AcquisitionPlan& Plan() const { return plan_; }

    // Why the settings cannot start a run, or empty when they can.
    QString SettingsProblem() const;

    struct StartResult {
        bool started = false;
        std::uint64_t run = 0;
        QString failure; // the path and the reason
    };
    // Opens the file first; only when that works (and the header is written) the run is on.
    StartResult StartAcquisition(const QString& detectorName, const QString& serialNumber);

    // A reading while a pulse-based run is on, over range included; every N-th is written.
    // True when this was the run's last pulse: the run is over and the owner stops it.
    // Nothing happens outside a pulse-based run, nor after its last pulse; a reading of
    // another unit than the run's is no pulse of it.
    bool AddPulse(const Reading& reading);
    // The samples that reached the file since the last call (collecting runs only): a line
    // still in the buffer, or lost with a failed write, is none of them. Any thread.
    std::vector<Reading> TakeWrittenSamples();

    // Ends run `run` (nothing happens when it is not the one running): the thread is joined,
    // the buffer written, the file synced and closed.
    AcquisitionOutcome Stop(std::uint64_t run);
    // Ends whatever runs (disconnection, exit).
    AcquisitionOutcome StopCurrent() { return Stop(run_); }

    // The monitor was lost at `steadyMs` and the run goes on while the program waits for it
    // to come back: no reading from before that moment is written for a sample due after it,
    // and the samples due until a new reading comes are missing from the file (their times
    // show the gap). Pulse-based runs need nothing: no pulse comes while it is away. Any
    // thread.
    void MarkMonitorLost(std::int64_t steadyMs);
    // The monitor is back (taken up again) at `steadyMs`: samples due from then on take its
    // new readings. Until it is called after a loss, every sample due is in the gap, also in
    // a run started meanwhile; the owner calls it too when the wait ends without the monitor,
    // so that a run on a later connection starts clean.
    void MarkMonitorBack(std::int64_t steadyMs);

    // Any thread.
    bool IsRunning() const;
    std::int64_t SamplesWritten() const;
    // The run now (running false when there is none). Any thread.
    AcquisitionProgress Progress() const;
    // The owner's thread: the run now or last.
    bool IsPulseBased() const { return active_.pulseBased; }
    std::uint64_t CurrentRun() const { return run_; }
    const QString& RunFilePath() const { return active_.filePath; }
    const QString& RunUnit() const { return active_.unit; }

    // Threading::Manual: the sampling thread's work at the clock's time (samples due, the
    // buffer when due). True when the run has ended by itself.
    bool Pump();

private:
    void ThreadMain();
    // With the lock: the samples due, the buffer written when due, the end found. True when
    // the run has just ended (the owner is to be told).
    bool StepLocked(std::unique_lock<std::mutex>& lock);
    // With the lock: the time samples due up to `now`; true when the last one is written.
    bool AddDueSamplesLocked(std::int64_t now);
    // With the lock held on entry and exit; writes outside it.
    void WritePendingLocked(std::unique_lock<std::mutex>& lock);
    const QByteArray& StampLocked();
    void EndLocked(const QString& failure);

    ReadingSource lastReading_;
    const Clock& clock_;
    SinkFactory sinks_;
    Threading threading_;
    EndedHandler endedHandler_;
    AcquisitionPlan plan_;

    // The run.
    AcquisitionPlan active_;
    std::uint64_t run_ = 0;
    std::unique_ptr<AcquisitionSink> sink_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false; // from a good start to the stop
    bool ended_ = false;   // the run is over (end reached, failure): nothing more written
    bool stopRequested_ = false;
    bool writing_ = false; // the thread writes outside the lock
    std::string pending_;
    std::int64_t pendingSamples_ = 0;
    std::int64_t samplesWritten_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t lastFlushMs_ = 0;
    std::int64_t nextSample_ = 1; // time-based: the k of the next sample at k x period
    std::int64_t pulses_ = 0;
    std::int64_t pulsesSinceSample_ = 0;
    std::int64_t skipped_ = 0;
    std::int64_t away_ = 0;
    std::int64_t lostAtMs_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t backAtMs_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t silenceLimitMs_ = kDefaultSilenceLimitMs;
    std::vector<Reading> pendingReadings_; // of the lines in pending_ (collecting runs)
    std::vector<Reading> written_;         // in the file, not yet taken
    QString failure_;
    AcquisitionStampCache stamps_;
};

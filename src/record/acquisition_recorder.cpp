// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_recorder.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

namespace {

// Leading blanks, an optional sign, the leading digits; 0 without any. Beyond 64 bits the
// value stops at the range's end.
std::int64_t LeadingInteger(const QString& text) {
    // "  12abc" gives 12; an empty text or a lone sign gives 0.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t value = 0;
    // A value up to this limit can take one more digit without overflow: ten times it plus 9 is
    // still below the 64-bit maximum.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        if (value > kLimit)
            return negative ? std::numeric_limits<std::int64_t>::min()
                            : std::numeric_limits<std::int64_t>::max();
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

// Days, hours, minutes and seconds 1, 2, 3, 4 give ((1 * 24 + 2) * 60 + 3) * 60 + 4 = 93784
// seconds. A negative part lowers the sum, and a negative sum becomes 0.
std::int64_t ClampedSum(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                        std::int64_t seconds) {
    // Each part within what 366 days can hold, so the sum cannot overflow.
    auto bounded = [](std::int64_t v) {
        return std::clamp<std::int64_t>(v, -CAcquisitionRecorder::kMaxDurationSeconds,
                                        CAcquisitionRecorder::kMaxDurationSeconds);
    };
    const std::int64_t total =
        ((bounded(days) * 24 + bounded(hours)) * 60 + bounded(minutes)) * 60 + bounded(seconds);
    return std::clamp<std::int64_t>(total, 0, CAcquisitionRecorder::kMaxDurationSeconds);
}

} // namespace

// No file is opened and no thread starts here. The factory is called at each start that passes the
// settings check, so every run writes to a sink it asked for itself.
CAcquisitionRecorder::CAcquisitionRecorder(ReadingSource lastReading, const Clock& clock,
                                           SinkFactory sinks, Threading threading)
    : lastReading_(std::move(lastReading)), clock_(clock), sinks_(std::move(sinks)),
      threading_(threading) {}

CAcquisitionRecorder::~CAcquisitionRecorder() {
    StopCurrent();
}

// The setters change only plan_, and a run works from active_, the copy made at its start, so a
// change during a run waits for the next one. plan_ is not guarded by the mutex: the setters and
// StartAcquisition must not run at the same time.
void CAcquisitionRecorder::SetAcquisitionFile(const QString& path) {
    plan_.filePath = path;
}

// The first flag set wins, in the order second, minute, hour, day. With none set the rate counts
// as missing, and SettingsProblem refuses the start.
void CAcquisitionRecorder::SetTimeSampleRate(const QString& count, bool second, bool minute,
                                             bool hour, bool day) {
    plan_.pulseBased = false;
    std::int64_t unitMs = 0;
    QString unitText;
    if (second) {
        unitMs = 1000;
        unitText = QStringLiteral("/second");
    } else if (minute) {
        unitMs = 60000;
        unitText = QStringLiteral("/minute");
    } else if (hour) {
        unitMs = 3600000;
        unitText = QStringLiteral("/hour");
    } else if (day) {
        unitMs = 86400000;
        unitText = QStringLiteral("/day");
    } else {
        plan_.rateSet = false;
        return;
    }
    const std::int64_t n = LeadingInteger(count);
    plan_.rateSet = true;
    // Whole milliseconds, rounded down: 10 per second gives 100 ms, 7 per minute gives 8571 ms. A
    // count above the unit's milliseconds gives 0 as well.
    plan_.samplePeriod = n >= 1 ? unitMs / n : 0; // 0: refused at the start
    plan_.sampleRateText = count + unitText;
}

// In a pulse-based plan samplePeriod counts pulses, not milliseconds. A number below 1 is kept
// here and refused by SettingsProblem.
void CAcquisitionRecorder::SetPulseSampleRate(const QString& pulses) {
    plan_.pulseBased = true;
    plan_.rateSet = true;
    plan_.samplePeriod = LeadingInteger(pulses);
    plan_.sampleRateText = QStringLiteral("1 / ") + pulses + QStringLiteral(" pulse(s)");
}

void CAcquisitionRecorder::SetTimeDuration(const QString& days, const QString& hours,
                                           const QString& minutes, const QString& seconds) {
    // In seconds for a time-based run: "0", "1", "30", "0" give 5400. The header gets the parts as
    // typed, "0:1:30:0".
    plan_.totalDuration = ClampedSum(LeadingInteger(days), LeadingInteger(hours),
                                     LeadingInteger(minutes), LeadingInteger(seconds));
    plan_.durationText =
        days + QLatin1Char(':') + hours + QLatin1Char(':') + minutes + QLatin1Char(':') + seconds;
}

void CAcquisitionRecorder::SetPulseDuration(const QString& pulses) {
    // In pulses here, the same field that holds seconds in a time-based run.
    plan_.totalDuration = LeadingInteger(pulses);
    plan_.durationText = pulses;
}

void CAcquisitionRecorder::SetUnitAndWavelength(const QString& wavelength, int measureMode) {
    // The header gets the text of the unit; the run compares each reading with readingUnit and
    // leaves out those of another unit.
    plan_.readingUnit = ReadingUnitOfMode(measureMode);
    switch (plan_.readingUnit) {
    case ReadingUnit::Joule:
        plan_.unit = QStringLiteral("J");
        break;
    case ReadingUnit::Dbm:
        plan_.unit = QStringLiteral("dBm");
        break;
    case ReadingUnit::Watt:
        plan_.unit = QStringLiteral("W");
        break;
    case ReadingUnit::None:
        plan_.unit.clear();
        break;
    }
    plan_.wavelengthText = wavelength + QStringLiteral(" nm");
}

// The file, unit and wavelength stay. With rateSet false no run can start until a sample rate is
// set again.
void CAcquisitionRecorder::ClearSampling() {
    plan_.rateSet = false;
    plan_.samplePeriod = 0;
    plan_.sampleRateText.clear();
    plan_.totalDuration = 0;
    plan_.durationText.clear();
}

// Returns the first problem found, or an empty text when the plan can run. A time-based duration
// of 0 passes: such a run ends at its first sample.
QString CAcquisitionRecorder::SettingsProblem() const {
    if (plan_.filePath.isEmpty())
        return QCoreApplication::translate("CAcquisitionRecorder",
                                           "Please enter a file name in the Set Acquisition tab");
    if (!plan_.rateSet)
        return QCoreApplication::translate("CAcquisitionRecorder",
                                           "The acquisition has no sample rate: choose Second, "
                                           "Minute, Hour or Day in the Set Acquisition tab.");
    if (plan_.pulseBased) {
        if (plan_.samplePeriod < 1)
            return QCoreApplication::translate(
                "CAcquisitionRecorder", "The sample rate must be 1 / 1 pulse(s) or more pulses.");
        if (plan_.totalDuration < 1)
            return QCoreApplication::translate("CAcquisitionRecorder",
                                               "The duration must be at least 1 pulse.");
        return QString();
    }
    if (plan_.samplePeriod < kMinSamplePeriodMs)
        return QCoreApplication::translate(
            "CAcquisitionRecorder", "The sample rate must be between 1 and 10 measurements per "
                                    "second (or the same in minutes, hours or days).");
    return QString();
}

// The file is opened and its header written before any state of the run is touched, so a start
// that fails leaves the results of the run before it as they were.
CAcquisitionRecorder::StartResult
CAcquisitionRecorder::StartAcquisition(const QString& detectorName, const QString& serialNumber) {
    StartResult result;
    if (IsRunning()) {
        result.failure = QCoreApplication::translate("CAcquisitionRecorder",
                                                     "An acquisition is already running.");
        return result;
    }
    result.failure = SettingsProblem();
    if (!result.failure.isEmpty())
        return result;

    std::unique_ptr<AcquisitionSink> sink = sinks_();
    const QString path = plan_.filePath;
    QString reason = sink->Open(path);
    if (reason.isEmpty()) {
        AcquisitionHeader header;
        header.detectorName = detectorName;
        header.serialNumber = serialNumber;
        header.unit = plan_.unit;
        header.wavelengthText = plan_.wavelengthText;
        header.sampleRateText = plan_.sampleRateText;
        header.durationText = plan_.durationText;
        header.pulseBased = plan_.pulseBased;
        const QByteArray text = AcquisitionHeaderText(header);
        // Written here, before running_ is set and before the run's thread exists, so no sample
        // can get ahead of the header.
        reason = sink->Write(text.constData(), static_cast<std::size_t>(text.size()));
        if (!reason.isEmpty())
            sink->Finish();
    }
    if (!reason.isEmpty()) {
        result.failure = QCoreApplication::translate(
                             "CAcquisitionRecorder",
                             "The acquisition did not start: the file \"%1\" cannot be written "
                             "(%2).")
                             .arg(path, reason);
        return result;
    }

    std::unique_lock lock(mutex_);
    active_ = plan_;
    sink_ = std::move(sink);
    pending_.clear();
    pendingSamples_ = 0;
    samplesWritten_ = 0;
    // Samples are numbered from 1, so the first falls due one period after the start, not at the
    // start itself.
    nextSample_ = 1;
    pulses_ = 0;
    pulsesSinceSample_ = 0;
    skipped_ = 0;
    away_ = 0;
    // A run started while the monitor is away (its start asked for before the loss) is in
    // the gap from its first sample; a gap that closed belongs to an earlier run.
    if (backAtMs_ != std::numeric_limits<std::int64_t>::max()) {
        // With both ends at the minimum no due time lies in the gap and no reading counts as older
        // than the return.
        lostAtMs_ = std::numeric_limits<std::int64_t>::min();
        backAtMs_ = std::numeric_limits<std::int64_t>::min();
    }
    written_.clear();
    pendingReadings_.clear();
    failure_.clear();
    ended_ = false;
    stopRequested_ = false;
    startMs_ = clock_.SteadyMs();
    lastFlushMs_ = startMs_;
    // The number ties Stop and the ended handler to one run: a late Stop for an earlier run finds
    // another number and does nothing.
    ++run_;
    running_ = true;
    lock.unlock();
    if (threading_ == Threading::Own)
        thread_ = std::thread(&CAcquisitionRecorder::ThreadMain, this);
    result.started = true;
    result.run = run_;
    return result;
}

// Call with mutex_ held, since pulses and the recorder's thread share stamps_. The empty stamp is
// static because a reference to it is returned.
const QByteArray& CAcquisitionRecorder::StampLocked() {
    static const QByteArray kNone;
    return active_.timeStamps ? stamps_.StampAt(clock_.EpochMs()) : kNone;
}

// True tells the caller that this pulse ended the run. A StepLocked that begins afterwards finds
// ended_ already set and does not announce it again. The lines are only buffered here; StepLocked
// or Stop writes them.
bool CAcquisitionRecorder::AddPulse(const Reading& reading) {
    std::unique_lock lock(mutex_);
    if (!running_ || ended_ || !active_.pulseBased || reading.unit != active_.readingUnit)
        return false;
    ++pulses_;
    ++pulsesSinceSample_;
    if (pulsesSinceSample_ >= active_.samplePeriod) {
        // With a period of 10 and a duration of 25, pulses 10 and 20 are recorded with their own
        // readings, and pulse 25 ends the run without a sample.
        pulsesSinceSample_ = 0;
        AppendPulseSample(pending_, pulses_, RecordedText(reading).toLatin1(), StampLocked());
        ++pendingSamples_;
        if (active_.collectWritten)
            pendingReadings_.push_back(reading);
        // The thread may be asleep until the next timed write; a full buffer wakes it early.
        if (pending_.size() >= kFlushBytes && threading_ == Threading::Own)
            wake_.notify_one();
    }
    // The run's last pulse ends it at once: a laser that stops after exactly that many
    // pulses must not leave the run waiting for one more.
    if (pulses_ >= active_.totalDuration) {
        ended_ = true;
        return true;
    }
    return false;
}

// Adds every sample due by `now` and returns true once the last one is passed. Due times are
// counted from the start, so delays do not add up: with a period of 100 ms and a call 350 ms after
// the start, samples 1 to 3 are handled and sample 4 stays due at 400.
bool CAcquisitionRecorder::AddDueSamplesLocked(std::int64_t now) {
    const std::int64_t period = active_.samplePeriod;
    if (startMs_ + nextSample_ * period > now)
        return false;
    // Called with mutex_ held, so the source must not call back into a method that locks it. One
    // reading serves all the samples due in this call.
    std::optional<Reading> reading = lastReading_ ? lastReading_() : std::nullopt;
    // A reading of another unit (the measurement changed just now) is none of this run's.
    if (reading && reading->unit != active_.readingUnit)
        reading.reset();
    const QByteArray text = reading ? RecordedText(*reading).toLatin1() : QByteArray();
    while (startMs_ + nextSample_ * period <= now) {
        const std::int64_t elapsedMs = nextSample_ * period;
        const std::int64_t dueMs = startMs_ + elapsedMs;
        // While the monitor was away no reading stands for anything, even one taken late
        // (the recorder's thread held up) that came after the return; after the return, only
        // a reading that came after it stands for a sample. One that came before it is from
        // the lost link (its last readings may be handed on after the loss was noticed) or
        // from the returned monitor before it was set up again.
        const bool inGap = dueMs >= lostAtMs_ && dueMs < backAtMs_;
        // With a loss at 5000 and a return at 8000, a sample due at 6000 is left out whatever the
        // reading. One due at 8500 is left out if its reading arrived at 7900, but may take one
        // that arrived at 8200.
        const bool fromBeforeLoss =
            inGap || (reading && dueMs >= lostAtMs_ && reading->arrivalMs < backAtMs_);
        // Only a reading the monitor sent within the silence limit before the sample was due
        // is recorded: a monitor that fell silent is no steady signal.
        if (reading && !fromBeforeLoss && dueMs - reading->arrivalMs <= silenceLimitMs_) {
            // A reading that arrived after the due time passes too, its age being negative. The
            // elapsed time written is the scheduled one, while the stamp is the clock's time as
            // the line is made.
            AppendTimeSample(pending_, elapsedMs, text, StampLocked());
            ++pendingSamples_;
            if (active_.collectWritten)
                pendingReadings_.push_back(*reading);
        } else {
            // skipped_ counts every sample left out and away_ a part of them, so away_ never
            // exceeds skipped_; Stop reports the two apart.
            ++skipped_;
            if (fromBeforeLoss || (!reading && lostAtMs_ <= dueMs))
                ++away_;
        }
        // A skipped sample uses up its number as well, so the run ends on time without readings.
        // With a period of 300 ms and a duration of 2 s, sample 7 at 2100 ms is the last; sample 6
        // at 1800 ms counts as 1 s.
        ++nextSample_;
        // The first sample whose whole seconds reach the duration is the last.
        if (elapsedMs / 1000 >= active_.totalDuration)
            return true;
    }
    return false;
}

// Takes the lock held and returns with it held, but gives it up during the write so that pulses
// and Progress need not wait for the disk. Callers must expect the shared state to have changed.
// After a failure nothing more is written.
void CAcquisitionRecorder::WritePendingLocked(std::unique_lock<std::mutex>& lock) {
    if (pending_.empty() || !failure_.isEmpty())
        return;
    std::string chunk;
    // The lines, their readings and their count must be taken under one hold of the lock, or they
    // would no longer describe the same samples. Pulses that arrive during the write gather in the
    // emptied buffers.
    chunk.swap(pending_);
    std::vector<Reading> readings;
    readings.swap(pendingReadings_);
    const std::int64_t samples = pendingSamples_;
    pendingSamples_ = 0;
    writing_ = true;
    lock.unlock();
    const QString reason = sink_->Write(chunk.data(), chunk.size());
    const std::int64_t now = clock_.SteadyMs();
    lock.lock();
    writing_ = false;
    lastFlushMs_ = now;
    // A statistics run of the file's samples takes those that reached the file, no others.
    auto handOn = [&](std::size_t count) {
        if (active_.collectWritten)
            written_.insert(written_.end(), readings.begin(),
                            readings.begin() +
                                static_cast<std::ptrdiff_t>(std::min(count, readings.size())));
    };
    if (reason.isEmpty()) {
        samplesWritten_ += samples;
        handOn(readings.size());
        return;
    }
    // This also drops what pulses added during the failed write, as no later write would take it.
    pending_.clear();
    pendingReadings_.clear();
    pendingSamples_ = 0;
    // The whole lines of the chunk that reached the file before it failed stay there.
    const std::size_t kept = sink_->LinesKeptByFailedWrite();
    // If 25 of a chunk's 40 lines were kept, the count grows by 25 and only the first 25 readings
    // are handed on. The message below needs the count after this step.
    samplesWritten_ += static_cast<std::int64_t>(kept);
    handOn(kept);
    EndLocked(QCoreApplication::translate("CAcquisitionRecorder",
                                          "Writing to \"%1\" failed (%2). The acquisition "
                                          "stopped; the %3 samples written before are kept in "
                                          "the file.")
                  .arg(active_.filePath, reason)
                  .arg(samplesWritten_));
}

// An empty text means an ordinary end. The first failure stays, so the ordinary end that
// StepLocked notes after the last sample does not wipe out a failed write.
void CAcquisitionRecorder::EndLocked(const QString& failure) {
    ended_ = true;
    if (failure_.isEmpty())
        failure_ = failure;
}

// True only when the run went from running to ended during this step, by its last sample, a failed
// write or a last pulse that came while the lock was free for writing.
bool CAcquisitionRecorder::StepLocked(std::unique_lock<std::mutex>& lock) {
    const bool wasEnded = ended_;
    const std::int64_t now = clock_.SteadyMs();
    bool last = false;
    if (!ended_ && !active_.pulseBased)
        last = AddDueSamplesLocked(now);
    // The last sample forces a write whatever the buffer's age or size, before the run is marked
    // as ended; other samples wait for the interval or a full buffer.
    if (!pending_.empty() &&
        (last || now - lastFlushMs_ >= kFlushIntervalMs || pending_.size() >= kFlushBytes))
        WritePendingLocked(lock);
    if (last)
        EndLocked(QString());
    return ended_ && !wasEnded;
}

bool CAcquisitionRecorder::Pump() {
    std::unique_lock lock(mutex_);
    if (!running_)
        return false;
    const bool announce = StepLocked(lock);
    const std::uint64_t run = run_;
    lock.unlock();
    // Called without the lock, so the handler may use methods that take it.
    if (announce && endedHandler_)
        endedHandler_(run);
    return ended_;
}

void CAcquisitionRecorder::ThreadMain() {
    std::unique_lock lock(mutex_);
    // Kept for the handler, which is told which run ended.
    const std::uint64_t run = run_;
    while (!stopRequested_) {
        if (StepLocked(lock) && endedHandler_) {
            lock.unlock();
            // This runs on the recorder's own thread, so the handler must leave Stop to another
            // thread: called from here, it would make the thread join itself.
            endedHandler_(run);
            lock.lock();
        }
        if (stopRequested_)
            break;
        // The thread stays until Stop asks for its end. Lines still buffered after a last pulse
        // are written by Stop, if not before.
        if (ended_) {
            wake_.wait(lock, [this] { return stopRequested_; });
            break;
        }
        // Asleep until the next sample or the next write of the buffer, whichever is first.
        std::int64_t wakeAt = std::numeric_limits<std::int64_t>::max();
        // A pulse run with an empty buffer still wakes at every interval, because AddPulse does
        // not signal an ordinary sample. A time-based run with an empty buffer sleeps until its
        // next sample.
        if (!pending_.empty())
            wakeAt = lastFlushMs_ + kFlushIntervalMs;
        else if (active_.pulseBased)
            wakeAt = clock_.SteadyMs() + kFlushIntervalMs;
        if (!active_.pulseBased)
            wakeAt = std::min(wakeAt, startMs_ + nextSample_ * active_.samplePeriod);
        // A time already past gives 0 and the loop goes round at once. Waking early does no harm,
        // as StepLocked looks at the clock and the buffer afresh.
        const std::int64_t waitMs = std::max<std::int64_t>(0, wakeAt - clock_.SteadyMs());
        if (waitMs > 0)
            wake_.wait_for(lock, std::chrono::milliseconds(waitMs));
    }
}

// Without a run, or with another run's number, the outcome comes back with stopped false and
// nothing is touched.
AcquisitionOutcome CAcquisitionRecorder::Stop(std::uint64_t run) {
    AcquisitionOutcome outcome;
    if (!IsRunning() || run != run_)
        return outcome;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the thread cannot miss the signal between testing the flag and
        // going to sleep.
        stopRequested_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which the thread needs in order to leave. Afterwards it can no
    // longer touch the sink, and the rest can be written from here.
    if (thread_.joinable())
        thread_.join();
    std::unique_lock lock(mutex_);
    WritePendingLocked(lock);
    const QString reason = sink_->Finish();
    // A failed close is reported only when no earlier failure is, since that one tells why the run
    // ended.
    if (failure_.isEmpty() && !reason.isEmpty())
        failure_ = QCoreApplication::translate("CAcquisitionRecorder",
                                               "Closing \"%1\" failed (%2); %3 samples were "
                                               "written.")
                       .arg(active_.filePath, reason)
                       .arg(samplesWritten_);
    sink_.reset();
    running_ = false;
    outcome.stopped = true;
    outcome.samples = samplesWritten_;
    outcome.skipped = skipped_;
    outcome.away = away_;
    outcome.failure = failure_;
    // With 7 samples skipped and 5 of them away, this note speaks of 2 and the next one of 5.
    if (skipped_ > away_)
        outcome.note = QCoreApplication::translate(
                           "CAcquisitionRecorder",
                           "%1 samples of \"%2\" were not recorded: the monitor sent no reading "
                           "for %3 s or more when they were due. The times in the file show the "
                           "gaps.")
                           .arg(skipped_ - away_)
                           .arg(active_.filePath)
                           .arg(static_cast<double>(silenceLimitMs_) / 1000.0);
    if (away_ > 0) {
        const QString away = QCoreApplication::translate(
                                 "CAcquisitionRecorder",
                                 "%1 samples of \"%2\" fell while the monitor was lost and were "
                                 "not recorded. The times in the file show the gaps.")
                                 .arg(away_)
                                 .arg(active_.filePath);
        outcome.note = outcome.note.isEmpty() ? away : outcome.note + u' ' + away;
    }
    return outcome;
}

AcquisitionProgress CAcquisitionRecorder::Progress() const {
    std::lock_guard lock(mutex_);
    AcquisitionProgress progress;
    progress.running = running_;
    if (!running_)
        return progress;
    progress.pulseBased = active_.pulseBased;
    progress.filePath = active_.filePath;
    // Buffered samples count here although they are not in the file yet, unlike in SamplesWritten.
    progress.samples = samplesWritten_ + pendingSamples_;
    progress.total = active_.totalDuration;
    progress.done = active_.pulseBased ? pulses_ : (clock_.SteadyMs() - startMs_) / 1000;
    // The clock runs on after the last sample until Stop, so the elapsed seconds could pass the
    // total.
    progress.done = std::clamp<std::int64_t>(progress.done, 0, progress.total);
    return progress;
}

// Opens the gap: with the return at the maximum, every sample due from steadyMs on lies in it. The
// time must come from the same steady clock as the due times.
void CAcquisitionRecorder::MarkMonitorLost(std::int64_t steadyMs) {
    std::lock_guard lock(mutex_);
    lostAtMs_ = steadyMs;
    backAtMs_ = std::numeric_limits<std::int64_t>::max();
}

// Only the end is set. The start of the gap stays, so that samples due after the return are still
// checked for readings older than it.
void CAcquisitionRecorder::MarkMonitorBack(std::int64_t steadyMs) {
    std::lock_guard lock(mutex_);
    backAtMs_ = steadyMs;
}

// Hands over each reading once. What a stopped run left can still be taken until the next start
// clears it.
std::vector<Reading> CAcquisitionRecorder::TakeWrittenSamples() {
    std::lock_guard lock(mutex_);
    std::vector<Reading> taken;
    taken.swap(written_);
    return taken;
}

// Takes the mutex itself, so it must not be called with the lock held; StartAcquisition and Stop
// ask before they lock.
bool CAcquisitionRecorder::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

// Keeps the last run's count after Stop, until the next start sets it to 0.
std::int64_t CAcquisitionRecorder::SamplesWritten() const {
    std::lock_guard lock(mutex_);
    return samplesWritten_;
}

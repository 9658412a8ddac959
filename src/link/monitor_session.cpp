// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor_session.h"

#include <cmath>

#include <QMetaMethod>

#include "clock.h"
#include "lumetra_monitor.h"
#include "measure_mode.h"
#include "monitor_environment.h"
#include "monitor_link_state.h"
#include "reading_line.h"
#include "reading_parse.h"
#include "scale_table.h"
#include "transcript.h"
#include "turbo_sample.h"

namespace {
const QString kNotConnected = QStringLiteral("not connected");
// How often a retired monitor is looked at again while a call into it is still running.
constexpr int kRetiredSweepMs = 50;
constexpr int kSilenceCheckMs = 500;

bool IsEnergyMode(int mode) {
    return mode == MeasureMode::Energy || mode == MeasureMode::SingleShotEnergy;
}
} // namespace

MonitorSession::MonitorSession(UserPrompt* prompt, QObject* parent)
    : QObject(parent), prompt_(prompt) {
    gatedPrompt_.target = prompt;
    InstallPlaceholder();
    retiredSweep_.setInterval(kRetiredSweepMs);
    connect(&retiredSweep_, &QTimer::timeout, this, &MonitorSession::DeleteRetiredMonitors);
    silenceCheck_.setInterval(kSilenceCheckMs);
    connect(&silenceCheck_, &QTimer::timeout, this, &MonitorSession::CheckSilence);
    identifyCheck_.setSingleShot(true);
    connect(&identifyCheck_, &QTimer::timeout, this, &MonitorSession::CheckIdentified);
}

MonitorSession::~MonitorSession() {
    CloseLink();
    // Nothing runs under this object any more: whatever was retired goes now.
    retired_.clear();
}

void MonitorSession::InstallPlaceholder() {
    monitor_ = std::make_unique<CMonitor>();
    modelName_ = kNotConnected;
    firmware_ = kNotConnected;
}

CLumetraMonitor* MonitorSession::Real() const {
    return dynamic_cast<CLumetraMonitor*>(monitor_.get());
}

void MonitorSession::RetireMonitor() {
    if (CLumetraMonitor* real = Real()) {
        real->Retire();
        retired_.emplace_back(real);
        [[maybe_unused]] CMonitor* released = monitor_.release(); // now owned by retired_
        // From the event loop: the caller that showed the box is still inside the monitor.
        retiredSweep_.start();
    }
    InstallPlaceholder();
}

void MonitorSession::DeleteRetiredMonitors() {
    std::erase_if(retired_, [](const std::unique_ptr<CLumetraMonitor>& monitor) {
        return !monitor->IsInCall();
    });
    if (retired_.empty())
        retiredSweep_.stop();
}

bool MonitorSession::OpenLink(const QString& port) {
    CloseLink();
    DeleteRetiredMonitors();
    MonitorEnvironment env;
    env.listener = this;
    env.prompt = prompt_ ? &gatedPrompt_ : nullptr;
    env.readerSink = this;
    env.readerContext = this;
    env.transcript = transcript_;
    // CloseLink has cleared every flag of the link before.
    auto monitor = std::make_unique<CLumetraMonitor>(env);
    CLumetraMonitor* real = monitor.get();
    real->SetReaderIdleTimeout(idleTimeout_);
    monitor_ = std::move(monitor);
    if (!real->Open(port)) {
        openError_ = real->LastOpenError().error;
        openErrorText_ = real->LastOpenError().text;
        RetireMonitor();
        return false;
    }
    openError_ = PortError::None;
    openErrorText_.clear();
    linkOpen_ = true;
    sequence_ = 0;
    sinceLastUnit_.start();
    silenceCheck_.start();
    identifyGeneration_ = linkGeneration_;
    identifyCheck_.start(identifyTimeout_);
    return true;
}

void MonitorSession::CloseLink() {
    if (closing_)
        return;
    closing_ = true;
    // Closed from here on: a failure that a message box below delivers finds nothing to do.
    linkOpen_ = false;
    ++linkGeneration_;
    silenceCheck_.stop();
    identifyCheck_.stop();
    if (CLumetraMonitor* real = Real()) {
        if (deviceLost_) {
            // The port is gone: nothing is written to it, nothing is shown.
            real->DropLink();
        } else if (real->IsConnected()) {
            real->Disconnect();
        } else {
            real->ClosePort();
        }
    }
    deviceLost_ = false;
    identified_ = false;
    measuring_ = false;
    statusRereadPending_ = false;
    turbo_ = false;
    binaryActive_ = false;
    autoRange_ = false;
    rangeFixedForTurbo_ = false;
    haveLatestValue_ = false;
    currentScale_ = 0;
    unit_ = ReadingUnit::None;
    const bool wasSilent = silent_;
    silent_ = false;
    RetireMonitor();
    closing_ = false;
    if (wasSilent)
        emit streamSilenceChanged(false);
}

void MonitorSession::SetTurbo(bool on) {
    turbo_ = on;
    if (measuring_ && binaryActive_ != on)
        ApplyBinaryMode(on);
}

int MonitorSession::ScaleForLatestReading(int lowest, int highest) const {
    lowest = std::clamp(lowest, 0, kLastScale);
    highest = std::clamp(highest, lowest, kLastScale);
    if (!haveLatestValue_)
        return highest;
    const double magnitude = std::fabs(latestValue_);
    for (int index = lowest; index <= highest; ++index) {
        if (magnitude <= ScaleTable()[static_cast<std::size_t>(index)].fullScale)
            return index;
    }
    return highest;
}

void MonitorSession::ApplyBinaryMode(bool on) {
    const quint64 generation = linkGeneration_;
    // Every call below can show a box whose event loop may close the link: the monitor is
    // fetched again each time and the switch ends once the link is gone.
    auto linkGone = [&] { return generation != linkGeneration_; };
    monitor_->PauseStream();
    if (linkGone())
        return;
    if (on && autoRange_) {
        // Samples are fractions of the range in use; in auto range the program would not
        // know it, so the range that holds the latest reading is fixed for the turbo stream.
        int first = 0;
        int lowest = 0;
        int highest = 0;
        monitor_->GetScaleLimits(first, lowest, highest);
        const int scale = ScaleForLatestReading(lowest, highest);
        fixingRange_ = true;
        const bool fixed = monitor_->SetScale(scale - lowest + 1);
        fixingRange_ = false;
        if (linkGone())
            return;
        if (fixed) {
            rangeFixedForTurbo_ = true;
            emit turboRangeChanged(scale - lowest + 1);
        }
    } else if (!on && rangeFixedForTurbo_) {
        rangeFixedForTurbo_ = false;
        fixingRange_ = true;
        const bool freed = monitor_->SetAutoScale();
        fixingRange_ = false;
        if (linkGone())
            return;
        if (freed)
            emit turboRangeChanged(0);
    }
    monitor_->SetBinaryMode(on);
    if (linkGone())
        return;
    binaryActive_ = MonitorLinkState::Instance().binaryMode.load();
    monitor_->ResumeStream();
}

void MonitorSession::OnIdentificationLine(const QString& line) {
    const qsizetype p = line.indexOf(QLatin1String("Version"));
    if (p >= 0) {
        modelName_ = QStringLiteral("LUMETRA");
        // Everything after the word and its one separator character.
        firmware_ = line.right(std::max<qsizetype>(line.size() - p - 8, 0));
        identified_ = true;
        monitor_->RequestStatus();
        emit identified(modelName_, firmware_);
    }
    if (statusRereadPending_) {
        statusRereadPending_ = false;
        identified_ = true;
        monitor_->RequestStatus();
    }
}

void MonitorSession::OnStatusLine(const QString& line) {
    if (!line.contains(QLatin1Char(':')))
        return;
    if (line.size() > 1 && line[1] == QLatin1Char('1')) {
        // A range the program's table does not hold would leave the range lists empty and
        // scale turbo samples wrongly: such a monitor is not started.
        int first = 0;
        int lowest = 0;
        int highest = 0;
        monitor_->GetScaleLimits(first, lowest, highest);
        for (const int scale : {lowest, highest, first}) {
            if (scale < 0 || scale > kLastScale) {
                emit unknownRange(scale);
                return;
            }
        }
        const quint64 generation = linkGeneration_;
        emit statusDumpComplete();
        if (generation != linkGeneration_ || !linkOpen_)
            return; // the receiver closed the link meanwhile
        // Nobody set a mode (the command line): the monitor measures in its head's own mode,
        // energy for pyroelectric heads, power for the others.
        if (unit_ == ReadingUnit::None)
            unit_ = ReadingUnitOfMode(
                MeasureModeInForce(monitor_->GetMeasureMode(), monitor_->GetHeadCategory()));
        monitor_->StartMeasuring();
        binaryActive_ = false;
        measuring_ = true;
        identifyCheck_.stop(); // the link is made
        sinceLastUnit_.start();
        // A turbo switch made while the stream was stopped takes effect now, in the modes
        // that have turbo.
        if (turbo_ && IsEnergyMode(monitor_->GetMeasureMode()))
            ApplyBinaryMode(true);
        if (generation != linkGeneration_)
            return;
        emit measuringStarted();
        return;
    }
    monitor_->StoreStatusLine(line);
}

void MonitorSession::OnReaderUnits(const ReaderBatch& units) {
    const quint64 generation = linkGeneration_;
    sinceLastUnit_.start();
    // One time for the batch: its units left the port together.
    batchArrivalMs_ = SystemClock().SteadyMs();
    if (silent_) {
        silent_ = false;
        emit streamSilenceChanged(false);
    }
    for (const ReaderUnit& unit : units) {
        // A handler may close the link (no connector): the rest of that link's batch is void.
        if (generation != linkGeneration_)
            return;
        if (unit.kind == ReaderUnit::Kind::Sample) {
            // Samples left over from before binary mode ended have no meaning.
            if (binaryActive_)
                HandleSample(unit.sample);
        } else if (!binaryActive_) {
            // Lines are dropped only while the link really is in binary mode (what still
            // arrives as text then is the tail of the text stream).
            HandleLine(unit.line);
        }
    }
}

void MonitorSession::HandleSample(std::uint16_t sample) {
    Reading reading = ReadingFromMonitorValue(TurboSampleValue(sample, currentScale_), unit_);
    if (sample == kTurboOverRange) {
        reading.kind = Reading::Kind::OverRange;
    } else if (sample == kTurboNoConnector) {
        emit noConnector();
        // Handed on as no head: a recording keeps the scaled code, no page shows it.
        reading.kind = Reading::Kind::NoHead;
    }
    Emit(reading);
}

void MonitorSession::Emit(Reading& reading) {
    reading.sequence = ++sequence_;
    reading.arrivalMs = batchArrivalMs_;
    emit typedReadingReceived(reading);
    // The text form only for a receiver that still wants it: formatting a turbo sample costs.
    if (isSignalConnected(QMetaMethod::fromSignal(&MonitorSession::readingReceived)))
        emit readingReceived(reading.text.isNull() ? RecordedText(reading) : reading.text);
}

void MonitorSession::HandleLine(const QString& line) {
    if (identified_ && measuring_) {
        HandleReadingLine(line);
        return;
    }
    // Before the stream starts nothing is a reading: the identification, the status dump,
    // and whatever noise comes with them.
    NoteLine(line);
    if (IsNoConnectorLine(line)) {
        // The receiver tells the user and closes the link. The line itself is no reading, no
        // identification and no status, whether or not the link was closed.
        emit noConnector();
        return;
    }
    if (!identified_) {
        if (line.contains(QLatin1String("Lumetra")))
            OnIdentificationLine(line);
    } else {
        OnStatusLine(line);
    }
}

void MonitorSession::HandleReadingLine(const QString& line) {
    switch (ClassifyLine(line)) {
    case LineKind::Reading:
    case LineKind::OverRange: {
        Reading reading = ParseReadingText(line, unit_);
        if (reading.kind == Reading::Kind::Measured || reading.kind == Reading::Kind::Zero) {
            latestValue_ = reading.monitorValue;
            haveLatestValue_ = true;
        }
        Emit(reading);
        break;
    }
    case LineKind::NoConnector:
        NoteLine(line);
        // As above: the receiver tells the user and closes the link.
        emit noConnector();
        break;
    case LineKind::Other:
        // Noise on the line (a cut or garbled line) is no reading: a line of junk that
        // happens to start with a digit would show as a value far from the real one.
        ++noiseLines_;
        NoteLine(line);
        break;
    }
}

void MonitorSession::NoteLine(const QString& line) {
    if (transcript_)
        transcript_->Add(TranscriptSource::FromMonitor, line);
}

void MonitorSession::CheckSilence() {
    if (!linkOpen_ || !measuring_ || silent_)
        return;
    // An energy head sends nothing between pulses: silence means nothing there.
    if (IsEnergyMode(monitor_->GetMeasureMode()))
        return;
    if (sinceLastUnit_.elapsed() < silenceLimit_.count())
        return;
    silent_ = true;
    emit streamSilenceChanged(true);
}

void MonitorSession::CheckIdentified() {
    // A time-out already due when its link closed belongs to that link.
    if (!linkOpen_ || measuring_ || identifyGeneration_ != linkGeneration_)
        return;
    if (identified_) {
        // A monitor that named itself but has not finished its status dump in all this time
        // will not: the link is as good as silent.
        emit linkTimedOut();
        return;
    }
    const CLumetraMonitor* real = Real();
    if (real && real->ReaderBytesRead() == 0) {
        // Nothing at all has come yet: a port that stays silent is the reader's to report
        // (the time-out message); one that starts talking is looked at again a period on.
        identifyCheck_.start(identifyTimeout_);
        return;
    }
    emit notIdentified();
}

void MonitorSession::OnReaderTimedOut() {
    // The silent port has its report: the identification check has nothing to add.
    identifyCheck_.stop();
    emit linkTimedOut();
}

void MonitorSession::OnReaderDeviceLost(const QString& reason) {
    deviceLost_ = true;
    identifyCheck_.stop();
    emit deviceLost(reason);
}

void MonitorSession::OnScaleChanged(int scaleIndex) {
    if (scaleIndex >= 0 && scaleIndex <= kLastScale)
        currentScale_ = scaleIndex;
    autoRange_ = false;
    // A range the user picks while turbo runs is the user's: turbo's end leaves it alone.
    if (!fixingRange_)
        rangeFixedForTurbo_ = false;
    if (listener_)
        listener_->OnScaleChanged(scaleIndex);
}

void MonitorSession::OnAutoScaleSelected() {
    autoRange_ = true;
    if (listener_)
        listener_->OnAutoScaleSelected();
    // Auto range chosen while the turbo stream runs: fix a range again at once.
    if (binaryActive_ && measuring_ && !fixingRange_)
        ApplyBinaryMode(true);
}

void MonitorSession::OnMeasureModeChanged(int mode) {
    // The monitor has taken the mode: its readings are in the mode's unit from here on.
    unit_ = ReadingUnitOfMode(mode);
    if (listener_)
        listener_->OnMeasureModeChanged(mode);
}

void MonitorSession::OnMultiplierChanged(long truncated) {
    if (listener_)
        listener_->OnMultiplierChanged(truncated);
}

void MonitorSession::OnOffsetChanged(long truncated) {
    if (listener_)
        listener_->OnOffsetChanged(truncated);
}

void MonitorSession::OnDbmChanged(bool dbm) {
    if (dbm)
        unit_ = ReadingUnit::Dbm;
    else if (unit_ == ReadingUnit::Dbm)
        unit_ = ReadingUnit::Watt;
    if (listener_)
        listener_->OnDbmChanged(dbm);
}

void MonitorSession::ClearMeasuringFlag() {
    measuring_ = false;
    if (binaryActive_) {
        // The stream has stopped; what comes next (a status dump) is text. Back in step at
        // the first line end, as after any binary stream; turbo comes back with measuring.
        MonitorLinkState& link = MonitorLinkState::Instance();
        link.resyncPending = true;
        link.binaryMode = false;
        binaryActive_ = false;
    }
    if (listener_)
        listener_->ClearMeasuringFlag();
}

void MonitorSession::ClearIdentifiedFlag() {
    identified_ = false;
    if (listener_)
        listener_->ClearIdentifiedFlag();
}

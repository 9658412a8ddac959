#include "monitor_session.h"

#include "lumetra_monitor.h"
#include "monitor_environment.h"
#include "turbo_sample.h"

namespace {
const QString kNotConnected = QStringLiteral("not connected");
} // namespace

MonitorSession::MonitorSession(UserPrompt* prompt, QObject* parent)
    : QObject(parent), prompt_(prompt) {
    gatedPrompt_.target = prompt;
    InstallPlaceholder();
}

MonitorSession::~MonitorSession() { CloseLink(); }

void MonitorSession::InstallPlaceholder() {
    monitor_ = std::make_unique<CMonitor>();
    modelName_ = kNotConnected;
    firmware_ = kNotConnected;
}

bool MonitorSession::OpenLink(const QString& port) {
    CloseLink();
    MonitorEnvironment env;
    env.listener = this;
    env.prompt = prompt_ ? &gatedPrompt_ : nullptr;
    env.readerSink = this;
    env.readerContext = this;
    auto monitor = std::make_unique<CLumetraMonitor>(env);
    CLumetraMonitor* real = monitor.get();
    real->SetReaderIdleTimeout(idleTimeout_);
    monitor_ = std::move(monitor);
    identified_ = false;
    measuring_ = false;
    statusRereadPending_ = false;
    turbo_ = false;
    currentScale_ = 0;
    if (!real->Open(port)) {
        openError_ = real->LastOpenError().error;
        openErrorText_ = real->LastOpenError().text;
        InstallPlaceholder();
        return false;
    }
    openError_ = PortError::None;
    openErrorText_.clear();
    linkOpen_ = true;
    return true;
}

void MonitorSession::CloseLink() {
    if (monitor_ && monitor_->GetMonitorType() == kMonitorTypeLumetra) {
        if (monitor_->IsConnected()) {
            // Telling a device that is gone to stop can only fail; the user, who has just
            // heard that it was lost, need not hear that as well.
            gatedPrompt_.quiet = deviceLost_;
            monitor_->Disconnect();
            gatedPrompt_.quiet = false;
        } else {
            monitor_->ClosePort();
        }
    }
    deviceLost_ = false;
    ++linkGeneration_;
    linkOpen_ = false;
    identified_ = false;
    measuring_ = false;
    statusRereadPending_ = false;
    turbo_ = false;
    InstallPlaceholder();
}

void MonitorSession::SetTurbo(bool on) {
    if (measuring_) {
        monitor_->PauseStream();
        monitor_->SetBinaryMode(on ? 1 : 0);
        monitor_->ResumeStream();
    }
    turbo_ = on;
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
        emit statusDumpComplete();
        if (!linkOpen_)
            return; // the receiver closed the link meanwhile
        monitor_->StartMeasuring();
        measuring_ = true;
        emit measuringStarted();
        return;
    }
    monitor_->StoreStatusLine(line);
}

bool MonitorSession::IsNoConnectorLine(const QString& line) {
    return line.contains(QLatin1String("No Connector")) ||
           line.contains(QLatin1String("Pas de connecteur")) ||
           line.contains(QLatin1String("Kein Anschluss")) ||
           line.contains(QLatin1String("???????????"));
}

void MonitorSession::OnReaderUnits(const ReaderBatch& units) {
    const quint64 generation = linkGeneration_;
    for (const ReaderUnit& unit : units) {
        // A handler may close the link (no connector): the rest of that link's batch is void.
        if (generation != linkGeneration_)
            return;
        if (unit.kind == ReaderUnit::Kind::Sample) {
            // Samples left over from before turbo was switched off have no meaning.
            if (turbo_)
                HandleSample(unit.sample);
        } else if (!turbo_) {
            HandleLine(unit.line);
        }
    }
}

void MonitorSession::HandleSample(std::uint16_t sample) {
    if (sample == kTurboNoConnector) {
        emit noConnector();
        // The scaled code is still handed on, as any sample.
        emit readingReceived(TurboSampleText(sample, currentScale_));
        return;
    }
    emit readingReceived(TurboSampleToReading(sample, currentScale_));
}

void MonitorSession::HandleLine(const QString& line) {
    if (IsNoConnectorLine(line)) {
        // The receiver tells the user and closes the link. The line itself is no reading, no
        // identification and no status, whether or not the link was closed.
        emit noConnector();
        return;
    }
    if (!identified_) {
        if (line.contains(QLatin1String("Lumetra")))
            OnIdentificationLine(line);
    } else if (!measuring_) {
        OnStatusLine(line);
    } else {
        emit readingReceived(line);
    }
}

void MonitorSession::OnReaderTimedOut() { emit linkTimedOut(); }

void MonitorSession::OnReaderDeviceLost(const QString& reason) {
    deviceLost_ = true;
    emit deviceLost(reason);
}

void MonitorSession::OnScaleChanged(int scaleIndex) {
    if (scaleIndex >= 0 && scaleIndex <= 41)
        currentScale_ = scaleIndex;
    if (listener_)
        listener_->OnScaleChanged(scaleIndex);
}

void MonitorSession::OnAutoScaleSelected() {
    if (listener_)
        listener_->OnAutoScaleSelected();
}

void MonitorSession::OnMeasureModeChanged(int mode) {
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
    if (listener_)
        listener_->OnDbmChanged(dbm);
}

void MonitorSession::ClearMeasuringFlag() {
    measuring_ = false;
    if (listener_)
        listener_->ClearMeasuringFlag();
}

void MonitorSession::ClearIdentifiedFlag() {
    identified_ = false;
    if (listener_)
        listener_->ClearIdentifiedFlag();
}

void MonitorSession::InstallAcquisitionPage(bool energy) {
    if (listener_)
        listener_->InstallAcquisitionPage(energy);
}

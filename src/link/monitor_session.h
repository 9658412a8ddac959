#pragma once

#include <chrono>
#include <memory>

#include <QObject>
#include <QString>

#include "cmonitor.h"
#include "monitor_listener.h"
#include "monitor_reader_thread.h"
#include "reader_unit.h"
#include "serial_port.h"
#include "user_prompt.h"

// The connection core: owns the monitor object (the placeholder while nothing is connected),
// opens and closes the link, and routes what the reader delivers by the identified and
// measuring flags: the identification line, then the status dump, then readings.
// It has no window; the main window and the command-line tool show what it reports.
// Lives on the UI thread; every call and every signal happens there.
class MonitorSession : public QObject, public ReaderSink, public MonitorListener {
    Q_OBJECT
public:
    explicit MonitorSession(UserPrompt* prompt, QObject* parent = nullptr);
    ~MonitorSession() override;

    // Everything the monitor confirms is passed on to this listener (the main window) after
    // the session has kept what it needs (flags, current scale).
    void SetListener(MonitorListener* listener) { listener_ = listener; }

    CMonitor& Monitor() { return *monitor_; }
    const CMonitor& Monitor() const { return *monitor_; }
    bool IsLinkOpen() const { return linkOpen_; }

    // Replaces the placeholder with a real monitor and opens the port ("*CSU", "*COU", "*VER").
    // On failure the placeholder is back and OpenError() says why.
    bool OpenLink(const QString& port);
    PortError OpenError() const { return openError_; }
    // How long the monitor may stay silent after OpenLink before linkTimedOut; takes effect at
    // the next OpenLink.
    void SetIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    QString OpenErrorText() const { return openErrorText_; }

    // Clean disconnection: "*CSU" when measuring, the port closed and the reader joined, the
    // placeholder back, every flag cleared. Harmless when nothing is open.
    void CloseLink();

    // Turbo: while measuring, "*CSU", binary mode on or off, "*CAU"; samples are then
    // expected instead of lines.
    void SetTurbo(bool on);
    bool IsTurbo() const { return turbo_; }

    bool IsIdentified() const { return identified_; }
    bool IsMeasuring() const { return measuring_; }
    int CurrentScaleIndex() const { return currentScale_; }
    QString ModelName() const { return modelName_; }
    QString FirmwareText() const { return firmware_; }
    // A measure-mode change re-reads the status; set before "*STS" is written.
    void SetStatusRereadPending() { statusRereadPending_ = true; }

    // Routing of one line and one sample, as the reader's batches are handled.
    void OnIdentificationLine(const QString& line);
    void OnStatusLine(const QString& line);

    // ReaderSink
    void OnReaderUnits(const ReaderBatch& units) override;
    void OnReaderTimedOut() override;
    void OnReaderDeviceLost(const QString& reason) override;

    // MonitorListener: kept here, then passed on.
    void OnScaleChanged(int scaleIndex) override;
    void OnAutoScaleSelected() override;
    void OnMeasureModeChanged(int mode) override;
    void OnMultiplierChanged(long truncated) override;
    void OnOffsetChanged(long truncated) override;
    void OnDbmChanged(bool dbm) override;
    void ClearMeasuringFlag() override;
    void ClearIdentifiedFlag() override;
    void InstallAcquisitionPage(bool energy) override;

    // True when a line reports that no head is plugged into the monitor.
    static bool IsNoConnectorLine(const QString& line);

signals:
    void identified(const QString& model, const QString& firmware);
    // The status dump has ended; the settings pages rebuild themselves from the monitor
    // here, before streaming starts.
    void statusDumpComplete();
    void measuringStarted();
    // One reading, as text, in the order received (turbo samples already converted).
    void readingReceived(const QString& reading);
    // The monitor reports no head; the receiver tells the user and closes the link.
    void noConnector();
    // Nothing ever came from the port after opening it.
    void linkTimedOut();
    // The port went away (unplugged, powered off).
    void deviceLost(const QString& reason);

private:
    void HandleLine(const QString& line);
    void HandleSample(std::uint16_t sample);
    void InstallPlaceholder();

    // The monitor's messages reach the user through here, so that taking down a link whose
    // device is gone adds no "command failed" message to the news that it was lost.
    class GatedPrompt : public UserPrompt {
    public:
        UserPrompt* target = nullptr;
        bool quiet = false;
        void ShowMessage(const QString& text) override {
            if (!quiet)
                target->ShowMessage(text);
        }
        bool RunProgressWait(const ProgressWait& wait) override {
            return target->RunProgressWait(wait);
        }
    };

    UserPrompt* prompt_ = nullptr;
    GatedPrompt gatedPrompt_;
    MonitorListener* listener_ = nullptr;
    std::unique_ptr<CMonitor> monitor_;
    bool linkOpen_ = false;
    bool deviceLost_ = false; // the reader found the port gone
    std::chrono::milliseconds idleTimeout_ = MonitorReaderThread::kDefaultIdleTimeout;
    quint64 linkGeneration_ = 0; // bumps on every close, so a batch stops at a disconnect
    PortError openError_ = PortError::None;
    QString openErrorText_;
    bool identified_ = false;
    bool measuring_ = false;
    bool statusRereadPending_ = false;
    bool turbo_ = false;
    int currentScale_ = 0;
    QString modelName_;
    QString firmware_;
};

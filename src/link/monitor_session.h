// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "cmonitor.h"
#include "measurement_link.h"
#include "monitor_listener.h"
#include "monitor_reader_thread.h"
#include "reader_unit.h"
#include "reading.h"
#include "serial_port.h"
#include "user_prompt.h"

// The connection core: owns the monitor object (the placeholder while nothing is connected),
// opens and closes the link, and routes what the reader delivers by the identified and
// measuring flags: the identification line, then the status dump, then readings.
// It has no window; the main window and the command-line tool show what it reports.
// Lives on the UI thread; every call and every signal happens there.
class CLumetraMonitor;
class Transcript;

class MonitorSession : public QObject,
                       public ReaderSink,
                       public MonitorListener,
                       public MeasurementLink {
    Q_OBJECT
public:
    explicit MonitorSession(UserPrompt* prompt, QObject* parent = nullptr);
    ~MonitorSession() override;

    // Everything the monitor confirms is passed on to this listener (the main window) after
    // the session has kept what it needs (flags, current scale).
    void SetListener(MonitorListener* listener) { listener_ = listener; }
    // Where the commands written and the lines received that are no reading are noted (null:
    // nowhere, at no cost). Must outlive the session; the monitor's commands go there from
    // the next OpenLink.
    void SetTranscript(Transcript* transcript) { transcript_ = transcript; }

    CMonitor& Monitor() override { return *monitor_; }
    const CMonitor& Monitor() const { return *monitor_; }
    // The monitor's own messages go through here, quiet while a lost link is taken down.
    UserPrompt& Prompt() override { return gatedPrompt_; }
    bool IsLinkOpen() const { return linkOpen_; }

    // Replaces the placeholder with a real monitor and opens the port ("*CSU", "*COU", "*VER").
    // On failure the placeholder is back and OpenError() says why.
    bool OpenLink(const QString& port);
    PortError OpenError() const { return openError_; }
    // How long the monitor may stay silent after OpenLink before linkTimedOut; takes effect at
    // the next OpenLink.
    void SetIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    QString OpenErrorText() const { return openErrorText_; }
    // How long the device has after OpenLink to identify itself before notIdentified, and a
    // monitor that did to finish its status dump before linkTimedOut; takes effect at the
    // next OpenLink. The monitor answers "*VER" within half a second and the
    // scan's probe waits a second for it: a device that has talked for three seconds without
    // identifying itself is no monitor. A port that has sent nothing is not judged by this,
    // however long it stays silent: that is the reader's idle time-out.
    static constexpr std::chrono::milliseconds kDefaultIdentifyTimeout{3000};
    void SetIdentifyTimeout(std::chrono::milliseconds timeout) { identifyTimeout_ = timeout; }

    // Clean disconnection: "*CSU" when measuring (nothing at all is written to a port that
    // is gone), the port closed and the reader joined, the placeholder back, every flag
    // cleared. Harmless when nothing is open, and not re-entered: a message box shown while
    // closing may deliver another failure, which then finds the link closed.
    //
    // The old monitor object is not destroyed here: a call into it may still be on the
    // stack under a message box whose event loop brought the failure. It is retired (it
    // writes and shows nothing more) and deleted from the event loop once no call into it
    // is running. Callers fetch Monitor() again after anything that can show a box.
    void CloseLink();

    // Turbo: while measuring, "*CSU", binary mode on or off, "*CAU"; samples are then
    // expected instead of lines. Switched on while not measuring (a mode change, the
    // connection), the switch is kept and binary mode starts when measuring starts; until
    // then lines are routed as ever. In auto range the samples would have no known scale, so
    // the range that holds the latest reading is fixed first (and auto range comes back when
    // turbo goes off).
    void SetTurbo(bool on);
    bool IsTurbo() const { return turbo_; }
    // True while the link really is in binary mode.
    bool IsBinaryActive() const { return binaryActive_; }
    bool IsAutoRange() const { return autoRange_; }

    // How long a stream may stay silent before streamSilent (a monitor that streams
    // continuously sends several readings a second).
    void SetSilenceLimit(std::chrono::milliseconds limit) { silenceLimit_ = limit; }
    bool IsStreamSilent() const { return silent_; }
    // Lines dropped while measuring because they were no reading (noise on the line).
    quint64 NoiseLines() const { return noiseLines_; }
    // Retired monitor objects not yet deleted (a call into them was still running).
    std::size_t RetiredMonitorCount() const { return retired_.size(); }

    bool IsIdentified() const { return identified_; }
    bool IsMeasuring() const { return measuring_; }
    int CurrentScaleIndex() const { return currentScale_; }
    ReadingUnit CurrentUnit() const { return unit_; }
    QString ModelName() const { return modelName_; }
    QString FirmwareText() const { return firmware_; }
    // A measure-mode change re-reads the status; set before "*STS" is written.
    void SetStatusRereadPending() override { statusRereadPending_ = true; }
    void SwitchTurbo(bool on) override { SetTurbo(on); }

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

signals:
    void identified(const QString& model, const QString& firmware);
    // The status dump has ended; the settings pages rebuild themselves from the monitor
    // here, before streaming starts.
    void statusDumpComplete();
    void measuringStarted();
    // One reading, parsed once here, in the order received: its unit is the unit of the
    // mode the monitor last accepted, its sequence number counts the link's readings.
    void typedReadingReceived(const Reading& reading);
    // The same reading as text, for receivers that print it (turbo samples converted, over
    // range as the monitor wrote it or "OUT"); emitted only while something is connected.
    void readingReceived(const QString& reading);
    // The monitor reports no head; the receiver tells the user and closes the link.
    void noConnector();
    // The status dump names a range outside the program's table (the lowest, the highest or
    // the present one): the monitor is not started; the receiver tells the user and closes
    // the link.
    void unknownRange(int scaleIndex);
    // Nothing ever came from the port after opening it, or the monitor identified itself but
    // did not finish its status dump within the identification time-out.
    void linkTimedOut();
    // Something came from the port, but no identification within the identification
    // time-out: whatever talks there is no monitor. Reported once, never for a port that has
    // sent nothing yet (that one ends with linkTimedOut); the receiver tells the user and
    // closes the link.
    void notIdentified();
    // The port went away (unplugged, powered off).
    void deviceLost(const QString& reason);
    // While measuring in a mode where the monitor streams continuously, nothing arrived for
    // the silence limit (true), or readings came back after that (false). The link stays
    // open: an energy head is silent between pulses by nature, and a monitor may recover.
    void streamSilenceChanged(bool silent);
    // Turbo fixed the range that holds the latest reading (position in the range list:
    // scale - lowest + 1), or gave auto range back (position 0).
    void turboRangeChanged(int position);

private:
    void HandleLine(const QString& line);
    // A line from the monitor that is no reading, into the transcript if there is one.
    void NoteLine(const QString& line);
    // A line of the measuring monitor: a reading, over range, no head, or noise.
    void HandleReadingLine(const QString& line);
    // monitor_ when it is a real monitor, else null.
    CLumetraMonitor* Real() const;
    void HandleSample(std::uint16_t sample);
    // Numbers, times and hands on one reading.
    void Emit(Reading& reading);
    void InstallPlaceholder();
    void RetireMonitor();
    void DeleteRetiredMonitors();
    // Puts the link into binary mode or back (while measuring), fixing or freeing the range.
    void ApplyBinaryMode(bool on);
    // The scale index that holds the latest reading within the head's ranges.
    int ScaleForLatestReading(int lowest, int highest) const;
    void CheckSilence();
    void CheckIdentified();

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
        void ShowWarning(const QString& text) override {
            if (!quiet)
                target->ShowWarning(text);
        }
        bool RunProgressWait(const ProgressWait& wait) override {
            return target->RunProgressWait(wait);
        }
    };

    UserPrompt* prompt_ = nullptr;
    GatedPrompt gatedPrompt_;
    MonitorListener* listener_ = nullptr;
    Transcript* transcript_ = nullptr;
    std::unique_ptr<CMonitor> monitor_;
    std::vector<std::unique_ptr<CLumetraMonitor>> retired_;
    QTimer retiredSweep_;
    bool linkOpen_ = false;
    bool closing_ = false;
    bool deviceLost_ = false; // the reader found the port gone
    std::chrono::milliseconds idleTimeout_ = MonitorReaderThread::kDefaultIdleTimeout;
    quint64 linkGeneration_ = 0; // bumps on every close, so a batch stops at a disconnect
    std::chrono::milliseconds identifyTimeout_ = kDefaultIdentifyTimeout;
    QTimer identifyCheck_;
    quint64 identifyGeneration_ = 0; // the link the identification check was started for
    PortError openError_ = PortError::None;
    QString openErrorText_;
    bool identified_ = false;
    bool measuring_ = false;
    bool statusRereadPending_ = false;
    bool turbo_ = false;        // the user's switch
    bool binaryActive_ = false; // the link is in binary mode
    bool autoRange_ = false;
    bool rangeFixedForTurbo_ = false;
    bool fixingRange_ = false;
    double latestValue_ = 0.0;
    bool haveLatestValue_ = false;
    int currentScale_ = 0;
    ReadingUnit unit_ = ReadingUnit::None; // of the mode the monitor accepted last
    std::uint64_t sequence_ = 0;
    std::int64_t batchArrivalMs_ = 0;
    std::chrono::milliseconds silenceLimit_{3000};
    QElapsedTimer sinceLastUnit_;
    QTimer silenceCheck_;
    bool silent_ = false;
    quint64 noiseLines_ = 0;
    QString modelName_;
    QString firmware_;
};

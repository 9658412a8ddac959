// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include <QString>

#include "cmonitor.h"
#include "monitor_environment.h"
#include "scale_table.h"
#include "serial_port.h"
#include "status_parse.h"

class MonitorReaderThread;

// Why the last Open failed, as the port reported it: lets the connection code tell a busy
// port from a missing one or from missing permissions.
struct LinkError {
    PortError error = PortError::None;
    QString text;
};

// The LUMETRA monitor: the meter's state as last reported (the status table) or last
// commanded, and every command the program sends it. Lives on the UI thread. The link
// itself (port and reader flags) is the process-wide MonitorLinkState; constructing a
// monitor resets its flags, so only one monitor link exists at a time and the previous one
// must have been closed.
class CLumetraMonitor : public CMonitor {
public:
    explicit CLumetraMonitor(const MonitorEnvironment& environment = {});
    ~CLumetraMonitor() override;

    int GetMonitorType() const override;
    int GetMeasureMode() const override;
    int GetHeadCategory() override;
    void SetMeasureMode(int mode) override;
    bool Open(const QString& portPath) override;
    bool IsConnected() const override;
    void Disconnect() override;
    bool SetWavelength(int nm) override;
    void GetScaleLimits(int& first, int& lowest, int& highest) const override;
    void StoreStatusLine(const QString& line) override;
    bool StartMeasuring() override;
    QString GetScaleName(int index) const override;
    void GetWavelengthInfo(int& current, int& minimum, int& maximum) override;
    bool SetAutoScale() override;
    bool SetScale(int position) override;
    bool IsDbmSelected() const override;
    int HasAttenuator() const override;
    bool SetAnticipation(int on) override;
    bool SetAttenuator(int on) override;
    bool RequestStatus() override;
    bool StopStreaming() override;
    bool SetMultiplier(float x) override;
    bool SetOffset(float x) override;
    bool SetTriggerLevel(float percent) override;
    void SetDbmScale(int position) override;
    void ClosePort() override;
    void ApplyHeadDefaults() override;
    void PauseStream() override;
    void ResumeStream() override;
    bool SetZero(int on) override;
    bool SetExternalTrigger(int on) override;
    QString GetHeadName() const override;
    QString GetHeadSerialNumber() const override;
    QString GetRangeMinText() const override;
    QString GetRangeMaxText() const override;
    QString GetMultiplierText() const override;
    QString GetOffsetText() const override;
    QString GetWavelengthText() const override;
    QString GetMeasureModeText() const override;
    QString GetTriggerLevelText() const override;
    void SetUnitText(const QString& unit) override;
    void SetMultiplierEnabled(bool enabled) override;
    void SetOffsetEnabled(bool enabled) override;
    void SetTriggerLevelAvailable(bool available) override;
    void SetBinaryMode(bool on) override;

    // The link steps Open is made of, usable on a port opened by someone else.
    // Writes the command's characters to the link's port, nothing appended; no reply is
    // awaited. False when the port is closed or the write failed.
    static bool WriteCommand(const QString& command);
    // 115200 8N1 raw on the link's port; false when its settings cannot be read.
    static bool ConfigurePort();
    // Reads return at once, DTR and RTS raised; on failure the user is told that the
    // connection could not be set up.
    bool ConfigureTimeouts();

    // Set when Open returns false: the port's own error for the step that failed.
    LinkError LastOpenError() const { return lastOpenError_; }
    bool IsReaderRunning() const;
    // Bytes the reader has read from the port since Open (0 when no reader runs).
    std::uint64_t ReaderBytesRead() const;
    // How long the monitor may stay silent after Open before the reader reports the time-out;
    // takes effect at the next Open.
    void SetReaderIdleTimeout(std::chrono::milliseconds timeout) { readerIdleTimeout_ = timeout; }
    // The link is gone (the port vanished): the reader is stopped and the port closed
    // without writing to it, the listener's flags are cleared. Nothing is written or shown.
    void DropLink();
    // The session has let go of this monitor (its link is closed) while a call into it may
    // still be running under a message box: from now on it writes nothing, shows nothing and
    // runs no wait, so whatever call is still under way ends quickly and quietly.
    void Retire() { retired_ = true; }
    // True while the monitor has called out (a message box, a wait, the listener) and the
    // call has not come back: the object must not be destroyed then.
    bool IsInCall() const { return callDepth_ > 0; }

    // The status table as filled by StoreStatusLine, for diagnostics.
    const std::array<std::int16_t, kStatusWordCount>& StatusWords() const { return status_; }

private:
    std::int32_t Word32(int lowIndex) const;
    QString Text8(int firstWord) const;
    QString RangeText(std::int32_t scaleIndex) const;
    void StartReader();
    void StopReader();
    void FailOpen();
    // Writes the command; shows `failureText` when that fails. Returns the write's result.
    // The texts are marked QT_TRANSLATE_NOOP("CLumetraMonitor", ...) and shown translated.
    bool WriteOrTell(const QString& command, const char* failureText);
    void Tell(const char* text);
    // Writes `command` unless the monitor is retired.
    bool Write(const QString& command) const;
    // Calls `notify` with the listener, if any, counting the call as a call-out.
    template <typename Call> void Notify(Call notify) {
        if (!env_.listener || retired_)
            return;
        CallOut guard(*this);
        notify(*env_.listener);
    }

    // Counts a call that leaves the monitor and may run an event loop.
    class CallOut {
    public:
        explicit CallOut(CLumetraMonitor& monitor) : monitor_(monitor) { ++monitor_.callDepth_; }
        ~CallOut() { --monitor_.callDepth_; }
        CallOut(const CallOut&) = delete;
        CallOut& operator=(const CallOut&) = delete;

    private:
        CLumetraMonitor& monitor_;
    };

    MonitorEnvironment env_;
    std::unique_ptr<MonitorReaderThread> reader_;
    bool ownsPort_ = false;
    std::chrono::milliseconds readerIdleTimeout_;
    LinkError lastOpenError_;

    int callDepth_ = 0;
    bool retired_ = false;
    int measureMode_;
    bool connected_ = false;
    bool dbmSelected_ = false;
    int headCategory_;
    bool wavelengthOverride_ = false;
    int lastWavelength_ = 1064;
    float multiplier_ = 0.0f;
    float offset_ = 0.0f;
    float triggerLevel_ = 0.0f;
    QString unitText_;
    bool multiplierEnabled_ = false;
    bool offsetEnabled_ = false;
    bool triggerLevelAvailable_ = false;
    std::array<QString, kScaleCount> scaleNames_;
    std::array<std::int16_t, kStatusWordCount> status_{};
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "measurement_state.h"
#include "message_text.h"

class CMonitor;
class MeasurementLink;

// The outcome of one change asked of the measurement settings.
struct SettingOutcome {
    enum class Kind {
        Accepted, // the monitor took it (its write went out); the state holds it
        Refused,  // outside the limits, or not offered now: nothing was sent; `reason` says why
        Failed,   // the write failed (the monitor has told the user) or the link ended meanwhile
    };
    Kind kind = Kind::Accepted;
    QString reason;        // in the window's language, for the window
    QString englishReason; // the same in English, for a script (the instrument server)

    bool IsAccepted() const { return kind == Kind::Accepted; }
    static SettingOutcome Accept() { return {}; }
    static SettingOutcome Refuse(const BilingualText& why) {
        return {Kind::Refused, why.shown, why.english};
    }
    static SettingOutcome Fail() { return {Kind::Failed, {}, {}}; }
};

// The measurement settings of the connected monitor, below every window: each change is
// checked against the limits of the head in use, sent to the monitor, and becomes the state
// only once the monitor took it (for the commands the monitor confirms nothing of: once the
// write went out). A refusal leaves the state as it was and says why. The Set Measure page,
// the status bar's virtual-scale note, the ribbon's zero and turbo buttons and the
// acquisition tab all follow `changed`; settings files and Default Settings go through here
// too, and so can anything that drives the monitor without a window.
//
// Lives on the UI thread. Every command may show a box whose event loop ends the link (and
// with it calls OnDisconnected): each step fetches the monitor afresh and stops once that
// happened.
class MeasurementSettings : public QObject {
    Q_OBJECT
public:
    static constexpr float kMultiplierMinimum = 0.0002f;
    static constexpr float kMultiplierMaximum = 5000.0f;
    static constexpr float kOffsetMinimum = -10000.0f;
    static constexpr float kOffsetMaximum = 10000.0f;
    static constexpr float kTriggerLevelMinimum = 0.1f;
    static constexpr float kTriggerLevelMaximum = 99.9f;
    static constexpr float kDefaultTriggerLevel = 2.0f;
    // Why a mode of the head's list cannot be chosen (Moving Average and Average Power), or
    // empty: the list shows such a mode greyed with the reason (in the window's language),
    // and a change to it is refused.
    static QString ModeUnavailableReason(int mode);

    explicit MeasurementSettings(MeasurementLink& link, QObject* parent = nullptr);

    const MeasurementState& State() const { return state_; }
    bool IsConnected() const { return state_.connected; }

    // Marked connected once the monitor's status has been read, before the rebuild (so the
    // rebuild sends the state it takes); while not connected nothing is sent but the mode and
    // the range of a rebuild.
    void SetConnected(bool connected);
    // The end of a status dump (a connection, a mode change's re-read, Default Settings): the
    // lists, limits and controls of the head and mode, the monitor's wavelength, auto range
    // (the last dBm range in dBm), both corrections off, the trigger level at 2 %, the
    // external trigger off, and the switches (anticipation, attenuator) as they were on this
    // link or, on a new link, as the head starts: all of it sent, so the monitor holds what
    // the state says.
    void TakeStatus();
    // Everything back to the state of no monitor: nothing is sent.
    // The link was lost while the monitor may come back to it (the window waits for it): no
    // monitor is connected, but the mode, the lists and the values stay as they were, and
    // with them the acquisition tab; a new status read rebuilds them.
    void OnLinkLost();
    void OnDisconnected();

    SettingOutcome SetWavelength(int nm);
    // A position of the range list: 0 "Auto" (outside dBm), else a scale; in dBm a dBm range.
    SettingOutcome SelectRange(int position);
    // The whole measure-mode change: the monitor switched, its stream stopped, its status
    // asked for again and waited for (about two seconds); the status dump that answers
    // rebuilds the state. "Moving Average" and "Average Power" are refused.
    SettingOutcome ChangeMode(int mode);
    SettingOutcome SetAnticipation(bool on);
    SettingOutcome SetAttenuator(bool on);
    SettingOutcome SetExternalTrigger(bool on);
    // A correction switched on sends `value` (checked against its limits), switched off its
    // neutral value (1, 0); `value` is then kept for when it is switched on again.
    SettingOutcome SetMultiplier(bool on, float value);
    SettingOutcome SetOffset(bool on, float value);
    SettingOutcome SetTriggerLevel(float percent);
    // Zero offset applied (true) or undone, the stream paused around it.
    SettingOutcome SetZero(bool on);
    // Turbo exists for the energy modes only.
    SettingOutcome SetTurbo(bool on);
    // The range list's selection after the monitor was told by someone else (turbo fixing the
    // range, or giving auto range back).
    void ShowRangePosition(int position);

    // After a new link to the same head has been rebuilt: sends the settings `held` (the
    // state before the link was lost) that the rebuild set otherwise, in the order the
    // monitor takes them: range (when the mode is the same), wavelength, the switches, both
    // corrections, the trigger level, zero and turbo. The mode itself is not changed here:
    // false when `held` was in another mode, whose range and trigger level then stay as
    // rebuilt.
    bool Restore(const MeasurementState& held);

signals:
    // Any part of the state changed.
    void changed();
    // The measure mode changed (NotConnected once disconnected): the acquisition tab and the
    // statistics settings follow it.
    void modeChanged(int mode);

private:
    // True when the link ended during the steps begun while connected.
    bool TornDown(bool wasConnected) const { return wasConnected && !state_.connected; }
    CMonitor& Monitor();
    void BuildModeList(CMonitor& monitor);
    void BuildRangeList(CMonitor& monitor);
    // The state has taken a change the monitor took: said, unless the link ended meanwhile.
    SettingOutcome Taken();
    // A switch sent as it is, refused when the head or mode does not offer it.
    SettingOutcome SetSwitch(bool on, bool offered, const BilingualText& notOffered,
                             bool (CMonitor::*send)(int), bool MeasurementState::*held);
    // A correction: its neutral value, its limits, its command and read-out switch, and where
    // the state keeps it.
    struct Correction {
        float neutral;
        float minimum;
        float maximum;
        bool (CMonitor::*send)(float);
        void (CMonitor::*enable)(bool);
        bool MeasurementState::*on;
        float MeasurementState::*value;
    };
    SettingOutcome SetCorrection(const Correction& correction, bool on, float value);
    void SetMode(int mode);
    void Changed();

    MeasurementLink& link_;
    MeasurementState state_;
    // The switches of this link, kept across status re-reads; a new link starts afresh.
    bool switchesTaken_ = false;
    int notifiedMode_ = MeasureMode::NotConnected;
};

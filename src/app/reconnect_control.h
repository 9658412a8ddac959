// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "measurement_state.h"
#include "port_return_watch.h"

class MeasurementSettings;
class MonitorSession;

// Waiting for a lost monitor instead of ending the connection: when the link is lost while
// the monitor streamed, the window keeps its runs open, says so in a banner and watches the
// port. When the same monitor (its model and head serial number) is there again, the link is
// opened, and once its status is read the settings in force before the loss are sent again;
// the readings and the runs go on. The wait ends without it when the user stops waiting,
// when its limit passes, or when another monitor answers at the port: the connection then
// ends as it always did, with the reason.
//
// The setting (on by default) and the wait's limit live in the program's settings.
class CReconnectControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultWaitMinutes = 10;
    // How often a port that is there but does not open yet is tried again (udev may still be
    // setting its permissions).
    static constexpr int kRetryMs = 250;
    // How often a port that appeared during the wait is tried before it is left alone.
    static constexpr int kNewPortOpenTries = 8;

    static inline const QString kWaiting = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReconnectControl", "The monitor was lost at %1. Waiting for it to come back… %2"));
    static inline const QString kOtherMonitor = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReconnectControl",
        "Another monitor or head answered at %1 (%2, head serial number %3, where %4, %5 was "
        "lost). The connection was ended."));
    static inline const QString kGaveUp = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReconnectControl",
        "The monitor did not come back within %1 minutes. The connection was ended."));
    static inline const QString kStoppedWaiting = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReconnectControl", "You stopped waiting for the monitor. The connection was ended."));

    // Whether a lost monitor is waited for, as remembered in the program's settings (on by
    // default), and how long (minutes, 0 for ever).
    static bool RememberedEnabled();
    static void RememberEnabled(bool on);
    static int WaitMinutes();
    static void SetWaitMinutes(int minutes);

    // `candidates` lists the serial ports worth probing, as the connection does.
    CReconnectControl(MonitorSession& session, MeasurementSettings& measurement,
                      std::function<QStringList()> candidates, QObject* parent = nullptr);

    // Whether this window waits for a lost monitor (from the remembered choice at the start).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    // The link was lost. Takes the wait over (true) when waiting is on and the monitor at
    // `port` had been set up (its status read); false leaves the loss to the caller, as
    // before.
    bool TakeOver(const QString& port);
    bool IsWaiting() const { return state_ != State::Idle; }
    // While the returned monitor is being set up again: its status dump and the settings
    // sent again belong to the return, not to a new connection.
    bool IsResuming() const { return state_ == State::Resuming; }
    // The port the monitor is at: where it was lost, or where it came back once taken up.
    QString Port() const { return port_; }
    // The returned monitor's status has been read: it is checked and set up again. Called by
    // the owner in place of its usual handling.
    void OnStatusRead();
    // The link to the returned monitor failed before it was set up (lost again, silent, no
    // monitor at all): the wait goes on.
    void OnReturnFailed();
    // The user's "Stop waiting".
    void StopWaiting();
    // "The monitor was lost at 14:05:09. Waiting for it to come back… (1:23)", or empty.
    QString BannerText() const;
    // For tests: the wait's limit in milliseconds, instead of the setting.
    void SetWaitLimitMs(qint64 ms) { limitOverrideMs_ = ms; }

signals:
    // The wait began: the runs hold (no sample is taken from before the loss).
    void waitingStarted(qint64 lostAtSteadyMs);
    // The banner's text changed (empty: the banner goes).
    void bannerChanged(const QString& text);
    // The monitor is back and set up as it was: the runs go on.
    void resumed();
    // The wait ended without the monitor: the owner ends the connection and says `message`.
    void gaveUp(const QString& message);

private:
    // Waiting: the port is watched. Resuming: a link is open, the monitor's identification
    // and status are awaited. Restoring: the settings are being sent again.
    enum class State { Idle, Waiting, Resuming, Restoring };
    // Opens the next port to try: the one the monitor was lost at when it is there, else the
    // next new port.
    void TryNext();
    void OnPortAdded(const QString& path);
    // The port being tried is not the monitor: closed, and not tried again unless it goes and
    // comes back.
    void RejectTried();
    bool TryingNewPort() const { return !trying_.isEmpty() && trying_ != port_; }
    void Tick();
    void End(const QString& message);
    void FinishResume();

    MonitorSession& session_;
    MeasurementSettings& measurement_;
    std::function<QStringList()> candidates_;
    PortReturnWatch watch_;
    QTimer retry_;
    QTimer tick_;
    State state_ = State::Idle;
    QString port_;
    QString trying_;                   // the port whose link is open while Resuming or Restoring
    QString lastFailed_;               // the port whose open or return failed last
    QStringList newPorts_;             // ports that appeared during the wait, to be tried in turn
    QHash<QString, int> openFailures_; // new ports that did not open yet, and how often
    QString model_;
    QString serial_;
    MeasurementState held_;
    QDateTime lostAt_;
    QElapsedTimer waited_;
    qint64 limitOverrideMs_ = -1;
    bool enabled_ = RememberedEnabled();
};

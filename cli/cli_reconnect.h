// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "port_return_watch.h"

class CliConnection;

// --reconnect S: a monitor lost while a command takes readings (its port gone, or a link
// that stays silent) is waited for up to S seconds instead of ending the command. The port
// is watched (PortReturnWatch: udev and the folder, no polling); once it is there again the
// same path is opened, and when the monitor that answers has the model and head serial
// number of the one that was lost, the command's own set-up is run again and the readings
// go on. Another monitor or head ends the command with the lost link's exit code, and so
// does the wait's limit, with the loss's own message and code.
//
// What the readings feed is told through the handlers: `onLost` with the steady time of the
// loss (runs hold from then on), `onBack` once the monitor is set up again.
// Lives on the UI thread, beside the connection it serves.
class CliReconnect : public QObject {
public:
    // How often a port that is there but does not open yet is tried again (udev may still be
    // setting its permissions), and how long after a return whose link failed.
    static constexpr int kRetryMs = 250;
    static constexpr int kAfterFailureMs = 1000;

    // `setUp` sends what the command set at the first connection (its scale, turbo) and
    // returns an exit code: kExitOk, or the code it failed with (its message printed).
    CliReconnect(CliConnection& connection, double waitSeconds, std::function<int()> setUp);
    ~CliReconnect() override;

    void SetHandlers(std::function<void(std::int64_t lostAtSteadyMs)> onLost,
                     std::function<void()> onBack);

    // The link was lost with `message` and `code`: true when the wait begins (the link is
    // closed then); false leaves the failure to the caller. The monitor must have been
    // streaming: a loss while connecting is no monitor to wait for.
    bool TakeOver(const QString& message, int code);
    // From the loss until the returned monitor is set up again: readings are not taken.
    bool IsWaiting() const { return state_ != State::Idle; }
    // The returned port's link failed before the monitor was set up (lost again, silent, no
    // monitor answering): the wait goes on.
    void OnReturnFailed();

private:
    // Waiting: the port is watched. Resuming: the port is open, the monitor's identification
    // and status are awaited. SettingUp: the command's settings are being sent again.
    enum class State { Idle, Waiting, Resuming, SettingUp };
    void TryOpen();
    void OnMeasuringStarted();
    void SetUpAgain();
    void GiveUp();
    void End();

    CliConnection& connection_;
    int waitMs_;
    std::function<int()> setUp_;
    std::function<void(std::int64_t)> onLost_;
    std::function<void()> onBack_;
    PortReturnWatch watch_;
    QTimer retry_;
    QTimer limit_;
    QMetaObject::Connection started_;
    State state_ = State::Idle;
    QString model_;  // of the monitor the command connected to
    QString serial_; // its head's
    QString lossMessage_;
    int lossCode_ = 0;
};

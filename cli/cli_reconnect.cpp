// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_reconnect.h"

#include <cmath>

#include <QFileInfo>
#include <QTime>

#include "cli_connection.h"
#include "cli_options.h"
#include "clock.h"
#include "cmonitor.h"
#include "monitor_session.h"

namespace {

// Carries a running command across the loss of its monitor. The states go from Idle to Waiting,
// Resuming, SettingUp and back to Idle: TakeOver starts the wait, TryOpen reopens the port when
// the watch or the retry timer fires, OnMeasuringStarted checks who answered, and SetUpAgain
// repeats the command's settings. A link that fails after reopening goes back to Waiting through
// OnReturnFailed while the limit timer keeps running. Timers and queued calls can arrive after the
// state has moved on, so the steps check state_ before acting.
QString TimeOfDay() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

CliReconnect::CliReconnect(CliConnection& connection, double waitSeconds,
                           std::function<int()> setUp)
    : connection_(connection), waitMs_(static_cast<int>(std::lround(waitSeconds * 1000))),
      setUp_(std::move(setUp)) {
    // The monitor to wait for is the one the command was set up on, however often it is lost.
    MonitorSession& session = connection_.Session();
    // Read here and not updated later, so the object has to be built after the first connection
    // has identified the monitor.
    model_ = session.ModelName();
    serial_ = session.Monitor().GetHeadSerialNumber();
    QObject::connect(&watch_, &PortReturnWatch::present, this, [this] { TryOpen(); });
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, this, [this] {
        // With the path gone the timer is not started again; the next attempt is then left to
        // watch_, which keeps running until End().
        if (QFileInfo::exists(connection_.Port()))
            TryOpen();
    });
    limit_.setSingleShot(true);
    QObject::connect(&limit_, &QTimer::timeout, this, [this] { GiveUp(); });
}

CliReconnect::~CliReconnect() {
    // Dropped while the members still exist; the QObject base would do it only after they are
    // destroyed.
    QObject::disconnect(started_);
}

void CliReconnect::SetHandlers(std::function<void(std::int64_t)> onLost,
                               std::function<void()> onBack) {
    onLost_ = std::move(onLost);
    onBack_ = std::move(onBack);
}

bool CliReconnect::TakeOver(const QString& message, int code) {
    MonitorSession& session = connection_.Session();
    if (waitMs_ <= 0 || state_ != State::Idle || !session.IsMeasuring() ||
        connection_.Failure() != kExitOk)
        return false;
    // Taken before the link is closed, so that onLost_ gets the time of the loss and not that of
    // the clean-up.
    const std::int64_t lostAtMs = SystemClock().SteadyMs();
    lossMessage_ = message;
    lossCode_ = code;
    state_ = State::Waiting;
    // Nothing is written to a port that is gone; a silent one is told to stop streaming.
    session.CloseLink();
    connection_.Say(QStringLiteral("the monitor was lost at %1; waiting up to %2 s for it to "
                                   "come back")
                        .arg(TimeOfDay(), QString::number(waitMs_ / 1000.0)));
    if (onLost_)
        onLost_(lostAtMs);
    // Started once per loss: failed returns do not extend it, so a wait of 30 s covers every
    // attempt together.
    limit_.start(waitMs_);
    watch_.Watch(connection_.Port()); // may find it there at once
    return true;
}

void CliReconnect::TryOpen() {
    MonitorSession& session = connection_.Session();
    // Both the watch and the retry timer lead here, so a second call may find the link already
    // open.
    if (state_ != State::Waiting || session.IsLinkOpen())
        return;
    if (!session.OpenLink(connection_.Port())) {
        retry_.start(kRetryMs);
        return;
    }
    retry_.stop();
    state_ = State::Resuming;
    started_ = QObject::connect(&session, &MonitorSession::measuringStarted, this,
                                [this] { OnMeasuringStarted(); });
}

void CliReconnect::OnMeasuringStarted() {
    QObject::disconnect(started_);
    if (state_ != State::Resuming)
        return;
    MonitorSession& session = connection_.Session();
    const QString model = session.ModelName();
    const QString serial = session.Monitor().GetHeadSerialNumber();
    if (model != model_ || serial != serial_) {
        End();
        connection_.Fail(QStringLiteral("another monitor or head answered at %1 (%2, head serial "
                                        "number %3) where %4, head serial number %5 was lost; "
                                        "the command ends.")
                             .arg(connection_.Port(), model, serial, model_, serial_),
                         kExitDeviceLost);
        return;
    }
    // The settings go out once the status dump's own handling is over, as at the first
    // connection; readings arriving meanwhile are not taken.
    state_ = State::SettingUp;
    QTimer::singleShot(0, this, [this] { SetUpAgain(); });
}

void CliReconnect::SetUpAgain() {
    if (state_ != State::SettingUp)
        return;
    const int code = setUp_ ? setUp_() : kExitOk;
    // OnReturnFailed or GiveUp may have run during setUp_; its code then belongs to an abandoned
    // attempt and is dropped.
    if (state_ != State::SettingUp) // lost again while being set up: the wait goes on
        return;
    // Ends the wait before onBack_ runs, so IsWaiting() is already false there.
    End();
    if (code != kExitOk) {
        connection_.Fail(QString(), code); // its message is out
        return;
    }
    connection_.Say(QStringLiteral("the monitor is back at %1").arg(TimeOfDay()));
    if (onBack_)
        onBack_();
}

void CliReconnect::OnReturnFailed() {
    // While Waiting there is no reopened link to fail, and a late report must not push the retry
    // back.
    if (state_ == State::Idle || state_ == State::Waiting)
        return;
    QObject::disconnect(started_);
    connection_.Session().CloseLink();
    state_ = State::Waiting;
    retry_.start(kAfterFailureMs);
}

void CliReconnect::GiveUp() {
    if (state_ == State::Idle)
        return;
    End();
    connection_.Session().CloseLink();
    connection_.Fail(lossMessage_ + QStringLiteral("; it did not come back within %1 s.")
                                        .arg(QString::number(waitMs_ / 1000.0)),
                     lossCode_);
}

// Leaves lossMessage_ and lossCode_ alone, because GiveUp still reads them afterwards.
void CliReconnect::End() {
    state_ = State::Idle;
    QObject::disconnect(started_);
    watch_.Stop();
    retry_.stop();
    limit_.stop();
}

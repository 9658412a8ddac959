// SPDX-License-Identifier: GPL-3.0-or-later
#include "reconnect_control.h"

#include <QFileInfo>
#include <QSettings>

#include "clock.h"
#include "cmonitor.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "shown_text.h"

namespace {

const QString kEnabledKey = QStringLiteral("Reconnect/On");
const QString kWaitKey = QStringLiteral("Reconnect/WaitMinutes");
// A returned port whose link failed at once is tried again after this, not at every event.
constexpr int kAfterFailureMs = 1000;

QString MinutesSeconds(qint64 ms) {
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

bool CReconnectControl::RememberedEnabled() {
    return QSettings().value(kEnabledKey, true).toBool();
}

void CReconnectControl::RememberEnabled(bool on) {
    QSettings().setValue(kEnabledKey, on);
}

int CReconnectControl::WaitMinutes() {
    bool ok = false;
    const int minutes = QSettings().value(kWaitKey, kDefaultWaitMinutes).toInt(&ok);
    return ok && minutes >= 0 ? minutes : kDefaultWaitMinutes;
}

void CReconnectControl::SetWaitMinutes(int minutes) {
    QSettings().setValue(kWaitKey, std::max(minutes, 0));
}

CReconnectControl::CReconnectControl(MonitorSession& session, MeasurementSettings& measurement,
                                     std::function<QStringList()> candidates, QObject* parent)
    : QObject(parent), session_(session), measurement_(measurement),
      candidates_(std::move(candidates)) {
    connect(&watch_, &PortReturnWatch::present, this, [this] { TryNext(); });
    connect(&watch_, &PortReturnWatch::portAdded, this, &CReconnectControl::OnPortAdded);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &CReconnectControl::TryNext);
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &CReconnectControl::Tick);
}

bool CReconnectControl::TakeOver(const QString& port) {
    // A monitor whose status was read (the connection was up, or was taken up again) is
    // waited for; a connection still being made reports its own failure.
    if (state_ != State::Idle || !Enabled() || port.isEmpty() || !measurement_.IsConnected())
        return false;
    held_ = measurement_.State();
    model_ = session_.ModelName();
    serial_ = session_.Monitor().GetHeadSerialNumber();
    port_ = port;
    trying_.clear();
    lastFailed_.clear();
    newPorts_.clear();
    openFailures_.clear();
    lostAt_ = QDateTime::currentDateTime();
    waited_.start();
    state_ = State::Waiting;
    emit waitingStarted(SystemClock().SteadyMs());
    // Nothing is written to a port that is gone; a silent one is told to stop streaming.
    session_.CloseLink();
    measurement_.OnLinkLost();
    tick_.start();
    emit bannerChanged(BannerText());
    // The ports there at the loss (another meter, a modem) are not new: only what appears
    // from now on is probed, besides the port the monitor was lost at.
    watch_.Watch(port_, candidates_); // may find it there at once
    return true;
}

void CReconnectControl::TryNext() {
    if (state_ != State::Waiting || session_.IsLinkOpen())
        return;
    QStringList order;
    if (QFileInfo::exists(port_))
        order << port_;
    for (const QString& path : std::as_const(newPorts_))
        if (QFileInfo::exists(path))
            order << path;
    if (order.isEmpty())
        return;
    // The port that failed last goes to the end, so one that never opens holds up no other.
    if (order.size() > 1 && order.first() == lastFailed_)
        order.move(0, order.size() - 1);
    const QString next = order.first();
    if (!session_.OpenLink(next)) {
        lastFailed_ = next;
        if (next != port_ && ++openFailures_[next] >= kNewPortOpenTries) {
            // Another program holds it, or it is not ours to open: left alone.
            newPorts_.removeAll(next);
        }
        retry_.start(kRetryMs);
        return;
    }
    retry_.stop();
    trying_ = next;
    state_ = State::Resuming;
}

void CReconnectControl::OnPortAdded(const QString& path) {
    if (state_ == State::Idle || path == port_ || newPorts_.contains(path))
        return;
    // Gone and there again: another device may be behind the name now.
    openFailures_.remove(path);
    newPorts_ << path;
    TryNext();
}

void CReconnectControl::RejectTried() {
    session_.CloseLink();
    // Out of the turn: tried again only if it goes and comes back (portAdded).
    newPorts_.removeAll(trying_);
    trying_.clear();
    state_ = State::Waiting;
    // Not from under the link's own handling: the next port is opened from the event loop.
    retry_.start(0);
}

void CReconnectControl::OnReturnFailed() {
    if (state_ == State::Idle || state_ == State::Waiting)
        return;
    if (TryingNewPort()) {
        // Not a monitor, a silent one, or lost at once: not the one waited for.
        RejectTried();
        return;
    }
    session_.CloseLink();
    lastFailed_ = trying_;
    trying_.clear();
    state_ = State::Waiting;
    retry_.start(kAfterFailureMs);
}

void CReconnectControl::OnStatusRead() {
    if (state_ != State::Resuming)
        return;
    const QString model = session_.ModelName();
    const QString serial = session_.Monitor().GetHeadSerialNumber();
    if (model != model_ || serial != serial_) {
        // At a port that appeared meanwhile: another meter of the lab, left as it was.
        if (TryingNewPort()) {
            RejectTried();
            return;
        }
        End(ShownText("CReconnectControl", kOtherMonitor)
                .arg(port_, model, serial, model_, serial_));
        return;
    }
    state_ = State::Restoring;
    // The state of a new link first (what the monitor holds after its power-up), then what
    // differs from before the loss, once the dump's own handling is over: a mode to set back
    // runs a wait of its own.
    measurement_.SetConnected(true);
    measurement_.TakeStatus();
    QTimer::singleShot(0, this, &CReconnectControl::FinishResume);
}

void CReconnectControl::FinishResume() {
    if (state_ != State::Restoring)
        return;
    if (measurement_.State().mode != held_.mode) {
        measurement_.ChangeMode(static_cast<int>(held_.mode));
        // The link may have gone meanwhile (OnReturnFailed): the wait goes on.
        if (state_ != State::Restoring)
            return;
    }
    if (!measurement_.Restore(held_)) {
        if (state_ != State::Restoring)
            return;
        End(tr("The monitor came back, but its measure mode could not be set as before. The "
               "connection was ended."));
        return;
    }
    state_ = State::Idle;
    // From now on the monitor is at the port it came back at.
    port_ = trying_;
    trying_.clear();
    newPorts_.clear();
    watch_.Stop();
    retry_.stop();
    tick_.stop();
    emit bannerChanged(QString());
    emit resumed();
}

void CReconnectControl::StopWaiting() {
    if (state_ != State::Idle)
        End(ShownText("CReconnectControl", kStoppedWaiting));
}

void CReconnectControl::Tick() {
    if (state_ == State::Idle)
        return;
    const qint64 limitMs = limitOverrideMs_ >= 0 ? limitOverrideMs_ : WaitMinutes() * 60000LL;
    if (state_ == State::Waiting && limitMs > 0 && waited_.elapsed() >= limitMs) {
        End(ShownText("CReconnectControl", kGaveUp)
                .arg(QString::number(static_cast<double>(limitMs) / 60000.0)));
        return;
    }
    emit bannerChanged(BannerText());
}

void CReconnectControl::End(const QString& message) {
    state_ = State::Idle;
    trying_.clear();
    newPorts_.clear();
    watch_.Stop();
    retry_.stop();
    tick_.stop();
    emit bannerChanged(QString());
    emit gaveUp(message);
}

QString CReconnectControl::BannerText() const {
    if (state_ == State::Idle)
        return {};
    return ShownText("CReconnectControl", kWaiting)
        .arg(lostAt_.toString(QStringLiteral("HH:mm:ss")), MinutesSeconds(waited_.elapsed()));
}

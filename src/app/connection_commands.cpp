// SPDX-License-Identifier: GPL-3.0-or-later
// The connect and disconnect commands of the application object: scan or ask for the port,
// open the link, wait for the identification and the status dump, and take everything down
// again on request or when the link fails.
#include <algorithm>
#include <atomic>
#include <thread>

#include <QPixmapCache>
#include <QPointer>

#include "about_dialog.h"
#include "acquisition_control.h"
#include "clock.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "main_frame.h"
#include "monitor_scan.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "reconnect_control.h"
#include "shown_text.h"
#include "statistics_control.h"
#include "tab_scope.h"
#include "tab_set_measure.h"
#include "user_prompt.h"
#include "wait_dialog.h"
#include "wait_loop.h"

namespace {

const char* const kPleaseWait = QT_TRANSLATE_NOOP("CPC_LUMETRAApp", "Please wait...");
const char* const kWaitText = QT_TRANSLATE_NOOP("CPC_LUMETRAApp", "Wait for me to do my stuff...");

// Keeps the application's pointer to the running wait dialog for as long as it exists.
class ActiveWait {
public:
    ActiveWait(CWaitDialog*& slot, CWaitDialog* dialog) : slot_(slot) { slot_ = dialog; }
    ~ActiveWait() { slot_ = nullptr; }

private:
    CWaitDialog*& slot_;
};

} // namespace

void CPC_LUMETRAApp::OnAutoConnect() {
    // While a lost monitor is waited for, the button ends the wait (and the connection).
    if (reconnect_->IsWaiting()) {
        reconnect_->StopWaiting();
        return;
    }
    // The ribbon's button ends a connection however it was made.
    if (Monitor().GetMonitorType() == 3)
        ConnectWith(ConnectVia::Scan);
    else
        Disconnect();
}

void CPC_LUMETRAApp::OnConnect() {
    if (Monitor().GetMonitorType() == 3)
        ConnectWith(ConnectVia::Dialog);
    else
        Disconnect();
}

bool CPC_LUMETRAApp::ScanWithProgress(CWaitDialog& wait, QString& port) {
    // The probes block on the ports, so they run on a worker thread while this thread keeps
    // the window alive and shows where the scan is.
    const QStringList candidates = candidates_();
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    ScanResult result;
    QPointer<CWaitDialog> dialog(&wait);
    auto progress = [dialog](const QString& text, int percent) {
        QMetaObject::invokeMethod(
            dialog.data(),
            [dialog, text, percent] {
                if (dialog) {
                    dialog->SetText(text);
                    dialog->SetProgress(percent);
                }
            },
            Qt::QueuedConnection);
    };
    std::thread worker([&] {
        result = ScanForMonitor(candidates, progress, &cancel);
        done = true;
    });
    WaitSteps steps;
    steps.passes = 1 << 30; // until the scan ends or the user cancels
    steps.passMs = 50;
    steps.satisfied = [&] { return done.load(); };
    const WaitEnd end = RunWait(&wait, steps);
    if (end == WaitEnd::Cancelled)
        cancel = true;
    worker.join();
    if (end == WaitEnd::Cancelled || result.cancelled)
        return false;
    if (!result.found) {
        // Each port that could not be opened is named with its reason (busy, permission).
        prompt_->ShowWarning(ConnectionMessages::NoMonitorFound(result, PortAsker::Window));
        return false;
    }
    port = result.port;
    return true;
}

void CPC_LUMETRAApp::ConnectWith(ConnectVia via) {
    if (commandRunning_)
        return;
    commandRunning_ = true;
    frame_->View()->SetActiveTab(0);
    bool connected = false;
    [&] {
        QString port;
        if (via == ConnectVia::Dialog) {
            connectionDialog_->SetPortCandidates(candidates_);
            if (connectionDialog_->exec() != QDialog::Accepted)
                return;
            port = connectionDialog_->GetPortPath();
        } else {
            CWaitDialog scanWait(frame_.get(), tr(kPleaseWait), tr(kWaitText));
            ActiveWait active(activeWait_, &scanWait);
            scanWait.SetText(tr("Scanning for serial port for Auto-Connecting."));
            if (!ScanWithProgress(scanWait, port))
                return;
        }

        CWaitDialog wait(frame_.get(), tr(kPleaseWait), tr(kWaitText));
        ActiveWait active(activeWait_, &wait);
        wait.SetText(tr("Connecting to the monitor."));
        // Nothing has to happen before the port is opened: one pass of the event loop shows
        // that the command is under way and lets a Cancel already pressed count.
        const int divisor = via == ConnectVia::Dialog ? 180 : 150;
        WaitSteps first;
        first.passes = 1;
        first.passMs = 0;
        first.progress = [divisor](int pass) { return std::min(100 * pass * 10 / divisor, 100); };
        if (RunWait(&wait, first) == WaitEnd::Cancelled)
            return;
        if (!session_.OpenLink(port)) {
            const QString why =
                session_.OpenError() == PortError::Busy ||
                        session_.OpenError() == PortError::PermissionDenied
                    ? QStringLiteral("\n\n") + ConnectionMessages::DescribePortError(
                                                   port, session_.OpenError(),
                                                   session_.OpenErrorText(), PortAsker::Window)
                    : QString();
            prompt_->ShowWarning(ConnectionMessages::kOpenFailed + why);
            return;
        }
        wait.SetText(tr("Initialize informations from the monitor."));
        // The identification and the status dump arrive within half a second. Nothing counts
        // as connected before the monitor streams: the wait goes on until it does, the link
        // fails (a silent port times out, a device that never identifies itself is given up
        // by the session) or the user cancels.
        WaitSteps second;
        second.passes = 1 << 30;
        second.passMs = 10;
        second.progress = [](int pass) { return 100 * (100 + std::min(pass, 50)) / 150; };
        second.satisfied = [this] { return session_.IsMeasuring() || !session_.IsLinkOpen(); };
        const WaitEnd end = RunWait(&wait, second);
        if (end != WaitEnd::Satisfied || !session_.IsLinkOpen() || !session_.IsMeasuring()) {
            // The status dump may have rebuilt the settings pages already: take down all
            // that a disconnection takes down, for a monitor that is gone.
            session_.CloseLink();
            TearDownConnection();
            return;
        }
        frame_->StartDisplays();
        frame_->OnMonitorConnected();
        connectedPort_ = port;
        connectedAutomatically_ = via == ConnectVia::Scan;
        connectedByDialog_ = via == ConnectVia::Dialog;
        connected = true;
    }();
    commandRunning_ = false;
    ReleaseClosedDialogPixmaps();
    UpdateCommandStates();
    emit connectionCommandFinished(connected);
}

void CPC_LUMETRAApp::ReleaseClosedDialogPixmaps() {
    // The style caches the pixmaps it draws for a dialog's buttons under that dialog's
    // palette, which no later window shares: every connection's wait dialogs would leave
    // theirs behind (some 15 kB a connection, up to the cache's 10 MB). They can never be
    // used again once the dialogs are gone; the main window's are drawn again on its next
    // paint.
    QPixmapCache::clear();
}

void CPC_LUMETRAApp::Disconnect() {
    // The recording ends before the link: its thread joined, its file complete.
    frame_->Acquisition().Stop();
    session_.CloseLink();
    TearDownConnection();
}

void CPC_LUMETRAApp::TearDownConnection() {
    // The one reset of a disconnection, idempotent: a failure that arrives while a
    // disconnection is under way (under its message box) runs it again and finds everything
    // down already.
    frame_->View()->SetActiveTab(0);
    if (aboutBox_)
        aboutBox_->SetValues(CAboutDlg::NotConnectedValues());
    frame_->OnMonitorDisconnected();
    // The measurement settings go back to no monitor, and with them the Set Measure page,
    // the acquisition tab (taken out), the status bar's note and the zero and turbo buttons
    // (a new link starts with the zero cleared, "*COU" on opening, and turbo off).
    measurement_.OnDisconnected();
    // Acquisitions and statistics runs end with the link; a wait for a lost monitor that
    // ended without it leaves no gap open for a run on a later connection.
    frame_->Acquisition().Recorder().MarkMonitorBack(SystemClock().SteadyMs());
    frame_->SetRunsHeld(false);
    frame_->SetAcquisitionButton(false);
    frame_->SetStatisticsButton(false);
    frame_->View()->SetMeasurePage()->setEnabled(true);
    connectedPort_.clear();
    connectedAutomatically_ = false;
    connectedByDialog_ = false;
    UpdateCommandStates();
}

void CPC_LUMETRAApp::DisconnectAfterFailure(const QString& message) {
    // Once per link: the link is closed first (so the box's event loop no longer handles
    // what the dead link still delivers), then the window shows the disconnected state, then
    // the user is told. A connection attempt under way sees the closed link and ends.
    if (!session_.IsLinkOpen())
        return;
    EndFailedConnection(message);
}

void CPC_LUMETRAApp::EndFailedConnection(const QString& message) {
    const AcquisitionOutcome recorded = frame_->Acquisition().Stop();
    session_.CloseLink();
    TearDownConnection();
    // What became of a recording that went on: its file is complete, with what it holds.
    if (recorded.stopped && recorded.failure.isEmpty())
        prompt_->ShowWarning(message + PromptText(*prompt_, "CPC_LUMETRAApp", kRecordingKept)
                                           .arg(frame_->Acquisition().Recorder().RunFilePath())
                                           .arg(recorded.samples));
    else
        prompt_->ShowWarning(message);
}

void CPC_LUMETRAApp::OnLinkFailure(const QString& message, bool monitorGone) {
    if (reconnect_->IsWaiting()) {
        // The returned monitor's link failed before it was set up: wait on.
        reconnect_->OnReturnFailed();
        return;
    }
    // Not while a connection is being made: that attempt reports its own failure.
    if (monitorGone && !commandRunning_ && session_.IsLinkOpen() &&
        reconnect_->TakeOver(connectedPort_))
        return;
    DisconnectAfterFailure(message);
}

void CPC_LUMETRAApp::OnReconnectWaiting(qint64 lostAtSteadyMs) {
    // The runs hold: no sample from before the loss, and no time of the wait in the
    // statistics; the mode the monitor comes back in ends none of them.
    frame_->SetRunsHeld(true);
    frame_->Acquisition().Recorder().MarkMonitorLost(lostAtSteadyMs);
    frame_->Statistics().Pause();
    frame_->ScopePage()->MarkGap();
    frame_->View()->SetMeasurePage()->setEnabled(false);
    UpdateCommandStates();
}

void CPC_LUMETRAApp::OnReconnectResumed() {
    // Back at the same port, or at the name a USB adapter came back under.
    connectedPort_ = reconnect_->Port();
    frame_->Acquisition().Recorder().MarkMonitorBack(SystemClock().SteadyMs());
    frame_->View()->SetMeasurePage()->setEnabled(true);
    frame_->SetRunsHeld(false);
    frame_->Statistics().Resume();
    UpdateCommandStates();
}

void CPC_LUMETRAApp::OnStatusDumpComplete() {
    // A lost monitor come back: checked, then set up as it was before the loss.
    if (reconnect_->IsResuming()) {
        reconnect_->OnStatusRead();
        return;
    }
    // The measurement settings rebuild themselves from the monitor and, the link being open,
    // send the monitor the state they take (multiplier 1, offset 0, trigger level, the
    // switches), so that nothing of an earlier connection stays applied on the monitor. A
    // new mode brings the acquisition tab and the display settings with it
    // (OnMeasureModeChanged).
    measurement_.SetConnected(true);
    measurement_.TakeStatus();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_routing.h"

#include "acquisition_control.h"
#include "main_frame.h"
#include "monitor_session.h"
#include "pc_lumetra_view.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_scope.h"

CSettingsRouting::CSettingsRouting(MonitorSession& session, UserPrompt& prompt)
    : session_(session), prompt_(prompt) {}

CMonitor& CSettingsRouting::Monitor() {
    return session_.Monitor();
}

void CSettingsRouting::ShowDisplaySettings(int displayMode) {
    if (!frame_)
        return;
    currentDisplayMode_ = frame_->View()->ShowDisplaySettings(displayMode);
}

void CSettingsRouting::OnDigitsChosen(int digits) {
    if (!frame_)
        return; // the pages announce their defaults while the main window is being built
    frame_->View()->SetDigitsOnDisplaySettingsPages(digits);
    frame_->Dispatch().SetExtraDigits(digits);
}

// Before the main window stands there is no page to take a value; the window then syncs
// every page from its settings page (CMainFrame::SyncDisplaySettings).
void CSettingsRouting::OnNeedleShowMinimum(bool show) {
    if (frame_)
        frame_->NeedlePage()->SetShowMinimum(show);
}

void CSettingsRouting::OnNeedleShowMaximum(bool show) {
    if (frame_)
        frame_->NeedlePage()->SetShowMaximum(show);
}

void CSettingsRouting::OnScopeTimeSpan(unsigned seconds) {
    if (frame_)
        frame_->ScopePage()->SetTimeSpan(seconds);
}

void CSettingsRouting::OnScopeShowStatistics(bool show) {
    if (frame_)
        frame_->ScopePage()->SetShowStatistics(show);
}

void CSettingsRouting::OnAveragingPeriod(int seconds) {
    if (frame_)
        frame_->AveragingPage()->SetAveragingPeriod(seconds);
}

// The stream is not paused around these: the page's worker takes the change under its lock,
// and a pause would cut a gap into a running acquisition or statistics run.
void CSettingsRouting::OnHistogramPeriod(int samples) {
    if (frame_)
        frame_->HistogramPage()->SetHistogramPeriod(samples);
}

void CSettingsRouting::OnHistogramBars(int bars) {
    if (frame_)
        frame_->HistogramPage()->SetHistogramBars(bars);
}

void CSettingsRouting::SetDurationText(const QString& days, const QString& hours,
                                       const QString& minutes, const QString& seconds) {
    if (frame_)
        frame_->View()->SetSharedDuration(days, hours, minutes, seconds);
}

void CSettingsRouting::SetPulsesText(const QString& pulses) {
    if (frame_)
        frame_->View()->SetSharedPulses(pulses);
}

void CSettingsRouting::SetFileName(const QString& path) {
    if (!frame_)
        return;
    frame_->View()->SetSharedFileName(path);
    // Picked in the save dialog just now: the next run may replace that file without asking.
    frame_->Acquisition().NoteFileChosen(path);
}

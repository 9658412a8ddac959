// What the settings pages ask of the application: the tabs of the settings view, the
// display settings for the display pages, and the run settings the statistics and
// acquisition pages share.
#include "acquisition_control.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_scope.h"

void CPC_LUMETRAApp::ShowVirtualScale(bool on) {
    if (frame_)
        frame_->ShowVirtualScale(on);
}

void CPC_LUMETRAApp::InstallAcquisitionPage(bool leaveModeAlone, int mode) {
    CMonitor& monitor = Monitor();
    if (!frame_ || monitor.GetMonitorType() == 3)
        return;
    const std::optional<bool> energy = AcquisitionPageIsEnergy(mode, monitor.GetHeadCategory());
    if (!energy)
        return;
    CPC_LUMETRA_View* view = frame_->View();
    view->SetActiveTab(0);
    view->RemoveTab(2);
    view->InstallAcquisitionPage(*energy);
    if (!leaveModeAlone)
        monitor.SetMeasureMode(mode);
    UpdateCommandStates(); // turbo follows the mode
}

void CPC_LUMETRAApp::ShowDisplaySettings(int displayMode) {
    if (!frame_)
        return;
    currentDisplayMode_ = frame_->View()->ShowDisplaySettings(displayMode);
}

void CPC_LUMETRAApp::OnDigitsChosen(int digits) {
    if (!frame_)
        return; // the pages announce their defaults while the main window is being built
    frame_->View()->SetDigitsOnDisplaySettingsPages(digits);
    frame_->Dispatch().SetExtraDigits(digits);
}

// Before the main window stands there is no page to take a value; the window then syncs
// every page from its settings page (CMainFrame::SyncDisplaySettings).
void CPC_LUMETRAApp::OnNeedleShowMinimum(bool show) {
    if (frame_)
        frame_->NeedlePage()->SetShowMinimum(show);
}

void CPC_LUMETRAApp::OnNeedleShowMaximum(bool show) {
    if (frame_)
        frame_->NeedlePage()->SetShowMaximum(show);
}

void CPC_LUMETRAApp::OnScopeTimeSpan(unsigned seconds) {
    if (frame_)
        frame_->ScopePage()->SetTimeSpan(seconds);
}

void CPC_LUMETRAApp::OnScopeShowStatistics(bool show) {
    if (frame_)
        frame_->ScopePage()->SetShowStatistics(show);
}

void CPC_LUMETRAApp::OnAveragingPeriod(int seconds) {
    if (frame_)
        frame_->AveragingPage()->SetAveragingPeriod(seconds);
}

// The stream is not paused around these: the page's worker takes the change under its lock,
// and a pause would cut a gap into a running acquisition or statistics run.
void CPC_LUMETRAApp::OnHistogramPeriod(int samples) {
    if (frame_)
        frame_->HistogramPage()->SetHistogramPeriod(samples);
}

void CPC_LUMETRAApp::OnHistogramBars(int bars) {
    if (frame_)
        frame_->HistogramPage()->SetHistogramBars(bars);
}

void CPC_LUMETRAApp::SetDurationText(const QString& days, const QString& hours,
                                     const QString& minutes, const QString& seconds) {
    if (frame_)
        frame_->View()->SetSharedDuration(days, hours, minutes, seconds);
}

void CPC_LUMETRAApp::SetPulsesText(const QString& pulses) {
    if (frame_)
        frame_->View()->SetSharedPulses(pulses);
}

void CPC_LUMETRAApp::SetFileName(const QString& path) {
    if (!frame_)
        return;
    frame_->View()->SetSharedFileName(path);
    // Picked in the save dialog just now: the next run may replace that file without asking.
    frame_->Acquisition().NoteFileChosen(path);
}

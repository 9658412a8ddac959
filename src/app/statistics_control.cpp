// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_control.h"

#include "pc_lumetra_view.h"
#include "shown_text.h"
#include "statistics.h"
#include "statistics_report.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"
#include "tab_statistics.h"
#include "user_prompt.h"

namespace {

// After why a report could not be written.
const QString kResultsKept = QStringLiteral(QT_TRANSLATE_NOOP(
    "CStatisticsControl", " The results are still shown on the Statistics page."));

bool IsEnergyMode(int mode) {
    return StatisticsKindOfMode(mode) == StatisticsKind::Energy;
}

} // namespace

CStatisticsControl::CStatisticsControl(CTabStatistics& page, CPC_LUMETRA_View& view,
                                       UserPrompt& prompt, const Clock& clock, QObject* parent)
    : QObject(parent), page_(page), view_(view), prompt_(prompt), run_(clock) {
    tick_.setObjectName(QStringLiteral("statisticsTick"));
    tick_.setInterval(kTickMs);
    // The tick checks the run even when no reading comes in. Recorded samples are taken first, so
    // the check already counts them.
    connect(&tick_, &QTimer::timeout, this, [this] {
        TakeRecordedSamples();
        OnCheck(run_.OnTick(page_.Statistics()));
    });
}

CStatisticsSettingsPage* CStatisticsControl::SettingsPage(int mode) const {
    if (IsEnergyMode(mode))
        return view_.EnergyStatisticsPage();
    return view_.StatisticsPage();
}

void CStatisticsControl::OnCommand(int mode) {
    const CStatisticsSettingsPage* settings = SettingsPage(mode);
    if (settings != nullptr && settings->IsSaveStatisticsChecked() &&
        settings->FileNameText().isEmpty()) {
        prompt_.ShowMessage(PromptText(prompt_, "CStatisticsControl", kNoFileName));
        return;
    }
    if (!run_.IsRunning()) {
        Start(mode);
        return;
    }
    if (IsLinked()) {
        // The statistics of an acquisition end with it: its end writes the report.
        Stop();
        return;
    }
    // A run the user ends keeps its results too: with "Save statistics" they go to the
    // file, as they do when the bound ends the run.
    Stop();
    WriteReportIfAsked();
}

// Fills only the bound of the mode's own kind, pulses or seconds; the other keeps its default.
// `linked` is left alone here, as only StartSavingTo sets it.
StatisticsRunSettings CStatisticsControl::SettingsOfPage(int mode) const {
    StatisticsRunSettings settings;
    settings.pulseBounded = IsEnergyMode(mode);
    if (settings.pulseBounded) {
        const CTabSetDisplayStatsE* energy = view_.EnergyStatisticsPage();
        settings.pulseLimit = energy->PulseLimit();
        settings.continuous = energy->IsContinuousRun();
        settings.saveToFile = energy->IsSaveStatisticsChecked();
        settings.reportPath = energy->FileNameText();
    } else {
        const CTabSetDisplayStats* power = view_.StatisticsPage();
        settings.durationSeconds = power->DurationSeconds();
        settings.continuous = power->IsContinuousRun();
        settings.saveToFile = power->IsSaveStatisticsChecked();
        settings.reportPath = power->FileNameText();
    }
    return settings;
}

RunProgress CStatisticsControl::Progress() const {
    RunProgress progress;
    progress.what = tr("Statistics");
    const StatisticsRunSettings& settings = run_.Settings();
    if (settings.saveToFile)
        progress.file = settings.reportPath;
    // A total of 0 stands for no bound. With a duration of 60 seconds, 30000 ms elapsed gives 30
    // of 60; the same run set to continuous gives 30 of 0.
    const bool bounded = !settings.continuous && !settings.linked;
    progress.pulses = settings.pulseBounded;
    if (settings.pulseBounded) {
        progress.done = run_.PulsesCounted();
        progress.total = bounded ? settings.pulseLimit : 0;
    } else {
        progress.done = page_.Statistics().ElapsedMs() / 1000;
        progress.total = bounded ? settings.durationSeconds : 0;
    }
    return progress;
}

// The tick goes on during the hold; the pause itself is kept in run_.
void CStatisticsControl::Pause() {
    run_.Pause(page_.Statistics());
}

void CStatisticsControl::Resume() {
    run_.Resume(page_.Statistics());
}

// Does not look for a missing file name: OnCommand has done so before it comes here.
void CStatisticsControl::Start(int mode) {
    StartRun(SettingsOfPage(mode));
}

// The mode's page still decides whether pulses or seconds are counted, but its file, save and
// continuous choices give way to those of the acquisition.
void CStatisticsControl::StartSavingTo(int mode, const QString& path,
                                       std::int64_t pulsesPerSample) {
    StatisticsRunSettings settings = SettingsOfPage(mode);
    settings.saveToFile = true;
    settings.reportPath = path;
    settings.linked = true;
    settings.continuous = false;
    // A run under way starts again: its statistics are those of the acquisition's samples.
    if (run_.IsRunning())
        run_.Stop(page_.Statistics());
    // The old run was ended through run_ and not through Stop(), which could have stopped the
    // acquisition that is asking. Both values are set after that and before StartRun, so the first
    // sample already counts with its pulses; ShowStopped takes them back when the run is over.
    page_.SetFedByRecording(true);
    page_.Statistics().SetPulsesPerSample(pulsesPerSample);
    StartRun(settings);
}

void CStatisticsControl::TakeRecordedSamples() {
    if (!IsLinked() || !takeRecorded_)
        return;
    for (const Reading& sample : takeRecorded_())
        page_.AddRecordedSample(sample);
}

// Does nothing once the run has stopped, so it may be reached twice for one ending: from the
// acquisition's end and from Stop().
void CStatisticsControl::EndLinked() {
    if (!IsLinked())
        return;
    // Must come before the run stops: IsLinked() is false afterwards, and TakeRecordedSamples
    // would then leave the last samples out of the report.
    TakeRecordedSamples();
    run_.Stop(page_.Statistics());
    ShowStopped();
    if (!WriteReportIfAsked())
        return;
    const StatisticsRunSettings& settings = run_.Settings();
    const CStatisticsSettingsPage* page =
        settings.pulseBounded
            ? static_cast<const CStatisticsSettingsPage*>(view_.EnergyStatisticsPage())
            : view_.StatisticsPage();
    // Sent only after the report was written, since listeners take the file as complete. The PDF
    // choice is read from the page now, at the end of the run, not at its start.
    emit linkedRunEnded(settings.reportPath, page != nullptr && page->IsWritePdfReportChecked());
}

// The run starts first because ShowStopped reads IsRunning() to decide what the window shows.
void CStatisticsControl::StartRun(const StatisticsRunSettings& settings) {
    run_.Start(settings, page_.Statistics());
    tick_.start();
    ShowStopped();
}

// Three endings: a linked run with its acquisition still going, a linked run whose acquisition is
// over, and a run of its own. IsLinked() needs a running run, so these are told apart before run_
// is stopped. Only the linked ones write their report here; for the last, OnCommand does it after
// this returns.
void CStatisticsControl::Stop() {
    if (!run_.IsRunning())
        return;
    if (IsLinked() && acquisitionRunning_ && acquisitionRunning_() && stopAcquisition_) {
        // The acquisition ends first and its end ends this run (EndLinked), so the report
        // follows the file's last line and describes the file's samples.
        stopAcquisition_();
        // If stopping the acquisition has already led to EndLinked, the run is no longer linked
        // and this is skipped; otherwise the run is ended here, so that it never outlives the
        // call.
        if (IsLinked())
            EndLinked();
        return;
    }
    if (IsLinked()) {
        EndLinked();
        return;
    }
    run_.Stop(page_.Statistics());
    ShowStopped();
    if (run_.Settings().saveToFile && acquisitionRunning_ && acquisitionRunning_() &&
        stopAcquisition_)
        stopAcquisition_();
}

// Brings the window in line with the run after a start as well as after a stop. With no run left,
// the feed from the recording ends and a sample counts as one pulse again, so that a following run
// of its own does not inherit the values of a linked one.
void CStatisticsControl::ShowStopped() {
    const bool running = run_.IsRunning();
    if (!running) {
        tick_.stop();
        page_.SetFedByRecording(false);
        page_.Statistics().SetPulsesPerSample(1);
    }
    page_.SetRunning(running);
    // The report's file is fixed for the run.
    view_.StatisticsPage()->SetSaveStatisticsEnabled(!running);
    view_.EnergyStatisticsPage()->SetSaveStatisticsEnabled(!running);
    page_.update();
    emit runningChanged(running);
}

void CStatisticsControl::AfterReading() {
    if (!run_.IsRunning())
        return;
    // As on the tick, recorded samples go in before the check, so the bound is compared with the
    // newest count.
    TakeRecordedSamples();
    OnCheck(run_.OnReading(page_.Statistics()));
}

void CStatisticsControl::OnCheck(CStatisticsRun::Check check) {
    if (check != CStatisticsRun::Check::Ended)
        return;
    // The run has stopped itself (engine stopped); the window follows, then the report.
    ShowStopped();
    WriteReportIfAsked();
    const StatisticsRunSettings& settings = run_.Settings();
    emit endedByItself(settings.saveToFile ? settings.reportPath : QString());
}

// True also when no report was asked for, so false means just one thing to EndLinked: the file
// lacks its report.
bool CStatisticsControl::WriteReportIfAsked() {
    const StatisticsRunSettings& settings = run_.Settings();
    if (!settings.saveToFile)
        return true;
    // An empty string means the report was appended; otherwise it is the reason, shown with the
    // note that the results are kept.
    const QString failure = AppendStatisticsReport(settings.reportPath, page_.Statistics());
    if (!failure.isEmpty()) {
        prompt_.ShowWarning(failure + PromptText(prompt_, "CStatisticsControl", kResultsKept));
        return false;
    }
    emit reportWritten(settings.reportPath);
    return true;
}

void CStatisticsControl::OnMeasurementChanged() {
    if (!run_.IsRunning())
        return;
    // Stopped first, so the run is already over when the warning says so. A run of its own gets no
    // report on this path; a linked one gets it through EndLinked.
    Stop();
    prompt_.ShowWarning(PromptText(prompt_, "CStatisticsControl", kStoppedByChange));
}

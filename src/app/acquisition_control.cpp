// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_control.h"

#include <QFileInfo>

#include "acquisition_run_kind.h"
#include "measurement_dispatch.h"
#include "pc_lumetra_view.h"
#include "shown_text.h"
#include "statistics_control.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"
#include "user_prompt.h"

// Takes a recording from the command that starts it to whatever ends it, and keeps the linked
// statistics in step. OnCommand copies the visible page into the recorder, has the settings
// checked, asks before replacing a file and only then starts the run; readings of a pulse-based
// run come in through AfterReading. Apart from the destructor, the ways a run ends here lead to
// Finish, which acts only on an outcome that stopped a run. The function below answers nullopt for
// a mode that has neither page.
std::optional<bool> AcquisitionPageIsEnergy(int measureMode, int headCategory) {
    // Average power and dBm record nothing, but show the energy page.
    if (measureMode == 4 || measureMode == 5)
        return true;
    switch (AcquisitionRunKindOf(measureMode, headCategory)) {
    case AcquisitionRunKind::TimeBased:
        return false;
    case AcquisitionRunKind::PulseBased:
        return true;
    case AcquisitionRunKind::None:
        break;
    }
    return std::nullopt;
}

// The recorder's lambda captures dispatch by reference, so dispatch has to outlive this object, as
// do view, statistics and prompt.
CAcquisitionControl::CAcquisitionControl(CPC_LUMETRA_View& view, CStatisticsControl& statistics,
                                         const CMeasurementDispatch& dispatch, UserPrompt& prompt,
                                         QObject* parent)
    : QObject(parent), view_(view), statistics_(statistics), prompt_(prompt),
      recorder_([&dispatch] { return dispatch.LastReading(); }) {
    // From the recorder's thread: the end is handled on this object's thread. A queued call
    // to an object that is gone is dropped, and the recorder (destroyed first) joins its
    // thread before that.
    recorder_.SetEndedHandler([this](std::uint64_t run) {
        QMetaObject::invokeMethod(
            this, [this, run] { OnRunEnded(run); }, Qt::QueuedConnection);
    });
    statistics_.SetAcquisitionRunning([this] { return recorder_.IsRunning(); });
    statistics_.SetStopAcquisition([this] { Stop(); });
    statistics_.SetRecordedSamples([this] { return recorder_.TakeWrittenSamples(); });
    // A report written to the file chosen in the dialog makes it a file with data in it:
    // an acquisition replaces it only after a yes.
    connect(&statistics_, &CStatisticsControl::reportWritten, this, [this](const QString& path) {
        if (path == chosenFile_)
            chosenFile_.clear();
    });
}

CAcquisitionControl::~CAcquisitionControl() {
    // Finish is left out here, so destruction sends no signal and shows no message.
    recorder_.StopCurrent();
}

void CAcquisitionControl::NoteFileChosen(const QString& path) {
    // Compared later as an exact string: another spelling of the same path is asked about again.
    chosenFile_ = path;
}

void CAcquisitionControl::OnCommand(const AcquisitionMonitorFacts& monitor) {
    // Tested before the page is read, so a run can be stopped whatever the page or mode now says.
    if (recorder_.IsRunning()) {
        Stop();
        return;
    }
    if (!HandOverPage(monitor))
        return;
    // Judges the values HandOverPage has just stored, so it has to come after it.
    const QString problem = recorder_.SettingsProblem();
    if (!problem.isEmpty()) {
        prompt_.ShowMessage(problem);
        return;
    }
    const QString path = recorder_.Plan().filePath;
    if (!ConfirmReplacing(path))
        return;
    // Set before the start, so that collecting is settled before the first sample is written.
    recorder_.SetCollectWrittenSamples(SavesStatistics(monitor.measureMode));
    const CAcquisitionRecorder::StartResult started =
        recorder_.StartAcquisition(monitor.headName, monitor.headSerialNumber);
    if (!started.started) {
        // chosenFile_ is kept on this path, so a second try does not ask about the picked file.
        prompt_.ShowWarning(started.failure);
        return;
    }
    // A file picked in the dialog is replaced once; the next run on it asks again.
    chosenFile_.clear();
    emit runningChanged(true);
    LinkStatistics(monitor.measureMode, path);
}

bool CAcquisitionControl::HandOverPage(const AcquisitionMonitorFacts& monitor) {
    const int mode = monitor.measureMode;
    const AcquisitionRunKind kind = AcquisitionRunKindOf(mode, monitor.headCategory);
    if (kind == AcquisitionRunKind::None) {
        recorder_.ClearSampling();
        prompt_.ShowMessage(Said(kNotInThisMode));
        return false;
    }
    QString fileName;
    if (kind == AcquisitionRunKind::PulseBased) {
        const CTabSetAcqEnergy* page = view_.AcquisitionEnergyPage();
        fileName = page->FileNameText();
        // With an empty name nothing is handed over and the recorder keeps its earlier values; the
        // shared test below tells the user.
        if (!fileName.isEmpty()) {
            recorder_.SetAcquisitionFile(fileName);
            recorder_.SetPulseSampleRate(page->PulsesPerSampleText());
            recorder_.SetPulseDuration(page->PulseDurationText());
            recorder_.SetTimeStamps(page->IsTimeStampChecked());
        }
    } else {
        const CTabSetAcqPower* page = view_.AcquisitionPowerPage();
        fileName = page->FileNameText();
        if (!fileName.isEmpty()) {
            const int unit = page->RateUnit();
            recorder_.SetAcquisitionFile(fileName);
            // The unit index becomes four flags, at most one of them true: unit 2 gives false,
            // false, true, false.
            recorder_.SetTimeSampleRate(page->RateText(), unit == 0, unit == 1, unit == 2,
                                        unit == 3);
            const CDurationTexts duration = page->DurationTexts();
            recorder_.SetTimeDuration(duration.days, duration.hours, duration.minutes,
                                      duration.seconds);
            recorder_.SetTimeStamps(page->IsTimeStampChecked());
        }
    }
    if (fileName.isEmpty()) {
        prompt_.ShowMessage(Said(kNoFileName));
        view_.SetActiveTab(2);
        return false;
    }
    recorder_.SetUnitAndWavelength(monitor.wavelengthText, mode);
    return true;
}

QString CAcquisitionControl::Said(const QString& text) const {
    // The context has to match the one in the header's QT_TRANSLATE_NOOP entries, because Qt looks
    // a text up by context and source together.
    return PromptText(prompt_, "CAcquisitionControl", text);
}

bool CAcquisitionControl::ConfirmReplacing(const QString& path) {
    // A dangling symbolic link is a file too: writing would create whatever it points to.
    const QFileInfo file(path);
    // exists() follows a link and is false for a dangling one, hence the second test.
    if ((!file.exists() && !file.isSymLink()) || path == chosenFile_)
        return true;
    return prompt_.AskYesNo(Said(kReplaceFile).arg(path));
}

bool CAcquisitionControl::SavesStatistics(int measureMode) const {
    // The mode alone decides here, not the head: a moving average of an energy head uses the pulse
    // page for acquisition but StatisticsPage for this.
    const bool energy = measureMode == 1 || measureMode == 3;
    const CStatisticsSettingsPage* page =
        energy ? static_cast<const CStatisticsSettingsPage*>(view_.EnergyStatisticsPage())
               : view_.StatisticsPage();
    return page->IsSaveStatisticsChecked();
}

// A pulse-based run with a sample period of 10 passes 10 on to the statistics; a time-based run
// passes 1.
void CAcquisitionControl::LinkStatistics(int measureMode, const QString& path) {
    // The statistics of the acquisition go after its lines, in the same file, and are those
    // of its lines.
    if (SavesStatistics(measureMode))
        statistics_.StartSavingTo(measureMode, path,
                                  recorder_.IsPulseBased() ? recorder_.Plan().samplePeriod : 1);
}

void CAcquisitionControl::AfterReading(const Reading& reading) {
    if (!recorder_.IsPulseBased() || !recorder_.IsRunning())
        return;
    // Taken before the pulse is added, so the Stop below names the run this reading was meant for.
    const std::uint64_t run = recorder_.CurrentRun();
    if (recorder_.AddPulse(reading))
        FinishByItself(recorder_.Stop(run));
}

// Does not emit endedByItself, which is kept for ends that come through FinishByItself.
AcquisitionOutcome CAcquisitionControl::Stop() {
    const AcquisitionOutcome outcome = recorder_.StopCurrent();
    Finish(outcome);
    return outcome;
}

void CAcquisitionControl::OnRunEnded(std::uint64_t run) {
    // If run 7 was stopped and run 8 started before this queued call arrives, asking for 7 by
    // number leaves 8 going.
    FinishByItself(recorder_.Stop(run));
}

void CAcquisitionControl::FinishByItself(const AcquisitionOutcome& outcome) {
    Finish(outcome);
    // Sent after Finish, so the linked statistics have ended before a listener turns to the file.
    if (outcome.stopped && outcome.failure.isEmpty())
        emit endedByItself(recorder_.RunFilePath(), outcome.samples);
}

void CAcquisitionControl::Finish(const AcquisitionOutcome& outcome, const QString& reason) {
    // A command and a queued end can both reach the same run; the one that stopped nothing leaves
    // here, so signal and messages are not repeated.
    if (!outcome.stopped)
        return;
    // The file is closed: the statistics of exactly its samples go after its last line.
    statistics_.EndLinked();
    emit runningChanged(false);
    // A failure takes precedence over the reason, so at most one warning appears; a note is shown
    // separately and can follow either.
    if (!outcome.failure.isEmpty())
        prompt_.ShowWarning(outcome.failure);
    else if (!reason.isEmpty())
        prompt_.ShowWarning(reason);
    if (!outcome.note.isEmpty())
        prompt_.ShowMessage(outcome.note);
}

void CAcquisitionControl::OnMeasurementChanged() {
    if (!recorder_.IsRunning())
        return;
    const QString path = recorder_.RunFilePath();
    const AcquisitionOutcome outcome = recorder_.StopCurrent();
    // Finish drops this text if writing failed or if the run had already ended between the test
    // above and StopCurrent.
    Finish(outcome, Said(kStoppedByChange).arg(path).arg(outcome.samples));
}

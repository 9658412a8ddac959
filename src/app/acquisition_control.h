// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "acquisition_recorder.h"

class CMeasurementDispatch;
class CPC_LUMETRA_View;
class CStatisticsControl;
class UserPrompt;

// What the acquisition command needs to know of the monitor when it starts a run.
struct AcquisitionMonitorFacts {
    int measureMode = 6;
    int headCategory = 0;
    QString wavelengthText; // as the Set Measure page shows it
    QString headName;
    QString headSerialNumber;
};

// Which acquisition page a measure mode shows: the energy (pulse) page for modes 1, 3, 4 and
// 5, and for a moving average of an energy head (category 2); the power (time) page for mode
// 0 and a moving average of a power head (category 0); none otherwise.
std::optional<bool> AcquisitionPageIsEnergy(int measureMode, int headCategory);

// The acquisition of the main window, between the "Start Acquisition" command (32827) and
// the run's end: it reads the Set Acquisition page the user sees, checks it, starts the
// recorder, links a statistics run that saves to the same file, feeds every reading to a
// pulse-based run, and ends the run on the user's command, at the run's end, on a failing
// write, when the measurement changes, on disconnection and at exit. Every end is the end of
// one named run, so a late end can never start another or touch its file.
class CAcquisitionControl : public QObject {
    Q_OBJECT
public:
    static inline const QString kNoFileName = QStringLiteral(QT_TRANSLATE_NOOP(
        "CAcquisitionControl", "Please enter a file name in the Set Acquisition tab"));
    static inline const QString kNotInThisMode = QStringLiteral(QT_TRANSLATE_NOOP(
        "CAcquisitionControl",
        "Acquisitions record in the Power, Energy, Moving Average and Single Shot Energy "
        "modes. Choose one of them in the Set Measure tab to record."));
    static inline const QString kStoppedByChange = QStringLiteral(QT_TRANSLATE_NOOP(
        "CAcquisitionControl",
        "The acquisition was stopped: the measurement changed, and one file cannot mix "
        "units. The file \"%1\" keeps the %2 samples recorded."));
    static inline const QString kReplaceFile = QStringLiteral(
        QT_TRANSLATE_NOOP("CAcquisitionControl",
                          "The file \"%1\" already exists. Replace it with the new acquisition?"));

    CAcquisitionControl(CPC_LUMETRA_View& view, CStatisticsControl& statistics,
                        const CMeasurementDispatch& dispatch, UserPrompt& prompt,
                        QObject* parent = nullptr);
    ~CAcquisitionControl() override;

    // Command 32827: a running acquisition stops; otherwise one starts, if the page allows.
    void OnCommand(const AcquisitionMonitorFacts& monitor);
    // The user picked this file in the save dialog: it may be replaced without asking once.
    void NoteFileChosen(const QString& path);
    // Every reading, after the display pages.
    void AfterReading(const Reading& reading);
    // Ends the run (user, disconnection, exit); tells the user when a write failed. How it
    // ended (nothing stopped when no run was on).
    AcquisitionOutcome Stop();
    // The measure mode's unit or the dBm switch changed: a running run ends, and says why.
    void OnMeasurementChanged();

    bool IsRunning() const { return recorder_.IsRunning(); }
    CAcquisitionRecorder& Recorder() { return recorder_; }

signals:
    void runningChanged(bool running);
    // The run reached its duration or its pulses and ended well, its file complete.
    void endedByItself(const QString& path, qint64 samples);

private:
    // Hands the page's values to the recorder; false (and the message shown) when the mode
    // or the page does not allow a run.
    bool HandOverPage(const AcquisitionMonitorFacts& monitor);
    bool ConfirmReplacing(const QString& path);
    // One of the texts above as the prompt is to say it (PromptText).
    QString Said(const QString& text) const;
    // Whether the statistics page of the mode saves to the acquisition's file.
    bool SavesStatistics(int measureMode) const;
    void LinkStatistics(int measureMode, const QString& path);
    void OnRunEnded(std::uint64_t run);
    void FinishByItself(const AcquisitionOutcome& outcome);
    // Every end of a run: the linked statistics end, the button follows, the user is told
    // of a failure (or of `reason` the run was ended for) and of skipped samples.
    void Finish(const AcquisitionOutcome& outcome, const QString& reason = QString());

    CPC_LUMETRA_View& view_;
    CStatisticsControl& statistics_;
    UserPrompt& prompt_;
    QString chosenFile_;
    CAcquisitionRecorder recorder_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "clock.h"
#include "reading.h"
#include "run_progress.h"
#include "statistics_run.h"

class CPC_LUMETRA_View;
class CStatisticsSettingsPage;
class CTabStatistics;
class UserPrompt;

// The statistics run of the Statistics page, between the "Start Statistics" command and the
// run's end: it takes the bound from the statistics settings page of the measure mode,
// checks it after every reading and on a 500 ms tick, stops the run on disconnection, at
// exit and when the measurement changes under it, and appends the report of a run that
// saves its statistics when its bound ends it or the user stops it.
class CStatisticsControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;
    static inline const QString kNoFileName = QStringLiteral(QT_TRANSLATE_NOOP(
        "CStatisticsControl", "Please enter a file name in the Statistics Settings tab"));
    static inline const QString kStoppedByChange = QStringLiteral(QT_TRANSLATE_NOOP(
        "CStatisticsControl",
        "The statistics run was stopped: the measurement changed, and one run cannot mix "
        "units. Start it again to measure in the new unit."));

    CStatisticsControl(CTabStatistics& page, CPC_LUMETRA_View& view, UserPrompt& prompt,
                       const Clock& clock = SystemClock(), QObject* parent = nullptr);

    // Command 32772 in measure mode `mode`: with "Save statistics" checked the file name must
    // not be empty; then a running run stops (and writes its report when it saves) and a
    // stopped one starts.
    void OnCommand(int mode);
    void Start(int mode);
    // An acquisition that saves its statistics starts (or restarts) a run of exactly the
    // samples it records (`pulsesPerSample` pulses each), with no bound of its own: the
    // acquisition's end ends it (EndLinked), and its report goes after the file's last line.
    void StartSavingTo(int mode, const QString& path, std::int64_t pulsesPerSample = 1);
    // The linked acquisition has ended (its file closed): the last recorded samples are
    // taken, the run stops and its report is appended.
    void EndLinked();
    bool IsLinked() const { return run_.IsRunning() && run_.Settings().linked; }
    // How far the run is: its time or pulses against its bound (none when continuous or
    // linked to an acquisition, which has its own).
    RunProgress Progress() const;
    // Where a linked run takes the samples recorded since it last asked.
    void SetRecordedSamples(std::function<std::vector<Reading>()> take) {
        takeRecorded_ = std::move(take);
    }
    // Stops a run (nothing happens when none runs); the results stay on the page.
    void Stop();
    bool IsRunning() const { return run_.IsRunning(); }
    // While the window waits for a lost monitor: the run holds, its time stands still.
    void Pause();
    void Resume();
    const CStatisticsRun& Run() const { return run_; }

    // After the display pages have had a reading.
    void AfterReading();
    // The measure mode or the dBm switch changed: a running run stops, and says why.
    void OnMeasurementChanged();

    // Whether an acquisition runs: one that saves these statistics holds a run open until
    // it ends. (Without it no acquisition runs.)
    void SetAcquisitionRunning(std::function<bool()> acquisitionRunning) {
        acquisitionRunning_ = acquisitionRunning;
        run_.SetAcquisitionRunning(std::move(acquisitionRunning));
    }
    // Stopping a run that saves to a running acquisition's file stops the acquisition too,
    // so that the report follows its last line.
    void SetStopAcquisition(std::function<void()> stopAcquisition) {
        stopAcquisition_ = std::move(stopAcquisition);
    }

signals:
    // The run started or stopped: the ribbon's button follows.
    void runningChanged(bool running);
    // A report was appended to `path`: the file is no longer the empty one a dialog chose.
    void reportWritten(const QString& path);
    // The run reached its bound and ended; `reportPath` is the file its report goes to, or
    // empty.
    void endedByItself(const QString& reportPath);
    // A run linked to an acquisition ended and its report went after the file's last line:
    // the file at `acquisitionPath` is complete. `pdfReportAsked`: the run's statistics
    // settings page asks for a PDF report beside it.
    void linkedRunEnded(const QString& acquisitionPath, bool pdfReportAsked);

private:
    CStatisticsSettingsPage* SettingsPage(int mode) const;
    StatisticsRunSettings SettingsOfPage(int mode) const;
    void StartRun(const StatisticsRunSettings& settings);
    void OnCheck(CStatisticsRun::Check check);
    void ShowStopped();
    // False when a report was asked for and could not be written (the user was told).
    bool WriteReportIfAsked();
    void TakeRecordedSamples();

    CTabStatistics& page_;
    CPC_LUMETRA_View& view_;
    UserPrompt& prompt_;
    CStatisticsRun run_;
    QTimer tick_;
    std::function<bool()> acquisitionRunning_;
    std::function<void()> stopAcquisition_;
    std::function<std::vector<Reading>()> takeRecorded_;
};

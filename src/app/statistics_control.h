#pragma once

#include <QObject>
#include <QTimer>

#include "clock.h"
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
    static inline const QString kNoFileName =
        QStringLiteral("Please enter a file name in the Statistics Settings tab");
    static inline const QString kStoppedByChange = QStringLiteral(
        "The statistics run was stopped: the measurement changed, and one run cannot mix "
        "units. Start it again to measure in the new unit.");

    CStatisticsControl(CTabStatistics& page, CPC_LUMETRA_View& view, UserPrompt& prompt,
                       const Clock& clock = SystemClock(), QObject* parent = nullptr);

    // Command 32772 in measure mode `mode`: with "Save statistics" checked the file name must
    // not be empty; then a running run stops (and writes its report when it saves) and a
    // stopped one starts.
    void OnCommand(int mode);
    void Start(int mode);
    // Stops a run (nothing happens when none runs); the results stay on the page.
    void Stop();
    bool IsRunning() const { return run_.IsRunning(); }
    const CStatisticsRun& Run() const { return run_; }

    // After the display pages have had a reading.
    void AfterReading();
    // The measure mode or the dBm switch changed: a running run stops, and says why.
    void OnMeasurementChanged();

    // Until an acquisition can save the statistics, no acquisition runs.
    void SetAcquisitionRunning(std::function<bool()> acquisitionRunning) {
        run_.SetAcquisitionRunning(std::move(acquisitionRunning));
    }

signals:
    // The run started or stopped: the ribbon's button follows.
    void runningChanged(bool running);

private:
    CStatisticsSettingsPage* SettingsPage(int mode) const;
    void OnCheck(CStatisticsRun::Check check);
    void ShowStopped();
    void WriteReportIfAsked();

    CTabStatistics& page_;
    CPC_LUMETRA_View& view_;
    UserPrompt& prompt_;
    CStatisticsRun run_;
    QTimer tick_;
};

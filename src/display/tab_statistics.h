// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QIcon>

#include "display_page_base.h"
#include "recording_figures.h"
#include "statistics.h"

// The "Statistics" display page: the latest reading at the top, the statistics of the run
// below it (average, extremes, stabilities, standard deviation), the run's progress in the
// bottom-right corner, and a button that starts or stops the run. The page feeds every
// accepted reading to its engine, which keeps it only while a run is in progress; starting
// and stopping belong to the application (startStopRequested), which tells the page back
// through SetRunning.
class CTabStatistics final : public CDisplayPageBase {
    Q_OBJECT
public:
    explicit CTabStatistics(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr,
                            Clock& clock = SystemClock());

    CStatistics& Statistics() { return m_statistics; }
    const CStatistics& Statistics() const { return m_statistics; }

    void AddReading(const Reading& reading) override;
    // A run linked to a recording takes the recorded samples (AddRecordedSample) instead of
    // the readings: its statistics are those of the file's lines.
    void SetFedByRecording(bool on) { m_fedByRecording = on; }
    bool IsFedByRecording() const { return m_fedByRecording; }
    void AddRecordedSample(const Reading& reading);
    // The unit of the readout and the kind of statistics; modes above 6 are ignored. Mode 6
    // (no monitor) shows the readout without a unit and keeps power statistics in "W".
    void SetMeasureMode(int mode) override;
    void SetExtraDigits(int digits) override; // the readout and the panel's values
    // The shown value returns to 0 (-100 with dBm). No sample reaches the engine: a
    // disconnection during a run must not count as a reading of 0.
    void SetConnected(bool connected) override;
    void StartDisplay() override;

    // The button shows "stop" while a run is in progress, else "start".
    void SetRunning(bool running);
    bool IsRunning() const { return m_running; }
    // The button's two images; a null icon keeps the drawn one.
    void SetRunIcons(const QIcon& start, const QIcon& stop);
    QIcon StartIcon() const { return m_startIcon; }
    QIcon StopIcon() const { return m_stopIcon; }

    float CurrentValue() const { return m_currentValue; }

    // A recording's figures (AcquisitionPageFigures::Statistics), shown at once as the run's
    // are: the panel's values and status line made from them, in their own unit, with the
    // page's digits. The page keeps a copy, its time stopped where it stood. The start/stop
    // button is disabled meanwhile (a run cannot be started on a file) and the readout line
    // is left empty. Until EndRecording the readings change nothing on view; the live run
    // (Statistics()) still takes them and comes back on view as it then stands.
    void ShowRecordedFigures(const CStatistics& figures);
    // The statistics on view: the recording's while one is shown, else Statistics(). What
    // File > Export Data and Copy write.
    const CStatistics& ShownStatistics() const;

    void PaintPage(QPainter& painter, QSize size) const override;

signals:
    // The start/stop button was pressed while connected.
    void startStopRequested();

protected:
    void changeEvent(QEvent* event) override;
    void OnSecondButton() override;
    // Results of another unit are not shown under the new one.
    void OnChartUnitChanged() override;
    // An over-range reading shows "Out", as on the other pages, whatever stands in for it
    // in the run.
    float ShownValue() const override { return m_overRange ? kOverRangeValue : m_currentValue; }
    void OnRecordingEnded() override;

private:
    // The page's tooltip in the language in use.
    void RetranslateUi();
    void ShowRunIcon();

    CStatistics m_statistics;
    float m_currentValue = 0.0f;
    bool m_running = false;
    bool m_overRange = false;
    bool m_fedByRecording = false;
    QIcon m_startIcon;
    QIcon m_stopIcon;
    std::unique_ptr<const CFrozenFigures<CStatistics>> m_recorded;
    bool m_buttonEnabledBeforeRecording = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "display_page_base.h"
#include "histogram_worker.h"

// The "Histogram" display page: the latest reading at the top and, below it, how the last
// readings (the period, 100 by default) spread over bars of equal width between the
// smallest and the largest of them. The readings are binned by a worker thread that runs
// while a monitor is connected; the page hands each one over and only copies the bars to
// draw them.
class CTabHistogram final : public CDisplayPageBase {
    Q_OBJECT
public:

    explicit CTabHistogram(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr,
                           Clock& clock = SystemClock());

    void AddReading(const Reading& reading) override;
    // Connected: the worker starts; disconnected: it bins what it has and ends.
    void SetConnected(bool connected) override;
    // An empty histogram and the refresh timer (a connection begins).
    void StartDisplay() override;
    void RefreshTick() override;

    // From the Set Display page; a bar count outside 1 to 100 changes nothing. The stream is
    // not paused: the worker's lock is all a change needs.
    void SetHistogramPeriod(int samples);
    void SetHistogramBars(int bars);
    // The second button: an empty histogram.
    void ResetHistogram();

    CHistogramWorker& Worker() { return m_worker; }
    PlotRect Plot() const;
    float CurrentValue() const { return m_currentValue; }

    // A recording's figures (AcquisitionPageFigures::Histogram), shown at once as the live
    // histogram is drawn: their bars and axes, exactly as they hold them. The page keeps a
    // copy; a change of the bar count counts its readings again into the new bars, as it does
    // live. `unit` is the recording's (the axis and what is exported); ReadingUnit::None
    // labels the axis in the page's unit. Until EndRecording the readings and the refresh
    // change nothing on view; the live histogram goes on behind.
    void ShowRecordedFigures(const CHistogramModel& figures, ReadingUnit unit = ReadingUnit::None);
    // The bars on view: the recording's while one is shown, else the worker's. What File >
    // Export Data writes.
    HistogramSnapshot ShownSnapshot() const;

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    void OnSecondButton() override { ResetHistogram(); }
    // One unit per histogram: another unit empties it.
    void OnChartUnitChanged() override { ResetHistogram(); }
    float ShownValue() const override { return m_overRange ? kOverRangeValue : m_currentValue; }
    void OnRecordingEnded() override { m_recorded.reset(); }

private:
    CHistogramWorker m_worker;
    float m_currentValue = 0.0f;
    bool m_overRange = false;
    bool m_noReading = true;
    std::optional<CHistogramModel> m_recorded; // reads no clock: a plain copy
};

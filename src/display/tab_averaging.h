// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "averaging_model.h"
#include "display_page_base.h"
#include "recording_figures.h"

// The "Averaging" display page: the latest reading at the top and, below it, the last 50
// averaging periods as columns from each period's minimum to its maximum with a line through
// the period averages. When no reading arrives between two refreshes the last value is added
// again, so the chart keeps moving with time at slow pulse rates.
class CTabAveraging final : public CDisplayPageBase {
    Q_OBJECT
public:

    explicit CTabAveraging(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr,
                           Clock& clock = SystemClock());

    void AddReading(const Reading& reading) override;
    void SetConnected(bool connected) override;
    // A new chart and the refresh timer (a connection begins).
    void StartDisplay() override;
    void RefreshTick() override;

    // From the Set Display page: the period in seconds.
    void SetAveragingPeriod(int seconds);
    // The second button: a new chart from now on.
    void RestartChart();

    const CAveragingModel& Model() const { return m_model; }
    PlotRect Plot() const;
    float CurrentValue() const { return m_currentValue; }

    // A recording's figures (AcquisitionPageFigures::Averaging), shown at once as the live
    // chart is drawn: their columns, average line and axes, exactly as they hold them. The
    // page keeps a copy. `unit` is the recording's (the chart's labels and what is exported);
    // ReadingUnit::None labels the chart in the page's unit. Until EndRecording the readings
    // and the refresh change nothing on view; the live chart goes on behind.
    void ShowRecordedFigures(const CAveragingModel& figures, ReadingUnit unit = ReadingUnit::None);
    // The chart on view: the recording's while one is shown, else Model(). What File >
    // Export Data writes.
    const CAveragingModel& ShownModel() const;

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    void OnSecondButton() override { RestartChart(); }
    // A chart holds one unit: another unit starts a new one.
    void OnChartUnitChanged() override { RestartChart(); }
    float ShownValue() const override { return m_overRange ? kOverRangeValue : m_currentValue; }
    void OnRecordingEnded() override { m_recorded.reset(); }

private:
    void AddValue(float v);

    CAveragingModel m_model;
    float m_currentValue = 0.0f;
    bool m_overRange = false;
    bool m_haveValue = false; // a value to repeat (0 dBm is one)
    bool m_noReading = true; // since construction or the last disconnection
    bool m_readingSinceTick = false;
    bool m_recordsSeen = false; // a refresh has seen records (what the paint draws)
    std::unique_ptr<const CFrozenFigures<CAveragingModel>> m_recorded;
};

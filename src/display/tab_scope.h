// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "display_page_base.h"
#include "xy_graph.h"
#include "xy_graph_painter.h"

// The "Scope" display page: the readings of the last N seconds (60 by default) as a moving
// trace, the latest reading in digits above it, and on request lines for the minimum,
// average and maximum of what is shown. When no reading arrives between two refreshes, the
// last value is repeated so that the trace keeps moving with time.
class CTabScope final : public CDisplayPageBase {
    Q_OBJECT
public:
    static constexpr int kMarginRightStatistics = 75; // room for the statistics labels
    static constexpr double kDefaultSpanSeconds = 60.0;

    explicit CTabScope(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr,
                       Clock& clock = SystemClock());

    void AddReading(const Reading& reading) override;
    void SetMeasureMode(int mode) override;
    void SetFixedScale(int scaleIndex) override;
    void SetAutoScale() override;
    void SetDbm(bool on) override;
    void SetConnected(bool connected) override;
    // Starts a new trace and the refresh timer (a connection begins).
    void StartDisplay() override;
    void RefreshTick() override;

    // From the Set Display page.
    void SetTimeSpan(unsigned seconds);
    void SetShowStatistics(bool on);
    // The second button: a new trace from now on (the timer keeps running).
    void RestartTrace();
    // The monitor is away: the last value is not drawn on meanwhile, and the trace takes up
    // again after a gap with the next reading.
    void MarkGap();

    const CXYGraph& Graph() const { return m_graph; }
    PlotRect Plot() const { return Plot(size()); }
    PlotRect Plot(QSize size) const;
    float LastValue() const { return m_lastValue; }
    bool IsOut() const { return m_out; }
    bool IsWaiting() const { return m_waiting; }
    bool InGap() const { return m_gap; }
    // The trace's time 0, in milliseconds since 1970 UTC.
    std::int64_t StartEpochMs() const { return m_startEpochMs; }
    // The times of the over-range readings the trace holds (drawn at the top of the graph),
    // oldest first: what the trace is written out with.
    const std::deque<double>& OverRangeTimes() const { return m_overRangeTimes; }

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    void OnSecondButton() override { RestartTrace(); }
    // Another unit: a new trace, whose axis follows the new readings.
    void OnChartUnitChanged() override { RestartTrace(); }
    float ShownValue() const override;

private:
    // v in the page's unit.
    void AddValue(float v);
    // The Y axis for the range and the dBm switch.
    void ApplyYRange();

    CXYGraph m_graph;
    float m_lastValue = 0.0f;
    bool m_haveLastValue = false; // 0 dBm is a value like any other
    bool m_out = false;
    bool m_gap = false;
    bool m_waiting = true; // no reading since construction or the last disconnection
    bool m_readingSinceTick = false;
    std::int64_t m_startMs = 0;
    std::int64_t m_startEpochMs = 0;
    std::deque<double> m_overRangeTimes;
};

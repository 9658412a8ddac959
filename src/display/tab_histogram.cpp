// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_histogram.h"

#include <QPainter>

#include "histogram_painter.h"
#include "reading_parse.h"
#include "value_format.h"

// Feeds live readings to a worker that keeps the histogram, and paints either the worker's
// snapshot or a recording's own model. Readings go on reaching the worker while a recording is
// shown; only the source chosen in ShownSnapshot differs.
CTabHistogram::CTabHistogram(CDisplayPageHost* host, QWidget* parent, Clock& clock)
    : CDisplayPageBase(kDisplayHistogram, host, clock, parent) {
    setObjectName(QStringLiteral("histogramPage"));
    SecondAction()->setObjectName(QStringLiteral("resetHistogramAction"));
}

PlotRect CTabHistogram::Plot() const {
    return ChartPlot(size());
}

void CTabHistogram::AddReading(const Reading& reading) {
    if (!reading.CountsOnPages() || !IsConnected())
        return;
    // Before the push, so a change of unit is dealt with before this reading is counted.
    TakeReadingUnit(reading);
    m_noReading = false;
    if (reading.IsOverRange()) {
        // Counted at the top of the range, which is in the page's units already.
        m_overRange = true;
        // The flag marks the reading as over range; m_currentValue keeps the last in-range one.
        m_worker.Push(0.0f, true);
        return;
    }
    m_overRange = false;
    m_currentValue = reading.value;
    m_worker.Push(m_currentValue);
}

void CTabHistogram::RefreshTick() {
    if (!m_noReading)
        update();
}

void CTabHistogram::SetConnected(bool connected) {
    // In dBm the resting value is -100, because 0 dBm is a real power of 1 mW.
    m_currentValue = IsDbm() ? -100.0f : 0.0f;
    m_overRange = false;
    if (connected) {
        m_worker.Start();
    } else {
        m_noReading = true;
        m_worker.Stop();
    }
    CDisplayPageBase::SetConnected(connected);
}

void CTabHistogram::StartDisplay() {
    ResetHistogram();
    StartRefresh();
}

void CTabHistogram::SetHistogramPeriod(int samples) {
    m_worker.SetPeriod(samples);
}

void CTabHistogram::SetHistogramBars(int bars) {
    m_worker.SetBarCount(bars);
    // The recording's copy is rebarred too, so the chart on view follows the setting; the period
    // goes to the worker alone.
    if (m_recorded)
        m_recorded->SetBarCount(bars);
    update();
}

void CTabHistogram::ResetHistogram() {
    m_worker.Reset();
    update();
}

void CTabHistogram::ShowRecordedFigures(const CHistogramModel& figures, ReadingUnit unit) {
    // Set before BeginRecording, which repaints at once and needs the figures in place.
    m_recorded = figures;
    BeginRecording(unit);
}

HistogramSnapshot CTabHistogram::ShownSnapshot() const {
    return m_recorded ? SnapshotOf(*m_recorded) : m_worker.Snapshot();
}

void CTabHistogram::PaintPage(QPainter& painter, QSize size) const {
    PaintBackgroundAndReadout(painter, size);
    SelectChartFont(painter);
    DrawHistogramChart(painter, ShownSnapshot(), ChartPlot(size),
                       m_recorded ? RecordingUnitText() : ChartUnit());
    PaintRecordingMark(painter);
}

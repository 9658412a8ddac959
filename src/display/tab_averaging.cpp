// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_averaging.h"

#include <QPainter>

#include "averaging_painter.h"
#include "reading_parse.h"
#include "statistics.h"
#include "value_format.h"

CTabAveraging::CTabAveraging(CDisplayPageHost* host, QWidget* parent, Clock& clock)
    : CDisplayPageBase(kDisplayAveraging, host, clock, parent), m_model(clock) {
    setObjectName(QStringLiteral("averagingPage"));
    SecondAction()->setObjectName(QStringLiteral("restartChartAction"));
}

PlotRect CTabAveraging::Plot() const {
    return ChartPlot(size());
}

void CTabAveraging::AddReading(const Reading& reading) {
    if (!reading.CountsOnPages())
        return;
    TakeReadingUnit(reading);
    m_noReading = false;
    if (reading.IsOverRange()) {
        // The period's largest value stands in, already in the page's units; in a period
        // without one there is nothing to stand in.
        const float maximum = m_model.CurrentPeriod().Maximum();
        if (maximum == CStatistics::kNoMaximum)
            return;
        m_overRange = true;
        AddValue(maximum);
        return;
    }
    m_overRange = false;
    AddValue(reading.value);
}

void CTabAveraging::AddValue(float v) {
    if (!IsConnected())
        return;
    m_currentValue = v;
    m_haveValue = true;
    m_model.Add(v);
    m_readingSinceTick = true;
}

void CTabAveraging::RefreshTick() {
    if (m_noReading)
        return;
    // Only a silent interval repeats the last value: the record count stays the same for a
    // whole period while readings arrive, so it cannot tell.
    if (!m_readingSinceTick && m_haveValue)
        AddValue(m_currentValue);
    m_readingSinceTick = false;
    m_recordsSeen = m_model.RecordCount() > 0;
    update();
}

void CTabAveraging::SetConnected(bool connected) {
    // A connection change adds nothing to the chart: a 0 (or -100 dBm) is no reading.
    m_currentValue = IsDbm() ? -100.0f : 0.0f;
    m_haveValue = false;
    m_overRange = false;
    if (!connected)
        m_noReading = true;
    CDisplayPageBase::SetConnected(connected);
}

void CTabAveraging::StartDisplay() {
    RestartChart();
    m_readingSinceTick = false;
    StartRefresh();
}

void CTabAveraging::SetAveragingPeriod(int seconds) {
    m_model.SetPeriod(seconds);
}

void CTabAveraging::RestartChart() {
    m_model.Restart();
    m_recordsSeen = false;
    m_haveValue = false; // the new chart never repeats a value of the old one
    update();
}

void CTabAveraging::ShowRecordedFigures(const CAveragingModel& figures, ReadingUnit unit) {
    m_recorded = std::make_unique<const CFrozenFigures<CAveragingModel>>(figures);
    BeginRecording(unit);
}

const CAveragingModel& CTabAveraging::ShownModel() const {
    return m_recorded ? m_recorded->Get() : m_model;
}

void CTabAveraging::PaintPage(QPainter& painter, QSize size) const {
    PaintBackgroundAndReadout(painter, size);
    SelectChartFont(painter);
    if (m_recorded) {
        // Figures are handed over whole: their records are all there is to see.
        const CAveragingModel& figures = m_recorded->Get();
        DrawAveragingChart(painter, figures, ChartPlot(size), RecordingUnitText(),
                           figures.RecordCount() > 0);
    } else {
        DrawAveragingChart(painter, m_model, ChartPlot(size), ChartUnit(), m_recordsSeen);
    }
    PaintRecordingMark(painter);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_scope.h"

#include <algorithm>

#include <QAction>
#include <QPainter>
#include <QPushButton>

#include "pause_glyph.h"
#include "trace_painter.h"
#include "value_format.h"
#include "xy_graph_window_painter.h"

CTabScope::CTabScope(CDisplayPageHost* host, QWidget* parent, Clock& clock)
    : CDisplayPageBase(kDisplayScope, host, clock, parent), m_graph(kDefaultSpanSeconds) {
    setObjectName(QStringLiteral("scopePage"));
    SecondAction()->setObjectName(QStringLiteral("restartTraceAction"));
    m_startMs = PageClock().SteadyMs();
    m_startEpochMs = PageClock().EpochMs();
    // A click in the plot takes the keyboard, for Escape.
    setFocusPolicy(Qt::ClickFocus);

    m_pauseAction =
        AddLeadingButton(PauseGlyphIcon(kButtonSize, false), QStringLiteral("pauseAction"));
    connect(m_pauseAction, &QAction::triggered, this, [this] { SetPaused(!IsPaused()); });
    m_useRange = new QPushButton(tr("Use Range"), this);
    m_useRange->setObjectName(QStringLiteral("useRangeButton"));
    m_useRange->setFocusPolicy(Qt::NoFocus);
    m_useRange->hide();
    connect(m_useRange, &QPushButton::clicked, this, [this] {
        if (!m_cursors.BothPlaced())
            return;
        const double a = *m_cursors.Time(0);
        const double b = *m_cursors.Time(1);
        emit rangeChosen(std::min(a, b), std::max(a, b));
    });
    UpdatePauseAction();
}

PlotRect CTabScope::Plot(QSize size) const {
    // Room for the statistics labels right of the plot while they are shown.
    return ChartPlot(size, m_graph.ShowStatistics() ? kMarginRightStatistics : kChartMarginRight);
}

void CTabScope::AddReading(const Reading& reading) {
    if (!reading.CountsOnPages())
        return;
    if (m_recording != nullptr) {
        // The live trace is kept as it was; what it missed is a gap once it comes back.
        m_missedWhileRecording = true;
        return;
    }
    TakeReadingUnit(reading);
    m_waiting = false;
    if (reading.IsOverRange()) {
        // The top of the graph, in the page's unit; in dBm the top may well be 0 or below.
        m_out = true;
        AddValue(m_graph.YMax());
        return;
    }
    m_out = false;
    AddValue(reading.value);
}

void CTabScope::AddValue(float v) {
    if (!IsConnected())
        return;
    m_lastValue = v;
    m_haveLastValue = true;
    m_gap = false;
    const double t = static_cast<double>(PageClock().SteadyMs() - m_startMs) / 1000.0;
    m_graph.AddPoint(t, v);
    if (m_out)
        m_overRangeTimes.push_back(t);
    // What the span no longer holds is no longer marked.
    const double first = m_graph.Series().FirstTime();
    while (!m_overRangeTimes.empty() && m_overRangeTimes.front() < first)
        m_overRangeTimes.pop_front();
    m_readingSinceTick = true;
}

void CTabScope::MarkGap() {
    m_gap = true;
    m_graph.BreakTrace();
}

void CTabScope::RefreshTick() {
    if (m_waiting || m_recording != nullptr)
        return;
    // Only a silent interval repeats the last value (a full window keeps its point count
    // while readings arrive, so the count cannot tell); a monitor that is away has none.
    if (!m_readingSinceTick && m_haveLastValue && !m_gap)
        AddValue(m_lastValue);
    m_readingSinceTick = false;
    m_graph.UpdateRange();
    UpdateView();
    if (m_cursors.AnyPlaced())
        Measure();
    ViewChanged();
}

void CTabScope::SetMeasureMode(int mode) {
    CDisplayPageBase::SetMeasureMode(mode);
    // The trace kept after a disconnection stays in its unit.
    m_graph.SetUnit(ChartUnit());
}

void CTabScope::SetFixedScale(int scaleIndex) {
    CDisplayPageBase::SetFixedScale(scaleIndex);
    ApplyYRange();
}

void CTabScope::SetDbm(bool on) {
    CDisplayPageBase::SetDbm(on);
    ApplyYRange();
}

void CTabScope::ApplyYRange() {
    // A fixed range is a span of watts or joules from 0 to its full scale. dBm readings are
    // mostly negative and the monitor's dBm ranges name no span of dBm: the axis follows the
    // readings, so that a trace at -10 dBm is drawn where it is.
    if (IsAutoScale() || IsDbm()) {
        m_graph.SetAutoY(true);
        if (m_graph.PointCount() > 0)
            m_graph.UpdateRange();
        return;
    }
    m_graph.SetAutoY(false);
    m_graph.SetYRange(0.0f, ScaleTable()[ScaleIndex()].fullScale);
}

void CTabScope::SetAutoScale() {
    CDisplayPageBase::SetAutoScale();
    m_graph.SetAutoY(true);
    // A trace kept after a disconnection gets no more refreshes: its range is taken from
    // its points at once rather than left at 1 pW.
    if (m_graph.PointCount() > 0)
        m_graph.UpdateRange();
    else
        m_graph.SetYRange(0.0f, ScaleTable()[0].fullScale); // until the next refresh
}

void CTabScope::SetConnected(bool connected) {
    // What the page showed belongs to the last connection.
    m_lastValue = IsDbm() ? -100.0f : 0.0f;
    m_haveLastValue = false;
    m_out = false;
    if (!connected)
        m_waiting = true;
    m_gap = false;
    CDisplayPageBase::SetConnected(connected);
}

void CTabScope::StartDisplay() {
    RestartTrace();
    m_readingSinceTick = false;
    StartRefresh();
}

void CTabScope::RestartTrace() {
    m_startMs = PageClock().SteadyMs();
    m_startEpochMs = PageClock().EpochMs();
    m_graph.Clear();
    m_overRangeTimes.clear();
    // A value of the old trace (perhaps of another unit) is never repeated into the new one.
    m_haveLastValue = false;
    // The new trace runs from its start, with nothing zoomed; cursors on the old one go.
    m_liveView = CScopeView();
    m_valuesHeld = false;
    if (m_recording == nullptr)
        ClearCursors();
    ViewChanged();
}

void CTabScope::OnSecondButton() {
    // A recording shown has no trace to restart (the button is disabled meanwhile).
    if (m_recording == nullptr)
        RestartTrace();
}

void CTabScope::SetTimeSpan(unsigned seconds) {
    m_graph.SetTimeSpan(static_cast<double>(seconds));
}

void CTabScope::SetShowStatistics(bool on) {
    m_graph.SetShowStatistics(on);
    if (on)
        m_graph.UpdateRange(); // the lines show what is held, not zeros until the next tick
    update();
}

float CTabScope::ShownValue() const {
    return m_out ? kOverRangeValue : m_lastValue;
}

void CTabScope::PaintPage(QPainter& painter, QSize size) const {
    PaintBackgroundAndReadout(painter, size);
    SelectChartFont(painter);
    const PlotRect plot = Plot(size);
    const CScopeView view = ViewNow();
    if (m_recording != nullptr) {
        const TraceStatistics statistics{
            m_recording->Min(), static_cast<float>(m_recording->Average()), m_recording->Max()};
        DrawSeriesWindow(painter, *m_recording, view, plot, HeldUnitText(), false,
                         m_graph.ShowStatistics() ? &statistics : nullptr);
    } else {
        DrawXYGraphWindow(painter, m_graph, view, plot);
    }
    if (m_overlay != nullptr && !m_overlay->Empty())
        DrawTraceWindow(painter, *m_overlay, view.T0(), view.T1(), plot, view.Y0(), view.Y1(),
                        false, ChartColours::kOverlay);
    PaintMarks(painter, size, plot, view);
    PaintRecordingMark(painter);
}

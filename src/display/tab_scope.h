// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <deque>

#include "cursor_statistics.h"
#include "display_page_base.h"
#include "reading.h"
#include "scope_cursors.h"
#include "scope_marks_painter.h"
#include "scope_view.h"
#include "xy_graph.h"

class QPushButton;

// The "Scope" display page: the readings of the last N seconds (60 by default) as a moving
// trace, the latest reading in digits above it, and on request lines for the minimum,
// average and maximum of what is shown. When no reading arrives between two refreshes, the
// last value is repeated so that the trace keeps moving with time.
//
// Inside the plot the wheel zooms the time axis around the pointer, Ctrl+wheel the value
// axis, a left drag pans and a double-click fits everything held (live again). Two cursors
// come in from the plot's edges; between them a readout box gives Δt, Δvalue, average,
// minimum, maximum and the number of readings, and its "Use Range" button hands their
// times on (rangeChosen). Live, the Pause button (or a zoom or pan into the past) holds the
// window while readings keep arriving; Resume follows the newest again.
//
// For a replay the page shows a recorded series in place of its live trace (ShowRecording
// .. EndRecording), with a second recording laid over it and a playhead.
class CTabScope final : public CDisplayPageBase {
    Q_OBJECT
public:
    static constexpr int kMarginRightStatistics = 75; // room for the statistics labels
    static constexpr double kDefaultSpanSeconds = 60.0;
    // The time zoom of a wheel notch (120 in angleDelta); part of a notch (a touchpad's or
    // a fine wheel's small steps) zooms by that part's power, so zooming is smooth.
    static constexpr double kZoomPerNotch = 1.25;
    // A drag moves an axis once it has gone this far along it, so that a horizontal drag
    // does not shake the values (nor a vertical one the times).
    static constexpr int kDragSlop = 6;
    // Live, a wheel turn this near the plot's right edge zooms around the newest reading and
    // keeps the trace running.
    static constexpr int kLiveEdge = 12;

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

    // Replay. Shows a recorded file's series (whole, fitted, fixed) in place of the live
    // trace until EndRecording; `series` must stay alive and unchanged until then (or the
    // next ShowRecording). Live readings that arrive meanwhile are ignored, and the live
    // trace comes back as it was. `unit` is the readings' unit; `name`, when given, labels
    // the recording in the legend once an overlay is laid over it. The cursors are removed
    // (their times belong to the other trace).
    void ShowRecording(const CXYSeries& series, ReadingUnit unit, const QString& name = QString());
    void EndRecording();
    bool ShowsRecording() const { return m_recording != nullptr; }
    // A second recording over the shown one, in ChartColours::kOverlay, both from their own
    // t = 0 (the times of a recording count from its start), with a legend; not counted in
    // the cursors' readout. `series` (nullptr: none) must stay alive until cleared;
    // EndRecording clears it.
    void SetOverlay(const CXYSeries* series, const QString& name);
    void ClearOverlay() { SetOverlay(nullptr, QString()); }
    // A line at time t of the shown trace (where the replay's slider stands); a t that is not
    // finite removes it. EndRecording removes it.
    void SetPlayhead(double t);
    double Playhead() const { return m_playhead; }

    // The window shown: the live trace's or the recording's.
    const CScopeView& View() const { return m_recording ? m_recordView : m_liveView; }
    // The series shown: the live trace's or the recording's.
    const CXYSeries& ShownSeries() const { return m_recording ? *m_recording : m_graph.Series(); }
    // Live, the window is held (the Pause button, or a zoom or pan into the past) while
    // readings keep arriving; never while a recording is shown.
    bool IsPaused() const { return !m_recording && !m_liveView.Live(); }
    // Pause holds the window where it is, values included; Resume follows the newest
    // reading again at the window's width.
    void SetPaused(bool paused);
    QAction* PauseAction() const { return m_pauseAction; }

    // Cursor 0 (A, from the left edge) and 1 (B, from the right edge): their times.
    std::optional<double> CursorTime(int which) const { return m_cursors.Time(which); }
    void ClearCursors();
    // What the readout shows while both cursors are placed: MeasureBetweenCursors of the
    // shown series at their times (as of the last refresh of a live trace).
    const CursorStatistics& CursorMeasure() const { return m_measure; }
    // The readout's rows as painted (names translated), empty unless both are placed.
    QList<ScopeMarks::ReadoutRow> ReadoutRows() const;
    QPushButton* UseRangeButton() const { return m_useRange; }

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

signals:
    // "Use Range": the two cursors' times, t0 <= t1, in the shown trace's seconds.
    void rangeChosen(double t0, double t1);
    // Cursor A was placed or moved to time t; NaN once it is removed.
    void cursorMoved(double t);

protected:
    void OnSecondButton() override;
    // Another unit: a new trace, whose axis follows the new readings.
    void OnChartUnitChanged() override { RestartTrace(); }
    float ShownValue() const override;

    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Drag { None, Pan, Cursor };

    CScopeView& ActiveView() { return m_recording ? m_recordView : m_liveView; }
    QRect PlotArea() const;
    // The shown window brought up to what the series holds now: the live one's values follow
    // the graph's range (auto or the fixed scale) unless zoomed, panned or paused.
    CScopeView ViewNow() const;
    void UpdateView() { ActiveView() = ViewNow(); }
    // After a zoom or pan of the live trace: a window that still ends at the newest reading
    // keeps running, one further back is paused.
    void KeepLiveIfAtNewest();
    void FitAll();
    // The cursors' readings and what lies between them, for the readout.
    void Measure();
    // Everything that follows a change of view or cursors: the readout, the buttons, a repaint.
    void ViewChanged();
    void UpdatePauseAction();
    void PlaceUseRangeButton();
    QRect ReadoutBox(QSize size, const QFontMetrics& metrics) const;
    // A value as the page's readouts write it, in `unit` (the shown one when empty).
    QString ValueText(double v, const QString& unit = QString()) const;
    QString TimeText(double t) const;
    void PaintMarks(QPainter& painter, QSize size, const PlotRect& plot,
                    const CScopeView& view) const;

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

    CScopeView m_liveView;
    bool m_valuesHeld = false; // the live values zoomed or panned: they no longer follow
    QAction* m_pauseAction = nullptr;

    const CXYSeries* m_recording = nullptr;
    QString m_recordingName;
    bool m_missedWhileRecording = false;
    CScopeView m_recordView;
    const CXYSeries* m_overlay = nullptr;
    QString m_overlayName;
    double m_playhead = std::nan("");

    CScopeCursors m_cursors;
    CursorReading m_cursorReadings[CScopeCursors::kCount];
    CursorStatistics m_measure;
    QPushButton* m_useRange = nullptr;

    Drag m_drag = Drag::None;
    int m_dragCursor = -1;
    QPointF m_pressAt;
    QPointF m_appliedAt; // how far each axis has been panned
    bool m_panTime = false;
    bool m_panValues = false;
    int m_pauseIconState = -1; // the icon shown: 0 pause, 1 resume
};

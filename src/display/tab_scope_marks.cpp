// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope page's cursors and their readout, and what a replay shows on it: a recording,
// an overlay and the playhead.
#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "tab_scope.h"
#include "value_format.h"

namespace {

constexpr int kBoxInset = 8;      // the readout box from the plot's corner
constexpr int kBoxMinWidth = 190; // so that it does not jump as its values change
constexpr int kButtonGap = 6;     // between the box's rows, its button and its frame
const QString kNone = QStringLiteral("\u2014");

// A pixel column of a time, kept where an int holds it.
int ColumnOf(const CScopeView& view, double t, const QRect& plot) {
    return static_cast<int>(std::floor(std::clamp(view.PixelOfTime(t, plot), -1.0e6, 1.0e6)));
}

} // namespace

void CTabScope::ShowRecording(const CXYSeries& series, ReadingUnit unit, const QString& name) {
    m_recording = &series;
    m_recordingName = name;
    m_recordView = CScopeView();
    m_recordView.SetLive(false);
    m_recordView.Update(series);
    m_recordView.FitAll();
    m_drag = Drag::None;
    ClearCursors();
    // As every page shows a recording: the mark, no live digits, the file's unit.
    BeginRecording(unit);
}

void CTabScope::EndRecording() {
    if (m_recording == nullptr)
        return;
    CDisplayPageBase::EndRecording();
    m_recording = nullptr;
    m_overlay = nullptr;
    m_overlayName.clear();
    m_playhead = std::nan("");
    m_drag = Drag::None;
    if (m_missedWhileRecording)
        m_graph.BreakTrace(); // nothing is drawn across the readings not taken
    m_missedWhileRecording = false;
    UpdateView();
    ClearCursors();
}

void CTabScope::SetOverlay(const CXYSeries* series, const QString& name) {
    m_overlay = series;
    m_overlayName = series != nullptr ? name : QString();
    update();
}

void CTabScope::SetPlayhead(double t) {
    m_playhead = std::isfinite(t) ? t : std::nan("");
    // A playhead that walks out of a zoomed view takes the view along, a window's width at a
    // time, so a file played at any speed stays in sight.
    if (m_recording != nullptr && std::isfinite(t)) {
        CScopeView& view = m_recordView;
        const double width = view.TimeWidth();
        if (t > view.T1() || t < view.T0()) {
            view.SetTimeWindow(t - 0.1 * width, t + 0.9 * width);
            ViewChanged();
        }
    }
    update();
}

void CTabScope::ClearCursors() {
    const bool hadA = m_cursors.Placed(0);
    m_cursors.Clear();
    Measure();
    if (hadA)
        emit cursorMoved(std::nan(""));
    ViewChanged();
}

void CTabScope::Measure() {
    const CXYSeries& series = ShownSeries();
    for (int which = 0; which < CScopeCursors::kCount; ++which)
        m_cursorReadings[which] = m_cursors.Placed(which)
                                      ? ReadAtCursor(series, *m_cursors.Time(which))
                                      : CursorReading{};
    m_measure = m_cursors.BothPlaced()
                    ? MeasureBetweenCursors(series, *m_cursors.Time(0), *m_cursors.Time(1))
                    : CursorStatistics{};
}

void CTabScope::ViewChanged() {
    UpdateView();
    UpdatePauseAction();
    PlaceUseRangeButton();
    update();
}

QString CTabScope::ValueText(double v, const QString& unit) const {
    const QString shown = unit.isEmpty() ? HeldUnitText() : unit;
    // dBm and its differences (dB) take no prefix, as the readout line writes them.
    const bool logarithmic = shown == QLatin1String("dBm") || shown == QLatin1String("dB");
    const auto value = static_cast<float>(v);
    // A recording has no range of the page's: each value takes its own.
    const bool autoScale = m_recording != nullptr || IsAutoScale();
    const int entry = ReadoutScaleIndex(value, autoScale, ScaleIndex(), logarithmic);
    const ScaledText scaled = FormatScaledValue(ScaleTable()[entry], value, ExtraDigits());
    if (scaled.text == QLatin1String("Out"))
        return scaled.text;
    return scaled.text + scaled.prefix + shown;
}

QString CTabScope::TimeText(double t) const {
    // One decimal finer than the time axis beside it.
    const CScopeView& view = View();
    const int decimals = std::min(ChartPainter::TimeLabelDecimals(view.T0(), view.T1()) + 1, 6);
    return ChartPainter::TimeLabelText(t, decimals);
}

QList<ScopeMarks::ReadoutRow> CTabScope::ReadoutRows() const {
    if (!m_cursors.BothPlaced())
        return {};
    const CursorStatistics& m = m_measure;
    const bool dbm = HeldUnitText() == QLatin1String("dBm");
    const bool any = m.count > 0;
    //: The time from cursor A to cursor B.
    const QString deltaTime = tr("\u0394t");
    //: The reading at cursor B minus the reading at cursor A.
    const QString deltaValue = tr("\u0394value");
    //: How many readings lie between the two cursors.
    const QString readings = tr("Readings");
    return {
        {deltaTime, TimeText(m.deltaTime)},
        {deltaValue,
         m.hasDeltaValue ? ValueText(m.deltaValue, dbm ? QStringLiteral("dB") : QString()) : kNone},
        {tr("Average"), any ? ValueText(m.average) : kNone},
        {tr("Minimum"), any ? ValueText(m.minimum) : kNone},
        {tr("Maximum"), any ? ValueText(m.maximum) : kNone},
        {readings, QString::number(m.count)},
    };
}

QRect CTabScope::ReadoutBox(QSize size, const QFontMetrics& metrics) const {
    if (!m_cursors.BothPlaced())
        return {};
    const PlotRect plot = Plot(size);
    const int buttonHeight = metrics.height() + 10;
    QSize box = ScopeMarks::ReadoutBoxSize(metrics, ReadoutRows(), buttonHeight + kButtonGap);
    box.setWidth(std::max(box.width(), kBoxMinWidth));
    // In the bottom corner away from the cursors, so that it covers least of what they mark.
    const QRect area(plot.left, plot.top, plot.Width(), plot.Height());
    const CScopeView view = ViewNow();
    const double middle = (*m_cursors.Time(0) + *m_cursors.Time(1)) / 2.0;
    const bool right = view.PixelOfTime(middle, area) < area.center().x();
    const int left = right ? plot.right - kBoxInset - box.width() : plot.left + kBoxInset;
    return {QPoint(left, plot.bottom - kBoxInset - box.height()), box};
}

void CTabScope::PlaceUseRangeButton() {
    const QFontMetrics metrics(ChartFont(), this);
    const QRect box = ReadoutBox(size(), metrics);
    const PlotRect plot = Plot();
    // Shown only while the box fits inside the plot: its range is what Averaging, Histogram
    // and Statistics then show, of a recording or of the live trace.
    if (box.isNull() || box.top() <= plot.top || box.left() <= plot.left) {
        m_useRange->hide();
        return;
    }
    const int height = metrics.height() + 10;
    m_useRange->setGeometry(box.left() + kButtonGap, box.bottom() - kButtonGap - height + 1,
                            box.width() - 2 * kButtonGap, height);
    m_useRange->show();
}

void CTabScope::PaintMarks(QPainter& painter, QSize size, const PlotRect& plot,
                           const CScopeView& view) const {
    const QRect area(plot.left, plot.top, plot.Width(), plot.Height());
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (std::isfinite(m_playhead))
        ScopeMarks::DrawPlayhead(painter, plot, ColumnOf(view, m_playhead, area));
    const bool trace = m_recording != nullptr ? !m_recording->Empty() : m_graph.HasTrace();
    const QColor colours[CScopeCursors::kCount] = {ChartColours::kCursorA, ChartColours::kCursorB};
    for (int which = 0; which < CScopeCursors::kCount; ++which) {
        if (m_cursors.Placed(which)) {
            const double t = *m_cursors.Time(which);
            const CursorReading& reading = m_cursorReadings[which];
            painter.setPen(colours[which]);
            ScopeMarks::DrawCursor(painter, plot, ColumnOf(view, t, area), colours[which],
                                   {TimeText(t), reading.any ? ValueText(reading.value) : kNone},
                                   2 * which);
        } else if (trace) {
            ScopeMarks::DrawHandle(painter, plot, which == 1, colours[which]);
        }
    }
    if (m_cursors.BothPlaced()) {
        const QFontMetrics metrics(painter.font(), painter.device());
        const QRect box = ReadoutBox(size, metrics);
        if (box.top() > plot.top && box.left() > plot.left)
            ScopeMarks::DrawReadoutBox(painter, box, ReadoutRows());
    }
    if (m_overlay != nullptr) {
        QList<ScopeMarks::LegendEntry> legend;
        if (!m_recordingName.isEmpty())
            legend.append({ChartColours::kTrace, m_recordingName});
        legend.append({ChartColours::kOverlay, m_overlayName});
        ScopeMarks::DrawLegend(painter, plot, legend);
    }
    painter.setPen(Qt::white);
}

void CTabScope::resizeEvent(QResizeEvent* event) {
    CDisplayPageBase::resizeEvent(event);
    PlaceUseRangeButton();
}

void CTabScope::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_useRange->setText(tr("Use Range"));
        UpdatePauseAction();
        PlaceUseRangeButton(); // the rows' names change the box's width
    }
    CDisplayPageBase::changeEvent(event);
}

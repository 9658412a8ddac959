// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope page's window: the wheel's zoom, the drag's pan, fit all, Pause and Resume.
#include <cmath>

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "pause_glyph.h"
#include "tab_scope.h"

QRect CTabScope::PlotArea() const {
    const PlotRect plot = Plot();
    return {plot.left, plot.top, plot.Width(), plot.Height()};
}

CScopeView CTabScope::ViewNow() const {
    CScopeView view = View();
    view.Update(ShownSeries());
    // A running live trace's values follow the graph's range, as the scope always drew it:
    // the readings' extremes in auto scale, the range's span on a fixed scale.
    if (m_recording == nullptr && !m_valuesHeld && view.Live())
        view.SetValueWindow(m_graph.YMin(), m_graph.YMax());
    return view;
}

void CTabScope::KeepLiveIfAtNewest() {
    if (m_recording != nullptr)
        return;
    const double pixel = m_liveView.TimeWidth() / std::max(1, PlotArea().width());
    if (m_liveView.T1() >= m_liveView.Extent().last - pixel)
        m_liveView.SetLive(true);
}

void CTabScope::SetPaused(bool paused) {
    if (m_recording != nullptr || paused == IsPaused())
        return;
    UpdateView(); // held where it is now, values included
    m_liveView.SetLive(!paused);
    ViewChanged();
}

void CTabScope::FitAll() {
    CScopeView& view = ActiveView();
    view.Update(ShownSeries());
    view.FitAll();
    if (m_recording == nullptr) {
        m_valuesHeld = false;
        view.SetLive(true);
    }
    ViewChanged();
}

void CTabScope::UpdatePauseAction() {
    m_pauseAction->setVisible(m_recording == nullptr);
    SecondAction()->setEnabled(m_recording == nullptr);
    const int state = IsPaused() ? 1 : 0;
    m_pauseAction->setToolTip(state == 1 ? tr("Resume") : tr("Pause"));
    if (state != m_pauseIconState) {
        m_pauseIconState = state;
        m_pauseAction->setIcon(PauseGlyphIcon(kButtonSize, state == 1));
    }
}

void CTabScope::wheelEvent(QWheelEvent* event) {
    const QRect plot = PlotArea();
    const QPointF at = event->position();
    if (!plot.contains(at.toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    // Qt turns a vertical wheel horizontal while Alt is held; either zooms.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0)
        return;
    const double factor = std::pow(kZoomPerNotch, delta / 120.0);
    UpdateView();
    CScopeView& view = ActiveView();
    if (event->modifiers() & Qt::ControlModifier) {
        view.ZoomValue(factor, view.ValueAtPixel(at.y(), plot));
        if (m_recording == nullptr)
            m_valuesHeld = true;
    } else if (view.Live() && at.x() < plot.right() + 1 - kLiveEdge) {
        // The time under the pointer stays under it: the window leaves the newest reading
        // (paused) unless it still ends there.
        view.SetLive(false);
        view.ZoomTime(factor, view.TimeAtPixel(at.x(), plot));
        KeepLiveIfAtNewest();
    } else {
        // Fixed, around the pointer; live at the right edge, around the newest reading.
        view.ZoomTime(factor, view.TimeAtPixel(at.x(), plot));
    }
    ViewChanged();
}

void CTabScope::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        CDisplayPageBase::mousePressEvent(event);
        return;
    }
    const QRect plot = PlotArea();
    const QPointF at = event->position();
    UpdateView();
    const bool withinHeight = at.y() >= plot.top() && at.y() <= plot.bottom();
    const int cursor = withinHeight ? m_cursors.Grab(at.x(), View(), plot) : -1;
    if (cursor >= 0) {
        m_drag = Drag::Cursor;
        m_dragCursor = cursor;
        setCursor(Qt::SizeHorCursor);
    } else if (plot.contains(at.toPoint())) {
        m_drag = Drag::Pan;
        m_pressAt = m_appliedAt = at;
        m_panTime = m_panValues = false;
        setCursor(Qt::ClosedHandCursor);
    } else {
        CDisplayPageBase::mousePressEvent(event);
        return;
    }
    event->accept();
}

void CTabScope::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const QRect plot = PlotArea();
    if (m_drag == Drag::Cursor) {
        UpdateView();
        const std::optional<double> before = m_cursors.Time(m_dragCursor);
        m_cursors.DragTo(m_dragCursor, at.x(), View(), plot);
        const std::optional<double> after = m_cursors.Time(m_dragCursor);
        Measure();
        if (m_dragCursor == 0 && before != after)
            emit cursorMoved(after.value_or(std::nan("")));
        ViewChanged();
    } else if (m_drag == Drag::Pan) {
        // Each axis moves once the drag has gone far enough along it, then by all of it.
        m_panTime = m_panTime || std::fabs(at.x() - m_pressAt.x()) > kDragSlop;
        m_panValues = m_panValues || std::fabs(at.y() - m_pressAt.y()) > kDragSlop;
        UpdateView();
        CScopeView& view = ActiveView();
        if (m_panTime && at.x() != m_appliedAt.x()) {
            view.PanPixels(at.x() - m_appliedAt.x(), plot.width());
            m_appliedAt.setX(at.x());
            // Panned back to the newest reading, the trace runs again.
            KeepLiveIfAtNewest();
        }
        if (m_panValues && at.y() != m_appliedAt.y()) {
            view.PanValuePixels(at.y() - m_appliedAt.y(), plot.height());
            m_appliedAt.setY(at.y());
            if (m_recording == nullptr)
                m_valuesHeld = true;
        }
        ViewChanged();
    } else {
        CDisplayPageBase::mouseMoveEvent(event);
        return;
    }
    event->accept();
}

void CTabScope::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_drag != Drag::None) {
        m_drag = Drag::None;
        m_dragCursor = -1;
        unsetCursor();
        event->accept();
        return;
    }
    CDisplayPageBase::mouseReleaseEvent(event);
}

void CTabScope::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && PlotArea().contains(event->position().toPoint())) {
        FitAll();
        event->accept();
        return;
    }
    CDisplayPageBase::mouseDoubleClickEvent(event);
}

void CTabScope::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_cursors.AnyPlaced()) {
        ClearCursors();
        event->accept();
        return;
    }
    CDisplayPageBase::keyPressEvent(event);
}

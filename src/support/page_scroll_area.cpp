// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_scroll_area.h"

#include <algorithm>

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// A fraction of the range, at least one pixel while there is anything to scroll.
int Step(int range, int divisor) {
    return range > 0 ? std::max(1, range / divisor) : 0;
}
} // namespace

CPageScrollArea::CPageScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The page paints the background; the viewport stays transparent over it.
    viewport()->setAutoFillBackground(false);
}

QSize CPageScrollArea::sizeHint() const {
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    return widget()->minimumSize().expandedTo(widget()->sizeHint());
}

bool CPageScrollArea::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::LayoutRequest)
        ApplySteps();
    return handled;
}

void CPageScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    ApplySteps();
}

void CPageScrollArea::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    const int step = Step(bar->maximum(), 25);
    const int delta = event->angleDelta().y();
    if (delta < 0)
        bar->setValue(bar->value() + step); // the bar keeps the value within 0 and r
    else if (delta > 0)
        bar->setValue(bar->value() - step);
    event->accept();
}

void CPageScrollArea::ApplySteps() {
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(Step(vertical->maximum(), 100));
    vertical->setPageStep(Step(vertical->maximum(), 10));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setSingleStep(Step(horizontal->maximum(), 10));
    horizontal->setPageStep(Step(horizontal->maximum(), 10));
}

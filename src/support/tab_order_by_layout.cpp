// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_order_by_layout.h"

#include <algorithm>
#include <vector>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QRect>
#include <QWidget>

void CTabOrderByLayout::Install(QWidget* page) {
    // Only once shown: before, the page is laid out nowhere (and may be in no window yet).
    page->installEventFilter(new CTabOrderByLayout(page));
}

void CTabOrderByLayout::Apply(QWidget* page) {
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        // A control's own part that hands its focus on (an editable list's entry) follows
        // its control.
        // A scrolling area is no stop of its own: its controls are.
        if ((child->focusPolicy() & Qt::TabFocus) && child->focusProxy() == nullptr &&
            child->window() == page->window() && !qobject_cast<QAbstractScrollArea*>(child))
            placed.push_back({child, QRect(child->mapTo(page, QPoint(0, 0)), child->size())});
    }
    if (placed.size() < 2)
        return;
    // Sorted from the top; then each row (controls whose middles lie within the first one's
    // height) from the left.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (std::size_t start = 0; start < placed.size();) {
        const QRect& first = placed[start].rect;
        std::size_t end = start + 1;
        while (end < placed.size() && placed[end].rect.center().y() <= first.bottom())
            ++end;
        std::stable_sort(
            placed.begin() + static_cast<std::ptrdiff_t>(start),
            placed.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        start = end;
    }
    for (std::size_t i = 1; i < placed.size(); ++i)
        QWidget::setTabOrder(placed[i - 1].widget, placed[i].widget);
}

bool CTabOrderByLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        Apply(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

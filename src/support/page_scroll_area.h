// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// The scrolling of a settings page. The content keeps the size it had when the page was
// built (its full extent) as its minimum and widens with the page, so the groups stretch to
// the right edge. Whenever the page is resized it scrolls back to its origin. With r the
// part of the extent that does not fit: vertical line steps r / 100, vertical page steps
// r / 10, horizontal steps r / 10, every wheel notch r / 25 (at least one pixel each, so a
// nearly fitting page still scrolls).
class CPageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CPageScrollArea(QWidget* parent = nullptr);

    // The whole content: a layout that has the room shows the page without scroll bars.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // QScrollArea sets its own steps whenever it lays out; these are applied after it.
    void ApplySteps();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Puts Tab's way through a page in the order its controls are laid out: row by row from the
// top, left to right within a row, whatever order the page created them in. The order is
// made again each time the page is shown (its controls laid out by then), so controls a page
// shows or hides for a mode keep their place in the order.
class CTabOrderByLayout : public QObject {
    Q_OBJECT
public:
    // Orders `page` at each of its shows; owned by the page.
    static void Install(QWidget* page);
    // Orders the controls of `page` that Tab can reach, as they lie now.
    static void Apply(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

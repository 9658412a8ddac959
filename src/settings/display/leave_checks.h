// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QLineEdit;
class QObject;

// The checks a settings page runs when an entry is left: the focus goes elsewhere (not to a
// context menu, which takes it only for a moment) or Enter is pressed in it. The page filters
// its entries' events and hands each one to Run.
class CLeaveChecks {
public:
    // `filter` (the page) receives the entry's events.
    void Add(QLineEdit* edit, std::function<void()> check, QObject* filter);
    // Runs the check of `watched` when `event` leaves it.
    void Run(QObject* watched, QEvent* event) const;
    // The checks belong to the derived page: its base drops them when the derived part is gone
    // and Qt is about to delete the entries (and take the focus from them).
    void Clear() { m_checks.clear(); }

private:
    std::vector<std::pair<QLineEdit*, std::function<void()>>> m_checks;
};

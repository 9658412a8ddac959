// SPDX-License-Identifier: GPL-3.0-or-later
#include "leave_checks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

void CLeaveChecks::Add(QLineEdit* edit, std::function<void()> check, QObject* filter) {
    m_checks.emplace_back(edit, std::move(check));
    edit->installEventFilter(filter);
}

void CLeaveChecks::Run(QObject* watched, QEvent* event) const {
    bool leaving = false;
    if (event->type() == QEvent::FocusOut) {
        // A context menu takes the focus only for a moment; the entry is not left.
        leaving = static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        leaving = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (!leaving)
        return;
    // The first match ends the search, so a second check added for the same entry would not run.
    for (const auto& [edit, check] : m_checks) {
        if (edit == watched) {
            check();
            return;
        }
    }
}

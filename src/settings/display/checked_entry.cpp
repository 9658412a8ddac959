// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_entry.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "leading_int.h"
#include "user_prompt.h"

CCheckedEntry::CCheckedEntry(QLineEdit* edit, int minimum, int maximum, int current)
    : m_edit(edit), m_minimum(minimum), m_maximum(maximum), m_current(current) {}

std::optional<int> CCheckedEntry::Check(UserPrompt& prompt) {
    const int value = ReadLeadingInt(m_edit->text());
    if (value >= m_minimum && value <= m_maximum) {
        m_current = value;
        return value;
    }
    // The message comes before the text is restored: a check that runs again while the box
    // is up (the box took the focus) still sees the refused text and is kept quiet by the
    // toggle.
    if (m_toggle.NextShows())
        prompt.ShowMessage(
            QCoreApplication::translate("CCheckedEntry", "Please enter a value between %1 and %2")
                .arg(m_minimum)
                .arg(m_maximum));
    m_edit->setText(QString::number(m_current));
    return std::nullopt;
}

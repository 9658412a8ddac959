// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "message_toggle.h"

class QLineEdit;
class UserPrompt;

// An integer entry with limits. The value last accepted stays the entry's value until a
// text inside the limits is checked; a text outside them is refused with
// "Please enter a value between <minimum> and <maximum>" and the accepted value is put
// back into the edit.
class CCheckedEntry {
public:
    CCheckedEntry(QLineEdit* edit, int minimum, int maximum, int current);

    QLineEdit* Edit() const { return m_edit; }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Current() const { return m_current; }

    // The accepted value, or nothing when the text was refused.
    std::optional<int> Check(UserPrompt& prompt);

private:
    QLineEdit* m_edit;
    int m_minimum;
    int m_maximum;
    int m_current;
    MessageToggle m_toggle;
};

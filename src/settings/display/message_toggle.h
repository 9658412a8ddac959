// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decides whether a failed entry shows its message. Each failure flips the toggle and the
// message is shown only when the flip set it, so consecutive failures of one entry show it
// every second time. The point is the modal message box itself: it takes the focus from the
// entry, whose check then runs again inside the first one, and that second run must stay
// quiet.
class MessageToggle {
public:
    bool NextShows() {
        m_set = !m_set;
        return m_set;
    }

private:
    bool m_set = false;
};

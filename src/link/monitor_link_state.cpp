// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor_link_state.h"

// Builds the program's single link state on first use, once even if threads race.
MonitorLinkState& MonitorLinkState::Instance() {
    static MonitorLinkState state;
    return state;
}

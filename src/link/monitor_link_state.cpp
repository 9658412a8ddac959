/*
 * Creates the one link state on first call, even with threads racing.
 */
#include "monitor_link_state.h"

MonitorLinkState& MonitorLinkState::Instance() {
    static MonitorLinkState state;
    return state;
}

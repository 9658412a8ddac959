// SPDX-License-Identifier: GPL-3.0-or-later
#include "routed_prompt.h"

// Scopes captures as a stack: each restores its predecessor when destroyed, so they must end in
// reverse order.
RoutedPrompt::Capture::Capture(RoutedPrompt& routed)
    : routed_(routed), previous_(routed.capture_) {
    routed_.capture_ = this;
}

RoutedPrompt::Capture::~Capture() {
    routed_.capture_ = previous_;
}

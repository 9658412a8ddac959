// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The Scope page's pause button, drawn in code as the settings gear is: two bars while the
// trace runs (press to pause), a triangle while it is paused (press to resume).
QIcon PauseGlyphIcon(int size, bool paused);

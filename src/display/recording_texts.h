// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts the display pages show while they show a recording instead of the readings, in
// the language in use: asked for at every paint, so a change of language shows at once.
namespace RecordingTexts {
// The mark every page paints while it shows a recording.
QString Recording();
// The mark while the pages show a stretch of the live trace instead (the Scope's Use Range).
QString Range();
// What the Real Time and Needle pages show at a moment of the file before any value.
QString NoValue();
} // namespace RecordingTexts

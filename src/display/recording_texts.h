// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts the display pages show while they show a recording instead of the readings, in
// the language in use: asked for at every paint, so a change of language shows at once.
namespace RecordingTexts {
// The mark every page paints while it shows a recording.
QString Recording();
// What the Real Time and Needle pages show at a moment of the file before any value.
QString NoValue();
} // namespace RecordingTexts

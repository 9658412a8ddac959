// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CStatistics;

// The texts the display pages show while they show a recording instead of the readings, in
// the language in use: asked for at every paint, so a change of language shows at once.
namespace RecordingTexts {
// The mark every page paints while it shows a recording.
QString Recording();
// The mark while the pages show a stretch of the live trace instead (the Scope's Use Range).
QString Range();
// The Statistics page's status line for a stretch on view (of a file or of the live trace):
// no run is going on, so not "Running since ...": "120 samples over 0:00:00:12", or for an
// energy stretch "240 pulses".
QString StatisticsStatus(const CStatistics& statistics);
// What the Real Time and Needle pages show at a moment of the file before any value.
QString NoValue();
} // namespace RecordingTexts

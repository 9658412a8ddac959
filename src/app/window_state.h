// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CMainFrame;
class QSettings;

// What the window looks like between runs: its size, position and maximised state, the
// split between the page and the settings, the page on view and the settings tab. Stored in
// the program's settings when the window closes, taken up before it is first shown. A saved
// position that lies off every screen now (a monitor unplugged since) is brought back onto
// the primary screen, and a size larger than the screen is made to fit.
namespace window_state {

void Save(const CMainFrame& frame, QSettings& settings);
void Restore(CMainFrame& frame, const QSettings& settings);

} // namespace window_state

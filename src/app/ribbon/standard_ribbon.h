// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CRibbonBar;

// Builds the program's ribbon on an empty CRibbonBar: the "File" menu (About, Help, Exit)
// and the category "PC-LUMETRA" with the panels CONNECTION, CONTROLS, STARTUP CONFIG and
// HELP. The connect button starts as "Disconnected"; the frame relabels it once created.
void PopulateStandardRibbon(CRibbonBar& ribbon);

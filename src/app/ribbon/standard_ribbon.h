// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CRibbonBar;

// Builds the program's ribbon on an empty CRibbonBar: the "File" menu (About, Help, Exit)
// and the category "PC-LUMETRA" with the panels CONNECTION, CONTROLS, STARTUP CONFIG and
// HELP. The connect button starts as "Disconnected"; the frame relabels it once created.
// Every label the frame gives the buttons (Set Zero / Undo Zero, Start / Stop...) is marked
// for translation here, and each such button keeps the width of its widest label: the frame
// passes them in English, as the ribbon shows them in the language in use.
void PopulateStandardRibbon(CRibbonBar& ribbon);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// A plain gear drawn in code, used for a page's settings button until the icon set provides
// one (SetSettingsIcon replaces it).
QIcon SettingsGlyphIcon(int size);

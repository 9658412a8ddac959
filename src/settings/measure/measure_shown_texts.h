// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words of the measurement settings that the page shows: the measure modes' list texts,
// the range list's "Auto" and the units beside the moving-average period and the offset.
// The measurement settings hold them in English (the report quotes the mode as the list
// names it); the page shows them in the language in use. Any other text (a range name such
// as "300 mW") is shown as it is.
QString ShownMeasureText(const QString& text);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The pictures of the digit choices +1, +2 and +3, drawn rather than loaded so they follow
// the page colours. The selected form is filled dark blue with white text and a light-blue
// rim; the normal form is white with dark-blue text and a thin frame.
inline constexpr int kDigitPictureSize = 50;

// extraDigits 1, 2 or 3; any other value gives a null pixmap.
QPixmap DigitPicture(int extraDigits, bool selected);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "recording_texts.h"

class QPaintDevice;
class QPainter;

// The tag a display page paints in its top left corner while it shows a recording: the word
// "Recording" (in the language in use) in an amber frame, so that a picture of the page is
// never taken for a live reading. Amber is no colour of a live page; the tag is painted last,
// over whatever lies there.
namespace RecordingMark {
inline const QColor kColour{255, 145, 0};
constexpr int kMargin = 8;  // from the page's top and left edges
constexpr int kPadding = 6; // around the word, inside the frame
constexpr int kPointSize = 11;
} // namespace RecordingMark

// Where the tag lies on `device` (the word's size in pixels follows its resolution).
QRect RecordingMarkRect(const QPaintDevice* device,
                        const QString& word = RecordingTexts::Recording());
// Paints the tag with `word`; the painter's state is left as it was.
void DrawRecordingMark(QPainter& painter, const QString& word = RecordingTexts::Recording());

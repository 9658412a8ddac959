// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_mark.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "recording_texts.h"

namespace {

// Measures and paints the tag from one font: DrawRecordingMark takes its frame from
// RecordingMarkRect, which measures the word in MarkFont on the same device, so the frame fits the
// text.
QFont MarkFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(RecordingMark::kPointSize);
    return font;
}

} // namespace

QRect RecordingMarkRect(const QPaintDevice* device, const QString& word) {
    const QFontMetrics metrics(MarkFont(), device);
    const QSize text(metrics.horizontalAdvance(word), metrics.height());
    // Padding counts twice across but once in height: a word 70 wide and 17 high gives 82 by 23.
    return {RecordingMark::kMargin, RecordingMark::kMargin,
            text.width() + 2 * RecordingMark::kPadding, text.height() + RecordingMark::kPadding};
}

void DrawRecordingMark(QPainter& painter, const QString& word) {
    const QRect rect = RecordingMarkRect(painter.device(), word);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark inside, so the word reads over a bar, a needle or a value.
    painter.setPen(QPen(RecordingMark::kColour, 2));
    painter.setBrush(QColor(0, 13, 25));
    // Pulled in by 1 so the 2-pixel stroke stays inside the rect.
    painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 4, 4);
    painter.setFont(MarkFont());
    painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, word);
    painter.restore();
}

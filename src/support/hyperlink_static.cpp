// SPDX-License-Identifier: GPL-3.0-or-later
#include "hyperlink_static.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CHyperlinkStatic::CHyperlinkStatic(QWidget* parent)
    : CHyperlinkStatic(QString(), QString(), parent) {}

CHyperlinkStatic::CHyperlinkStatic(const QString& text, const QString& link, QWidget* parent)
    : QWidget(parent), m_text(text), m_link(link),
      m_open([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setMouseTracking(true); // the cursor follows the text, not the whole control
}

// The cached size is dropped before updateGeometry, since the next size hint must measure the new
// text.
void CHyperlinkStatic::SetText(const QString& text) {
    m_text = text;
    m_textSize.reset();
    updateGeometry();
    update();
}

void CHyperlinkStatic::SetLink(const QString& link) {
    m_link = link;
}

void CHyperlinkStatic::SetOpenHandler(OpenHandler handler) {
    m_open = std::move(handler);
}

QFont CHyperlinkStatic::LinkFont() const {
    QFont linkFont = font(); // inherited from the parent, as the dialog's own font
    linkFont.setUnderline(true);
    return linkFont;
}

// The rectangle starts at the widget's origin. A text 80 wide and 16 high is hit up to point (79,
// 15); an empty text has zero width and is never hit.
QRect CHyperlinkStatic::TextRect() const {
    if (!m_textSize) {
        const QFontMetrics metrics(LinkFont());
        m_textSize = QSize(metrics.horizontalAdvance(m_text), metrics.height());
    }
    return {QPoint(0, 0), *m_textSize};
}

QSize CHyperlinkStatic::sizeHint() const {
    return TextRect().size();
}

void CHyperlinkStatic::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_textSize.reset();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void CHyperlinkStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(LinkFont());
    painter.setPen(kLinkColor);
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

void CHyperlinkStatic::mouseMoveEvent(QMouseEvent* event) {
    if (TextRect().contains(event->position().toPoint()))
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

// Without this the last cursor set by a move would stay on the widget; unsetting it falls back to
// the parent's.
void CHyperlinkStatic::leaveEvent(QEvent* event) {
    unsetCursor();
    QWidget::leaveEvent(event);
}

// Acts on the press, not the release. With an empty handler, or a press beside the text, the event
// goes on to QWidget's default handling.
void CHyperlinkStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && TextRect().contains(event->position().toPoint()) &&
        m_open) {
        m_open(QUrl(m_link));
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

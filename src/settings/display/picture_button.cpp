// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CPictureButton::CPictureButton(int size, QWidget* parent) : QAbstractButton(parent), m_size(size) {
    setFixedSize(size, size);
    // Reachable with Tab, but a click leaves the focus where it is, as on a picture.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void CPictureButton::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void CPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

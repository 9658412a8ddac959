// SPDX-License-Identifier: GPL-3.0-or-later
#include "colored_tool_bar.h"

#include <QPaintEvent>
#include <QPainter>

CColoredToolBar::CColoredToolBar(QWidget* parent) : QToolBar(parent) {}

CColoredToolBar::CColoredToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

void CColoredToolBar::paintEvent(QPaintEvent*) {
    // The buttons are child widgets and paint themselves on top of this.
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setPen(kBackground);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

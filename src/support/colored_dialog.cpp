// SPDX-License-Identifier: GPL-3.0-or-later
#include "colored_dialog.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

CColoredDialog::CColoredDialog(QWidget* parent) : QDialog(parent) {
    ApplyPalette();
}

void CColoredDialog::SetBackgroundColor(const QColor& colour) {
    m_background = colour;
    ApplyPalette();
    update();
}

void CColoredDialog::SetTextColor(const QColor& colour) {
    m_text = colour;
    ApplyPalette();
    update();
}

void CColoredDialog::ApplyPalette() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_background);
    pal.setColor(QPalette::WindowText, m_text);
    setPalette(pal);
}

void CColoredDialog::paintEvent(QPaintEvent* event) {
    // Painted here rather than left to the style, so a style sheet or theme cannot change it.
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
}

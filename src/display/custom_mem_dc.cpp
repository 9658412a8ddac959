// SPDX-License-Identifier: GPL-3.0-or-later
#include "custom_mem_dc.h"

#include <QPaintDevice>
#include <QWidget>

CCustomMemDC::CCustomMemDC(QPaintDevice& target)
    : m_painter(&target), m_clipBox(0, 0, target.width(), target.height()) {
    // Crisp lines as the pages' pixel positions are given in whole pixels; text keeps its
    // antialiasing.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

QImage CCustomMemDC::RenderToImage(QWidget& page) {
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    page.render(&image);
    return image;
}

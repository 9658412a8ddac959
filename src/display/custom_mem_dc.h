// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

class QPaintDevice;
class QWidget;

// The drawing surface every display page paints through. Qt already double-buffers widget
// painting (the backing store), so no second off-screen bitmap is kept here: the surface
// opens a painter on the target (a widget inside its paint event, or an image) and closes
// it when it goes out of scope. What remains useful is one place that sets the painting up
// the same way for the screen and for an image, so a page renders identically into both.
class CCustomMemDC {
public:
    explicit CCustomMemDC(QPaintDevice& target);
    CCustomMemDC(const CCustomMemDC&) = delete;
    CCustomMemDC& operator=(const CCustomMemDC&) = delete;

    QPainter& Painter() { return m_painter; }
    // The target's whole area, in its own coordinates.
    QRect ClipBox() const { return m_clipBox; }

    // A page as an image (tests, export): the page paints itself through its own surface.
    static QImage RenderToImage(QWidget& page);

private:
    QPainter m_painter;
    QRect m_clipBox;
};

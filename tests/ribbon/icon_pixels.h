// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Looks at icons by their pixels, so a test can tell a drawn image from an empty one and
// one image from another.
#include <QIcon>
#include <QImage>

inline QImage IconImage(const QIcon& icon, int size = 32) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline int OpaquePixels(const QIcon& icon, int size = 32) {
    const QImage image = IconImage(icon, size);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ++count;
    return count;
}

inline bool SameImage(const QIcon& a, const QIcon& b) {
    return !a.isNull() && !b.isNull() && IconImage(a) == IconImage(b);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel checks on rendered images, with readable failure messages.
#include <functional>
#include <ostream>

#include <QColor>
#include <QImage>
#include <QRect>

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

inline Rgb ToRgb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

inline Rgb PixelAt(const QImage& image, int x, int y) {
    return ToRgb(image.pixelColor(x, y));
}

// Number of pixels inside area (clipped to the image) that satisfy the predicate.
inline int CountPixels(const QImage& image, const QRect& area,
                       const std::function<bool(const Rgb&)>& predicate) {
    const QRect clipped = area.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (predicate(PixelAt(image, x, y)))
                ++count;
    return count;
}

inline std::function<bool(const Rgb&)> Is(const Rgb& colour) {
    return [colour](const Rgb& c) { return c == colour; };
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CDisplayPageBase;

// A display page's picture outside the window: as an image (PNG, the clipboard) or as SVG,
// both painted by the page's own PaintPage, so they show what the screen shows. The toolbar
// buttons are controls, not part of the picture.

// The largest picture offered (8K UHD): a larger one would take hundreds of megabytes.
inline constexpr QSize kMaxPictureSize{7680, 4320};
// The smallest: below it the pages have no room for their frame and labels.
inline constexpr QSize kMinPictureSize{64, 48};

// `size` brought into kMinPictureSize .. kMaxPictureSize.
QSize BoundedPictureSize(QSize size);

// The page painted at `size` (bounded) on an opaque image; the screen's resolution, so that
// text has the size it has on screen.
QImage PagePicture(const CDisplayPageBase& page, QSize size);

// The page painted at `size` (bounded) as SVG: lines and text stay vectors and text, at the
// same resolution as PagePicture so that both lay out alike.
QByteArray PageSvg(const CDisplayPageBase& page, QSize size, const QString& title);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The program's images, drawn from the SVG icons bundled as ":/icons/". Every function
// returns a null QIcon for an index or role that has no image, so a caller can tell.

// Large ribbon image by its index in the ribbon's image list (0 save settings, 1 load
// settings, 5 disconnect, 6 connect, 7 start statistics, 8 stop, 11 help, 12 about,
// 13 default settings, 15 start acquisition, 16 zero, 17 turbo).
QIcon RibbonImage(int largeImageIndex);

// Display page image by page index (0 Real Time, 1 Scope, 2 Needle, 3 Averaging,
// 4 Histogram, 5 Statistics).
QIcon PageImage(int pageIndex);

// Any icon by role: the file name below ":/icons/" without ".svg", e.g. "settings",
// "application", "group-wavelength", "group-range", "group-mode", "group-corrections",
// "group-trigger", "group-digits", "group-file".
QIcon RoleIcon(const QString& role);

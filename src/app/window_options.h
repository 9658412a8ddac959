// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What pc-lumetra checks on its command line before Qt sees it: the options it does not
// know, and whether the window can have a display at all. Both answer before QApplication
// exists, because Qt aborts without a display and takes unknown options silently.

// The first argument that is neither this program's option (--version, --where, --help,
// -h, --remote[=PORT], --connect), nor one of Qt's own (-platform NAME, -style NAME, ...,
// each with one dash or two), nor the one acquisition file to open (a second file is
// refused); empty when every argument is known. `arguments` excludes the program name.
QString FirstUnknownWindowOption(const QStringList& arguments);

// The acquisition file to open (`pc-lumetra run.acq`): the argument that is no option and no
// option's value; empty when there is none or the arguments are refused.
QString WindowFileArgument(const QStringList& arguments);

// The platform Qt will start: the -platform option's value, else QT_QPA_PLATFORM.
// Empty when neither names one (Qt's default then).
QString RequestedPlatform(const QStringList& arguments, const QString& environmentPlatform);

// Why the window cannot open on `platform` (RequestedPlatform) with these display
// variables, as one sentence; empty when it can (or another platform, such as offscreen,
// needs no display). xcb needs DISPLAY, wayland WAYLAND_DISPLAY, the default either; a
// list ("wayland;xcb") needs one of its entries.
QString MissingDisplay(const QString& platform, const QString& display,
                       const QString& waylandDisplay);

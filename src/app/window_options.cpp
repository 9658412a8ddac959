// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_options.h"

namespace {

// Qt's own options (QGuiApplication and QApplication), taken with one dash or two.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
    QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("session"),         QStringLiteral("qmljsdebugger")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("nograb"),
                              QStringLiteral("dograb"), QStringLiteral("widgetcount"),
                              QStringLiteral("testability")};

// "-style" and "--style" are Qt's "style"; anything else gives an empty name.
QString QtOptionName(const QString& argument) {
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

bool IsOwnOption(const QString& argument) {
    static const QStringList own = {QStringLiteral("--version"), QStringLiteral("--where"),
                                    QStringLiteral("--help"),    QStringLiteral("-h"),
                                    QStringLiteral("--remote"),  QStringLiteral("--connect")};
    return own.contains(argument) || argument.startsWith(QLatin1String("--remote="));
}

// Walks the arguments as the window takes them: its own options, Qt's with their values, and
// one file to open. Sets `file` to that file; returns the first argument it does not take.
QString WalkWindowArguments(const QStringList& arguments, QString& file) {
    file.clear();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (IsOwnOption(argument))
            continue;
        // A recorded acquisition to open: one, not an option ("-" alone is no file either).
        if (!argument.startsWith(QLatin1Char('-'))) {
            if (!file.isEmpty() || argument.isEmpty())
                return argument;
            file = argument;
            continue;
        }
        QString name = QtOptionName(argument);
        // "-style=fusion" as Qt also takes it.
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals > 0;
        if (inlineValue)
            name.truncate(equals);
        if (kQtFlags.contains(name) && !inlineValue)
            continue;
        if (kQtOptionsWithValue.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= arguments.size())
                    return argument; // its value is missing
                ++i;
            }
            continue;
        }
        return argument;
    }
    return {};
}

} // namespace

QString FirstUnknownWindowOption(const QStringList& arguments) {
    QString file;
    return WalkWindowArguments(arguments, file);
}

QString WindowFileArgument(const QStringList& arguments) {
    QString file;
    if (!WalkWindowArguments(arguments, file).isEmpty())
        return {};
    return file;
}

QString RequestedPlatform(const QStringList& arguments, const QString& environmentPlatform) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (QtOptionName(argument) == QLatin1String("platform") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (QtOptionName(argument).startsWith(QLatin1String("platform=")))
            return QtOptionName(argument).mid(9);
    }
    return environmentPlatform;
}

QString MissingDisplay(const QString& platform, const QString& display,
                       const QString& waylandDisplay) {
    const bool hasX = !display.isEmpty();
    const bool hasWayland = !waylandDisplay.isEmpty();
    if (platform.isEmpty()) {
        if (hasX || hasWayland)
            return {};
        return QStringLiteral("no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    QStringList unset; // the variables that would have served one of the entries
    // "wayland;xcb": Qt tries each in turn; "xcb:option=value" carries options.
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (hasX)
                return {};
            unset.append(QStringLiteral("DISPLAY"));
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (hasWayland)
                return {};
            unset.append(QStringLiteral("WAYLAND_DISPLAY"));
        } else {
            return {}; // offscreen, minimal, vnc, eglfs, ...: not ours to judge
        }
    }
    if (unset.isEmpty())
        return {};
    unset.removeDuplicates();
    return QStringLiteral("no graphical display for the platform '%1': %2 not set")
        .arg(platform, unset.size() == 1 ? unset[0] + QStringLiteral(" is")
                                         : QStringLiteral("%1 and %2 are").arg(unset[0], unset[1]));
}

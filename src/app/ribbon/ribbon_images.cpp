// SPDX-License-Identifier: GPL-3.0-or-later
#include "ribbon_images.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include "svg_icon_engine.h"

#include <array>

namespace {

// Role of each large ribbon image; empty where the image list has no image we use.
constexpr std::array<const char*, 20> kRibbonRoles = {
    "save-settings",     // 0
    "load-settings",     // 1
    "",                  // 2
    "",                  // 3
    "",                  // 4
    "disconnect",        // 5
    "connect",           // 6
    "start-statistics",  // 7
    "stop",              // 8
    "",                  // 9
    "",                  // 10
    "help",              // 11
    "about",             // 12
    "default-settings",  // 13
    "",                  // 14
    "start-acquisition", // 15
    "zero",              // 16
    "turbo",             // 17
    "transcript",        // 18
    "instrument-server", // 19
};

constexpr std::array<const char*, 6> kPageRoles = {
    "page-real-time", "page-scope",     "page-needle",
    "page-averaging", "page-histogram", "page-statistics",
};

// One icon per role for the whole program: a button that changes its image back and forth,
// or two windows showing the same role, reuse the pixmaps already drawn. Emptied when the
// application object goes, as pixmaps must not outlive it.
QHash<QString, QIcon>& IconsByRole() {
    static QHash<QString, QIcon> icons;
    static const bool cleared = (qAddPostRoutine([] { IconsByRole().clear(); }), true);
    Q_UNUSED(cleared);
    return icons;
}

template <std::size_t N> QString RoleAt(const std::array<const char*, N>& roles, int index) {
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QString::fromLatin1(roles[static_cast<std::size_t>(index)]);
}

} // namespace

QIcon RoleIcon(const QString& role) {
    if (role.isEmpty())
        return {};
    QHash<QString, QIcon>& icons = IconsByRole();
    const auto known = icons.constFind(role);
    if (known != icons.cend())
        return *known;
    const QString path = QStringLiteral(":/icons/%1.svg").arg(role);
    if (!QFile::exists(path))
        return {};
    // Drawn on demand at the sizes actually asked for (see CSvgIconEngine), so the program
    // does not render every icon at every size before its first paint.
    const QIcon icon(new CSvgIconEngine(path));
    icons.insert(role, icon);
    return icon;
}

QIcon RibbonImage(int largeImageIndex) {
    return RoleIcon(RoleAt(kRibbonRoles, largeImageIndex));
}

QIcon PageImage(int pageIndex) {
    return RoleIcon(RoleAt(kPageRoles, pageIndex));
}

#include "ribbon_images.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>

namespace {

// Role of each large ribbon image; empty where the image list has no image we use.
constexpr std::array<const char*, 18> kRibbonRoles = {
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
};

constexpr std::array<const char*, 6> kPageRoles = {
    "page-real-time", "page-scope",     "page-needle",
    "page-averaging", "page-histogram", "page-statistics",
};

// Rendered once per size here, so the icons work without Qt's SVG icon-engine plugin and
// the sizes the ribbon (32), the page buttons (24) and menus (16) ask for are drawn exactly,
// also at twice the pixel density.
constexpr std::array<int, 7> kSizes = {16, 24, 32, 48, 64, 96, 128};

template <std::size_t N> QString RoleAt(const std::array<const char*, N>& roles, int index) {
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QString::fromLatin1(roles[static_cast<std::size_t>(index)]);
}

} // namespace

QIcon RoleIcon(const QString& role) {
    if (role.isEmpty())
        return {};
    const QString path = QStringLiteral(":/icons/%1.svg").arg(role);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : kSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon RibbonImage(int largeImageIndex) {
    return RoleIcon(RoleAt(kRibbonRoles, largeImageIndex));
}

QIcon PageImage(int pageIndex) {
    return RoleIcon(RoleAt(kPageRoles, pageIndex));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_icon_engine.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

struct CSvgIconEngine::Shared {
    QString path;
    std::unique_ptr<QSvgRenderer> renderer; // parsed on first use
    QHash<quint64, QPixmap> pixmaps;        // by size, mode and state

    QSvgRenderer& Renderer() {
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(path);
        return *renderer;
    }
};

namespace {

int g_renderCount = 0; // icons live on the UI thread only

quint64 CacheKey(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return (static_cast<quint64>(static_cast<quint32>(size.width())) << 32) |
           (static_cast<quint64>(static_cast<quint16>(size.height())) << 16) |
           (static_cast<quint64>(mode) << 8) | static_cast<quint64>(state);
}

} // namespace

CSvgIconEngine::CSvgIconEngine(const QString& svgPath) : m_shared(std::make_shared<Shared>()) {
    m_shared->path = svgPath;
}

CSvgIconEngine::CSvgIconEngine(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

QSize CSvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // The icons are square on their grid; keep whatever aspect the drawing has.
    const QSize natural = m_shared->Renderer().defaultSize();
    if (natural.isEmpty())
        return size;
    return natural.scaled(size, Qt::KeepAspectRatio);
}

QPixmap CSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QSize drawn = actualSize(size, mode, state);
    if (drawn.isEmpty())
        return {};
    const quint64 key = CacheKey(drawn, mode, state);
    const auto cached = m_shared->pixmaps.constFind(key);
    if (cached != m_shared->pixmaps.cend())
        return *cached;

    QPixmap result;
    if (mode == QIcon::Normal) {
        result = QPixmap(drawn);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        m_shared->Renderer().render(&painter);
        ++g_renderCount;
    } else {
        // Disabled and the other modes look as the style makes them from the normal image,
        // as they did for icons built from pixmaps.
        result = pixmap(drawn, QIcon::Normal, state);
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QApplication::palette();
            const QPixmap generated = app->style()->generatedIconPixmap(mode, result, &option);
            if (!generated.isNull())
                result = generated;
        }
    }
    m_shared->pixmaps.insert(key, result);
    return result;
}

void CSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    // Drawn at the pixel density of what is really painted on (a widget's painter names the
    // widget, its engine the backing store or image), so the icon stays sharp at 2x.
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* target =
        engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    const qreal ratio = target ? target->devicePixelRatioF() : 1.0;
    // (QIcon hands pixmap() sizes in device pixels; paint() gets a rectangle in logical ones.)
    QPixmap image = pixmap(rect.size() * ratio, mode, state);
    image.setDevicePixelRatio(ratio);
    const QSize logical = (QSizeF(image.size()) / ratio).toSize();
    const QPoint at(rect.x() + (rect.width() - logical.width()) / 2,
                    rect.y() + (rect.height() - logical.height()) / 2);
    painter->drawPixmap(at, image);
}

QString CSvgIconEngine::key() const {
    return QStringLiteral("CSvgIconEngine");
}

QIconEngine* CSvgIconEngine::clone() const {
    return new CSvgIconEngine(m_shared);
}

bool CSvgIconEngine::isNull() {
    return m_shared->path.isEmpty();
}

int CSvgIconEngine::RenderCount() {
    return g_renderCount;
}

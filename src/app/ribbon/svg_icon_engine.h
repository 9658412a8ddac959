// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

// Draws an SVG icon at exactly the size asked for, when it is first asked for, and keeps
// what it drew. Nothing is rendered up front, so building windows full of icons costs
// nothing until they are painted, and a 2x screen gets a pixmap drawn at 2x, not an
// enlarged one. Copies of the icon (QIcon is shared) and clones share one cache.
class CSvgIconEngine : public QIconEngine {
public:
    explicit CSvgIconEngine(const QString& svgPath);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

    // Pixmaps drawn so far by all icons of the process (each icon, size and mode once), so
    // a caller can see what building or painting a window cost.
    static int RenderCount();

private:
    struct Shared;
    explicit CSvgIconEngine(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QToolBar>

// Toolbar of the main frame and the display pages: a flat dark background and frame behind
// the buttons, whatever the style would draw.
class CColoredToolBar : public QToolBar {
    Q_OBJECT
public:
    static inline const QColor kBackground{0, 13, 25};

    explicit CColoredToolBar(QWidget* parent = nullptr);
    explicit CColoredToolBar(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

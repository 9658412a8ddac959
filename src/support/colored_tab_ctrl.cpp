// SPDX-License-Identifier: GPL-3.0-or-later
#include "colored_tab_ctrl.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

// The icons are drawn dark for light backgrounds; on a dark tab (the inactive dark blue, not
// the active light blue) they are drawn in the tab's text colour instead, their shape kept by
// the alpha, so they stay visible.
constexpr int kDarkGrey = 96;

// The darkness test uses qGray, (11r + 16g + 5b) / 32: a pure blue of (0, 0, 255) gives 39, below
// 96, so its icon is recoloured, while white gives 255 and keeps the icon as it is.
QPixmap TabIcon(const QIcon& icon, const QSize& size, qreal ratio, const QColor& background,
                const QColor& text) {
    QPixmap pixmap = icon.pixmap(size, ratio);
    if (pixmap.isNull() || qGray(background.rgb()) >= kDarkGrey)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical units, so a 32 pixel pixmap at ratio 2 is covered by a 16 by 16
    // rectangle.
    painter.fillRect(QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize()), text);
    return pixmap;
}

} // namespace

CColoredTabBar::CColoredTabBar(QWidget* parent) : QTabBar(parent) {
    // Colours are stored by position, so a moved tab must take its entry along.
    connect(this, &QTabBar::tabMoved, this, &CColoredTabBar::MoveColour);
}

void CColoredTabBar::SetTabColors(int index, const QColor& background, const QColor& text) {
    if (index < 0 || index >= count())
        return;
    // In range here because the insert and remove hooks keep one entry per tab.
    m_backgrounds[static_cast<size_t>(index)] = background;
    setTabTextColor(index, text);
    update();
}

QColor CColoredTabBar::TabBackgroundColor(int index) const {
    if (index < 0 || index >= count())
        return {};
    return m_backgrounds[static_cast<size_t>(index)];
}

void CColoredTabBar::SetCurrentTabBold(bool bold) {
    m_currentBold = bold;
    // Bold changes the width tabSizeHint reports, so the layout has to ask again.
    updateGeometry();
    update();
}

void CColoredTabBar::tabInserted(int index) {
    // The invalid colour marks a tab without colours of its own, which paintEvent leaves to the
    // style. Entries behind it shift along with their tabs.
    m_backgrounds.insert(m_backgrounds.begin() + index, QColor());
    QTabBar::tabInserted(index);
}

void CColoredTabBar::tabRemoved(int index) {
    m_backgrounds.erase(m_backgrounds.begin() + index);
    QTabBar::tabRemoved(index);
}

void CColoredTabBar::MoveColour(int from, int to) {
    // Copied before the erase destroys it. The target counts positions after the removal: moving 0
    // to 2 in A, B, C leaves B, C, then gives B, C, A.
    const QColor moved = m_backgrounds[static_cast<size_t>(from)];
    m_backgrounds.erase(m_backgrounds.begin() + from);
    m_backgrounds.insert(m_backgrounds.begin() + to, moved);
}

QSize CColoredTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    if (m_currentBold) {
        // Room for the bold label, whichever tab becomes current.
        QFont bold = font();
        bold.setBold(true);
        const QString text = tabText(index);
        // Only the difference between bold and normal text is added, since the base hint already
        // holds the normal width. Every tab gets it, so selecting another one does not shift the
        // row.
        size.rwidth() +=
            QFontMetrics(bold).horizontalAdvance(text) - fontMetrics().horizontalAdvance(text);
    }
    return size;
}

void CColoredTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QColor background = m_backgrounds[static_cast<size_t>(i)];
        QFont font = this->font();
        font.setBold(m_currentBold && i == currentIndex());
        painter.setFont(font);
        if (!background.isValid()) {
            painter.drawControl(QStyle::CE_TabBarTab, option);
            continue;
        }
        painter.fillRect(option.rect, background);
        QRect label = option.rect.adjusted(4, 0, -4, 0);
        QColor text = tabTextColor(i);
        if (!text.isValid())
            text = palette().color(QPalette::ButtonText);
        if (!option.icon.isNull()) {
            const QSize icon = option.iconSize;
            // With a tab starting at x = 0 and a 16 pixel icon, the icon sits at 4 and the text
            // area starts at 24.
            const QPoint at(label.left(), label.top() + (label.height() - icon.height()) / 2);
            painter.drawPixmap(at,
                               TabIcon(option.icon, icon, devicePixelRatioF(), background, text));
            label.setLeft(label.left() + icon.width() + 4);
        }
        painter.setPen(text);
        painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, option.text);
    }
}

CColoredTabCtrl::CColoredTabCtrl(QWidget* parent)
    : QTabWidget(parent), m_bar(new CColoredTabBar(this)) {
    // QTabWidget requires its bar to be replaced before the first tab is added.
    setTabBar(m_bar);
}

void CColoredTabCtrl::SetImageList(const QList<QIcon>& images) {
    // Tabs already added keep their icons; AddTab looks into this list only once per tab.
    m_images = images;
}

int CColoredTabCtrl::AddTab(QWidget* page, const QString& label, int imageNumber, bool) {
    // Adding the tab runs tabInserted, so its colour entry exists before SetTabColors below. A
    // third tab added with image number 0 recolours tab 0 and itself stays uncoloured.
    const int index = addTab(page, label);
    if (imageNumber >= 0 && imageNumber < m_images.size())
        setTabIcon(index, m_images[imageNumber]);
    // The tab at the position equal to the image number is coloured, as the program's tab
    // control always did; with the position passed as image number that is the new tab.
    if (imageNumber >= 0 && imageNumber < count())
        m_bar->SetTabColors(imageNumber, kTabBackground, kTabText);
    return index;
}

void CColoredTabCtrl::SetTabColors(int index, const QColor& background, const QColor& text) {
    m_bar->SetTabColors(index, background, text);
}

QColor CColoredTabCtrl::TabBackgroundColor(int index) const {
    return m_bar->TabBackgroundColor(index);
}

QColor CColoredTabCtrl::TabTextColor(int index) const {
    return m_bar->tabTextColor(index);
}

void CColoredTabCtrl::SetCurrentTabBold(bool bold) {
    m_bar->SetCurrentTabBold(bold);
}

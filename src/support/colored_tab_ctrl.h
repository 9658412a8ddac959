// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QColor>
#include <QIcon>
#include <QList>
#include <QTabBar>
#include <QTabWidget>

// Tab bar that paints tabs with their own background colour; tabs without one keep the
// style's look. The colours travel with their tab when tabs are inserted or removed.
class CColoredTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit CColoredTabBar(QWidget* parent = nullptr);

    void SetTabColors(int index, const QColor& background, const QColor& text);
    QColor TabBackgroundColor(int index) const; // invalid when the tab has none
    // The settings view draws the active tab's label in bold.
    void SetCurrentTabBold(bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void MoveColour(int from, int to);

    std::vector<QColor> m_backgrounds; // one per tab, invalid = style's look
    bool m_currentBold = false;
};

// The settings view's tab control: each tab added gets the dark-blue background and white
// text when its position equals the image number passed with it (the program always passes
// the position). The view changes colours afterwards, e.g. light blue for the active tab.
// A tab icon on a dark background is drawn in the tab's text colour, so it shows.
class CColoredTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    static inline const QColor kTabBackground{0, 81, 121};
    static inline const QColor kTabText{255, 255, 255};

    explicit CColoredTabCtrl(QWidget* parent = nullptr);

    // Images are picked from this list by the image number given to AddTab.
    void SetImageList(const QList<QIcon>& images);
    // Returns the new tab's position. Tabs cannot be detached in this port; the flag is
    // accepted so callers read like the rest of the program.
    int AddTab(QWidget* page, const QString& label, int imageNumber, bool detachable = false);

    void SetTabColors(int index, const QColor& background, const QColor& text);
    QColor TabBackgroundColor(int index) const;
    QColor TabTextColor(int index) const;
    void SetCurrentTabBold(bool bold);

private:
    CColoredTabBar* m_bar;
    QList<QIcon> m_images;
};

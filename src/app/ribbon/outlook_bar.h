// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;

// The navigation bar docked at the left of the main window: it holds the display pages,
// shows one at a time, and switches between them with a compact row of icon buttons at its
// bottom (an outlook bar with every page button collapsed). Its caption is "Shortcuts" and
// its pane name (objectName) "Outlook Bar"; it can be resized by the frame's splitter but
// not floated, moved or closed. The caption and the page names are shown in the language in
// use, and again in the new one when it changes.
class COutlookBar : public QDockWidget {
    Q_OBJECT
public:
    explicit COutlookBar(QWidget* parent = nullptr);

    // Takes ownership of page and returns its index. The first page becomes current. `text`
    // is the page's English name, shown translated in the context "COutlookBar" (the six
    // pages' names are marked there); a name without a translation is shown as it is.
    int AddPage(QWidget* page, const QString& text, int image);
    // Shows the page at index (ignored when out of range); emits pageSelected if it changed.
    void SetCurrentPage(int index);
    int CurrentPage() const; // -1 while there is no page
    QWidget* Page(int index) const;
    int PageCount() const;
    QString PageText(int index) const; // as shown
    // The page's button in the compact row; nullptr when out of range.
    QAbstractButton* PageButton(int index) const;

    // The "OutlookAnimation" setting read when the bar was built (default on). The page
    // switch is immediate; the value is kept so a user's choice survives if it animates.
    bool AnimationEnabled() const { return m_animationEnabled; }

signals:
    // The page now shown, after a pick in the compact row or a SetCurrentPage that
    // changed the page.
    void pageSelected(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void ShowPageText(int index);

    QStringList m_pageNames; // as given, by index
    QStackedWidget* m_pages = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    QHBoxLayout* m_compactRow = nullptr;
    bool m_animationEnabled = true;
};

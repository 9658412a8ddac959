// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

// One captioned group of large buttons in the ribbon's category, caption at the bottom.
// Where the ribbon is too narrow for it, the panel collapses as a ribbon's do: one large
// button named by the caption, whose menu offers the panel's commands. The caption names the
// panel (Caption()); what the panel shows of it may be its translation (SetShownCaption).
class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonPanel(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // The caption as it is shown, under the buttons and on the collapsed form; the ribbon
    // sets it again when the language changes.
    void SetShownCaption(const QString& shown);
    QString ShownCaption() const;
    // Buttons keep the order in which they were added, left to right.
    void AddButton(int commandId, QToolButton* button);
    QList<int> CommandIds() const { return m_commandIds; }

    // A panel of one button keeps it: the collapsed form would be no smaller, and the button's
    // shortcut (the CONNECTION panel's Alt+D) would stop working while it is hidden.
    bool CanCollapse() const { return m_buttonWidgets.size() > 1; }
    // Does nothing to a panel that cannot collapse.
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_collapsed; }
    // The collapsed form's button (hidden while the panel shows its buttons).
    QToolButton* CollapsedButton() const { return m_collapsedButton; }
    // The menu of the collapsed form, filled from the buttons each time it opens, so it
    // shows their current texts, images and enabled states.
    QMenu* CollapsedMenu() const { return m_menu; }

    // Lays the panel out again for what its buttons and caption need now. Setting every text
    // of the panel at once (a change of language) leaves the layouts above its buttons with
    // the sizes of the old texts otherwise.
    void RefreshLayout();

    // Width the panel takes in each form, whichever it shows now.
    int ExpandedWidth() const;
    int CollapsedWidth() const;
    // Height of the expanded form; the collapsed form is as tall.
    int ExpandedHeight() const;

private:
    void FillMenu();
    int FormWidth(int contentWidth) const;

    QString m_caption;
    QWidget* m_expanded = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QLabel* m_label = nullptr;
    QToolButton* m_collapsedButton = nullptr;
    QMenu* m_menu = nullptr;
    QList<int> m_commandIds;
    QList<QToolButton*> m_buttonWidgets;
    bool m_collapsed = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QMenu;
class QTabBar;
class QToolButton;
class CRibbonPanel;

// The ribbon: an application button ("File") with its menu, one category tab and, below it,
// the category's panels of large buttons. Buttons and menu entries are known by command id;
// pressing one emits commandTriggered with that id, and the frame routes it from there.
// Place it with QMainWindow::setMenuWidget; it keeps its height and takes the full width.
// Where the width does not hold every panel, panels collapse from the right, each into one
// button that drops down its commands (a panel of a single button stays as it is);
// minimumSizeHint() is the width with all of them collapsed, the least width at which no two
// buttons overlap.
// The texts it is given (category, panel captions, button labels and prompts, menu entries)
// are English and shown translated in the context "CRibbonBar", where whoever writes them
// marks them (QT_TRANSLATE_NOOP("CRibbonBar", ...)); on a language change the ribbon shows
// them in the new language and measures its buttons again. A text without a translation,
// or one already translated, is shown as it is given.
class CRibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit CRibbonBar(QWidget* parent = nullptr);

    void SetCategory(const QString& name);
    QString Category() const; // as shown

    void AddPanel(const QString& caption);
    // The captions as given (they name the panels here), left to right.
    QStringList PanelCaptions() const;
    // The caption as shown (translated); empty for an unknown panel.
    QString ShownPanelCaption(const QString& panel) const;
    // Command ids of a panel's buttons, left to right; empty for an unknown panel.
    QList<int> PanelCommands(const QString& panel) const;

    // Adds a large button at the right end of the panel (created if it does not exist yet).
    // toolTip is the command prompt, "description\ntitle"; it is shown as title over
    // description. A second button with a command id already present is not added: buttons
    // are addressed by id, so the id must name one button.
    void AddButton(const QString& panel, int commandId, const QString& text, int largeImage,
                   const QString& toolTip);

    // Sets the button's text and large image and repaints it; no button, no change.
    void SetButtonText(int commandId, const QString& text, int largeImage);
    // The button keeps the width of the widest of these labels, whichever it shows; in
    // another language, that of the widest of their translations. A later call replaces the
    // labels of an earlier one.
    void ReserveButtonWidth(int commandId, const QStringList& texts);
    // Adds "Keys: F5, Alt+D" to the button's tooltip.
    void SetButtonKeys(int commandId, const QString& keys);
    // A line of what the command is doing now at the end of its tooltip (empty: none).
    void SetButtonStatus(int commandId, const QString& status);
    QString ButtonText(int commandId) const; // as shown; empty if absent
    int ButtonImage(int commandId) const;    // -1 if absent

    void SetButtonEnabled(int commandId, bool enabled);
    bool IsButtonEnabled(int commandId) const; // false if absent

    QAbstractButton* Button(int commandId) const; // nullptr if absent

    // A checkable button shows an on/off state. A press still only emits commandTriggered:
    // whoever carries out the command sets the state it ends in with SetButtonChecked.
    void SetButtonCheckable(int commandId, bool checkable);
    void SetButtonChecked(int commandId, bool checked);
    bool IsButtonChecked(int commandId) const; // false if absent

    // Whether a panel shows its buttons or only its collapsed button; false if absent.
    bool IsPanelCollapsed(const QString& panel) const;
    // The collapsed panel's button (with its menu of the panel's commands); nullptr if absent.
    QAbstractButton* CollapsedPanelButton(const QString& panel) const;

    // Every panel expanded.
    QSize sizeHint() const override;
    // Every panel that can collapse collapsed: the window holding the ribbon should be no
    // narrower.
    QSize minimumSizeHint() const override;

    // Entries of the application button's menu, top to bottom.
    void AddApplicationMenuEntry(int commandId, const QString& text);
    QMenu* ApplicationMenu() const { return m_applicationMenu; }
    QAbstractButton* ApplicationButton() const;

signals:
    void commandTriggered(int commandId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        QToolButton* button = nullptr;
        int largeImage = -1;
        // As given, English where the caller marked it: shown through Shown().
        QString label;
        QString prompt;
        QStringList reservedLabels;
        QString keys;
        QString status; // what the command is doing now, as given
    };
    struct MenuEntry {
        QAction* action = nullptr;
        QString text;
    };

    // A given text as shown in the language in use.
    static QString Shown(const QString& text);
    // Sets every text again in the language in use and measures the buttons again.
    void RetranslateUi();
    void ShowLabel(const Entry& entry);
    void ShowToolTip(const Entry& entry);
    // The button's least width: that of its widest reserved label, as shown.
    void MeasureReservedWidth(const Entry& entry);

    CRibbonPanel* FindPanel(const QString& caption) const;
    // Width of the ribbon with the panels from `firstCollapsed` on collapsed.
    int WidthWithCollapsedFrom(qsizetype firstCollapsed) const;
    // Collapses as few panels, from the right, as the current width needs.
    void FitPanels();

    QToolButton* m_applicationButton = nullptr;
    QMenu* m_applicationMenu = nullptr;
    QTabBar* m_categoryTabs = nullptr;
    QHBoxLayout* m_tabRow = nullptr;
    QHBoxLayout* m_panelRow = nullptr;
    QList<CRibbonPanel*> m_panels;
    QList<QWidget*> m_separators;
    QHash<int, Entry> m_buttons;
    QList<MenuEntry> m_menuEntries;
    QString m_category;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ribbon_panel.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMarginX = 4;
constexpr int kMarginY = 2;
constexpr int kSpacing = 2;
constexpr int kLargeIconSize = 32;
constexpr int kLargeButtonMinWidth = 64;

// A large button's width: its text under its icon, never narrower than its minimum.
int ButtonWidth(const QToolButton* button) {
    return std::max(button->minimumWidth(), button->sizeHint().width());
}

} // namespace

CRibbonPanel::CRibbonPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption) {
    setObjectName(QStringLiteral("RibbonPanel ") + caption);
    // A panel is as wide as its form needs, never squeezed nor stretched: the ribbon makes
    // room by collapsing panels, and the space left over stays at the right end.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(kMarginX, kMarginY, kMarginX, kMarginY);
    outer->setSpacing(0);

    m_expanded = new QWidget(this);
    auto* column = new QVBoxLayout(m_expanded);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(kSpacing);
    column->addLayout(m_buttons, 1);
    m_label = new QLabel(caption, m_expanded);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // A caption is a label of the group, not a control: keep it small and quiet.
    QFont font = m_label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    m_label->setFont(font);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_label);
    outer->addWidget(m_expanded);

    m_menu = new QMenu(this);
    connect(m_menu, &QMenu::aboutToShow, this, &CRibbonPanel::FillMenu);
    m_collapsedButton = new QToolButton(this);
    m_collapsedButton->setObjectName(QStringLiteral("RibbonPanelButton ") + caption);
    SetShownCaption(caption);
    m_collapsedButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsedButton->setIconSize(QSize(kLargeIconSize, kLargeIconSize));
    m_collapsedButton->setMinimumWidth(kLargeButtonMinWidth);
    m_collapsedButton->setAutoRaise(true);
    m_collapsedButton->setPopupMode(QToolButton::InstantPopup);
    m_collapsedButton->setMenu(m_menu);
    m_collapsedButton->hide();
    outer->addWidget(m_collapsedButton);
}

void CRibbonPanel::SetShownCaption(const QString& shown) {
    m_label->setText(shown);
    // A caption of several words goes on two lines, as a ribbon names a collapsed group,
    // so the collapsed form stays narrow.
    QString twoLines = shown;
    const qsizetype blank = shown.indexOf(QLatin1Char(' '));
    if (blank > 0)
        twoLines[blank] = QLatin1Char('\n');
    m_collapsedButton->setText(twoLines);
}

QString CRibbonPanel::ShownCaption() const {
    return m_label->text();
}

void CRibbonPanel::AddButton(int commandId, QToolButton* button) {
    button->setParent(m_expanded);
    m_buttons->addWidget(button, 0, Qt::AlignTop);
    m_commandIds.append(commandId);
    m_buttonWidgets.append(button);
    // The collapsed form shows the panel's first image, as a ribbon shows a group's.
    if (m_buttonWidgets.size() == 1)
        m_collapsedButton->setIcon(button->icon());
}

void CRibbonPanel::SetCollapsed(bool collapsed) {
    collapsed = collapsed && CanCollapse();
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    if (!m_buttonWidgets.isEmpty())
        m_collapsedButton->setIcon(m_buttonWidgets.first()->icon());
    m_collapsedButton->setMinimumHeight(collapsed ? m_expanded->sizeHint().height() : 0);
    m_expanded->setVisible(!collapsed);
    m_collapsedButton->setVisible(collapsed);
}

void CRibbonPanel::FillMenu() {
    m_menu->clear();
    for (QToolButton* button : std::as_const(m_buttonWidgets)) {
        // The button texts carry blanks for their look on the button ("Set   Zero").
        QAction* action = m_menu->addAction(button->icon(), button->text().simplified());
        action->setEnabled(button->isEnabled());
        action->setCheckable(button->isCheckable());
        action->setChecked(button->isChecked());
        action->setToolTip(button->toolTip());
        connect(action, &QAction::triggered, button, &QToolButton::click);
    }
}

void CRibbonPanel::RefreshLayout() {
    m_expanded->layout()->invalidate();
    m_expanded->updateGeometry();
    layout()->invalidate();
    updateGeometry();
}

int CRibbonPanel::FormWidth(int contentWidth) const {
    return contentWidth + 2 * kMarginX + 2 * frameWidth();
}

int CRibbonPanel::ExpandedWidth() const {
    int buttons = 0;
    for (const QToolButton* button : m_buttonWidgets)
        buttons += ButtonWidth(button);
    if (!m_buttonWidgets.isEmpty())
        buttons += kSpacing * static_cast<int>(m_buttonWidgets.size() - 1);
    return FormWidth(std::max(buttons, m_label->sizeHint().width()));
}

int CRibbonPanel::CollapsedWidth() const {
    return FormWidth(ButtonWidth(m_collapsedButton));
}

int CRibbonPanel::ExpandedHeight() const {
    return m_expanded->sizeHint().height() + 2 * kMarginY + 2 * frameWidth();
}

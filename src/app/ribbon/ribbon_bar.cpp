// SPDX-License-Identifier: GPL-3.0-or-later
#include "ribbon_bar.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "command_prompts.h"
#include "ribbon_images.h"
#include "ribbon_panel.h"

namespace {

constexpr int kLargeIconSize = 32;
constexpr int kLargeButtonMinWidth = 64;
constexpr int kOuterMargin = 2;
constexpr int kPanelRowMargin = 2;
constexpr int kPanelSpacing = 2;

QFrame* PanelSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

CRibbonBar::CRibbonBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ribbon"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);
    column->setSpacing(0);
    // The layout's own minimum is that of the panels' current forms; the ribbon's minimum is
    // the one minimumSizeHint reports, with every panel collapsed.
    column->setSizeConstraint(QLayout::SetNoConstraint);

    auto* tabRow = new QHBoxLayout;
    m_tabRow = tabRow;
    tabRow->setSpacing(4);
    m_applicationMenu = new QMenu(this);
    m_applicationButton = new QToolButton(this);
    m_applicationButton->setObjectName(QStringLiteral("RibbonApplicationButton"));
    m_applicationButton->setIcon(RoleIcon(QStringLiteral("application")));
    m_applicationButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_applicationButton->setPopupMode(QToolButton::InstantPopup);
    m_applicationButton->setMenu(m_applicationMenu);
    tabRow->addWidget(m_applicationButton);

    m_categoryTabs = new QTabBar(this);
    m_categoryTabs->setDrawBase(false);
    m_categoryTabs->setExpanding(false);
    tabRow->addWidget(m_categoryTabs);
    tabRow->addStretch(1);
    column->addLayout(tabRow);

    auto* body = new QFrame(this);
    body->setFrameShape(QFrame::StyledPanel);
    m_panelRow = new QHBoxLayout(body);
    m_panelRow->setContentsMargins(kPanelRowMargin, kPanelRowMargin, kPanelRowMargin,
                                   kPanelRowMargin);
    m_panelRow->setSpacing(kPanelSpacing);
    m_panelRow->addStretch(1);
    column->addWidget(body);
    RetranslateUi();
}

QString CRibbonBar::Shown(const QString& text) {
    if (text.isEmpty())
        return text;
    // The English text is the key of its translation; without one it is shown as it is.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("CRibbonBar", source.constData());
}

void CRibbonBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void CRibbonBar::RetranslateUi() {
    m_applicationButton->setText(tr("File"));
    // The desktop's key for the first menu, in every language (setText drops it): the menu
    // holds every ribbon command.
    m_applicationButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    if (m_categoryTabs->count() > 0)
        m_categoryTabs->setTabText(0, Shown(m_category));
    for (CRibbonPanel* panel : std::as_const(m_panels))
        panel->SetShownCaption(Shown(panel->Caption()));
    for (const Entry& entry : std::as_const(m_buttons)) {
        ShowLabel(entry);
        ShowToolTip(entry);
        MeasureReservedWidth(entry);
    }
    for (const MenuEntry& entry : std::as_const(m_menuEntries))
        entry.action->setText(Shown(entry.text));
    // Labels of another length may leave room for more panels, or for fewer.
    for (CRibbonPanel* panel : std::as_const(m_panels))
        panel->RefreshLayout();
    updateGeometry();
    FitPanels();
}

void CRibbonBar::SetCategory(const QString& name) {
    m_category = name;
    // One category only: the tab names it, there is nothing to switch to.
    if (m_categoryTabs->count() == 0)
        m_categoryTabs->addTab(Shown(name));
    else
        m_categoryTabs->setTabText(0, Shown(name));
}

QString CRibbonBar::Category() const {
    return m_categoryTabs->count() > 0 ? m_categoryTabs->tabText(0) : QString();
}

void CRibbonBar::AddPanel(const QString& caption) {
    if (FindPanel(caption))
        return;
    auto* panel = new CRibbonPanel(caption, m_panelRow->parentWidget());
    panel->SetShownCaption(Shown(caption));
    // Insert before the trailing stretch, with a separator between neighbouring panels.
    if (!m_panels.isEmpty()) {
        QFrame* separator = PanelSeparator(m_panelRow->parentWidget());
        m_panelRow->insertWidget(m_panelRow->count() - 1, separator);
        m_separators.append(separator);
    }
    m_panelRow->insertWidget(m_panelRow->count() - 1, panel);
    m_panels.append(panel);
    FitPanels();
}

QStringList CRibbonBar::PanelCaptions() const {
    QStringList captions;
    for (const CRibbonPanel* panel : m_panels)
        captions.append(panel->Caption());
    return captions;
}

QString CRibbonBar::ShownPanelCaption(const QString& panel) const {
    const CRibbonPanel* found = FindPanel(panel);
    return found ? found->ShownCaption() : QString();
}

QList<int> CRibbonBar::PanelCommands(const QString& panel) const {
    const CRibbonPanel* found = FindPanel(panel);
    return found ? found->CommandIds() : QList<int>();
}

void CRibbonBar::AddButton(const QString& panel, int commandId, const QString& text, int largeImage,
                           const QString& toolTip) {
    if (m_buttons.contains(commandId))
        return;
    AddPanel(panel);
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("RibbonButton%1").arg(commandId));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kLargeIconSize, kLargeIconSize));
    button->setMinimumWidth(kLargeButtonMinWidth);
    button->setAutoRaise(true);
    button->setIcon(RibbonImage(largeImage));
    connect(button, &QToolButton::clicked, this,
            [this, commandId] { emit commandTriggered(commandId); });
    FindPanel(panel)->AddButton(commandId, button);
    Entry entry;
    entry.button = button;
    entry.largeImage = largeImage;
    entry.label = text;
    entry.prompt = toolTip;
    ShowLabel(entry);
    ShowToolTip(entry);
    m_buttons.insert(commandId, entry);
    FitPanels();
}

void CRibbonBar::ShowLabel(const Entry& entry) {
    // setText puts the text's mnemonic in place of the button's shortcut: the key tip (Alt+D
    // on Connect) must outlive "Connect" becoming "Disconnect", and any change of language.
    const QKeySequence shortcut = entry.button->shortcut();
    entry.button->setText(Shown(entry.label));
    entry.button->setShortcut(shortcut);
}

void CRibbonBar::SetButtonText(int commandId, const QString& text, int largeImage) {
    const auto it = m_buttons.find(commandId);
    if (it == m_buttons.end())
        return;
    it->largeImage = largeImage;
    it->label = text;
    ShowLabel(*it);
    it->button->setIcon(RibbonImage(largeImage));
    it->button->update();
    // A longer text may no longer leave room for every panel (or a shorter one make room).
    updateGeometry();
    FitPanels();
}

namespace {

// The tooltip with one more line at its end.
QString WithLine(const QString& tip, const QString& line) {
    const QString added = QStringLiteral("<br>") + line.toHtmlEscaped();
    if (tip.endsWith(QLatin1String("</qt>")))
        return QString(tip).insert(tip.size() - 5, added);
    return QStringLiteral("<qt>%1%2</qt>").arg(tip.toHtmlEscaped(), added);
}

} // namespace

void CRibbonBar::ReserveButtonWidth(int commandId, const QStringList& texts) {
    const auto it = m_buttons.find(commandId);
    if (it == m_buttons.end())
        return;
    it->reservedLabels = texts;
    MeasureReservedWidth(*it);
    updateGeometry();
    FitPanels();
}

void CRibbonBar::MeasureReservedWidth(const Entry& entry) {
    if (entry.reservedLabels.isEmpty())
        return;
    // The widest of the labels the button takes in turn, so that it keeps its width (and the
    // buttons beside it their place) when its label changes. Measured from the least width
    // of every large button, not from the last measure: after a change of language the
    // labels of the language left behind no longer count.
    QToolButton* button = entry.button;
    const QString shown = button->text();
    const QKeySequence shortcut = button->shortcut();
    int widest = kLargeButtonMinWidth;
    for (const QString& text : entry.reservedLabels) {
        button->setText(Shown(text));
        widest = std::max(widest, button->sizeHint().width());
    }
    button->setText(shown);
    button->setShortcut(shortcut);
    button->setMinimumWidth(widest);
}

void CRibbonBar::ShowToolTip(const Entry& entry) {
    QString tip = PromptToolTip(Shown(entry.prompt));
    if (!entry.keys.isEmpty())
        tip = WithLine(tip, tr("Keys: %1").arg(entry.keys));
    if (!entry.status.isEmpty())
        tip = WithLine(tip, entry.status);
    entry.button->setToolTip(tip);
}

void CRibbonBar::SetButtonKeys(int commandId, const QString& keys) {
    const auto it = m_buttons.find(commandId);
    if (it == m_buttons.end() || keys.isEmpty())
        return;
    it->keys = keys;
    ShowToolTip(*it);
}

void CRibbonBar::SetButtonStatus(int commandId, const QString& status) {
    const auto it = m_buttons.find(commandId);
    if (it == m_buttons.end())
        return;
    it->status = status;
    ShowToolTip(*it);
}

QString CRibbonBar::ButtonText(int commandId) const {
    const auto it = m_buttons.constFind(commandId);
    return it == m_buttons.cend() ? QString() : it->button->text();
}

int CRibbonBar::ButtonImage(int commandId) const {
    const auto it = m_buttons.constFind(commandId);
    // The number is stored beside the button because an icon cannot give it back; -1 stands for an
    // unknown command.
    return it == m_buttons.cend() ? -1 : it->largeImage;
}

void CRibbonBar::SetButtonEnabled(int commandId, bool enabled) {
    const auto it = m_buttons.constFind(commandId);
    if (it != m_buttons.cend())
        it->button->setEnabled(enabled);
}

bool CRibbonBar::IsButtonEnabled(int commandId) const {
    const auto it = m_buttons.constFind(commandId);
    // An unknown command reads as disabled.
    return it != m_buttons.cend() && it->button->isEnabled();
}

QAbstractButton* CRibbonBar::Button(int commandId) const {
    const auto it = m_buttons.constFind(commandId);
    return it == m_buttons.cend() ? nullptr : it->button;
}

void CRibbonBar::SetButtonCheckable(int commandId, bool checkable) {
    const auto it = m_buttons.constFind(commandId);
    if (it != m_buttons.cend())
        it->button->setCheckable(checkable);
}

void CRibbonBar::SetButtonChecked(int commandId, bool checked) {
    const auto it = m_buttons.constFind(commandId);
    // Qt ignores the check unless SetButtonCheckable has made the button checkable first. Setting
    // it from code does not emit clicked, so no commandTriggered results.
    if (it != m_buttons.cend())
        it->button->setChecked(checked);
}

bool CRibbonBar::IsButtonChecked(int commandId) const {
    const auto it = m_buttons.constFind(commandId);
    return it != m_buttons.cend() && it->button->isChecked();
}

void CRibbonBar::AddApplicationMenuEntry(int commandId, const QString& text) {
    QAction* action = m_applicationMenu->addAction(Shown(text));
    m_menuEntries.append({action, text});
    action->setData(commandId);
    connect(action, &QAction::triggered, this,
            [this, commandId] { emit commandTriggered(commandId); });
}

QAbstractButton* CRibbonBar::ApplicationButton() const {
    return m_applicationButton;
}

bool CRibbonBar::IsPanelCollapsed(const QString& panel) const {
    const CRibbonPanel* found = FindPanel(panel);
    return found && found->IsCollapsed();
}

QAbstractButton* CRibbonBar::CollapsedPanelButton(const QString& panel) const {
    const CRibbonPanel* found = FindPanel(panel);
    return found ? found->CollapsedButton() : nullptr;
}

// Computes the width the ribbon would need with the panels from index firstCollapsed on collapsed,
// without changing any panel. The panel count as argument means none collapsed, and 0 means all
// that can collapse.
int CRibbonBar::WidthWithCollapsedFrom(qsizetype firstCollapsed) const {
    // The panel row as its layout lays it out: margins, the body's frame, panels and
    // separators with the spacing between them.
    const auto* body = qobject_cast<const QFrame*>(m_panelRow->parentWidget());
    int row = 2 * kPanelRowMargin + 2 * body->frameWidth();
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        const CRibbonPanel* panel = m_panels[i];
        // A panel that cannot collapse counts with its full width even behind the limit.
        row += i >= firstCollapsed && panel->CanCollapse() ? panel->CollapsedWidth()
                                                           : panel->ExpandedWidth();
    }
    for (const QWidget* separator : m_separators)
        row += separator->sizeHint().width();
    // Gaps lie between items only: three panels and two separators are five items with four gaps,
    // 8 pixels in all.
    const qsizetype items = m_panels.size() + m_separators.size();
    if (items > 1)
        row += kPanelSpacing * static_cast<int>(items - 1);
    // The tab row and the panel row lie one above the other, so the wider one decides.
    return 2 * kOuterMargin + std::max(row, m_tabRow->minimumSize().width());
}

QSize CRibbonBar::sizeHint() const {
    // Only the width is replaced; the height is still the one the layout reports.
    return {WidthWithCollapsedFrom(m_panels.size()), QWidget::sizeHint().height()};
}

QSize CRibbonBar::minimumSizeHint() const {
    return {WidthWithCollapsedFrom(0), QWidget::sizeHint().height()};
}

void CRibbonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // width() already returns the new size during a resize event, so the fit works with the
    // current value.
    FitPanels();
}

void CRibbonBar::FitPanels() {
    // Panels collapse from the right: the commands used most sit on the left.
    qsizetype firstCollapsed = m_panels.size();
    // Each fit starts from all panels expanded, so panels open again once there is room. Leaving
    // margins and gaps aside, take three panels of 200, or 60 when collapsed, in a width of 480:
    // none collapsed needs 600, the last one collapsed needs 460, so the loop stops at 2. It ends
    // at 0 even if that is still too wide.
    while (firstCollapsed > 0 && WidthWithCollapsedFrom(firstCollapsed) > width())
        --firstCollapsed;
    for (qsizetype i = 0; i < m_panels.size(); ++i)
        m_panels[i]->SetCollapsed(i >= firstCollapsed);
}

// AddPanel keeps captions unique, so the first match is the only one.
CRibbonPanel* CRibbonBar::FindPanel(const QString& caption) const {
    for (CRibbonPanel* panel : m_panels)
        if (panel->Caption() == caption)
            return panel;
    return nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook_bar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ribbon_images.h"

namespace {

// Builds a dock with a stack of pages above a row of icon buttons and keeps the two in step. The
// index the stack gives a page is also its button's id in the group and its place in the list of
// names, so one number reaches all three. A click goes through the button group to SetCurrentPage,
// the same path a call from code takes, and pageSelected follows only if the page changed. The
// English names are kept as translation keys, from which the texts are made again when the
// language changes.
constexpr int kCompactIconSize = 24;
constexpr int kMinimumWidth = 160;

// The names the main frame gives its pages, marked here, where the bar shows them translated.
[[maybe_unused]] constexpr const char* kPageNames[] = {
    QT_TRANSLATE_NOOP("COutlookBar", "Real Time"), QT_TRANSLATE_NOOP("COutlookBar", "Scope"),
    QT_TRANSLATE_NOOP("COutlookBar", "Needle"),    QT_TRANSLATE_NOOP("COutlookBar", "Averaging"),
    QT_TRANSLATE_NOOP("COutlookBar", "Histogram"), QT_TRANSLATE_NOOP("COutlookBar", "Statistics"),
};

} // namespace

COutlookBar::COutlookBar(QWidget* parent) : QDockWidget(parent) {
    // Not translated, unlike the window title: QMainWindow finds a dock in its saved state by this
    // name.
    setObjectName(QStringLiteral("Outlook Bar"));
    // Only resizing is left to the user: no float, no move, no close button.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::LeftDockWidgetArea);
    setMinimumWidth(kMinimumWidth);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    m_pages = new QStackedWidget(content);
    // The stretch factor gives the pages all the spare height, so the line and the button row stay
    // at the bottom.
    column->addWidget(m_pages, 1);

    auto* line = new QFrame(content);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    m_compactRow = new QHBoxLayout;
    m_compactRow->setContentsMargins(2, 0, 2, 2);
    m_compactRow->setSpacing(2);
    m_compactRow->addStretch(1);
    column->addLayout(m_compactRow);
    setWidget(content);

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    // idClicked comes from user clicks only, so the setChecked call in SetCurrentPage does not
    // lead back here.
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &COutlookBar::SetCurrentPage);

    // Stored as a number: 0 turns it off, any other integer turns it on.
    m_animationEnabled = QSettings().value(QStringLiteral("OutlookAnimation"), 1).toInt() != 0;
    // No pages exist yet, so this sets only the caption; AddPage gives each button its text.
    RetranslateUi();
}

void COutlookBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDockWidget::changeEvent(event);
}

void COutlookBar::RetranslateUi() {
    setWindowTitle(tr("Shortcuts"));
    for (int index = 0; index < m_pageNames.size(); ++index)
        ShowPageText(index);
}

void COutlookBar::ShowPageText(int index) {
    QAbstractButton* button = m_pageButtons->button(index);
    if (button == nullptr)
        return;
    // translate takes a UTF-8 char pointer, so the byte array must live in a named variable until
    // the call is done.
    const QByteArray source = m_pageNames.value(index).toUtf8();
    const QString shown = QCoreApplication::translate("COutlookBar", source.constData());
    button->setText(shown); // for accessibility; icon-only style does not show it
    button->setToolTip(shown);
}

int COutlookBar::AddPage(QWidget* page, const QString& text, int image) {
    // The stack makes the first page added current by itself; later ones leave the current page
    // alone.
    const int index = m_pages->addWidget(page);

    auto* button = new QToolButton(widget());
    button->setObjectName(QStringLiteral("OutlookPageButton%1").arg(index));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(kCompactIconSize, kCompactIconSize));
    button->setIcon(PageImage(image));
    m_pageButtons->addButton(button, index);
    // The name must be in the list before ShowPageText reads it by index.
    if (m_pageNames.size() <= index)
        m_pageNames.resize(index + 1);
    m_pageNames[index] = text;
    ShowPageText(index);
    // Buttons line up from the left; the stretch stays last.
    m_compactRow->insertWidget(m_compactRow->count() - 1, button);

    // Checks the first page's button without emitting pageSelected, so whoever needs the initial
    // page has to ask CurrentPage.
    button->setChecked(index == m_pages->currentIndex());
    return index;
}

void COutlookBar::SetCurrentPage(int index) {
    // Also covers -1, which CurrentPage returns for an empty bar.
    if (index < 0 || index >= m_pages->count())
        return;
    // The check mark follows even when the page stays, so a click can never leave the row
    // without its current button checked.
    if (QAbstractButton* button = m_pageButtons->button(index))
        button->setChecked(true);
    if (index == m_pages->currentIndex())
        return;
    m_pages->setCurrentIndex(index);
    // Emitted after the switch, so a slot that calls CurrentPage already gets the new index.
    emit pageSelected(index);
}

int COutlookBar::CurrentPage() const {
    return m_pages->currentIndex();
}

QWidget* COutlookBar::Page(int index) const {
    return m_pages->widget(index);
}

int COutlookBar::PageCount() const {
    return m_pages->count();
}

QString COutlookBar::PageText(int index) const {
    const QAbstractButton* button = m_pageButtons->button(index);
    // The button holds the translated text; the English name stays in m_pageNames.
    return button ? button->text() : QString();
}

QAbstractButton* COutlookBar::PageButton(int index) const {
    return m_pageButtons->button(index);
}

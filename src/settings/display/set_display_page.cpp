// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_display_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "colored_group_box.h"
#include "digit_pictures.h"
#include "page_controls.h"
#include "page_scroll_area.h"
#include "picture_button.h"
#include "ribbon_images.h"
#include "settings_host.h"

CSetDisplayPage::CSetDisplayPage(CSettingsHost* host, int digitsGroupId, QWidget* parent)
    : CColoredDialog(parent), m_host(host) {
    Q_ASSERT(host != nullptr);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new CPageScrollArea(this);
    pageLayout->addWidget(scroll);

    m_content = new QWidget;
    m_groups = new QVBoxLayout(m_content);
    m_groups->setContentsMargins(10, 10, 10, 10);
    m_groups->setSpacing(10);
    m_groups->addStretch(1); // groups stay at the top of a tall page
    scroll->setWidget(m_content);
    // QScrollArea makes its widget opaque; the page background must show through.
    m_content->setAutoFillBackground(false);

    BuildDigitsGroup(digitsGroupId);
    RetranslateUi();
}

CSetDisplayPage::~CSetDisplayPage() {
    // Qt deletes the entries later, in ~QWidget, and takes the focus from them there. The
    // page filters their events itself, so from then on no check is reached; the checks
    // belong to the derived page, already gone, and are dropped here as well.
    m_leaveChecks.Clear();
}

void CSetDisplayPage::BuildDigitsGroup(int digitsGroupId) {
    CColoredGroupBox* group = AddGroup(digitsGroupId);
    m_digitsGroup = group;
    group->SetIcon(RoleIcon(QStringLiteral("group-digits")));
    auto* layout = new QVBoxLayout(group);

    auto* choices = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* picture = new CPictureButton(kDigitPictureSize, group);
        picture->setObjectName(QStringLiteral("picture%1").arg(kPictureIds[i]));
        picture->setAccessibleName(QStringLiteral("+%1").arg(i + 1));
        connect(picture, &CPictureButton::clicked, this, [this, i] { ChooseDigits(i + 1); });
        m_pictures[static_cast<std::size_t>(i)] = picture;
        choices->addWidget(picture);
    }
    choices->addSpacing(20);
    m_defaultDigits = MakePushButton(kDefaultButtonId, QString(), group);
    connect(m_defaultDigits, &QPushButton::clicked, this, [this] { ChooseDigits(0); });
    choices->addWidget(m_defaultDigits);
    choices->addStretch(1);
    layout->addLayout(choices);

    auto* note = new QHBoxLayout;
    note->addStretch(1);
    auto* info = new QLabel(group);
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    note->addWidget(info);
    m_digitsNote = MakeLabel(QString(), group);
    note->addWidget(m_digitsNote);
    note->addStretch(1);
    layout->addLayout(note);
}

void CSetDisplayPage::RetranslateUi() {
    m_digitsGroup->SetTitle(tr("Set Number of Digits"));
    m_defaultDigits->setText(tr("Default"));
    m_digitsNote->setText(
        tr("The default settings lets the device choose the best resolution for the range"));
}

void CSetDisplayPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        if (m_initialised)
            FitContent();
    }
    CColoredDialog::changeEvent(event);
}

UserPrompt& CSetDisplayPage::Prompt() const {
    return m_host->Prompt();
}

CColoredGroupBox* CSetDisplayPage::AddGroup(int id) {
    CColoredGroupBox* group = MakeGroupBox(id, QString(), m_content);
    m_groups->insertWidget(m_groups->count() - 1, group); // before the closing stretch
    return group;
}

void CSetDisplayPage::CheckOnLeave(QLineEdit* edit, std::function<void()> check) {
    m_leaveChecks.Add(edit, std::move(check), this);
}

void CSetDisplayPage::FinishInitialisation() {
    FitContent();
    m_initialised = true;
    ShowPictures();
}

void CSetDisplayPage::FitContent() {
    m_content->setMinimumSize(0, 0);
    m_content->setMinimumSize(m_content->sizeHint());
}

void CSetDisplayPage::SetDigits(int choice) {
    m_digits = (choice >= 0 && choice <= kMaxDigits) ? choice : 0;
    if (m_initialised)
        ShowPictures();
}

void CSetDisplayPage::ChooseDigits(int choice) {
    SetDigits(choice);
    Host().OnDigitsChosen(m_digits);
}

void CSetDisplayPage::ShowPictures() {
    for (int i = 0; i < 3; ++i)
        m_pictures[static_cast<std::size_t>(i)]->SetPicture(DigitPicture(i + 1, m_digits == i + 1));
}

void CSetDisplayPage::keyPressEvent(QKeyEvent* event) {
    // A page is a dialog only for its look: Escape must not close it and Enter must not
    // press a button. Ignored keys go on to the window around the page.
    event->ignore();
}

bool CSetDisplayPage::eventFilter(QObject* watched, QEvent* event) {
    m_leaveChecks.Run(watched, event);
    return CColoredDialog::eventFilter(watched, event);
}

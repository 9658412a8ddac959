// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_averaging.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "colored_group_box.h"
#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

// Builds the averaging page and passes each accepted period to the host. A typed entry, the
// defaults and a loaded record all end in CheckPeriod, so they meet the same check. The host is
// already called during construction, so it has to be ready by then.
CTabSetDisplayAveraging::CTabSetDisplayAveraging(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent),
      m_period(MakeValueEdit(kPeriodId, nullptr), kMinPeriod, kMaxPeriod, kDefaultPeriod) {
    CColoredGroupBox* group = AddGroup(kGroupId);
    m_group = group;
    auto* grid = new QGridLayout(group);
    m_periodLabel = MakeLabel(QString(), group);
    m_periodUnit = MakeLabel(QString(), group);
    grid->addWidget(m_periodLabel, 0, 0);
    // The entry was made without a parent, before the group existed; adding it to the grid makes
    // it a child of the group.
    grid->addWidget(m_period.Edit(), 0, 1);
    grid->addWidget(m_periodUnit, 0, 2);
    grid->setColumnStretch(3, 1);

    CheckOnLeave(m_period.Edit(), [this] { CheckPeriod(); });

    RetranslateUi();
    SetDigits(0);
    SetPeriodText(kDefaultPeriod);
    FinishInitialisation();
}

void CTabSetDisplayAveraging::RetranslateUi() {
    m_group->SetTitle(tr("Averaging Settings"));
    m_periodLabel->setText(tr("Averaging period:"));
    m_periodUnit->setText(tr("Second(s)"));
}

void CTabSetDisplayAveraging::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // Called after the own texts are set, because the base measures the content.
    CSetDisplayPage::changeEvent(event);
}

void CTabSetDisplayAveraging::CheckPeriod() {
    // An empty result sends nothing to the host.
    if (const auto seconds = m_period.Check(Prompt()))
        Host().OnAveragingPeriod(*seconds);
}

void CTabSetDisplayAveraging::SetPeriodText(int seconds) {
    m_period.Edit()->setText(QString::number(seconds));
    // setText causes neither a focus change nor Enter, so the leave check would not run by itself.
    CheckPeriod();
}

void CTabSetDisplayAveraging::ResetDefaults() {
    SetDigits(0);
    SetPeriodText(kDefaultPeriod);
}

void CTabSetDisplayAveraging::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    // Reads the text as it stands, which can differ from PeriodSeconds() while an edit is
    // unchecked.
    record.averagingPeriod = ReadLeadingInt(m_period.Edit()->text());
}

void CTabSetDisplayAveraging::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    // Sends the stored choice, not the record's: a 7 in the record has become 0 in SetDigits.
    Host().OnDigitsChosen(GetDigits());
    SetPeriodText(record.averagingPeriod);
}

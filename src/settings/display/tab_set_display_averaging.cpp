// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_averaging.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "colored_group_box.h"
#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

CTabSetDisplayAveraging::CTabSetDisplayAveraging(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent),
      m_period(MakeValueEdit(kPeriodId, nullptr), kMinPeriod, kMaxPeriod, kDefaultPeriod) {
    CColoredGroupBox* group = AddGroup(kGroupId, QStringLiteral("Averaging Settings"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeLabel(QStringLiteral("Averaging period:"), group), 0, 0);
    grid->addWidget(m_period.Edit(), 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("Second(s)"), group), 0, 2);
    grid->setColumnStretch(3, 1);

    CheckOnLeave(m_period.Edit(), [this] { CheckPeriod(); });

    SetDigits(0);
    SetPeriodText(kDefaultPeriod);
    FinishInitialisation();
}

void CTabSetDisplayAveraging::CheckPeriod() {
    if (const auto seconds = m_period.Check(Prompt()))
        Host().OnAveragingPeriod(*seconds);
}

void CTabSetDisplayAveraging::SetPeriodText(int seconds) {
    m_period.Edit()->setText(QString::number(seconds));
    CheckPeriod();
}

void CTabSetDisplayAveraging::ResetDefaults() {
    SetDigits(0);
    SetPeriodText(kDefaultPeriod);
}

void CTabSetDisplayAveraging::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.averagingPeriod = ReadLeadingInt(m_period.Edit()->text());
}

void CTabSetDisplayAveraging::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    Host().OnDigitsChosen(GetDigits());
    SetPeriodText(record.averagingPeriod);
}

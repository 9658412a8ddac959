// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_scope.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "colored_group_box.h"
#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

CTabSetDisplayScope::CTabSetDisplayScope(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent),
      m_span(MakeValueEdit(kSpanId, nullptr), kMinSpan, kMaxSpan, kDefaultSpan) {
    CColoredGroupBox* group = AddGroup(kGroupId, QStringLiteral("Scope Settings"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeLabel(QStringLiteral("X-Axis"), group), 0, 0);
    grid->addWidget(m_span.Edit(), 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("Second(s)"), group), 0, 2);
    grid->addWidget(MakeLabel(QStringLiteral("Y-Axis"), group), 1, 0);
    grid->addWidget(MakeLabel(QStringLiteral("Same as range"), group), 1, 1, 1, 2);
    QLabel* statsLabel = MakeLabel(QStringLiteral("Display Stats"), group);
    m_showStatistics = MakeCheckBox(kShowStatisticsId, statsLabel, group);
    grid->addWidget(statsLabel, 2, 0);
    grid->addWidget(m_showStatistics, 2, 1);
    grid->setColumnStretch(3, 1);

    CheckOnLeave(m_span.Edit(), [this] { CheckSpan(); });
    connect(m_showStatistics, &QCheckBox::clicked, this,
            [this](bool checked) { Host().OnScopeShowStatistics(checked); });

    ResetDefaults();
    FinishInitialisation();
}

bool CTabSetDisplayScope::ShowsStatistics() const {
    return m_showStatistics->isChecked();
}

void CTabSetDisplayScope::CheckSpan() {
    if (const auto seconds = m_span.Check(Prompt()))
        Host().OnScopeTimeSpan(static_cast<unsigned>(*seconds)); // at least kMinSpan
}

void CTabSetDisplayScope::ResetDefaults() {
    SetDigits(0);
    Host().OnDigitsChosen(0);
    m_span.Edit()->setText(QString::number(kDefaultSpan));
    CheckSpan();
    m_showStatistics->setChecked(false);
    Host().OnScopeShowStatistics(false);
}

void CTabSetDisplayScope::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.scopeSpanSeconds = ReadLeadingInt(m_span.Edit()->text());
    record.scopeShowStatistics = ShowsStatistics();
}

void CTabSetDisplayScope::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    m_span.Edit()->setText(QString::number(record.scopeSpanSeconds));
    CheckSpan();
    m_showStatistics->setChecked(record.scopeShowStatistics);
    Host().OnScopeShowStatistics(ShowsStatistics());
}

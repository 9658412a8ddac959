// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_scope.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "colored_group_box.h"
#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

// Builds the page for the scope's digits, time span and statistics flag and reports changes to the
// host. The span goes through CheckSpan whether it is typed, reset or loaded from a record, and
// the host hears of it only when the check yields a value. The check box reports on a click, so
// ResetDefaults and ApplySettings tell the host themselves. The constructor runs ResetDefaults
// near its end, so the host receives the defaults while the page is being built.
CTabSetDisplayScope::CTabSetDisplayScope(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent),
      m_span(MakeValueEdit(kSpanId, nullptr), kMinSpan, kMaxSpan, kDefaultSpan) {
    CColoredGroupBox* group = AddGroup(kGroupId);
    m_group = group;
    auto* grid = new QGridLayout(group);
    m_spanLabel = MakeLabel(QString(), group);
    m_spanUnit = MakeLabel(QString(), group);
    m_yAxisLabel = MakeLabel(QString(), group);
    m_yAxisValue = MakeLabel(QString(), group);
    grid->addWidget(m_spanLabel, 0, 0);
    // The entry was made in the initialiser list, before the group existed; adding it to the
    // group's layout gives it the group as parent.
    grid->addWidget(m_span.Edit(), 0, 1);
    grid->addWidget(m_spanUnit, 0, 2);
    grid->addWidget(m_yAxisLabel, 1, 0);
    grid->addWidget(m_yAxisValue, 1, 1, 1, 2);
    m_statsLabel = MakeLabel(QString(), group);
    m_showStatistics = MakeCheckBox(kShowStatisticsId, m_statsLabel, group);
    grid->addWidget(m_statsLabel, 2, 0);
    grid->addWidget(m_showStatistics, 2, 1);
    grid->setColumnStretch(3, 1);

    CheckOnLeave(m_span.Edit(), [this] { CheckSpan(); });
    connect(m_showStatistics, &QCheckBox::clicked, this,
            [this](bool checked) { Host().OnScopeShowStatistics(checked); });

    // The labels were made with empty texts, so this must come after the group and each label
    // exist.
    RetranslateUi();
    ResetDefaults();
    FinishInitialisation();
}

void CTabSetDisplayScope::RetranslateUi() {
    m_group->SetTitle(tr("Scope Settings"));
    m_spanLabel->setText(tr("X-Axis"));
    m_spanUnit->setText(tr("Second(s)"));
    m_yAxisLabel->setText(tr("Y-Axis"));
    m_yAxisValue->setText(tr("Same as range"));
    SetCaption(m_statsLabel, tr("Display Stats"));
}

void CTabSetDisplayScope::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CSetDisplayPage::changeEvent(event);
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
    // Reads the entry's text, which may not have been checked yet, and not the last accepted span
    // that SpanSeconds returns.
    record.scopeSpanSeconds = ReadLeadingInt(m_span.Edit()->text());
    record.scopeShowStatistics = ShowsStatistics();
}

void CTabSetDisplayScope::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    m_span.Edit()->setText(QString::number(record.scopeSpanSeconds));
    // Writing the text is not leaving the entry, so the check is run by hand; a stored 2, below
    // kMinSpan, meets the same check as a typed 2.
    CheckSpan();
    m_showStatistics->setChecked(record.scopeShowStatistics);
    Host().OnScopeShowStatistics(ShowsStatistics());
}

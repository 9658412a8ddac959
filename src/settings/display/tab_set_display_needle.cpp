// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_needle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "colored_group_box.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

// Builds a page of two check boxes, for the minimum and the maximum, and reports their state to
// the host. The boxes themselves hold the state; there is no second copy to keep in step. Clicks
// reach the host through the connections, while defaults and loaded records set the boxes and then
// call the host themselves.
CTabSetDisplayNeedle::CTabSetDisplayNeedle(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent) {
    CColoredGroupBox* group = AddGroup(kGroupId);
    m_group = group;
    auto* grid = new QGridLayout(group);
    m_minimumLabel = MakeLabel(QString(), group);
    m_maximumLabel = MakeLabel(QString(), group);
    // Takes the label made above, so the labels have to come first.
    m_showMinimum = MakeCheckBox(kShowMinimumId, m_minimumLabel, group);
    m_showMaximum = MakeCheckBox(kShowMaximumId, m_maximumLabel, group);
    grid->addWidget(m_minimumLabel, 0, 0);
    grid->addWidget(m_showMinimum, 0, 1);
    grid->addWidget(m_maximumLabel, 1, 0);
    grid->addWidget(m_showMaximum, 1, 1);
    grid->setColumnStretch(2, 1);

    // clicked comes from the user only, so setChecked elsewhere on this page does not reach the
    // host through this.
    connect(m_showMinimum, &QCheckBox::clicked, this,
            [this](bool checked) { Host().OnNeedleShowMinimum(checked); });
    connect(m_showMaximum, &QCheckBox::clicked, this,
            [this](bool checked) { Host().OnNeedleShowMaximum(checked); });

    RetranslateUi();
    // Needs both boxes to exist, and already makes its calls to the host during construction.
    ResetDefaults();
    FinishInitialisation();
}

void CTabSetDisplayNeedle::RetranslateUi() {
    m_group->SetTitle(tr("Needle Settings"));
    SetCaption(m_minimumLabel, tr("Show Minimum:"));
    SetCaption(m_maximumLabel, tr("Show Maximum:"));
}

void CTabSetDisplayNeedle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // After the own captions, so that the base fits the page to the new texts.
    CSetDisplayPage::changeEvent(event);
}

bool CTabSetDisplayNeedle::ShowsMinimum() const {
    return m_showMinimum->isChecked();
}

bool CTabSetDisplayNeedle::ShowsMaximum() const {
    return m_showMaximum->isChecked();
}

void CTabSetDisplayNeedle::ResetDefaults() {
    SetDigits(0);
    // SetDigits only stores and shows the choice, so the host is told separately.
    Host().OnDigitsChosen(0);
    m_showMinimum->setChecked(false);
    m_showMaximum->setChecked(false);
    // Sent even if the box was already clear, so the host's state matches the page afterwards.
    Host().OnNeedleShowMinimum(false);
    Host().OnNeedleShowMaximum(false);
}

// Copies the state as shown; a check box has no half-typed value that would need a check first.
void CTabSetDisplayNeedle::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.needleShowMinimum = ShowsMinimum();
    record.needleShowMaximum = ShowsMaximum();
}

void CTabSetDisplayNeedle::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    m_showMinimum->setChecked(record.needleShowMinimum);
    // Reads the box back after setting it, so the host gets exactly what the page shows.
    Host().OnNeedleShowMinimum(ShowsMinimum());
    m_showMaximum->setChecked(record.needleShowMaximum);
    Host().OnNeedleShowMaximum(ShowsMaximum());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_settings_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "acquisition_file_request.h"
#include "colored_group_box.h"
#include "page_controls.h"
#include "settings_host.h"

namespace {
// Adds "label [box]" to a row; the label names the box.
QCheckBox* AddLabelledBox(QHBoxLayout* row, int id, const QString& text, QWidget* parent) {
    QLabel* label = MakeLabel(text, parent);
    QCheckBox* box = MakeCheckBox(id, label, parent);
    row->addWidget(label);
    row->addWidget(box);
    return box;
}
} // namespace

CStatisticsSettingsPage::CStatisticsSettingsPage(CSettingsHost* host, int digitsGroupId,
                                                 int groupId, int continuousId, int fixedId,
                                                 const QString& pdfReportKey, QWidget* parent)
    : CSetDisplayPage(host, digitsGroupId, parent), m_pdfReportKey(pdfReportKey) {
    CColoredGroupBox* group = AddGroup(groupId, QStringLiteral("Statistics Settings"));
    m_group = group;
    auto* rows = new QVBoxLayout(group);

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(MakeLabel(QStringLiteral("Duration:"), group));
    modeRow->addSpacing(10);
    m_continuous = AddLabelledBox(modeRow, continuousId, QStringLiteral("Continuous"), group);
    modeRow->addSpacing(20);
    m_fixed = AddLabelledBox(modeRow, fixedId, QStringLiteral("Fixed"), group);
    modeRow->addStretch(1);
    rows->addLayout(modeRow);

    rows->addWidget(
        MakeLabel(QStringLiteral("Enter the total duration of the acquisition:"), group));
    m_durationRow = new QHBoxLayout;
    rows->addLayout(m_durationRow);

    auto* saveRow = new QHBoxLayout;
    m_saveStatistics =
        AddLabelledBox(saveRow, kSaveStatisticsId,
                       QStringLiteral("Save statistics to the acquisition file:"), group);
    saveRow->addStretch(1);
    rows->addLayout(saveRow);

    const FileNameRow fileRow = AddFileNameRow(rows, kFileNameId, kBrowseId, group);
    m_fileName = fileRow.edit;

    auto* pdfRow = new QHBoxLayout;
    m_writePdfReport =
        AddLabelledBox(pdfRow, kWritePdfReportId,
                       QStringLiteral("Write a PDF report beside the acquisition file"), group);
    pdfRow->addStretch(1);
    rows->addLayout(pdfRow);
    m_writePdfReport->setChecked(QSettings().value(m_pdfReportKey, false).toBool());
    connect(m_writePdfReport, &QCheckBox::clicked, this,
            [this](bool checked) { QSettings().setValue(m_pdfReportKey, checked); });

    connect(m_continuous, &QCheckBox::clicked, this, &CStatisticsSettingsPage::OnContinuousClicked);
    connect(m_fixed, &QCheckBox::clicked, this, &CStatisticsSettingsPage::OnFixedClicked);
    connect(m_saveStatistics, &QCheckBox::clicked, this,
            &CStatisticsSettingsPage::OnSaveStatisticsClicked);
    connect(fileRow.browse, &QPushButton::clicked, this, &CStatisticsSettingsPage::ChooseFileName);
}

bool CStatisticsSettingsPage::IsContinuousChecked() const {
    return m_continuous->isChecked();
}

bool CStatisticsSettingsPage::IsFixedChecked() const {
    return m_fixed->isChecked();
}

bool CStatisticsSettingsPage::IsSaveStatisticsChecked() const {
    return m_saveStatistics->isChecked();
}

bool CStatisticsSettingsPage::IsWritePdfReportChecked() const {
    return m_writePdfReport->isChecked();
}

void CStatisticsSettingsPage::SetWritePdfReport(bool on) {
    m_writePdfReport->setChecked(on);
}

QString CStatisticsSettingsPage::FileNameText() const {
    return m_fileName->text();
}

void CStatisticsSettingsPage::SetFileNameText(const QString& path) {
    m_fileName->setText(path);
}

void CStatisticsSettingsPage::SetSaveStatisticsEnabled(bool enabled) {
    m_saveStatistics->setEnabled(enabled);
}

void CStatisticsSettingsPage::SetContinuousAndFixed(bool continuous, bool fixed) {
    m_continuous->setChecked(continuous);
    m_fixed->setChecked(fixed);
}

void CStatisticsSettingsPage::SetSaveStatistics(bool save) {
    m_saveStatistics->setChecked(save);
}

void CStatisticsSettingsPage::OnContinuousClicked(bool checked) {
    if (checked) {
        // A continuous run never ends by itself, so it has no report to save.
        m_saveStatistics->setChecked(false);
        m_fixed->setChecked(false);
    } else {
        m_fixed->setChecked(true);
    }
}

void CStatisticsSettingsPage::OnFixedClicked(bool checked) {
    m_continuous->setChecked(!checked);
}

void CStatisticsSettingsPage::OnSaveStatisticsClicked(bool checked) {
    // Saving needs a run that ends: switch to a fixed duration.
    if (checked) {
        m_continuous->setChecked(false);
        m_fixed->setChecked(true);
    }
}

void CStatisticsSettingsPage::ChooseFileName() {
    ChooseAcquisitionFile(Host());
}

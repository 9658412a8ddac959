// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_settings_page.h"

#include <QCheckBox>
#include <QEvent>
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
QCheckBox* AddLabelledBox(QHBoxLayout* row, int id, QLabel*& label, QWidget* parent) {
    // `label` refers to the caller's member, so the label made here stays reachable for
    // RetranslateUi. It has to exist before the next line, which hands it to the box.
    label = MakeLabel(QString(), parent);
    QCheckBox* box = MakeCheckBox(id, label, parent);
    row->addWidget(label);
    row->addWidget(box);
    return box;
}
} // namespace

// Builds the group from top to bottom and leaves every caption empty until RetranslateUi at the
// end. FinishInitialisation is not called here: the derived page still has duration entries to
// add, and the extent has to be measured after them.
CStatisticsSettingsPage::CStatisticsSettingsPage(CSettingsHost* host, int digitsGroupId,
                                                 int groupId, int continuousId, int fixedId,
                                                 const QString& pdfReportKey, QWidget* parent)
    : CSetDisplayPage(host, digitsGroupId, parent), m_pdfReportKey(pdfReportKey) {
    CColoredGroupBox* group = AddGroup(groupId);
    m_group = group;
    auto* rows = new QVBoxLayout(group);

    auto* modeRow = new QHBoxLayout;
    m_durationLabel = MakeLabel(QString(), group);
    modeRow->addWidget(m_durationLabel);
    modeRow->addSpacing(10);
    m_continuous = AddLabelledBox(modeRow, continuousId, m_continuousLabel, group);
    modeRow->addSpacing(20);
    m_fixed = AddLabelledBox(modeRow, fixedId, m_fixedLabel, group);
    modeRow->addStretch(1);
    rows->addLayout(modeRow);

    m_durationPrompt = MakeLabel(QString(), group);
    rows->addWidget(m_durationPrompt);
    // Still empty here, but it already has its place between the prompt and the save row. The
    // derived page reaches it through DurationRow(), and widgets added to it become children of
    // the group.
    m_durationRow = new QHBoxLayout;
    rows->addLayout(m_durationRow);

    auto* saveRow = new QHBoxLayout;
    m_saveStatistics = AddLabelledBox(saveRow, kSaveStatisticsId, m_saveStatisticsLabel, group);
    saveRow->addStretch(1);
    rows->addLayout(saveRow);

    // The whole row is kept because RetranslateUi needs it again; m_fileName is only a shortcut to
    // its edit.
    m_fileRow = AddFileNameRow(rows, kFileNameId, kBrowseId, group);
    m_fileName = m_fileRow.edit;

    auto* pdfRow = new QHBoxLayout;
    m_writePdfReport = AddLabelledBox(pdfRow, kWritePdfReportId, m_writePdfReportLabel, group);
    pdfRow->addStretch(1);
    rows->addLayout(pdfRow);
    // A key that was never written reads as false, so the box starts clear until the user has
    // clicked it once.
    m_writePdfReport->setChecked(QSettings().value(m_pdfReportKey, false).toBool());
    connect(m_writePdfReport, &QCheckBox::clicked, this,
            [this](bool checked) { QSettings().setValue(m_pdfReportKey, checked); });

    // These use clicked, not toggled: setChecked does not emit clicked, so the handlers can set
    // each other's boxes without calling one another, and values set by code run no box logic.
    connect(m_continuous, &QCheckBox::clicked, this, &CStatisticsSettingsPage::OnContinuousClicked);
    connect(m_fixed, &QCheckBox::clicked, this, &CStatisticsSettingsPage::OnFixedClicked);
    connect(m_saveStatistics, &QCheckBox::clicked, this,
            &CStatisticsSettingsPage::OnSaveStatisticsClicked);
    connect(m_fileRow.browse, &QPushButton::clicked, this,
            &CStatisticsSettingsPage::ChooseFileName);
    // Has to follow the creation of all the labels and the file row, since it uses each of them
    // without a null check.
    RetranslateUi();
}

// Private and not virtual: each class in the chain has its own RetranslateUi for its own texts,
// called from its constructor and from its changeEvent.
void CStatisticsSettingsPage::RetranslateUi() {
    m_group->SetTitle(tr("Statistics Settings"));
    m_durationLabel->setText(tr("Duration:"));
    SetCaption(m_continuousLabel, tr("Continuous"));
    SetCaption(m_fixedLabel, tr("Fixed"));
    m_durationPrompt->setText(tr("Enter the total duration of the acquisition:"));
    SetCaption(m_saveStatisticsLabel, tr("Save statistics to the acquisition file:"));
    RetranslateFileNameRow(m_fileRow);
    SetCaption(m_writePdfReportLabel, tr("Write a PDF report beside the acquisition file"));
}

void CStatisticsSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The base goes last because it fits the page's extent to the content's size hint, which has
    // to count the new texts already.
    CSetDisplayPage::changeEvent(event);
}

// Defined here because the conversion to QWidget needs the full CColoredGroupBox type, which the
// header only declares.
QWidget* CStatisticsSettingsPage::Group() const {
    return m_group;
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

// setChecked does not emit clicked, the signal whose handler writes the value to QSettings.
void CStatisticsSettingsPage::SetWritePdfReport(bool on) {
    m_writePdfReport->setChecked(on);
}

QString CStatisticsSettingsPage::FileNameText() const {
    return m_fileName->text();
}

void CStatisticsSettingsPage::SetFileNameText(const QString& path) {
    m_fileName->setText(path);
}

// Stops only the user's clicks. setChecked also works on a disabled box, so SetSaveStatistics
// takes effect either way.
void CStatisticsSettingsPage::SetSaveStatisticsEnabled(bool enabled) {
    m_saveStatistics->setEnabled(enabled);
}

// Takes both values as given, so a caller can set both boxes or clear both. IsContinuousRun looks
// at Fixed alone: with both clear, the run counts as continuous.
void CStatisticsSettingsPage::SetContinuousAndFixed(bool continuous, bool fixed) {
    m_continuous->setChecked(continuous);
    m_fixed->setChecked(fixed);
}

void CStatisticsSettingsPage::SetSaveStatistics(bool save) {
    m_saveStatistics->setChecked(save);
}

// Runs after the box has changed, so `checked` is the new state. Checking Continuous clears Fixed
// and the save box; clearing it checks Fixed and leaves the save box as it is.
void CStatisticsSettingsPage::OnContinuousClicked(bool checked) {
    if (checked) {
        // A continuous run never ends by itself, so it has no report to save.
        m_saveStatistics->setChecked(false);
        m_fixed->setChecked(false);
    } else {
        // Keeps a duration mode selected: without this, clearing Continuous could leave both boxes
        // off.
        m_fixed->setChecked(true);
    }
}

void CStatisticsSettingsPage::OnFixedClicked(bool checked) {
    m_continuous->setChecked(!checked);
}

// Clearing the save box changes nothing else, so the run stays in the mode it was in.
void CStatisticsSettingsPage::OnSaveStatisticsClicked(bool checked) {
    // Saving needs a run that ends: switch to a fixed duration.
    if (checked) {
        m_continuous->setChecked(false);
        m_fixed->setChecked(true);
    }
}

// The edit is not written here. The page gets the name through SetFileNameText, by which the
// application keeps the statistics and acquisition pages on one file name.
void CStatisticsSettingsPage::ChooseFileName() {
    ChooseAcquisitionFile(Host());
}

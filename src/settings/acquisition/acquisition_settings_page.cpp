// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_settings_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "acquisition_file_request.h"
#include "colored_group_box.h"
#include "page_controls.h"
#include "page_scroll_area.h"
#include "ribbon_images.h"
#include "settings_host.h"

namespace {

// The scrolling of the other settings pages, with every step a tenth of the range r, the
// part of the page that does not fit: vertical line and page steps, horizontal steps and
// each wheel notch.
class CTenthStepScrollArea : public CPageScrollArea {
public:
    using CPageScrollArea::CPageScrollArea;

protected:
    bool event(QEvent* event) override {
        const bool handled = CPageScrollArea::event(event);
        if (event->type() == QEvent::LayoutRequest)
            ApplySteps();
        return handled;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // QScrollArea sets its own page steps when the page content is resized.
        const bool filtered = CPageScrollArea::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::Resize)
            ApplySteps();
        return filtered;
    }

    void resizeEvent(QResizeEvent* event) override {
        CPageScrollArea::resizeEvent(event);
        ApplySteps();
    }

    void wheelEvent(QWheelEvent* event) override {
        QScrollBar* bar = verticalScrollBar();
        const int delta = event->angleDelta().y();
        if (delta < 0)
            bar->setValue(bar->value() + Tenth(bar->maximum())); // kept within 0 and r
        else if (delta > 0)
            bar->setValue(bar->value() - Tenth(bar->maximum()));
        event->accept();
    }

private:
    // At least one pixel while there is anything to scroll.
    static int Tenth(int range) { return range > 0 ? std::max(1, range / 10) : 0; }

    void ApplySteps() {
        for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
            bar->setSingleStep(Tenth(bar->maximum()));
            bar->setPageStep(Tenth(bar->maximum()));
        }
    }
};

} // namespace

CAcquisitionSettingsPage::CAcquisitionSettingsPage(CSettingsHost* host, int groupId, int fileNameId,
                                                   int timeStampId, QWidget* parent)
    : CColoredDialog(parent), m_host(host) {
    Q_ASSERT(host != nullptr);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new CTenthStepScrollArea(this);
    pageLayout->addWidget(scroll);

    m_content = new QWidget;
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(10, 10, 10, 10);
    scroll->setWidget(m_content);
    // QScrollArea makes its widget opaque; the page background must show through.
    m_content->setAutoFillBackground(false);

    CColoredGroupBox* group = MakeGroupBox(groupId, QString(), m_content);
    group->SetIcon(RoleIcon(QStringLiteral("group-file")));
    m_group = group;
    column->addWidget(group);
    column->addStretch(1); // the group stays at the top of a tall page

    auto* rows = new QVBoxLayout(group);
    m_introduction = MakeLabel(QString(), group);
    rows->addWidget(m_introduction);
    m_parameterRows = new QVBoxLayout;
    rows->addLayout(m_parameterRows);

    m_fileRow = AddFileNameRow(rows, fileNameId, kBrowseId, group);
    m_fileName = m_fileRow.edit;

    auto* stampRow = new QHBoxLayout;
    m_timeStampLabel = MakeLabel(QString(), group);
    m_timeStamp = MakeCheckBox(timeStampId, m_timeStampLabel, group);
    stampRow->addWidget(m_timeStampLabel);
    stampRow->addWidget(m_timeStamp);
    stampRow->addStretch(1);
    rows->addLayout(stampRow);

    connect(m_fileRow.browse, &QPushButton::clicked, this,
            [this] { ChooseAcquisitionFile(Host()); });
    RetranslateUi();
}

void CAcquisitionSettingsPage::RetranslateUi() {
    m_group->SetTitle(tr("Acquisition"));
    m_introduction->setText(
        tr("Enter your acquisition parameters below and select your file name:"));
    RetranslateFileNameRow(m_fileRow);
    SetCaption(m_timeStampLabel, tr("Time Stamp:"));
}

void CAcquisitionSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        if (m_initialised)
            FitContent();
    }
    CColoredDialog::changeEvent(event);
}

QWidget* CAcquisitionSettingsPage::Group() const {
    return m_group;
}

CAcquisitionSettingsPage::~CAcquisitionSettingsPage() {
    // Qt deletes the entries later, in ~QWidget, and takes the focus from them there; the
    // checks belong to the derived page, already gone, and are dropped here.
    m_leaveChecks.Clear();
    m_changeChecks.clear();
}

UserPrompt& CAcquisitionSettingsPage::Prompt() const {
    return m_host->Prompt();
}

QString CAcquisitionSettingsPage::FileNameText() const {
    return m_fileName->text();
}

void CAcquisitionSettingsPage::SetFileNameText(const QString& path) {
    m_fileName->setText(path);
}

bool CAcquisitionSettingsPage::IsTimeStampChecked() const {
    return m_timeStamp->isChecked();
}

void CAcquisitionSettingsPage::SetTimeStamp(bool on) {
    m_timeStamp->setChecked(on);
}

void CAcquisitionSettingsPage::CheckOnChange(QLineEdit* edit, std::function<void()> check) {
    m_changeChecks.emplace_back(edit, std::move(check));
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { RunChangeCheck(edit); });
}

void CAcquisitionSettingsPage::SetCheckedText(QLineEdit* edit, const QString& text) {
    {
        const QScopedValueRollback<bool> writing(m_checking, true);
        edit->setText(text);
    }
    RunChangeCheck(edit);
}

void CAcquisitionSettingsPage::RunChangeCheck(QLineEdit* edit) {
    // A check that replaces an out-of-range text writes a value inside the range: the change
    // it causes needs no second check.
    if (m_checking)
        return;
    const QScopedValueRollback<bool> checking(m_checking, true);
    for (const auto& [checked, check] : m_changeChecks) {
        if (checked == edit) {
            check();
            break;
        }
    }
}

void CAcquisitionSettingsPage::CheckOnLeave(QLineEdit* edit, std::function<void()> check) {
    m_leaveChecks.Add(edit, std::move(check), this);
}

void CAcquisitionSettingsPage::FinishInitialisation() {
    FitContent();
    m_initialised = true;
}

void CAcquisitionSettingsPage::FitContent() {
    m_content->setMinimumSize(0, 0);
    m_content->setMinimumSize(m_content->sizeHint());
}

void CAcquisitionSettingsPage::keyPressEvent(QKeyEvent* event) {
    // A page is a dialog only for its look: Escape must not close it and Enter must not
    // press a button. Ignored keys go on to the window around the page.
    event->ignore();
}

bool CAcquisitionSettingsPage::eventFilter(QObject* watched, QEvent* event) {
    m_leaveChecks.Run(watched, event);
    return CColoredDialog::eventFilter(watched, event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_display_histogram.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "colored_group_box.h"
#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"

namespace {
// Until the first check the page holds these; the initial texts then replace them.
constexpr int kBarsBeforeFirstCheck = 10;
// Both starting values lie within their limits (10 bars in 5 to 100, 100 samples in 10 to 100000)
// but differ from the defaults of 50 and 1000.
constexpr int kPeriodBeforeFirstCheck = 100;
} // namespace

// The two entries are independent: each has its own limits, its own leave check and its own call
// to the host. Both are created in the initialiser list without a parent, and the grid below gives
// them to the group.
CTabSetDisplayHistogram::CTabSetDisplayHistogram(CSettingsHost* host, QWidget* parent)
    : CSetDisplayPage(host, kDigitsGroupId, parent),
      m_bars(MakeValueEdit(kBarsId, nullptr), kMinBars, kMaxBars, kBarsBeforeFirstCheck),
      m_period(MakeValueEdit(kPeriodId, nullptr), kMinPeriod, kMaxPeriod, kPeriodBeforeFirstCheck) {
    CColoredGroupBox* group = AddGroup(kGroupId);
    m_group = group;
    auto* grid = new QGridLayout(group);
    m_barsLabel = MakeLabel(QString(), group);
    m_periodLabel = MakeLabel(QString(), group);
    m_periodUnit = MakeLabel(QString(), group);
    grid->addWidget(m_barsLabel, 0, 0);
    grid->addWidget(m_bars.Edit(), 0, 1);
    grid->addWidget(m_periodLabel, 1, 0);
    grid->addWidget(m_period.Edit(), 1, 1);
    grid->addWidget(m_periodUnit, 1, 2);
    grid->setColumnStretch(3, 1);

    // Registered with the base, whose event filter runs the check; leaving one entry does not
    // check the other.
    CheckOnLeave(m_bars.Edit(), [this] { CheckBars(); });
    CheckOnLeave(m_period.Edit(), [this] { CheckPeriod(); });

    RetranslateUi();
    SetDigits(0);
    // Goes through CheckBars, so the host can be called while the page is still under
    // construction. Host() already works here because the base constructor has stored the pointer.
    SetBarsText(kDefaultBars);
    SetPeriodText(kDefaultPeriod);
    // Last, because it measures the content with its captions and draws the digit pictures for the
    // first time.
    FinishInitialisation();
}

void CTabSetDisplayHistogram::RetranslateUi() {
    m_group->SetTitle(tr("Histogram Settings"));
    m_barsLabel->setText(tr("Bars"));
    m_periodLabel->setText(tr("Period"));
    m_periodUnit->setText(tr("Samples"));
}

void CTabSetDisplayHistogram::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CSetDisplayPage::changeEvent(event);
}

// Reached from the leave check and from SetBarsText; the host hears only of a value that Check
// returns.
void CTabSetDisplayHistogram::CheckBars() {
    if (const auto bars = m_bars.Check(Prompt()))
        Host().OnHistogramBars(*bars);
}

void CTabSetDisplayHistogram::CheckPeriod() {
    if (const auto samples = m_period.Check(Prompt()))
        Host().OnHistogramPeriod(*samples);
}

void CTabSetDisplayHistogram::SetBarsText(int bars) {
    m_bars.Edit()->setText(QString::number(bars));
    // Replacing the text does not count as leaving the entry, so the check is started by hand.
    CheckBars();
}

void CTabSetDisplayHistogram::SetPeriodText(int samples) {
    m_period.Edit()->setText(QString::number(samples));
    CheckPeriod();
}

void CTabSetDisplayHistogram::ResetDefaults() {
    SetDigits(0);
    SetBarsText(kDefaultBars);
    SetPeriodText(kDefaultPeriod);
}

// Bars and period come from the entry texts, not from Bars() and PeriodSamples(), so an edit not
// yet checked is captured too.
void CTabSetDisplayHistogram::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.histogramBars = ReadLeadingInt(m_bars.Edit()->text());
    record.histogramPeriod = ReadLeadingInt(m_period.Edit()->text());
}

void CTabSetDisplayHistogram::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    // GetDigits() gives the choice after SetDigits has turned anything outside 0 to 3 into 0.
    Host().OnDigitsChosen(GetDigits());
    // Loaded numbers take the same path as typed ones, so a record with 500 bars meets the limit
    // of 100 in the check.
    SetBarsText(record.histogramBars);
    SetPeriodText(record.histogramPeriod);
}

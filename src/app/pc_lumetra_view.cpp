// SPDX-License-Identifier: GPL-3.0-or-later
#include "pc_lumetra_view.h"

#include <initializer_list>

#include <QEvent>
#include <QVBoxLayout>

#include "acquisition_control.h"
#include "cmonitor.h"
#include "colored_tab_ctrl.h"
#include "display_page.h"
#include "ribbon_images.h"
#include "settings_host.h"
#include "shown_text.h"
#include "tab_order_by_layout.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_averaging.h"
#include "tab_set_display_histogram.h"
#include "tab_set_display_needle.h"
#include "tab_set_display_real_time.h"
#include "tab_set_display_scope.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"
#include "tab_set_measure.h"

namespace {

// Builds the settings pages once and swaps them through a tab control by place. Place 0 keeps the
// measure page, place 1 takes the page of the chosen display mode, and place 2 exists only while
// the measure mode and head category call for an acquisition page. Pages outside the tabs stay
// alive with their contents, and shared values are written to them as well. After a tab is
// inserted or removed, the colours are set again by hand, because Qt signals only a change of the
// current index.
const QColor kActiveTab(0, 174, 239);
constexpr int kDisplayTab = 1;
constexpr int kAcquisitionTab = 2;

// Modes 1 and 3 select the energy statistics page; any other number, even one out of range, counts
// as not energy.
bool IsEnergyMode(int mode) {
    return mode == 1 || mode == 3;
}

} // namespace

// Keeps `host` as a plain pointer and dereferences it during construction, so it must not be null
// and must outlive the view's use of it.
CPC_LUMETRA_View::CPC_LUMETRA_View(CSettingsHost* host, MeasurementSettings& measurement,
                                   QWidget* parent)
    : QWidget(parent), host_(host) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new CColoredTabCtrl(this);
    tabs_->setObjectName(QStringLiteral("settingsTabs"));
    tabs_->SetImageList({RoleIcon(QStringLiteral("group-mode")),
                         RoleIcon(QStringLiteral("settings")),
                         RoleIcon(QStringLiteral("group-file"))});
    layout->addWidget(tabs_);

    setMeasure_ = new CTabSetMeasure(measurement, host_->Prompt(), this);
    realTime_ = new CTabSetDisplayRealTime(host_, this);
    averaging_ = new CTabSetDisplayAveraging(host_, this);
    histogram_ = new CTabSetDisplayHistogram(host_, this);
    needle_ = new CTabSetDisplayNeedle(host_, this);
    scope_ = new CTabSetDisplayScope(host_, this);
    stats_ = new CTabSetDisplayStats(host_, this);
    statsEnergy_ = new CTabSetDisplayStatsE(host_, this);
    displayPages_ = {realTime_, averaging_, histogram_, needle_, scope_, stats_, statsEnergy_};
    // A child widget that is not hidden would appear together with its parent, drawn outside the
    // tabs.
    for (CSetDisplayPage* page : displayPages_)
        page->hide();
    acqPower_ = new CTabSetAcqPower(host_, this);
    acqEnergy_ = new CTabSetAcqEnergy(host_, this);
    acqPower_->hide();
    acqEnergy_->hide();
    // Tab goes through each page as it is laid out, not in the order its controls were made.
    for (QWidget* page : std::initializer_list<QWidget*>{setMeasure_, acqPower_, acqEnergy_})
        CTabOrderByLayout::Install(page);
    for (CSetDisplayPage* page : displayPages_)
        CTabOrderByLayout::Install(page);

    tabs_->AddTab(setMeasure_, ShownText("CPC_LUMETRA_View", kSetMeasure), 0);
    tabs_->AddTab(realTime_, ShownText("CPC_LUMETRA_View", kSetDisplay), kDisplayTab);
    tabs_->SetCurrentTabBold(true);
    // Connected only after the tabs are added, so their insertion does not reach the slot. Setting
    // index 0 when it is already current emits nothing, hence the direct call that gives the first
    // colours.
    connect(tabs_, &QTabWidget::currentChanged, this, &CPC_LUMETRA_View::OnActiveTabChanged);
    tabs_->setCurrentIndex(0);
    OnActiveTabChanged(0);
}

void CPC_LUMETRA_View::changeEvent(QEvent* event) {
    // Tab titles are plain copies of the translated text, so they have to be set again when the
    // language changes.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void CPC_LUMETRA_View::RetranslateUi() {
    // The tabs by place: Set Measure, Set Display, and Set Acquisition while there is one.
    const QString* names[] = {&kSetMeasure, &kSetDisplay, &kSetAcquisition};
    // With two tabs the loop stops before the third name; the limit of 3 keeps the index inside
    // `names`.
    for (int tab = 0; tab < tabs_->count() && tab < 3; ++tab)
        tabs_->setTabText(tab, ShownText("CPC_LUMETRA_View", *names[tab]));
}

void CPC_LUMETRA_View::OnActiveTabChanged(int index) {
    // Every tab dark blue, the active one light blue: exactly one light-blue tab, whatever
    // was added or removed meanwhile.
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->SetTabColors(i, i == index ? kActiveTab : CColoredTabCtrl::kTabBackground,
                            CColoredTabCtrl::kTabText);
}

void CPC_LUMETRA_View::SetActiveTab(int index) {
    if (index >= 0 && index < tabs_->count())
        tabs_->setCurrentIndex(index);
}

void CPC_LUMETRA_View::RemoveTab(int index) {
    if (index >= 0 && index < tabs_->count()) {
        // Qt's removeTab takes the page out without deleting it, so the same page can be inserted
        // again later.
        tabs_->removeTab(index);
        OnActiveTabChanged(tabs_->currentIndex());
    }
}

// Never returns null for a mode it does not know: those get the Real Time page. For Statistics the
// answer depends on the monitor's measure mode at the moment of the call.
CSetDisplayPage* CPC_LUMETRA_View::DisplaySettingsPage(int displayMode) const {
    switch (displayMode) {
    case kDisplayAveraging:
        return averaging_;
    case kDisplayHistogram:
        return histogram_;
    case kDisplayNeedle:
        return needle_;
    case kDisplayScope:
        return scope_;
    case kDisplayStatistics:
        return IsEnergyMode(host_->Monitor().GetMeasureMode())
                   ? static_cast<CSetDisplayPage*>(statsEnergy_)
                   : stats_;
    default:
        return realTime_;
    }
}

// Leaves Set Measure in front; ActivateDisplaySettingsTab brings the new page forward.
int CPC_LUMETRA_View::ShowDisplaySettings(int displayMode) {
    const int previousMode = host_->CurrentDisplayMode();
    // Read before the swap, so the digits of the previous mode's page can be handed to the new
    // one.
    const int digits = DisplaySettingsPage(previousMode)->GetDigits();
    SetActiveTab(0);
    RemoveTab(kDisplayTab);
    // With 6 while the scope is current, `mode` becomes the scope's number and its page is
    // inserted again. A current mode outside the range checked next ends as Real Time.
    int mode = displayMode == 6 ? previousMode : displayMode;
    if (mode < kDisplayAveraging || mode > kDisplayStatistics)
        mode = kDisplayRealTime;
    CSetDisplayPage* page = DisplaySettingsPage(mode);
    // Removing place 1 let an acquisition tab slide down from 2 to 1; inserting here pushes it
    // back to 2.
    tabs_->insertTab(kDisplayTab, page, ShownText("CPC_LUMETRA_View", kSetDisplay));
    tabs_->setTabIcon(kDisplayTab, RoleIcon(QStringLiteral("settings")));
    // Tab 0 stays current through the insertion, so no signal colours the new tab.
    OnActiveTabChanged(tabs_->currentIndex());
    // The digit choice follows the user from page to page.
    page->SetDigits(digits);
    return mode;
}

void CPC_LUMETRA_View::ActivateDisplaySettingsTab() {
    SetActiveTab(kDisplayTab);
}

QWidget* CPC_LUMETRA_View::AcquisitionTabPage() const {
    return tabs_->count() > kAcquisitionTab ? tabs_->widget(kAcquisitionTab) : nullptr;
}

void CPC_LUMETRA_View::ShowAcquisitionPageFor(int mode, int headCategory) {
    // Whatever the tab held goes first: there is never more than one.
    while (tabs_->count() > kAcquisitionTab)
        RemoveTab(kAcquisitionTab);
    // Three outcomes: no value means no third tab, true the energy page, false the power page.
    const std::optional<bool> energy = AcquisitionPageIsEnergy(mode, headCategory);
    if (!energy)
        return;
    QWidget* page = *energy ? static_cast<QWidget*>(acqEnergy_) : acqPower_;
    tabs_->insertTab(kAcquisitionTab, page, ShownText("CPC_LUMETRA_View", kSetAcquisition));
    tabs_->setTabIcon(kAcquisitionTab, RoleIcon(QStringLiteral("group-file")));
    OnActiveTabChanged(tabs_->currentIndex());
}

// Writes to pages outside the tabs too, so a later swap hands on the same digits.
void CPC_LUMETRA_View::SetDigitsOnDisplaySettingsPages(int digits) {
    for (CSetDisplayPage* page : displayPages_)
        page->SetDigits(digits);
}

// Duration belongs to the power pair of pages and the pulse count to the energy pair; both pages
// of a pair are written, whether shown or not.
void CPC_LUMETRA_View::SetSharedDuration(const QString& days, const QString& hours,
                                         const QString& minutes, const QString& seconds) {
    stats_->SetDurationTexts(days, hours, minutes, seconds);
    acqPower_->SetDurationTexts(days, hours, minutes, seconds);
}

void CPC_LUMETRA_View::SetSharedPulses(const QString& pulses) {
    statsEnergy_->SetPulsesTextSilently(pulses);
    acqEnergy_->SetPulsesTextSilently(pulses);
}

void CPC_LUMETRA_View::SetSharedFileName(const QString& path) {
    stats_->SetFileNameText(path);
    statsEnergy_->SetFileNameText(path);
    acqPower_->SetFileNameText(path);
    acqEnergy_->SetFileNameText(path);
}

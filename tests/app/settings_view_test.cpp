// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTabBar>

#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "pc_lumetra_view.h"
#include "picture_button.h"
#include "tab_real_time.h"
#include "tab_set_display_real_time.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"
#include "tab_set_measure.h"

namespace {

// Checks the settings tabs through the real window: which page sits in which tab, which tab is
// highlighted, and how the digit and display choices travel between pages. Display changes go in
// through SettingsRouting and are read back from the tab control and the view's page getters. Two
// tests connect to the simulated monitor because their result depends on a head or on a live
// connection; the others use the window as it starts. Each test builds its own AppRig, so no
// choice leaks into the next.
const QColor kLightBlue(0, 174, 239);

// Callers expect exactly 1, so a highlight left behind on the old tab fails as surely as a missing
// one.
int LightBlueTabs(const CColoredTabCtrl& tabs) {
    int count = 0;
    for (int i = 0; i < tabs.count(); ++i)
        count += tabs.TabBackgroundColor(i) == kLightBlue ? 1 : 0;
    return count;
}

TEST(SettingsView, TabsAndTheirColours) {
    AppRig rig;
    CPC_LUMETRA_View& view = *rig.Frame().View();
    CColoredTabCtrl& tabs = *view.TabControl();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Set Measure"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Set Display"));
    EXPECT_EQ(tabs.widget(0), view.SetMeasurePage());
    EXPECT_EQ(tabs.widget(1), view.DisplaySettingsPage(kDisplayRealTime));
    // Covers both directions and also 1 after 1, where the tab is already current and its colours
    // must survive the repeated choice.
    for (int index : {1, 0, 1, 1, 0}) {
        tabs.setCurrentIndex(index);
        EXPECT_EQ(LightBlueTabs(tabs), 1);
        EXPECT_EQ(tabs.TabBackgroundColor(index), kLightBlue);
        // With two tabs, 1 - index is the other one: 1 gives 0 and 0 gives 1. This relies on the
        // count asserted above.
        EXPECT_EQ(tabs.TabBackgroundColor(1 - index), CColoredTabCtrl::kTabBackground);
        EXPECT_EQ(tabs.TabTextColor(index), QColor(255, 255, 255));
    }
}

TEST(SettingsView, ShowingADisplayPutsItsPageInAndHandsTheDigitsOver) {
    AppRig rig;
    CPC_LUMETRA_View& view = *rig.Frame().View();
    CColoredTabCtrl& tabs = *view.TabControl();
    // Starts on the second tab, so that index 0 after the display change proves a real move.
    tabs.setCurrentIndex(1);
    view.DisplaySettingsPage(kDisplayRealTime)->SetDigits(2);

    rig.app->SettingsRouting().ShowDisplaySettings(kDisplayStatistics);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayStatistics);
    EXPECT_EQ(tabs.currentIndex(), 0) << "a display change makes Set Measure active";
    // Not measuring energy: the power statistics page.
    EXPECT_EQ(tabs.widget(1), view.StatisticsPage());
    EXPECT_EQ(view.StatisticsPage()->GetDigits(), 2);
    EXPECT_EQ(LightBlueTabs(tabs), 1);

    // Any other mode number falls back to Real Time; 6 means the current display.
    rig.app->SettingsRouting().ShowDisplaySettings(42);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayRealTime);
    rig.app->SettingsRouting().ShowDisplaySettings(6);
    EXPECT_EQ(tabs.widget(1), view.DisplaySettingsPage(kDisplayRealTime));
    // Three display changes later there are still two tabs: the page is swapped, not added.
    EXPECT_EQ(tabs.count(), 2);
}

TEST(SettingsView, StatisticsPageFollowsTheMeasureMode) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    CPC_LUMETRA_View& view = *rig.Frame().View();
    rig.app->SettingsRouting().ShowDisplaySettings(kDisplayStatistics);
    EXPECT_EQ(view.TabControl()->widget(1), view.EnergyStatisticsPage());
    // The display stays Statistics, so the next call has to pick the page again from the measure
    // mode alone.
    rig.app->Monitor().SetMeasureMode(4); // average power
    rig.app->SettingsRouting().ShowDisplaySettings(kDisplayStatistics);
    EXPECT_EQ(view.TabControl()->widget(1), view.StatisticsPage());
}

TEST(SettingsView, DigitChoiceReachesEveryPageAndTheReadout) {
    AppRig rig;
    CPC_LUMETRA_View& view = *rig.Frame().View();
    auto* plusThree = view.DisplaySettingsPage(kDisplayRealTime)
                          ->findChild<CPictureButton*>(QStringLiteral("picture1101"));
    ASSERT_NE(plusThree, nullptr);
    plusThree->click();
    for (CSetDisplayPage* page : view.DisplaySettingsPages())
        EXPECT_EQ(page->GetDigits(), 3);
    EXPECT_EQ(rig.Frame().RealTimePage()->Readout().ExtraDigits(), 3);
}

TEST(SettingsView, TheRealTimeSettingsButtonOpensSetDisplay) {
    AppRig rig;
    auto* action =
        rig.Frame().RealTimePage()->findChild<QAction*>(QStringLiteral("displaySettingsAction"));
    ASSERT_NE(action, nullptr);
    // Puts Set Measure in front first, so that index 1 can only come from the action.
    rig.Frame().View()->SetActiveTab(0);
    action->trigger();
    EXPECT_EQ(rig.Frame().View()->TabControl()->currentIndex(), 1);
}

TEST(SettingsView, DisconnectingClearsTheSetMeasurePage) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    CTabSetMeasure* page = rig.Frame().View()->SetMeasurePage();
    ASSERT_TRUE(rig.app->Measurement().IsConnected());
    // The same command connects and disconnects; here the rig is already connected, so it
    // disconnects.
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_FALSE(rig.app->Measurement().IsConnected());
    auto* ranges = page->findChild<QComboBox*>(QStringLiteral("combo1042"));
    auto* modes = page->findChild<QComboBox*>(QStringLiteral("combo1044"));
    ASSERT_TRUE(ranges && modes);
    EXPECT_EQ(ranges->count(), 0);
    EXPECT_EQ(modes->count(), 0);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "app_rig.h"
#include "cmonitor.h"
#include "colored_tab_ctrl.h"
#include "custom_mem_dc.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "recording_settings_host.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "statistics_panel.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_set_display_needle.h"
#include "tab_set_display_scope.h"
#include "tab_statistics.h"

namespace {

TEST(DisplayPages, TheNavigationBarHoldsThePagesInOrder) {
    AppRig rig;
    COutlookBar& bar = *rig.Frame().NavigationBar();
    ASSERT_GE(bar.PageCount(), 3);
    EXPECT_EQ(bar.PageText(0), QStringLiteral("Real Time"));
    EXPECT_EQ(bar.PageText(1), QStringLiteral("Scope"));
    EXPECT_EQ(bar.PageText(2), QStringLiteral("Needle"));
    EXPECT_EQ(bar.Page(1), rig.Frame().ScopePage());
    EXPECT_EQ(bar.Page(2), rig.Frame().NeedlePage());
    EXPECT_EQ(bar.PageText(3), QStringLiteral("Averaging"));
    EXPECT_EQ(bar.Page(3), rig.Frame().AveragingPage());
    EXPECT_EQ(bar.PageText(4), QStringLiteral("Histogram"));
    EXPECT_EQ(bar.Page(4), rig.Frame().HistogramPage());
    EXPECT_EQ(bar.PageText(5), QStringLiteral("Statistics"));
    EXPECT_EQ(bar.PageCount(), 6);
    for (int i = 0; i < bar.PageCount(); ++i)
        EXPECT_FALSE(bar.PageButton(i)->icon().isNull()) << i;
    // Showing a page brings its settings page forward.
    rig.Frame().show();
    bar.SetCurrentPage(1);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayScope);
    bar.SetCurrentPage(2);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayNeedle);
    bar.SetCurrentPage(3);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayAveraging);
    bar.SetCurrentPage(4);
    EXPECT_EQ(rig.app->CurrentDisplayMode(), kDisplayHistogram);
    // The pages' settings buttons open the "Set Display" tab.
    rig.Frame().View()->SetActiveTab(0);
    rig.Frame().ScopePage()->SettingsAction()->trigger();
    EXPECT_EQ(rig.Frame().View()->TabControl()->currentIndex(), 1);
}

TEST(DisplayPages, SetDisplayValuesReachThePages) {
    AppRig rig;
    CPC_LUMETRA_View& view = *rig.Frame().View();
    auto* scopeSettings =
        qobject_cast<CTabSetDisplayScope*>(view.DisplaySettingsPage(kDisplayScope));
    auto* needleSettings =
        qobject_cast<CTabSetDisplayNeedle*>(view.DisplaySettingsPage(kDisplayNeedle));
    ASSERT_NE(scopeSettings, nullptr);
    ASSERT_NE(needleSettings, nullptr);

    auto* span = scopeSettings->findChild<QLineEdit*>(QStringLiteral("edit1124"));
    ASSERT_NE(span, nullptr);
    span->setText(QStringLiteral("120"));
    QTest::keyClick(span, Qt::Key_Return);
    EXPECT_EQ(scopeSettings->SpanSeconds(), 120);
    EXPECT_EQ(rig.Frame().ScopePage()->Graph().TimeSpan(), 120.0);

    auto* statistics = scopeSettings->findChild<QCheckBox*>(QStringLiteral("check1113"));
    ASSERT_NE(statistics, nullptr);
    statistics->click();
    EXPECT_EQ(rig.Frame().ScopePage()->Graph().ShowStatistics(), statistics->isChecked());

    for (const char* name : {"check1123", "check1114"}) {
        auto* box = needleSettings->findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->click();
    }
    EXPECT_EQ(rig.Frame().NeedlePage()->Gauge().ShowsMinimum(), needleSettings->ShowsMinimum());
    EXPECT_EQ(rig.Frame().NeedlePage()->Gauge().ShowsMaximum(), needleSettings->ShowsMaximum());
    EXPECT_TRUE(needleSettings->ShowsMinimum());

    auto* period = view.DisplaySettingsPage(kDisplayAveraging)
                       ->findChild<QLineEdit*>(QStringLiteral("edit1141"));
    ASSERT_NE(period, nullptr);
    period->setText(QStringLiteral("30"));
    QTest::keyClick(period, Qt::Key_Return);
    EXPECT_EQ(rig.Frame().AveragingPage()->Model().Period(), 30);

    CSetDisplayPage* histogramSettings = view.DisplaySettingsPage(kDisplayHistogram);
    auto* bars = histogramSettings->findChild<QLineEdit*>(QStringLiteral("edit1162"));
    auto* samples = histogramSettings->findChild<QLineEdit*>(QStringLiteral("edit1163"));
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(samples, nullptr);
    bars->setText(QStringLiteral("20"));
    QTest::keyClick(bars, Qt::Key_Return);
    samples->setText(QStringLiteral("500"));
    QTest::keyClick(samples, Qt::Key_Return);
    EXPECT_EQ(rig.Frame().HistogramPage()->Worker().Snapshot().bins.size(), 20u);
}

namespace {

// The measurement settings of a window with no monitor behind it.
struct PlaceholderLink : MeasurementLink {
    PlaceholderLink(CMonitor& m, UserPrompt& p) : monitor(m), prompt(p) {}
    CMonitor& monitor;
    UserPrompt& prompt;
    CMonitor& Monitor() override { return monitor; }
    UserPrompt& Prompt() override { return prompt; }
    void SetStatusRereadPending() override {}
};

} // namespace

TEST(DisplayPages, PagesStartWithWhatTheirSettingsPagesShow) {
    // A host that passes nothing on: the values the settings pages announce while the window
    // is built are lost, as they were before the window stood. Only the sync can bring them.
    CMonitor monitor;
    RecordingPrompt prompt;
    RecordingSettingsHost host(&monitor, &prompt);
    PlaceholderLink link{monitor, prompt};
    MeasurementSettings measurement(link);
    CMainFrame frame(&host, measurement);
    CPC_LUMETRA_View& view = *frame.View();
    CSettingsRecord record;
    view.DisplaySettingsPage(kDisplayScope)->CaptureSettings(record);
    record.scopeSpanSeconds = 300;
    record.scopeShowStatistics = true;
    record.needleShowMinimum = true;
    record.needleShowMaximum = true;
    view.DisplaySettingsPage(kDisplayScope)->ApplySettings(record);
    view.DisplaySettingsPage(kDisplayNeedle)->ApplySettings(record);
    record.averagingPeriod = 45;
    view.DisplaySettingsPage(kDisplayAveraging)->ApplySettings(record);
    record.histogramBars = 30;
    record.histogramPeriod = 2000;
    view.DisplaySettingsPage(kDisplayHistogram)->ApplySettings(record);
    view.DisplaySettingsPage(kDisplayRealTime)->SetDigits(2);
    ASSERT_EQ(frame.ScopePage()->Graph().TimeSpan(), CTabScope::kDefaultSpanSeconds);

    frame.SyncDisplaySettings();
    EXPECT_EQ(frame.ScopePage()->Graph().TimeSpan(), 300.0);
    EXPECT_TRUE(frame.ScopePage()->Graph().ShowStatistics());
    EXPECT_TRUE(frame.NeedlePage()->Gauge().ShowsMinimum());
    EXPECT_TRUE(frame.NeedlePage()->Gauge().ShowsMaximum());
    EXPECT_EQ(frame.ScopePage()->ExtraDigits(), 2);
    EXPECT_EQ(frame.NeedlePage()->ExtraDigits(), 2);
    EXPECT_EQ(frame.AveragingPage()->Model().Period(), 45);
    EXPECT_EQ(frame.HistogramPage()->Worker().Snapshot().bins.size(), 30u);
    EXPECT_EQ(frame.RealTimePage()->Readout().ExtraDigits(), 2);

    // And at start-up the window does this itself: a fresh window's pages show what its
    // settings pages show.
    CMainFrame fresh(&host, measurement);
    auto* scopeSettings =
        qobject_cast<CTabSetDisplayScope*>(fresh.View()->DisplaySettingsPage(kDisplayScope));
    EXPECT_EQ(fresh.ScopePage()->Graph().TimeSpan(), scopeSettings->SpanSeconds());
    EXPECT_EQ(fresh.ScopePage()->Graph().ShowStatistics(), scopeSettings->ShowsStatistics());
    EXPECT_EQ(fresh.AveragingPage()->Model().Period(), 10);
}

TEST(DisplayPages, ReadingsFromTheMonitorReachEveryPageThroughTheWindow) {
    AppRig rig; // thermal head, 0.25 W
    ASSERT_TRUE(rig.Connect());
    CTabScope& scope = *rig.Frame().ScopePage();
    CTabNeedle& needle = *rig.Frame().NeedlePage();
    scope.resize(900, 500);
    needle.resize(640, 600);
    ASSERT_TRUE(PumpUntil([&] { return scope.Graph().DrawnCount() >= 3; }, 8000));
    EXPECT_NEAR(scope.LastValue(), 0.25f, 0.01f);
    EXPECT_NEAR(needle.CurrentValue(), 0.25f, 0.01f);
    EXPECT_NEAR(rig.Frame().AveragingPage()->CurrentValue(), 0.25f, 0.01f);
    EXPECT_GT(rig.Frame().AveragingPage()->Model().CurrentPeriod().SampleCount(), 0);
    rig.Frame().HistogramPage()->Worker().WaitUntilIdle();
    EXPECT_GT(rig.Frame().HistogramPage()->Worker().Snapshot().samples, 0u);
    EXPECT_NEAR(rig.Frame().HistogramPage()->CurrentValue(), 0.25f, 0.01f);
    EXPECT_TRUE(scope.IsRefreshing());
    EXPECT_TRUE(needle.IsRefreshing());
    EXPECT_EQ(scope.Graph().Unit(), QStringLiteral("W"));
    EXPECT_TRUE(scope.DigitsText().endsWith(QStringLiteral("mW")))
        << scope.DigitsText().toStdString();

    // Switching pages while readings stream.
    COutlookBar& bar = *rig.Frame().NavigationBar();
    for (int round = 0; round < 3; ++round) {
        for (int page = 0; page < bar.PageCount(); ++page) {
            bar.SetCurrentPage(page);
            PumpFor(60);
            EXPECT_FALSE(CCustomMemDC::RenderToImage(*bar.Page(page)).isNull());
        }
    }

    // Unplugged: every page says so, and a new connection starts them again.
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !scope.IsConnected() && !needle.IsConnected(); }));
    EXPECT_EQ(scope.DigitsText(), QStringLiteral("Disconnected"));
    EXPECT_EQ(needle.DigitsText(), QStringLiteral("Disconnected"));
    EXPECT_FALSE(scope.IsRefreshing());
    EXPECT_FALSE(CCustomMemDC::RenderToImage(scope).isNull());
    EXPECT_FALSE(CCustomMemDC::RenderToImage(needle).isNull());
}

TEST(DisplayPages, DisconnectingAndReconnectingStartsANewTrace) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    CTabScope& scope = *rig.Frame().ScopePage();
    ASSERT_TRUE(PumpUntil([&] { return scope.Graph().DrawnCount() >= 2; }, 8000));
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT); // disconnect
    ASSERT_TRUE(PumpUntil([&] { return !scope.IsConnected(); }));
    const std::int64_t kept = scope.Graph().PointCount();
    EXPECT_GT(kept, 0); // the trace stays until the next one starts
    ASSERT_TRUE(rig.Connect());
    EXPECT_LT(scope.Graph().Series().FirstTime(), 1.0); // a trace from the new start
    ASSERT_TRUE(PumpUntil([&] { return scope.Graph().DrawnCount() >= 2; }, 8000));
    EXPECT_TRUE(rig.Frame().NeedlePage()->Gauge().HasTracked());
}

// A mode the head cannot do is refused before anything changes: the pyro head's 2 mJ pulses
// used to read "1.98 mW" once "Average Power (W)" had been chosen.
TEST(DisplayPages, ARefusedModeChangesNoUnitAndSendsNothing) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    CTabNeedle& needle = *rig.Frame().NeedlePage();
    ASSERT_TRUE(PumpUntil([&] { return needle.CurrentValue() != 0.0f; }, 8000));
    ASSERT_EQ(needle.Unit(), QStringLiteral("J"));
    auto* modes = rig.Frame().findChild<QComboBox*>(QStringLiteral("combo1044"));
    ASSERT_NE(modes, nullptr);
    const int inForce = modes->currentData().toInt();
    const int averagePower = modes->findData(4);
    ASSERT_GE(averagePower, 0);
    rig.TakeCommands(0);                  // what connecting sent
    modes->setCurrentIndex(averagePower); // as the user picks it
    emit modes->activated(averagePower);
    EXPECT_EQ(rig.prompt.messages.value(0),
              QStringLiteral("This functionality is not yet available"));
    EXPECT_EQ(modes->currentData().toInt(), inForce);
    EXPECT_EQ(rig.app->Monitor().GetMeasureMode(), inForce);
    PumpFor(300);
    EXPECT_TRUE(rig.host->ReceivedCommands().empty());
    EXPECT_EQ(needle.Unit(), QStringLiteral("J"));
    EXPECT_EQ(rig.app->Session().CurrentUnit(), ReadingUnit::Joule);
    EXPECT_TRUE(needle.DigitsText().endsWith(QLatin1Char('J')))
        << needle.DigitsText().toStdString();
}

// Switching to dBm through the window: no page keeps a value in W under the dBm unit. The
// Scope's trace and axis used to mix both, the Statistics page showed the W run as dBm, and
// the Real Time bar stayed empty.
TEST(DisplayPages, ADbmSwitchStartsEveryPageAfreshInItsUnit) {
    sim::PtyHostOptions options = SimOptions("photodiode");
    options.monitor.level = 1e-4; // 100 uW, -10 dBm
    AppRig rig(options);
    ASSERT_TRUE(rig.Connect());
    CTabScope& scope = *rig.Frame().ScopePage();
    CTabStatistics& statistics = *rig.Frame().StatisticsPage();
    ASSERT_TRUE(PumpUntil([&] { return scope.Graph().PointCount() >= 5; }, 8000));
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(PumpUntil([&] { return statistics.Statistics().SampleCount() >= 3; }, 8000));

    auto* modes = rig.Frame().findChild<QComboBox*>(QStringLiteral("combo1044"));
    ASSERT_NE(modes, nullptr);
    const int dbm = modes->findData(5);
    ASSERT_GE(dbm, 0);
    modes->setCurrentIndex(dbm); // as the user picks it
    emit modes->activated(dbm);
    ASSERT_TRUE(PumpUntil(
        [&] {
            return rig.app->Session().IsMeasuring() &&
                   rig.app->Session().CurrentUnit() == ReadingUnit::Dbm &&
                   scope.Graph().PointCount() >= 5;
        },
        8000));
    scope.RefreshTick();
    // Every point held is a dBm value near -10, none the 0.0001 of a W reading; the axis
    // spans them.
    EXPECT_LT(scope.Graph().Series().Max(), -5.0f);
    EXPECT_GT(scope.Graph().Series().Min(), -15.0f);
    EXPECT_LT(scope.Graph().YMax(), -5.0f);
    // The run stopped, and its W results are not shown as dBm.
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(statistics.Statistics().SampleCount(), 0);
    EXPECT_EQ(StatisticsPanelValues(statistics.Statistics(), 0).first(), QStringLiteral("—"));
    // The Real Time bar shows the power against the range that holds it.
    EXPECT_GT(rig.Frame().RealTimePage()->Readout().BarFraction(), 0.1f);
    EXPECT_TRUE(rig.Frame().RealTimePage()->Readout().Text().endsWith(QStringLiteral("dBm")));
}

} // namespace

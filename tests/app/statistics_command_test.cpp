// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app_rig.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "tab_set_display_stats.h"
#include "tab_statistics.h"

namespace {

// Runs statistics through the real window and checks how a run starts, ends, is reset and leaves
// its report. A test sets the run up on the power statistics page with SetPowerRun, sends
// ID_RIBBON_RUN, then watches the run state, the ribbon text, the sample count and the prompts.
// The same command starts and stops, so the order of calls matters. Readings arrive only while
// events are pumped, which is why the tests wait with PumpUntil or PumpFor.
const QString kStart = QStringLiteral("Start Statistics");
// The two spaces belong to the text; the comparison is exact.
const QString kStop = QStringLiteral("Stop  Statistics");

// The power statistics page set as a user would: a duration, "Fixed" or not, saving or not.
void SetPowerRun(AppRig& rig, int seconds, bool fixed, bool save, const QString& file) {
    CTabSetDisplayStats* page = rig.Frame().View()->StatisticsPage();
    CSettingsRecord record;
    // Captures first, so that the settings not changed below go back to the page with the values
    // they had.
    page->CaptureSettings(record);
    // Splits the duration into the page's four fields: 3600 gives 0 days, 1 hour, 0 minutes, 0
    // seconds, and 90061 gives 1 of each. The remainders keep hours below 24 and minutes and
    // seconds below 60.
    record.statsDays = seconds / 86400;
    record.statsHours = seconds / 3600 % 24;
    record.statsMinutes = seconds / 60 % 60;
    record.statsSeconds = seconds % 60;
    record.statsPowerFixed = fixed;
    // Fixed and continuous exclude each other, so one flag sets both.
    record.statsPowerContinuous = !fixed;
    record.statsPowerSave = save;
    record.statsPowerFileName = file;
    page->ApplySettings(record);
}

QString RunButton(AppRig& rig) {
    return rig.Frame().Ribbon()->ButtonText(ID_RIBBON_RUN);
}

TEST(StatisticsCommand, ThePageSitsAfterTheOthersAndTakesReadings) {
    AppRig rig;
    COutlookBar& bar = *rig.Frame().NavigationBar();
    EXPECT_EQ(bar.PageText(bar.PageCount() - 1), QStringLiteral("Statistics"));
    EXPECT_EQ(bar.Page(bar.PageCount() - 1), rig.Frame().StatisticsPage());
    ASSERT_TRUE(rig.Connect());
    CTabStatistics& page = *rig.Frame().StatisticsPage();
    // The page shows live readings without a run; the sample count below proves that they are
    // shown but not counted.
    ASSERT_TRUE(PumpUntil([&] { return page.CurrentValue() > 0.2f; }));
    EXPECT_EQ(page.Statistics().SampleCount(), 0); // no run yet
}

TEST(StatisticsCommand, SavingWithoutAFileNameIsRefused) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 10, true, true, QString());
    rig.app->OnCommand(ID_RIBBON_RUN);
    // value(0) gives an empty string when there is no message, so a missing refusal fails the
    // check instead of reading past the list.
    EXPECT_EQ(rig.prompt.messages.value(0), CStatisticsControl::kNoFileName);
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(RunButton(rig), kStart);
}

TEST(StatisticsCommand, StartAndStopFromTheRibbonAndThePage) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // An hour is far longer than the test, so only a command can end this run.
    SetPowerRun(rig, 3600, true, false, QString());
    CTabStatistics& page = *rig.Frame().StatisticsPage();
    rig.app->OnCommand(ID_RIBBON_RUN);
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(RunButton(rig), kStop);
    EXPECT_TRUE(page.IsRunning());
    EXPECT_FALSE(rig.Frame()
                     .View()
                     ->StatisticsPage()
                     ->findChild<QWidget*>(QStringLiteral("check1115"))
                     ->isEnabled());
    ASSERT_TRUE(PumpUntil([&] { return page.Statistics().SampleCount() >= 5; }));
    EXPECT_NEAR(page.Statistics().Average(), 0.25, 0.01);
    page.SecondAction()->trigger(); // the page's own button is the same command
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(RunButton(rig), kStart);
    EXPECT_FALSE(page.IsRunning());
    // Taken after the stop: the stream goes on for another 300 ms, and none of its readings may be
    // added.
    const std::int64_t kept = page.Statistics().SampleCount();
    PumpFor(300);
    EXPECT_EQ(page.Statistics().SampleCount(), kept); // the results stay on view
    EXPECT_TRUE(rig.prompt.messages.isEmpty())
        << rig.prompt.messages.join(QLatin1Char('|')).toStdString();
}

TEST(StatisticsCommand, ABoundedRunEndsByItselfAndAppendsItsReport) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stability.txt"));
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Earlier content shows that the report is appended and the file not truncated.
    existing.write("kept\r\n");
    existing.close();

    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 1, true, true, file);
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    // The run is bounded at 1 second; 4000 ms leaves room for a slow machine.
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }, 4000));
    EXPECT_EQ(RunButton(rig), kStart);
    QFile report(file);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    // The expected text stops after the first decimal, so an average near 0.25 matches whatever
    // digits follow.
    EXPECT_TRUE(text.startsWith("kept\r\n\r\r\n___________________________\r\nAverage Value: 0.2"))
        << text.toStdString();
    // The report ends with the rule itself, without a line break after it.
    EXPECT_TRUE(text.endsWith("\r\n___________________________"));
    EXPECT_TRUE(rig.prompt.warnings.isEmpty());
}

TEST(StatisticsCommand, AContinuousRunNeverEndsNorWrites) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("never.txt"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // Saving is on and a file is named, so the absence of the file later comes from the run being
    // continuous, not from missing settings.
    SetPowerRun(rig, 1, false, true, file);
    rig.app->OnCommand(ID_RIBBON_RUN);
    // Long enough to pass the 1 second bound twice.
    PumpFor(2600);
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    EXPECT_FALSE(QFile::exists(file));
    // Reset at each bound: about a second of readings at most.
    EXPECT_LE(rig.Frame().StatisticsPage()->Statistics().SampleCount(), 15);
}

TEST(StatisticsCommand, AUserStoppingARunThatSavesGetsTheReport) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stopped.txt"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 1, false, true, file); // continuous: no bound ever ends it
    rig.app->OnCommand(ID_RIBBON_RUN);
    CTabStatistics& page = *rig.Frame().StatisticsPage();
    // Waits for a few readings, so that the report has an average to give.
    ASSERT_TRUE(PumpUntil([&] { return page.Statistics().SampleCount() >= 3; }));
    rig.app->OnCommand(ID_RIBBON_RUN);
    QFile report(file);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("\r\nAverage Value: 0.2"));
    // A disconnection is no user's stop: nothing more is written.
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    // The first report is already in the file, so a second one would show as growth.
    const qint64 size = QFileInfo(file).size();
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }));
    EXPECT_EQ(QFileInfo(file).size(), size);
}

TEST(StatisticsCommand, AnUnwritableReportSaysSoAndKeepsTheResults) {
    QTemporaryDir dir;
    // The folder is never created, so the report cannot be opened for writing.
    const QString file = dir.filePath(QStringLiteral("missing folder/report.txt"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 1, true, true, file);
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }, 4000));
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    EXPECT_TRUE(rig.prompt.warnings[0].contains(file));
    // The failed report must not clear the samples: they are all the user has left of the run.
    EXPECT_GT(rig.Frame().StatisticsPage()->Statistics().SampleCount(), 0);
}

TEST(StatisticsCommand, ADisconnectionStopsTheRunWithoutASample) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 3600, true, false, QString());
    rig.app->OnCommand(ID_RIBBON_RUN);
    CTabStatistics& page = *rig.Frame().StatisticsPage();
    ASSERT_TRUE(PumpUntil([&] { return page.Statistics().SampleCount() >= 3; }));
    // Readings lie near 0.25, so a single 0 counted at the disconnection would pull the minimum
    // down to 0.
    const float minimum = page.Statistics().Minimum();
    rig.host->Unplug();
    // The loss of the connection is noticed only while events run, hence the wait before the
    // checks.
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }));
    EXPECT_EQ(page.Statistics().Minimum(), minimum); // no 0 added by the disconnection
    EXPECT_EQ(RunButton(rig), kStart);
}

TEST(StatisticsCommand, AMeasurementChangeStopsTheRunAndSaysWhy) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetPowerRun(rig, 3600, true, false, QString());
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    // Calls the frame's handler directly, so the run's reaction is tested without waiting for the
    // monitor to change mode.
    rig.Frame().OnMeasureModeChanged(2); // moving average: still watts, the run goes on
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    rig.Frame().OnDbmChanged(true); // dBm: another unit
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    // The run ended without the user asking, so a warning has to give the reason.
    EXPECT_EQ(rig.prompt.warnings.value(0), CStatisticsControl::kStoppedByChange);
}

} // namespace

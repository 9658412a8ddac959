// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope's Use Range on the live trace: Averaging, Histogram and Statistics show the
// figures of the readings the trace holds between the cursors, marked "Range", with a banner
// that says which stretch, until Back to Live; the readings, the Scope and the other pages go
// on meanwhile, and opening a file ends the stretch.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "acquisition_page_figures.h"
#include "acquisition_scan.h"
#include "app_rig.h"
#include "pc_lumetra_view.h"
#include "recorded_acquisition.h"
#include "replay_banner.h"
#include "replay_control.h"
#include "replay_live_banner.h"
#include "replay_live_range.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "tab_set_display_stats.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

struct Held {
    double t;
    float v;
};

struct LiveRig : AppRig {
    CTabScope& Scope() { return *Frame().ScopePage(); }
    CReplayLiveRange& Live() { return Frame().LiveRange(); }
    // Averaging periods of a second, so that a few seconds of the trace close several.
    void ShortAveragingPeriods() {
        CSettingsRecord record;
        CSetDisplayPage* page = Frame().View()->DisplaySettingsPage(kDisplayAveraging);
        page->CaptureSettings(record);
        record.averagingPeriod = 1;
        page->ApplySettings(record);
        ASSERT_EQ(Frame().PageFigureSettings().averagingPeriodSeconds, 1);
    }
    // A power statistics run of an hour, without a file, started from the ribbon.
    void StartStatisticsRun() {
        CTabSetDisplayStats* page = Frame().View()->StatisticsPage();
        CSettingsRecord record;
        page->CaptureSettings(record);
        record.statsDays = 0;
        record.statsHours = 1;
        record.statsMinutes = 0;
        record.statsSeconds = 0;
        record.statsPowerFixed = true;
        record.statsPowerContinuous = false;
        record.statsPowerSave = false;
        page->ApplySettings(record);
        app->OnCommand(ID_RIBBON_RUN);
        ASSERT_TRUE(Frame().Statistics().IsRunning());
    }
    // Waits until the trace spans `seconds`.
    bool TraceSpans(double seconds) {
        const CXYSeries& series = Scope().Graph().Series();
        return PumpUntil(
            [&] { return !series.Empty() && series.LastTime() - series.FirstTime() >= seconds; },
            static_cast<int>(seconds * 1000) + 5000);
    }
    // What the trace holds one by one at t0..t1 now, and Use Range over it.
    std::vector<Held> UseRange(double t0, double t1) {
        std::vector<Held> held;
        Scope().Graph().Series().ForEachHeldIn(t0, t1, [&](const CXYSeries::HeldSpan& span) {
            EXPECT_TRUE(span.exact);
            held.push_back({span.t, span.max});
        });
        emit Scope().rangeChosen(t0, t1);
        return held;
    }
    bool Settle() {
        return PumpUntil([this] { return Live().Showing() && !Live().Pending(); });
    }
};

// The pages show what fresh models fed the same readings in order show, and what plain loops
// over them give.
void ExpectFiguresOf(LiveRig& rig, const std::vector<Held>& held, double t0, double t1) {
    ASSERT_FALSE(held.empty());
    AcquisitionOverview overview;
    overview.unit = ReadingUnit::Watt;
    overview.lastPosition = t1;
    overview.startEpochMs = rig.Scope().StartEpochMs();
    AcquisitionPageFigures own(overview, rig.Frame().PageFigureSettings(), t0);
    double sum = 0;
    float minimum = held.front().v;
    float maximum = held.front().v;
    for (const Held& h : held) {
        AcquisitionSample sample;
        sample.elapsedSeconds = h.t;
        sample.value = h.v;
        own.Add(sample);
        sum += h.v;
        minimum = std::min(minimum, h.v);
        maximum = std::max(maximum, h.v);
    }
    own.Finish();

    const CStatistics& shown = rig.Frame().StatisticsPage()->ShownStatistics();
    EXPECT_EQ(shown.SampleCount(), static_cast<std::int64_t>(held.size()));
    EXPECT_NEAR(shown.Average(), sum / static_cast<double>(held.size()),
                1e-6 * std::fabs(shown.Average()));
    EXPECT_EQ(shown.Minimum(), minimum);
    EXPECT_EQ(shown.Maximum(), maximum);
    EXPECT_EQ(shown.Average(), own.Statistics().Average());
    EXPECT_EQ(shown.StandardDeviation(), own.Statistics().StandardDeviation());

    const HistogramSnapshot bars = rig.Frame().HistogramPage()->ShownSnapshot();
    const HistogramSnapshot ownBars = SnapshotOf(own.Histogram());
    ASSERT_EQ(bars.bins.size(), ownBars.bins.size());
    EXPECT_FALSE(bars.bins.empty());
    for (std::size_t i = 0; i < bars.bins.size(); ++i) {
        EXPECT_EQ(bars.bins[i].low, ownBars.bins[i].low) << i;
        EXPECT_EQ(bars.bins[i].count, ownBars.bins[i].count) << i;
    }

    const CAveragingModel& columns = rig.Frame().AveragingPage()->ShownModel();
    ASSERT_EQ(columns.RecordCount(), own.Averaging().RecordCount());
    EXPECT_GT(columns.RecordCount(), 0);
    for (int i = 0; i < columns.RecordCount(); ++i) {
        EXPECT_EQ(columns.Record(i).start, own.Averaging().Record(i).start) << i;
        EXPECT_EQ(columns.Record(i).average, own.Averaging().Record(i).average) << i;
        EXPECT_EQ(columns.Record(i).maximum, own.Averaging().Record(i).maximum) << i;
    }
}

std::vector<CDisplayPageBase*> RangePages(CMainFrame& frame) {
    return {frame.AveragingPage(), frame.HistogramPage(), frame.StatisticsPage()};
}

TEST(ReplayLiveRange, UseRangeShowsTheLiveStretchUntilBackToLiveWhileTheReadingsGoOn) {
    LiveRig rig;
    rig.ShortAveragingPeriods();
    ASSERT_TRUE(rig.Connect());
    rig.StartStatisticsRun();
    ASSERT_TRUE(rig.TraceSpans(4.0));
    CMainFrame& frame = rig.Frame();
    CTabScope& scope = rig.Scope();
    const CXYSeries& trace = scope.Graph().Series();
    const double t0 = trace.FirstTime() + 0.5;
    const double t1 = trace.LastTime();
    const std::vector<Held> held = rig.UseRange(t0, t1);
    ASSERT_TRUE(rig.Settle());

    ExpectFiguresOf(rig, held, t0, t1);
    for (CDisplayPageBase* page : RangePages(frame)) {
        EXPECT_TRUE(page->ShowsRecording()) << page->objectName().toStdString();
        EXPECT_EQ(page->RecordingMarkText(), QStringLiteral("Range"));
    }
    // The banner says the stretch.
    ASSERT_TRUE(frame.LiveRangeBanner()->isVisibleTo(&frame));
    const QString said = QStringLiteral("Averaging, Histogram and Statistics show %1 s to %2 s of "
                                        "the live trace (%3 readings)")
                             .arg(t0, 0, 'f', 2)
                             .arg(t1, 0, 'f', 2)
                             .arg(held.size());
    EXPECT_EQ(frame.LiveRangeBanner()->Text(), said);

    // Meanwhile the readings come: the Scope draws its live trace, Real Time and Needle and the
    // statistics run take them, and what the three pages show stays.
    const double average = frame.StatisticsPage()->ShownStatistics().Average();
    const std::int64_t liveCount = frame.StatisticsPage()->Statistics().SampleCount();
    const std::int64_t held0 = trace.Count();
    const double last = trace.LastTime();
    ASSERT_TRUE(PumpUntil([&] { return trace.LastTime() > last + 0.5; }));
    EXPECT_FALSE(scope.ShowsRecording());
    EXPECT_EQ(&scope.ShownSeries(), &trace);
    EXPECT_GE(trace.Count(), held0);
    EXPECT_FALSE(frame.RealTimePage()->ShowsRecording());
    EXPECT_FALSE(frame.NeedlePage()->ShowsRecording());
    EXPECT_GT(frame.StatisticsPage()->Statistics().SampleCount(), liveCount);
    EXPECT_EQ(frame.StatisticsPage()->ShownStatistics().Average(), average);
    EXPECT_EQ(frame.StatisticsPage()->ShownStatistics().SampleCount(),
              static_cast<std::int64_t>(held.size()));
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
    EXPECT_TRUE(frame.Statistics().IsRunning());

    // Back to Live: the three pages show their live readings again, and the banner goes.
    frame.LiveRangeBanner()->BackButton()->click();
    for (CDisplayPageBase* page : RangePages(frame))
        EXPECT_FALSE(page->ShowsRecording()) << page->objectName().toStdString();
    EXPECT_FALSE(frame.LiveRangeBanner()->isVisibleTo(&frame));
    EXPECT_FALSE(rig.Live().Showing());
    EXPECT_EQ(&frame.StatisticsPage()->ShownStatistics(), &frame.StatisticsPage()->Statistics());
    EXPECT_TRUE(frame.Statistics().IsRunning());
}

TEST(ReplayLiveRange, ANewUseRangeReplacesTheStretch) {
    LiveRig rig;
    rig.ShortAveragingPeriods();
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(rig.TraceSpans(5.0));
    const CXYSeries& trace = rig.Scope().Graph().Series();
    const double first = trace.FirstTime();
    rig.UseRange(first, first + 4.0);
    ASSERT_TRUE(rig.Settle());
    const std::int64_t wide = rig.Frame().StatisticsPage()->ShownStatistics().SampleCount();

    // The second while the first is shown, a third at once after it: the last one stays.
    rig.UseRange(first + 1.0, first + 4.0);
    const std::vector<Held> held = rig.UseRange(first + 2.0, first + 4.0);
    ASSERT_TRUE(rig.Settle());
    PumpFor(100); // any figures of the one in between would have come by now
    ExpectFiguresOf(rig, held, first + 2.0, first + 4.0);
    EXPECT_LT(static_cast<std::int64_t>(held.size()), wide);
    ASSERT_TRUE(rig.Live().Shown().has_value());
    EXPECT_EQ(rig.Live().Shown()->from, first + 2.0);
    EXPECT_TRUE(rig.Frame().LiveRangeBanner()->Text().contains(
        QStringLiteral("(%1 readings)").arg(held.size())));
}

// Back to Live before the figures have reached the window (the worker may be done already):
// they are never shown.
TEST(ReplayLiveRange, BackToLiveBeforeTheFiguresArriveShowsNothing) {
    LiveRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(rig.TraceSpans(1.0));
    const CXYSeries& trace = rig.Scope().Graph().Series();
    rig.UseRange(trace.FirstTime(), trace.LastTime());
    EXPECT_TRUE(rig.Live().Pending());
    // The worker's answer waits in the window's queue meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    rig.Live().End();
    EXPECT_FALSE(rig.Live().Pending());
    PumpFor(300);
    EXPECT_FALSE(rig.Live().Showing());
    EXPECT_FALSE(rig.Frame().LiveRangeBanner()->isVisibleTo(&rig.Frame()));
    for (CDisplayPageBase* page : RangePages(rig.Frame()))
        EXPECT_FALSE(page->ShowsRecording()) << page->objectName().toStdString();
}

TEST(ReplayLiveRange, OpeningAFileEndsTheLiveStretchAndTheFileIsARecordingAgain) {
    QTemporaryDir dir;
    RecordingPlan plan;
    plan.readings = 300;
    const QString path = RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan).path;
    LiveRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(rig.TraceSpans(1.0));
    CMainFrame& frame = rig.Frame();
    const CXYSeries& trace = rig.Scope().Graph().Series();
    rig.UseRange(trace.FirstTime(), trace.LastTime());
    ASSERT_TRUE(rig.Settle());
    ASSERT_TRUE(frame.LiveRangeBanner()->isVisibleTo(&frame));

    CReplayControl& replay = frame.Replay();
    replay.Open(path);
    ASSERT_TRUE(PumpUntil([&] { return replay.IsOpen() && !replay.FiguresPending(); }));
    EXPECT_FALSE(rig.Live().Showing());
    EXPECT_FALSE(frame.LiveRangeBanner()->isVisibleTo(&frame));
    EXPECT_TRUE(frame.ReplayBanner()->isVisibleTo(&frame));
    for (CDisplayPageBase* page : RangePages(frame)) {
        EXPECT_TRUE(page->ShowsRecording()) << page->objectName().toStdString();
        EXPECT_EQ(page->RecordingMarkText(), QStringLiteral("Recording"));
    }
    // The file's whole figures, not the live stretch's.
    const AcquisitionScanResult scan = ScanAcquisitionFile(path);
    ASSERT_TRUE(scan.overview);
    const AcquisitionFiguresResult own =
        ComputeRangeFigures(*scan.overview, CReplayControl::SpanStart(*scan.overview),
                            scan.overview->lastPosition, frame.PageFigureSettings());
    ASSERT_TRUE(own.figures);
    EXPECT_EQ(frame.StatisticsPage()->ShownStatistics().SampleCount(),
              own.figures->Statistics().SampleCount());
    EXPECT_EQ(frame.StatisticsPage()->ShownStatistics().Average(),
              own.figures->Statistics().Average());
    // While the file is shown, Use Range is the file's.
    emit rig.Scope().rangeChosen(5.0, 10.0);
    ASSERT_TRUE(PumpUntil([&] { return !replay.FiguresPending(); }));
    PumpFor(100);
    EXPECT_FALSE(rig.Live().Showing());
    EXPECT_FALSE(frame.LiveRangeBanner()->isVisibleTo(&frame));
    EXPECT_LT(frame.StatisticsPage()->ShownStatistics().SampleCount(),
              own.figures->Statistics().SampleCount());
}

TEST(ReplayLiveBanner, SaysWhatTheTraceCouldNotCountOneByOne) {
    const struct {
        LiveStretch stretch;
        const char* said;
    } cases[] = {
        {{10.83, 18.59, 77, 0},
         "Averaging, Histogram and Statistics show 10.83 s to 18.59 s of the live trace (77 "
         "readings)"},
        {{2.0, 2.0, 1, 0},
         "Averaging, Histogram and Statistics show 2.00 s to 2.00 s of the live trace (1 "
         "reading)"},
        {{0.0, 400.0, 900, 250},
         "Averaging, Histogram and Statistics show 0.00 s to 400.00 s of the live trace "
         "(900 readings). 250 older readings in it are left out: the trace keeps them only "
         "folded together"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CReplayLiveBanner::TextFor(c.stretch), QString::fromUtf8(c.said)) << c.said;
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded file opened again is what the six pages show: the Scope its whole trace, the
// Statistics, Histogram and Averaging pages the figures the data layer computes for the
// stretch chosen on the Scope, Real Time and Needle the reading at the Scope's cursor; and
// after Close every page shows the live readings again.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "acquisition_page_figures.h"
#include "acquisition_range.h"
#include "acquisition_scan.h"
#include "app_rig.h"
#include "recorded_acquisition.h"
#include "replay_control.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

struct PagesRig : AppRig {
    CReplayControl& Replay() { return Frame().Replay(); }
    bool Settle() {
        return PumpUntil([this] { return !Replay().IsOpening() && !Replay().FiguresPending(); });
    }
};

// The pages show exactly the figures the data layer gives for [from, to] of the file.
void ExpectFiguresOf(PagesRig& rig, const AcquisitionOverview& file, double from, double to) {
    const AcquisitionFiguresResult own =
        ComputeRangeFigures(file, from, to, rig.Frame().PageFigureSettings());
    ASSERT_TRUE(own.figures);
    const CStatistics& expected = own.figures->Statistics();
    const CStatistics& shown = rig.Frame().StatisticsPage()->ShownStatistics();
    EXPECT_EQ(shown.SampleCount(), expected.SampleCount());
    EXPECT_GT(shown.SampleCount(), 0);
    EXPECT_EQ(shown.Average(), expected.Average());
    EXPECT_EQ(shown.Minimum(), expected.Minimum());
    EXPECT_EQ(shown.Maximum(), expected.Maximum());
    EXPECT_EQ(shown.StandardDeviation(), expected.StandardDeviation());

    const HistogramSnapshot bars = rig.Frame().HistogramPage()->ShownSnapshot();
    const HistogramSnapshot expectedBars = SnapshotOf(own.figures->Histogram());
    ASSERT_EQ(bars.bins.size(), expectedBars.bins.size());
    for (std::size_t i = 0; i < bars.bins.size(); ++i) {
        EXPECT_EQ(bars.bins[i].low, expectedBars.bins[i].low) << i;
        EXPECT_EQ(bars.bins[i].count, expectedBars.bins[i].count) << i;
    }

    const CAveragingModel& columns = rig.Frame().AveragingPage()->ShownModel();
    const CAveragingModel& expectedColumns = own.figures->Averaging();
    ASSERT_EQ(columns.RecordCount(), expectedColumns.RecordCount());
    EXPECT_GT(columns.RecordCount(), 0);
    for (int i = 0; i < columns.RecordCount(); ++i) {
        EXPECT_EQ(columns.Record(i).start, expectedColumns.Record(i).start) << i;
        EXPECT_EQ(columns.Record(i).average, expectedColumns.Record(i).average) << i;
        EXPECT_EQ(columns.Record(i).maximum, expectedColumns.Record(i).maximum) << i;
    }
}

void ExpectReadingAt(PagesRig& rig, const AcquisitionOverview& file, double at) {
    const AcquisitionValueAt own = ShownReadingAt(file, at);
    ASSERT_TRUE(own.found) << at;
    for (const auto& shown : {rig.Frame().RealTimePage()->RecordedReading(),
                              rig.Frame().NeedlePage()->RecordedReading()}) {
        ASSERT_TRUE(shown.has_value()) << at;
        EXPECT_EQ(shown->kind, own.reading.kind) << at;
        EXPECT_EQ(shown->value, own.reading.value) << at;
    }
}

TEST(ReplayPages, TheFileIsOnEveryPageTheScopeChoosesItsStretchAndCloseGoesBackToLive) {
    QTemporaryDir dir;
    RecordingPlan plan;
    plan.readings = 900; // 90 s: several averaging periods
    plan.stamps = true;
    const QString path = RecordAcquisition(dir.filePath(QStringLiteral("night.acq")), plan).path;
    const AcquisitionScanResult scan = ScanAcquisitionFile(path);
    ASSERT_TRUE(scan.overview) << scan.failure.toStdString();
    const AcquisitionOverview& file = *scan.overview;

    PagesRig rig;
    ASSERT_TRUE(rig.Connect());
    CMainFrame& frame = rig.Frame();
    CTabScope& scope = *frame.ScopePage();
    const CXYSeries* live = &scope.ShownSeries();
    rig.Replay().Open(path);
    ASSERT_TRUE(rig.Settle());

    // Opened: the Scope draws the file's trace, the others its whole figures and its end.
    for (CDisplayPageBase* page :
         std::initializer_list<CDisplayPageBase*>{frame.RealTimePage(), frame.NeedlePage(),
                                                  frame.AveragingPage(), frame.HistogramPage(),
                                                  frame.StatisticsPage()})
        EXPECT_TRUE(page->ShowsRecording()) << page->objectName().toStdString();
    EXPECT_TRUE(scope.ShowsRecording());
    EXPECT_NE(&scope.ShownSeries(), live);
    EXPECT_EQ(scope.ShownSeries().Count(), file.series.Count());
    ExpectFiguresOf(rig, file, CReplayControl::SpanStart(file), file.lastPosition);
    ExpectReadingAt(rig, file, file.lastPosition);
    // Live readings go on arriving and change nothing on view.
    const double average = frame.StatisticsPage()->ShownStatistics().Average();
    PumpFor(600);
    EXPECT_EQ(frame.StatisticsPage()->ShownStatistics().Average(), average);

    // The Scope's "Use Range" and its first cursor drive what the other pages show.
    emit scope.rangeChosen(20.0, 50.0);
    ASSERT_TRUE(rig.Settle());
    ExpectFiguresOf(rig, file, 20.0, 50.0);
    emit scope.cursorMoved(33.35);
    ASSERT_TRUE(rig.Settle());
    ExpectReadingAt(rig, file, 33.35);

    // Closed: every page shows the live readings again, and they still come.
    rig.Replay().Close();
    for (CDisplayPageBase* page :
         std::initializer_list<CDisplayPageBase*>{frame.RealTimePage(), frame.NeedlePage(),
                                                  frame.AveragingPage(), frame.HistogramPage(),
                                                  frame.StatisticsPage()})
        EXPECT_FALSE(page->ShowsRecording()) << page->objectName().toStdString();
    EXPECT_FALSE(scope.ShowsRecording());
    EXPECT_EQ(&scope.ShownSeries(), live);
    const std::int64_t held = scope.ShownSeries().Count();
    EXPECT_TRUE(PumpUntil([&] { return scope.ShownSeries().Count() > held; }));
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
}

} // namespace

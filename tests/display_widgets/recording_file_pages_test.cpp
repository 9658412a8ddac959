// SPDX-License-Identifier: GPL-3.0-or-later
// A stretch of an acquisition file written by the program's recorder, read again as the
// window does (ScanAcquisitionFile, ComputeRangeFigures, ShownReadingAt) and shown on the
// pages: exactly what the figures hold, after the figures are gone too.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "acquisition_page_figures.h"
#include "acquisition_range.h"
#include "acquisition_scan.h"
#include "clock.h"
#include "histogram_worker.h"
#include "page_picture.h"
#include "qt_printers.h"
#include "recorded_acquisition.h"
#include "statistics_panel.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_statistics.h"

namespace {

// Records an acquisition into a temporary directory, scans it back into an overview, and compares
// what the display pages then show with a reference. The first test computes the figures of a
// stretch from the overview, hands them to the Statistics, Averaging and Histogram pages, and
// compares values, bars, columns, units and pictures. The second looks up single moments and
// checks Real Time and Needle against a live page fed the recorded samples. The overview has to be
// present before anything is computed from it, so a failed scan ends the test.
constexpr QSize kPageSize{800, 600};

// One recording and the stretch taken from it: pulseBased, stamps and mode go into the recording
// plan, from and to bound the stretch, and unit is the text the pages must hold afterwards. The
// mode and the unit have to agree: in the table 0 goes with W, 1 with J and 5 with dBm.
struct FileCase {
    const char* name;
    bool pulseBased;
    bool stamps;
    int mode;
    double from, to;
    const char* unit;
};

const FileCase kFiles[] = {
    {"time-based, W", false, false, 0, 3.0, 25.0, "W"},
    {"time-based, dBm", false, true, 5, 0.0, 30.0, "dBm"},
    {"pulse-based, J, stamped", true, true, 1, 40.0, 260.0, "J"},
};

// Shared by the figures and the Histogram page, so that both count into the same 12 bars.
AcquisitionPageSettings Settings() {
    AcquisitionPageSettings settings;
    settings.histogramBars = 12;
    settings.histogramPeriod = 150;
    settings.averagingPeriodSeconds = 3;
    return settings;
}

TEST(RecordingFilePages, TheStretchsFiguresAreShownAsTheyHoldThem) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        // A fresh directory for the case, removed with its run.acq when the iteration ends, so the
        // cases can reuse the file name.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        RecordingPlan plan;
        plan.pulseBased = c.pulseBased;
        plan.stamps = c.stamps;
        plan.measureMode = c.mode;
        plan.readings = 300;
        RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan);
        const AcquisitionScanResult opened =
            ScanAcquisitionFile(dir.filePath(QStringLiteral("run.acq")));
        ASSERT_TRUE(opened.overview) << opened.failure.toStdString();
        // Not const, because the figures are released further down while the pages are still in
        // use.
        AcquisitionFiguresResult result =
            ComputeRangeFigures(*opened.overview, c.from, c.to, Settings());
        ASSERT_TRUE(result.figures) << result.read.failure.toStdString();
        // Refers into result.figures, so it must not be used after the reset below.
        const AcquisitionPageFigures& figures = *result.figures;
        // Guards against a vacuous pass: two empty sets of figures would compare equal too.
        ASSERT_GT(figures.Statistics().SampleCount(), 20);
        ASSERT_GT(figures.Statistics().OverRangeCount(), 0); // the file has over-range lines

        // The window's pages measure power meanwhile, or nothing at all.
        ManualClock clock;
        CTabStatistics statistics(nullptr, nullptr, clock);
        CTabHistogram histogram(nullptr, nullptr, clock);
        CTabAveraging averaging(nullptr, nullptr, clock);
        for (CDisplayPageBase* page :
             std::initializer_list<CDisplayPageBase*>{&statistics, &histogram, &averaging})
            page->resize(kPageSize);
        // The page's own bar count applies to a recording's readings as well, so it has to match
        // the figures' 12 before the bars can be compared one by one.
        histogram.SetHistogramBars(Settings().histogramBars);
        // No unit is passed here, unlike the two calls below: this page has to take it from the
        // statistics themselves.
        statistics.ShowRecordedFigures(figures.Statistics());
        histogram.ShowRecordedFigures(figures.Histogram(), opened.overview->unit);
        averaging.ShowRecordedFigures(figures.Averaging(), opened.overview->unit);

        // The same digit count goes to the page and to both formatted lists, so a difference can
        // only come from the statistics.
        for (const int digits : {0, 2}) {
            statistics.SetExtraDigits(digits);
            EXPECT_EQ(StatisticsPanelValues(statistics.ShownStatistics(), digits),
                      StatisticsPanelValues(figures.Statistics(), digits));
        }
        EXPECT_EQ(statistics.ShownStatistics().SampleCount(), figures.Statistics().SampleCount());
        EXPECT_EQ(statistics.ShownStatistics().PulseCount(), figures.Statistics().PulseCount());
        EXPECT_EQ(statistics.ShownStatistics().RepetitionRate(),
                  figures.Statistics().RepetitionRate());
        EXPECT_EQ(StatisticsStatusText(statistics.ShownStatistics()),
                  StatisticsStatusText(figures.Statistics()));

        const HistogramSnapshot bars = histogram.ShownSnapshot();
        // Fatal, since the loop below indexes both lists with the same i. The check for 12 also
        // shows that the bar setting reached the figures.
        ASSERT_EQ(bars.bins.size(), figures.Histogram().Bins().size());
        ASSERT_EQ(bars.bins.size(), 12u);
        for (std::size_t i = 0; i < bars.bins.size(); ++i) {
            EXPECT_EQ(bars.bins[i].low, figures.Histogram().Bins()[i].low) << i;
            EXPECT_EQ(bars.bins[i].high, figures.Histogram().Bins()[i].high) << i;
            EXPECT_EQ(bars.bins[i].count, figures.Histogram().Bins()[i].count) << i;
        }
        EXPECT_EQ(bars.highestCount, figures.Histogram().HighestCount());

        const CAveragingModel& columns = averaging.ShownModel();
        ASSERT_EQ(columns.RecordCount(), figures.Averaging().RecordCount());
        // More than two columns, so that the loop compares a series and not just a lone average.
        ASSERT_GT(columns.RecordCount(), 2);
        for (int i = 0; i < columns.RecordCount(); ++i) {
            EXPECT_EQ(columns.Record(i).start, figures.Averaging().Record(i).start) << i;
            EXPECT_EQ(columns.Record(i).minimum, figures.Averaging().Record(i).minimum) << i;
            EXPECT_EQ(columns.Record(i).average, figures.Averaging().Record(i).average) << i;
            EXPECT_EQ(columns.Record(i).maximum, figures.Averaging().Record(i).maximum) << i;
        }
        EXPECT_EQ(columns.ChartStartEpochMs(), figures.Averaging().ChartStartEpochMs());

        // These pages were given no measure mode, so the J and dBm cases pass only if the unit
        // comes with the recording.
        for (CDisplayPageBase* page :
             std::initializer_list<CDisplayPageBase*>{&statistics, &histogram, &averaging})
            EXPECT_EQ(page->HeldUnitText(), QString::fromLatin1(c.unit));

        // The window lets go of the figures once they are shown.
        statistics.SetExtraDigits(0);
        // Taken while the figures still exist, as the reference for the pictures drawn after the
        // reset.
        const QImage before[] = {PagePicture(statistics, kPageSize),
                                 PagePicture(histogram, kPageSize),
                                 PagePicture(averaging, kPageSize)};
        // Destroys the figures. The pages are drawn anew below, so they must hold copies of their
        // own; the comparison is exact, without a pixel tolerance.
        result.figures.reset();
        EXPECT_EQ(PagePicture(statistics, kPageSize), before[0]);
        EXPECT_EQ(PagePicture(histogram, kPageSize), before[1]);
        EXPECT_EQ(PagePicture(averaging, kPageSize), before[2]);
    }
}

TEST(RecordingFilePages, TheReadingAtAMomentIsShownAsTheLivePageShowedIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RecordingPlan plan;
    plan.readings = 120;
    const RecordedAcquisition recorded =
        RecordAcquisition(dir.filePath(QStringLiteral("run.acq")), plan);
    const AcquisitionScanResult opened = ScanAcquisitionFile(recorded.path);
    ASSERT_TRUE(opened.overview) << opened.failure.toStdString();

    ManualClock clock;
    // These two pages serve the whole loop, so a reading left over from the moment before would
    // show up as a mismatch.
    CTabRealTime realTime;
    CTabNeedle needle(nullptr, nullptr, clock);
    realTime.resize(kPageSize);
    needle.resize(kPageSize);
    int outs = 0, zeros = 0;
    for (const RecordedSample& sample : recorded.samples) {
        // Between the lines too: the reading of the line before.
        for (const double at : {sample.position, sample.position + 0.05}) {
            const AcquisitionValueAt shown = ShownReadingAt(*opened.overview, at);
            ASSERT_TRUE(shown.found) << at;
            realTime.ShowRecordedReading(shown.reading);
            needle.ShowRecordedReading(shown.reading);
            // What the live pages showed then: the last reading they took up to that line.
            CTabRealTime live;
            // A new live page for each moment, replayed from the first sample, carries nothing
            // over from other moments. It must be connected before it takes readings, or it would
            // show its disconnected text.
            live.resize(kPageSize);
            live.SetMeasureMode(0);
            live.SetConnected(true);
            // Replays the samples up to and including this moment, not just the latest one: a zero
            // is not taken by the page, so after a zero the expected text is still that of an
            // earlier reading.
            for (const RecordedSample& earlier : recorded.samples)
                if (earlier.position <= at)
                    live.AddReading(earlier.reading);
            EXPECT_EQ(realTime.ShownReadout().Text(), live.Readout().Text()) << at;
            // The live Real Time page is the reference for the needle's digits too, as both must
            // give the same text.
            EXPECT_EQ(needle.DigitsText(), live.Readout().Text()) << at;
        }
        outs += sample.reading.IsOverRange();
        zeros += sample.reading.kind == Reading::Kind::Zero;
    }
    // The recording must have contained over-range and zero readings, or the loop would not have
    // covered those cases.
    EXPECT_GT(outs, 0);
    EXPECT_GT(zeros, 0);
    // Before the first line nothing was read yet.
    const AcquisitionValueAt before = ShownReadingAt(*opened.overview, 0.05);
    ASSERT_FALSE(before.found);
    // Both pages still hold the last moment of the loop, so the dash shows that an empty reading
    // replaces it.
    realTime.ShowRecordedReading(std::nullopt);
    needle.ShowRecordedReading(std::nullopt);
    EXPECT_EQ(realTime.ShownReadout().Text(), QStringLiteral("—"));
    EXPECT_EQ(needle.DigitsText(), QStringLiteral("—"));
}

} // namespace

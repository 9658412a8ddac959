// SPDX-License-Identifier: GPL-3.0-or-later
// The Real Time, Needle, Averaging, Histogram and Statistics pages showing a recording: what
// they are given is drawn as they draw the live readings (compared with a twin page fed the
// same readings live), the readings that arrive meanwhile change nothing on view, and the
// end of the recording brings back the live picture as the readings have left it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "clock.h"
#include "histogram_worker.h"
#include "page_picture.h"
#include "qt_printers.h"
#include "reading_parse.h"
#include "recording_mark.h"
#include "recording_texts.h"
#include "statistics_panel.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_statistics.h"
#include "live_language.h"

namespace {
constexpr QSize kPageSize{800, 600};
// Below the readout line: the chart pages leave it empty while they show a recording.
constexpr int kBelowReadoutLine = 60;

// The page's exported picture, once the Histogram's worker has binned what it was handed.
QImage Picture(CDisplayPageBase& page) {
    if (auto* histogram = dynamic_cast<CTabHistogram*>(&page))
        histogram->Worker().WaitUntilIdle();
    return PagePicture(page, page.size());
}

// The picture with the mark's corner (and, from `top`, the band above it) blacked out, so
// that a recorded page compares with a live one.
QImage Masked(QImage image, int top = 0) {
    QPainter painter(&image);
    painter.fillRect(RecordingMarkRect(&image).adjusted(-3, -3, 3, 3), Qt::black);
    if (top > 0)
        painter.fillRect(0, 0, image.width(), top, Qt::black);
    painter.end();
    return image;
}

// The Statistics page's status line, at the bottom: alone, or blacked out.
constexpr int kStatusLineHeight = 70;
QImage StatusLine(const QImage& image) {
    return image.copy(0, image.height() - kStatusLineHeight, image.width(), kStatusLineHeight);
}
QImage WithoutStatusLine(QImage image) {
    QPainter painter(&image);
    painter.fillRect(0, image.height() - kStatusLineHeight, image.width(), kStatusLineHeight,
                     Qt::black);
    return image;
}

// The same picture: text drawn again may be antialiased a few shades apart, and a large glyph
// may move an edge pixel or so (the font engine's caches), nothing more. Any other change of
// what is drawn, a digit or a bar, moves hundreds of pixels.
constexpr int kShadeApart = 16;
constexpr int kEdgePixels = 24;
::testing::AssertionResult Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes differ";
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QRect where;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > kShadeApart) {
                ++differing;
                where |= QRect(column, row, 1, 1);
            }
        }
    if (differing <= kEdgePixels)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ in " << where.x() << "," << where.y() << " "
           << where.width() << "x" << where.height();
}

int MarkPixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb mark = RecordingMark::kColour.rgb();
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) == mark;
    return count;
}

QString Milliwatts(int i) {
    return QString::asprintf("%.3E", 1e-3 * (1.0 + 0.13 * (i % 7)));
}

Reading Watts(const QString& text) {
    return ParseReadingText(text, ReadingUnit::Watt);
}

Reading Watts(const char* text) {
    return Watts(QString::fromLatin1(text));
}

// A page as the window has it while a monitor measures power.
template <typename Page> void Connect(Page& page, int mode = 0) {
    page.resize(kPageSize);
    page.SetMeasureMode(mode);
    page.SetDbm(mode == 5);
    page.SetConnected(true);
    page.StartDisplay();
}

// --- Real Time and Needle: a reading at a moment ---------------------------------------------

struct ReadingCase {
    const char* name;
    Reading reading;
    int mode;        // of the twin page that takes the reading live
    int fixedScale;  // -1: auto scale, on both pages
    int extraDigits; // on both pages
    const char* text;
};

std::vector<ReadingCase> ReadingCases() {
    return {
        {"watts", Watts("1.500E-03"), 0, -1, 0, "1.50 mW"},
        {"watts, two more digits", Watts("1.500E-03"), 0, -1, 2, "1.5000 mW"},
        {"watts on a fixed 3 W scale", Watts("1.500E+00"), 0, 25, 0, "1.50 W"},
        {"joules", ParseReadingText(QStringLiteral("2.000E-03"), ReadingUnit::Joule), 1, -1, 0,
         "2.00 mJ"},
        {"dBm", ParseReadingText(QStringLiteral("5.000E-05"), ReadingUnit::Dbm), 5, -1, 0, nullptr},
        {"over range", Watts("OUT"), 0, -1, 0, "Out"},
    };
}

template <typename Page> void ApplyScaleAndDigits(Page& page, const ReadingCase& c) {
    if (c.fixedScale >= 0)
        page.SetFixedScale(c.fixedScale);
    else
        page.SetAutoScale();
    page.SetExtraDigits(c.extraDigits);
}

TEST(RecordingPages, RealTimeShowsAReadingAsItShowsItLive) {
    for (const ReadingCase& c : ReadingCases()) {
        SCOPED_TRACE(c.name);
        CTabRealTime live;
        Connect(live, c.mode);
        ApplyScaleAndDigits(live, c);
        live.AddReading(c.reading);
        // Never connected, in power: a recording needs no monitor, and keeps its own unit.
        CTabRealTime page;
        page.resize(kPageSize);
        ApplyScaleAndDigits(page, c);
        page.ShowRecordedReading(c.reading);
        EXPECT_TRUE(page.ShowsRecording());
        EXPECT_EQ(page.ShownReadout().Text(), live.Readout().Text());
        if (c.text != nullptr) {
            EXPECT_EQ(page.ShownReadout().Text(), QString::fromUtf8(c.text));
        }
        EXPECT_TRUE(Alike(Masked(Picture(page)), Masked(Picture(live))));
        page.EndRecording();
        EXPECT_EQ(page.ShownReadout().Text(), QStringLiteral("Disconnected"));
    }
}

TEST(RecordingPages, NeedleShowsAReadingAsItShowsItLive) {
    for (const ReadingCase& c : ReadingCases()) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        CTabNeedle live(nullptr, nullptr, clock);
        Connect(live, c.mode);
        ApplyScaleAndDigits(live, c);
        live.AddReading(c.reading);
        CTabNeedle page(nullptr, nullptr, clock);
        page.resize(kPageSize);
        ApplyScaleAndDigits(page, c);
        page.ShowRecordedReading(c.reading);
        EXPECT_EQ(page.DigitsText(), live.DigitsText());
        if (c.text != nullptr) {
            EXPECT_EQ(page.DigitsText(), QString::fromUtf8(c.text));
        }
        EXPECT_TRUE(Alike(Masked(Picture(page)), Masked(Picture(live))));
    }
}

TEST(RecordingPages, NoReadingAtThatMomentShowsADash) {
    // Nothing recorded yet at that moment, or a reading no page takes (a zero).
    for (const std::optional<Reading>& none :
         {std::optional<Reading>(), std::optional(Watts("0"))}) {
        CTabRealTime realTime;
        Connect(realTime);
        realTime.AddReading(Watts("2.000E-03"));
        realTime.ShowRecordedReading(Watts("1.000E-03"));
        realTime.ShowRecordedReading(none);
        EXPECT_EQ(realTime.ShownReadout().Text(), QStringLiteral("—"));
        EXPECT_EQ(realTime.ShownReadout().BarFraction(), 0.0f);
        EXPECT_FALSE(realTime.RecordedReading().has_value());

        // The needle rests as on a page connected that has had no reading yet.
        ManualClock clock;
        CTabNeedle resting(nullptr, nullptr, clock);
        Connect(resting);
        CTabNeedle needle(nullptr, nullptr, clock);
        Connect(needle);
        needle.AddReading(Watts("2.000E-03"));
        needle.ShowRecordedReading(none);
        EXPECT_EQ(needle.DigitsText(), QStringLiteral("—"));
        EXPECT_FALSE(needle.RecordedReading().has_value());
        EXPECT_TRUE(Alike(Masked(Picture(needle), kBelowReadoutLine),
                          Masked(Picture(resting), kBelowReadoutLine)));
    }
}

TEST(RecordingPages, TheNeedlesAutoScaleHoldsItsRangeFromOneMomentToTheNext) {
    // As live: 0.99 mW after 2.9 mW stays on the 3 mW scale rather than flipping to the 1 mW
    // one at its edge; 0.5 mW goes down.
    ManualClock clock;
    CTabNeedle live(nullptr, nullptr, clock);
    Connect(live);
    CTabNeedle page(nullptr, nullptr, clock);
    page.resize(kPageSize);
    for (const char* text : {"2.900E-03", "9.900E-04", "5.000E-04", "OUT"}) {
        SCOPED_TRACE(text);
        live.AddReading(Watts(text));
        page.ShowRecordedReading(Watts(text));
        EXPECT_EQ(page.DigitsText(), live.DigitsText());
        EXPECT_TRUE(Alike(Masked(Picture(page)), Masked(Picture(live))));
    }
}

// --- Averaging, Histogram, Statistics: the figures of a stretch ------------------------------

// Milliwatt readings every 100 ms, to a live page with its refresh ticking every 500 ms.
template <typename Page> void StreamLive(Page& page, ManualClock& clock, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        clock.Advance(100);
        page.AddReadingText(Milliwatts(i));
        if (i % 5 == 4)
            page.RefreshTick();
    }
}

TEST(RecordingPages, StatisticsShowsTheFiguresValuesAndStatusLine) {
    ManualClock liveClock{1'000'000};
    CTabStatistics live(nullptr, nullptr, liveClock);
    Connect(live);
    live.Statistics().Start();
    StreamLive(live, liveClock, 0, 37);
    live.AddReadingText(QStringLiteral("OUT"));

    auto figuresClock = std::make_unique<ManualClock>(1'000'000);
    auto figures = std::make_unique<CStatistics>(*figuresClock);
    figures->Start();
    for (int i = 0; i < 37; ++i) {
        figuresClock->Advance(100);
        AddReadingToStatistics(*figures, Watts(Milliwatts(i)));
    }
    AddReadingToStatistics(*figures, Watts("OUT"));

    CTabStatistics page(nullptr, nullptr, liveClock); // never connected
    page.resize(kPageSize);
    page.ShowRecordedFigures(*figures);
    for (const int digits : {0, 3}) {
        page.SetExtraDigits(digits);
        EXPECT_EQ(StatisticsPanelValues(page.ShownStatistics(), digits),
                  StatisticsPanelValues(*figures, digits));
    }
    page.SetExtraDigits(0);
    EXPECT_EQ(page.ShownStatistics().OverRangeCount(), 1);
    EXPECT_EQ(page.DigitsText(), QString()); // a stretch has no one latest reading
    const QImage shown = Picture(page);
    // The values as the live page paints them; the status line says what the stretch is, not
    // a run going on.
    EXPECT_TRUE(Alike(WithoutStatusLine(Masked(shown, kBelowReadoutLine)),
                      WithoutStatusLine(Masked(Picture(live), kBelowReadoutLine))));
    EXPECT_EQ(RecordingTexts::StatisticsStatus(page.ShownStatistics()),
              QStringLiteral("37 samples over 0:00:00:03"));
    QImage painted(kPageSize, QImage::Format_RGB32);
    painted.fill(shown.pixelColor(1, kPageSize.height() - 1)); // the page's background
    {
        QPainter painter(&painted);
        const QString status = QStringLiteral("37 samples over 0:00:00:03");
        DrawStatisticsPanel(painter, page.ShownStatistics(), kPageSize.width(),
                            kPageSize.height(), 0, &status);
    }
    EXPECT_TRUE(Alike(StatusLine(shown), StatusLine(painted)));
    EXPECT_FALSE(Alike(StatusLine(shown), StatusLine(Picture(live))));

    // The figures' clock moving on, or the figures gone, changes nothing on view.
    figuresClock->Advance(3'600'000);
    EXPECT_TRUE(Alike(Picture(page), shown));
    figures.reset();
    figuresClock.reset();
    EXPECT_TRUE(Alike(Picture(page), shown));
    EXPECT_EQ(page.ShownStatistics().SampleCount(), 37);
}

TEST(RecordingPages, HistogramShowsTheFiguresBarsAndTheBarCountStillApplies) {
    ManualClock clock;
    CTabHistogram live(nullptr, nullptr, clock);
    Connect(live);
    StreamLive(live, clock, 0, 140);

    CHistogramModel figures;
    for (int i = 0; i < 140; ++i)
        figures.Add(Watts(Milliwatts(i)).value);

    CTabHistogram page(nullptr, nullptr, clock);
    page.resize(kPageSize);
    page.ShowRecordedFigures(figures, ReadingUnit::Watt);
    const auto expectBars = [&page](const CHistogramModel& model) {
        const HistogramSnapshot shown = page.ShownSnapshot();
        ASSERT_EQ(shown.bins.size(), model.Bins().size());
        for (std::size_t i = 0; i < shown.bins.size(); ++i) {
            EXPECT_EQ(shown.bins[i].low, model.Bins()[i].low) << i;
            EXPECT_EQ(shown.bins[i].high, model.Bins()[i].high) << i;
            EXPECT_EQ(shown.bins[i].count, model.Bins()[i].count) << i;
        }
        EXPECT_EQ(shown.samples, model.SampleCount());
    };
    expectBars(figures);
    EXPECT_TRUE(
        Alike(Masked(Picture(page), kBelowReadoutLine), Masked(Picture(live), kBelowReadoutLine)));

    // Seven bars: the recording's readings counted again into them, as the live ones are.
    page.SetHistogramBars(7);
    live.SetHistogramBars(7);
    CHistogramModel seven = figures;
    seven.SetBarCount(7);
    expectBars(seven);
    EXPECT_TRUE(
        Alike(Masked(Picture(page), kBelowReadoutLine), Masked(Picture(live), kBelowReadoutLine)));
}

TEST(RecordingPages, AveragingShowsTheFiguresColumns) {
    ManualClock liveClock{5'000'000};
    CTabAveraging live(nullptr, nullptr, liveClock);
    live.SetAveragingPeriod(2);
    Connect(live);
    StreamLive(live, liveClock, 0, 135);

    ManualClock figuresClock{5'000'000};
    CAveragingModel figures(figuresClock);
    figures.SetPeriod(2);
    figures.Restart();
    for (int i = 0; i < 135; ++i) {
        figuresClock.Advance(100);
        figures.Add(Watts(Milliwatts(i)).value);
    }
    ASSERT_GT(figures.RecordCount(), 5);

    CTabAveraging page(nullptr, nullptr, liveClock);
    page.resize(kPageSize);
    page.ShowRecordedFigures(figures, ReadingUnit::Watt);
    ASSERT_EQ(page.ShownModel().RecordCount(), figures.RecordCount());
    for (int i = 0; i < figures.RecordCount(); ++i) {
        EXPECT_EQ(page.ShownModel().Record(i).time, figures.Record(i).time) << i;
        EXPECT_EQ(page.ShownModel().Record(i).minimum, figures.Record(i).minimum) << i;
        EXPECT_EQ(page.ShownModel().Record(i).average, figures.Record(i).average) << i;
        EXPECT_EQ(page.ShownModel().Record(i).maximum, figures.Record(i).maximum) << i;
    }
    EXPECT_TRUE(
        Alike(Masked(Picture(page), kBelowReadoutLine), Masked(Picture(live), kBelowReadoutLine)));
}

TEST(RecordingPages, ChartsAndExportsAreInTheRecordingsUnit) {
    // A recording of joules opened while the monitor measures watts.
    ManualClock clock;
    CHistogramModel histogram;
    for (const float v : {1e-3f, 2e-3f, 3e-3f})
        histogram.Add(v);
    CAveragingModel averaging(clock);
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKind::Energy);

    CTabHistogram histogramPage(nullptr, nullptr, clock);
    CTabAveraging averagingPage(nullptr, nullptr, clock);
    CTabStatistics statisticsPage(nullptr, nullptr, clock);
    Connect(histogramPage);
    Connect(averagingPage);
    Connect(statisticsPage);
    const QImage histogramLive = Picture(histogramPage);
    histogramPage.ShowRecordedFigures(histogram, ReadingUnit::Watt);
    const QImage inWatts = Picture(histogramPage);
    histogramPage.ShowRecordedFigures(histogram, ReadingUnit::Joule);
    EXPECT_FALSE(Alike(Picture(histogramPage), inWatts)); // the axis says J
    averagingPage.ShowRecordedFigures(averaging, ReadingUnit::Joule);
    statisticsPage.ShowRecordedFigures(statistics);
    for (CDisplayPageBase* page : std::initializer_list<CDisplayPageBase*>{
             &histogramPage, &averagingPage, &statisticsPage}) {
        EXPECT_EQ(page->HeldUnitText(), QStringLiteral("J"));
        page->EndRecording();
        EXPECT_EQ(page->HeldUnitText(), QStringLiteral("W"));
    }
    EXPECT_TRUE(Alike(Picture(histogramPage), histogramLive));
    // The page's own unit where the caller does not say.
    histogramPage.ShowRecordedFigures(histogram);
    EXPECT_TRUE(Alike(Picture(histogramPage), inWatts));
    EXPECT_EQ(histogramPage.HeldUnitText(), QStringLiteral("W"));
}

// --- Every page: live readings meanwhile, the end, the mark ----------------------------------

struct PageUnderTest {
    const char* name;
    // A connected page measuring power, measuring started (a run in progress on Statistics).
    std::function<std::unique_ptr<CDisplayPageBase>(ManualClock&)> make;
    // The recording shown, made of models that are gone once it returns.
    std::function<void(CDisplayPageBase&)> show;
};

template <typename Page> std::unique_ptr<CDisplayPageBase> Connected(ManualClock& clock) {
    auto page = std::make_unique<Page>(nullptr, nullptr, clock);
    Connect(*page);
    if constexpr (std::is_same_v<Page, CTabStatistics>)
        page->Statistics().Start();
    return page;
}

std::vector<PageUnderTest> Pages() {
    return {
        {"Real Time",
         [](ManualClock&) {
             auto page = std::make_unique<CTabRealTime>();
             Connect(*page);
             return std::unique_ptr<CDisplayPageBase>(std::move(page));
         },
         [](CDisplayPageBase& page) {
             static_cast<CTabRealTime&>(page).ShowRecordedReading(Watts("2.500E+00"));
         }},
        {"Needle", Connected<CTabNeedle>,
         [](CDisplayPageBase& page) {
             static_cast<CTabNeedle&>(page).ShowRecordedReading(Watts("2.500E+00"));
         }},
        {"Averaging", Connected<CTabAveraging>,
         [](CDisplayPageBase& page) {
             ManualClock clock;
             CAveragingModel figures(clock);
             figures.SetPeriod(1);
             for (int i = 0; i < 40; ++i) {
                 clock.Advance(300);
                 figures.Add(static_cast<float>(i % 9));
             }
             static_cast<CTabAveraging&>(page).ShowRecordedFigures(figures, ReadingUnit::Watt);
         }},
        {"Histogram", Connected<CTabHistogram>,
         [](CDisplayPageBase& page) {
             CHistogramModel figures;
             for (int i = 0; i < 60; ++i)
                 figures.Add(static_cast<float>((i * 37) % 11));
             static_cast<CTabHistogram&>(page).ShowRecordedFigures(figures, ReadingUnit::Watt);
         }},
        {"Statistics", Connected<CTabStatistics>,
         [](CDisplayPageBase& page) {
             ManualClock clock;
             CStatistics figures(clock);
             figures.Start();
             for (const float x : {4.0f, 5.0f, 9.0f}) {
                 clock.Advance(20'000);
                 figures.AddSample(x);
             }
             static_cast<CTabStatistics&>(page).ShowRecordedFigures(figures);
         }},
    };
}

// Live readings, with the refresh and the clock going on.
void FeedLive(CDisplayPageBase& page, ManualClock& clock, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        clock.Advance(100);
        page.AddReadingText(i % 17 == 16 ? QStringLiteral("OUT") : Milliwatts(i));
        if (i % 5 == 4)
            page.RefreshTick();
    }
}

TEST(RecordingPages, LiveReadingsChangeNothingOnViewAndTheEndBringsTheLivePictureBack) {
    for (const PageUnderTest& p : Pages()) {
        SCOPED_TRACE(p.name);
        ManualClock clock{1'000'000};
        ManualClock twinClock{1'000'000};
        const auto page = p.make(clock);
        const auto twin = p.make(twinClock); // the same readings, never a recording
        FeedLive(*page, clock, 0, 120);
        FeedLive(*twin, twinClock, 0, 120);
        const QImage live = Picture(*page);
        ASSERT_TRUE(Alike(live, Picture(*twin)));
        ASSERT_FALSE(page->ShowsRecording());

        // Shown and ended with no reading in between: the very same picture.
        p.show(*page);
        EXPECT_TRUE(page->ShowsRecording());
        const QImage recorded = Picture(*page);
        EXPECT_FALSE(Alike(recorded, live));
        page->EndRecording();
        EXPECT_FALSE(page->ShowsRecording());
        EXPECT_TRUE(Alike(Picture(*page), live));

        // Readings while it is shown: nothing moves on view; then the live picture as the
        // readings have left it.
        p.show(*page);
        ASSERT_TRUE(Alike(Picture(*page), recorded));
        FeedLive(*page, clock, 120, 90);
        FeedLive(*twin, twinClock, 120, 90);
        EXPECT_TRUE(Alike(Picture(*page), recorded));
        page->EndRecording();
        const QImage after = Picture(*page);
        EXPECT_TRUE(Alike(after, Picture(*twin)));
        EXPECT_FALSE(Alike(after, live));
        page->EndRecording(); // again: nothing
        EXPECT_TRUE(Alike(Picture(*page), after));
    }
}

TEST(RecordingPages, EveryPageMarksARecording) {
    for (const PageUnderTest& p : Pages()) {
        SCOPED_TRACE(p.name);
        ManualClock clock{1'000'000};
        const auto page = p.make(clock);
        FeedLive(*page, clock, 0, 30);
        EXPECT_EQ(MarkPixels(Picture(*page)), 0);
        p.show(*page);
        const QImage shown = Picture(*page);
        EXPECT_GT(MarkPixels(shown), 50);
        // In the page's top left corner, and in an exported picture of another size too.
        const QRect mark = RecordingMarkRect(&shown);
        EXPECT_EQ(MarkPixels(shown.copy(mark)), MarkPixels(shown));
        EXPECT_GT(MarkPixels(PagePicture(*page, QSize(1600, 1200))), 50);
        page->EndRecording();
        EXPECT_EQ(MarkPixels(Picture(*page)), 0);
    }
}

// A stretch of the live trace is marked "Range": painted so, until the page shows a file's
// figures again or goes back to live; a live page cannot be marked.
TEST(RecordingPages, ALiveStretchIsMarkedRange) {
    for (const PageUnderTest& p : Pages()) {
        SCOPED_TRACE(p.name);
        ManualClock clock{1'000'000};
        const auto page = p.make(clock);
        FeedLive(*page, clock, 0, 30);
        page->MarkAsLiveRange();
        EXPECT_FALSE(page->ShowsRecording());
        EXPECT_EQ(MarkPixels(Picture(*page)), 0);
        p.show(*page);
        const QImage recording = Picture(*page);
        page->MarkAsLiveRange();
        EXPECT_EQ(page->RecordingMarkText(), QStringLiteral("Range"));
        const QImage range = Picture(*page);
        EXPECT_GT(MarkPixels(range), 50);
        EXPECT_FALSE(Alike(range, recording));
        // The frame fits the shorter word.
        const QRect mark = RecordingMarkRect(&range, RecordingTexts::Range());
        EXPECT_LT(mark.width(), RecordingMarkRect(&range).width());
        EXPECT_EQ(MarkPixels(range.copy(mark)), MarkPixels(range));
        p.show(*page); // a file's figures again
        EXPECT_EQ(page->RecordingMarkText(), QStringLiteral("Recording"));
        EXPECT_TRUE(Alike(Picture(*page), recording));
        page->MarkAsLiveRange();
        page->EndRecording();
        EXPECT_EQ(page->RecordingMarkText(), QStringLiteral("Recording"));
    }
}

TEST(RecordingPages, TheMarkIsInTheLanguageInUse) {
    ManualClock clock;
    CTabRealTime page;
    page.resize(kPageSize);
    page.ShowRecordedReading(std::nullopt);
    const QImage english = Picture(page);
    const int englishWidth = RecordingMarkRect(&english).width();
    LiveLanguage language;
    const struct {
        const char* code;
        const char* mark;
        const char* range; // the mark of a stretch of the live trace
    } languages[] = {{"de", "Aufzeichnung", "Ausschnitt"}, {"fr", "Enregistrement", "Plage"}};
    for (const auto& shown : languages) {
        ASSERT_TRUE(language.Use(shown.code)) << shown.code;
        EXPECT_EQ(RecordingTexts::Recording(), QString::fromUtf8(shown.mark));
        EXPECT_EQ(RecordingTexts::Range(), QString::fromUtf8(shown.range));
        const QImage picture = Picture(page);
        EXPECT_FALSE(Alike(picture, english)) << shown.code;
        // The longer word in a wider frame.
        EXPECT_GT(RecordingMarkRect(&picture).width(), englishWidth) << shown.code;
    }
    ASSERT_TRUE(language.Use("en")) << "en";
    EXPECT_TRUE(Alike(Picture(page), english));
}

TEST(RecordingPages, TheStatisticsButtonIsDisabledWhileARecordingIsShown) {
    ManualClock clock;
    CTabStatistics page(nullptr, nullptr, clock);
    Connect(page);
    QSignalSpy requests(&page, &CTabStatistics::startStopRequested);
    const CStatistics figures(clock);
    page.ShowRecordedFigures(figures);
    EXPECT_FALSE(page.SecondAction()->isEnabled());
    page.SecondAction()->trigger();
    // Another stretch shown: still disabled, and enabled again at the end all the same.
    page.ShowRecordedFigures(figures);
    EXPECT_FALSE(page.SecondAction()->isEnabled());
    page.SecondAction()->trigger();
    EXPECT_EQ(requests.count(), 0);
    page.EndRecording();
    EXPECT_TRUE(page.SecondAction()->isEnabled());
    page.SecondAction()->trigger();
    EXPECT_EQ(requests.count(), 1);
}

} // namespace

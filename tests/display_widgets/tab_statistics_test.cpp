// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include "clock.h"
#include "custom_mem_dc.h"
#include "qt_printers.h"
#include "reading_parse.h"
#include "statistics_panel.h"
#include "statistics_report.h"
#include "tab_statistics.h"

namespace {

// A connected Statistics page measuring power on auto scale, on a manual clock, with a run
// in progress (the application starts it; the page only feeds it).
struct StatisticsFixture {
    ManualClock clock{1'000'000};
    CTabStatistics page{nullptr, nullptr, clock};

    explicit StatisticsFixture(int mode = 0, bool dbm = false) {
        page.resize(600, 450);
        page.SetDbm(dbm);
        page.SetMeasureMode(mode);
        page.SetAutoScale();
        page.SetConnected(true);
        page.StartDisplay();
        page.Statistics().Start();
    }
    std::int64_t Samples() const { return page.Statistics().SampleCount(); }
    QString Status() const { return StatisticsStatusText(page.Statistics()); }
    QStringList Values() const {
        return StatisticsPanelValues(page.Statistics(), page.ExtraDigits());
    }
};

TEST(TabStatistics, ReadingsBecomeSamplesAndTheReadout) {
    StatisticsFixture f;
    f.page.AddReadingText(QStringLiteral("1.500E-03"));
    f.page.AddReadingText(QStringLiteral("2.500E-03"));
    EXPECT_EQ(f.Samples(), 2);
    EXPECT_EQ(f.page.CurrentValue(), 2.5e-3f);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("2.50 mW"));
    EXPECT_EQ(f.Values().first(), QStringLiteral("2.00 mW"));
    // Neither a zero nor a text without a number is a reading: no sample, same readout.
    for (const char* text : {"0", "0.000", "0.000E+00", "No Connector", "garbage", ""}) {
        f.page.AddReadingText(QString::fromLatin1(text));
        EXPECT_EQ(f.Samples(), 2) << text;
        EXPECT_EQ(f.page.CurrentValue(), 2.5e-3f) << text;
    }
    // Without a run the readout still follows the readings; the engine takes nothing.
    f.page.Statistics().Stop();
    f.page.AddReadingText(QStringLiteral("3.000E-04"));
    EXPECT_EQ(f.Samples(), 2);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("0.300 mW"));
}

TEST(TabStatistics, OverRangeIsCountedApartAndShownOut) {
    {
        // Over range first: no sample yet, so no statistic either; the readout says "Out".
        StatisticsFixture f;
        f.page.AddReadingText(QStringLiteral("OUT"));
        EXPECT_EQ(f.Samples(), 0);
        EXPECT_EQ(f.page.Statistics().OverRangeCount(), 1);
        EXPECT_EQ(f.Values(), QStringList(6, QStringLiteral("—")));
        EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Out"));
        // The readings after it make the statistics, and nothing of the over range does.
        f.page.AddReadingText(QStringLiteral("2.000E-03"));
        f.page.AddReadingText(QStringLiteral("1.000E-03"));
        EXPECT_EQ(f.Samples(), 2);
        EXPECT_EQ(f.page.Statistics().Minimum(), 1e-3f);
        EXPECT_EQ(f.Values().first(), QStringLiteral("1.50 mW"));
        EXPECT_EQ(f.Values().value(4), QStringLiteral("66.67 %")); // PTP of 1 and 2 mW
    }
    {
        StatisticsFixture f;
        f.page.AddReadingText(QStringLiteral("2.000E-03"));
        f.page.AddReadingText(QStringLiteral("#INF"));
        EXPECT_EQ(f.Samples(), 1);
        EXPECT_EQ(f.page.Statistics().LastSample(), 2e-3f);
        EXPECT_EQ(f.page.CurrentValue(), 2e-3f);
        EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Out")); // the reading, not a value
        f.page.AddReadingText(QStringLiteral("1.500E-03"));
        EXPECT_EQ(f.page.DigitsText(), QStringLiteral("1.50 mW"));
    }
}

TEST(TabStatistics, ResultsOfOneUnitAreNeverShownUnderAnother) {
    // A W run's results used to show as "0.000 dBm" once the unit changed.
    StatisticsFixture f;
    f.page.AddReadingText(QStringLiteral("2.000E-03"));
    f.page.Statistics().Stop(); // the window stops the run first; its results stay on view
    ASSERT_EQ(f.Values().first(), QStringLiteral("2.00 mW"));
    f.page.SetMeasureMode(5);
    f.page.SetDbm(true);
    EXPECT_EQ(f.Values().first(), QStringLiteral("—"));
    EXPECT_EQ(f.Samples(), 0);
    // A reading of another unit than the one held does the same.
    f.page.Statistics().Start();
    f.page.AddReadingText(QStringLiteral("1.000E-04")); // -10 dBm
    ASSERT_EQ(f.Samples(), 1);
    f.page.AddReading(ParseReadingText(QStringLiteral("1.000E-03"), ReadingUnit::Joule));
    EXPECT_EQ(f.Samples(), 1);
    EXPECT_EQ(f.page.Statistics().Minimum(), 1e-3f);
}

TEST(TabStatistics, BeforeARunEveryValueIsADash) {
    for (const int mode : {0, 1, 5}) {
        ManualClock clock{1'000'000};
        CTabStatistics page{nullptr, nullptr, clock};
        page.SetDbm(mode == 5);
        page.SetMeasureMode(mode);
        page.SetConnected(true);
        // Readings without a run are no samples: still nothing to show.
        page.AddReadingText(QStringLiteral("1.000E-03"));
        const int rows = mode == 1 ? 8 : 6;
        EXPECT_EQ(StatisticsPanelValues(page.Statistics(), 0),
                  QStringList(rows, QStringLiteral("—")))
            << mode;
        // Started, before its first sample, a run shows no value either.
        page.Statistics().Start();
        EXPECT_EQ(StatisticsPanelValues(page.Statistics(), 0),
                  QStringList(rows, QStringLiteral("—")))
            << mode;
    }
}

// The numbers after "Label: " in the report, as the report writes them.
QString ReportNumber(const CStatistics& statistics, const char* label) {
    const QString report = QString::fromLatin1(StatisticsReportText(statistics));
    const QString prefix = QString::fromLatin1(label) + QStringLiteral(": ");
    const int at = static_cast<int>(report.indexOf(prefix));
    if (at < 0)
        return {};
    const int from = at + static_cast<int>(prefix.size());
    return report.mid(from, report.indexOf(QLatin1Char('\r'), from) - from);
}

TEST(TabStatistics, AnEnergyRunShowsItsRateAndPowerLiveAsTheReportWritesThem) {
    StatisticsFixture f(1);
    // Five pulses of 2 mJ, 100 ms apart from the start: 5 / 0.5 s = 10 Hz, 20 mW.
    for (int i = 0; i < 5; ++i) {
        f.clock.Advance(100);
        f.page.AddReadingText(QStringLiteral("2.000E-03"));
    }
    ASSERT_EQ(f.Samples(), 5);
    EXPECT_EQ(f.Values().mid(5, 2), QStringList({"10.0 Hz", "20.0 mW"}));
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Repetition Rate"), QStringLiteral("10.0000 Hz"));
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Average Power"), QStringLiteral("0.020000 W"));
    // A pause in the pulses changes nothing until the next one: the rate runs to the last
    // sample. Then 6 pulses in 1.5 s (4 Hz), of 2 mJ on average with one of 2 mJ more:
    // (5 x 2 + 4) / 6 = 2.333 mJ, 9.33 mW.
    f.clock.Advance(1000);
    EXPECT_EQ(f.Values().mid(5, 2), QStringList({"10.0 Hz", "20.0 mW"}));
    f.page.AddReadingText(QStringLiteral("4.000E-03"));
    EXPECT_EQ(f.Values().mid(5, 2), QStringList({"4.00 Hz", "9.33 mW"}));
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Repetition Rate"), QStringLiteral("4.0000 Hz"));
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Average Power"), QStringLiteral("0.009333 W"));
    // An over-range pulse is a pulse of the rate, and no value of the power's average.
    f.clock.Advance(250);
    f.page.AddReadingText(QStringLiteral("OUT"));
    EXPECT_EQ(f.Values().mid(5, 2), QStringList({"4.00 Hz", "9.33 mW"})); // 7 in 1.75 s
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Repetition Rate"), QStringLiteral("4.0000 Hz"));
    EXPECT_EQ(ReportNumber(f.page.Statistics(), "Average Power"), QStringLiteral("0.009333 W"));
}

TEST(TabStatistics, DbmReadingsAreConvertedOnce) {
    StatisticsFixture f(5, true);
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_NEAR(f.page.Statistics().LastSample(), 0.0f, 1e-5f);
    f.page.AddReadingText(QStringLiteral("1.000E-04"));
    EXPECT_FLOAT_EQ(f.page.CurrentValue(), -10.0f);
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("-10.0 dBm"));
    f.page.AddReadingText(QStringLiteral("-1.000E-03")); // no power at all
    EXPECT_EQ(f.page.CurrentValue(), -100.0f);
    EXPECT_EQ(f.Samples(), 3);
    EXPECT_EQ(f.Values().first(), QStringLiteral("-36.7 dBm"));
    // The spread of dBm values is a ratio: in dB.
    EXPECT_EQ(f.Values().last().right(3), QStringLiteral(" dB"));
}

TEST(TabStatistics, MeasureModeSetsTheUnitAndTheKind) {
    const struct {
        int mode;
        const char* readoutUnit;
        StatisticsKind kind;
        const char* panelUnit;
    } cases[] = {
        {0, "W", StatisticsKind::Power, "W"}, {1, "J", StatisticsKind::Energy, "J"},
        {2, "W", StatisticsKind::Power, "W"}, {3, "J", StatisticsKind::Energy, "J"},
        {4, "W", StatisticsKind::Power, "W"}, {5, "dBm", StatisticsKind::Dbm, "dBm"},
        {6, "", StatisticsKind::Power, "W"}, // no monitor: no unit on the readout
    };
    for (const auto& c : cases) {
        StatisticsFixture f(1); // energy, so that every case changes something
        f.page.SetMeasureMode(c.mode);
        EXPECT_EQ(f.page.Unit(), QString::fromLatin1(c.readoutUnit)) << c.mode;
        EXPECT_EQ(f.page.Statistics().Kind(), c.kind) << c.mode;
        EXPECT_EQ(f.page.Statistics().UnitText(), QString::fromLatin1(c.panelUnit)) << c.mode;
    }
    // A mode this program does not know changes nothing.
    for (const int mode : {7, 42, -1}) {
        StatisticsFixture f(1);
        f.page.SetMeasureMode(mode);
        EXPECT_EQ(f.page.Unit(), QStringLiteral("J")) << mode;
        EXPECT_EQ(f.page.Statistics().Kind(), StatisticsKind::Energy) << mode;
    }
}

TEST(TabStatistics, StatusFollowsTheRun) {
    {
        StatisticsFixture f(1); // energy: counted in pulses
        EXPECT_EQ(f.Status(), QStringLiteral("Running 0 pulses"));
        for (int i = 0; i < 12; ++i)
            f.page.AddReadingText(QStringLiteral("1.000E-03"));
        f.page.AddReadingText(QStringLiteral("0.000E+00")); // not accepted, not a pulse
        f.page.AddReadingText(QStringLiteral("No Connector"));
        EXPECT_EQ(f.Status(), QStringLiteral("Running 12 pulses"));
        f.page.Statistics().Stop();
        EXPECT_EQ(f.Status(), QStringLiteral("Ready"));
    }
    {
        StatisticsFixture f(0); // power: counted in time
        f.clock.Advance(90'061'000 + 999);
        EXPECT_EQ(f.Status(), QStringLiteral("Running since 1:01:01:01"));
    }
    {
        StatisticsFixture f;
        f.page.Statistics().Stop();
        EXPECT_EQ(f.Status(), QStringLiteral("Ready"));
    }
}

TEST(TabStatistics, ConnectionChangesAddNoSample) {
    StatisticsFixture f;
    f.page.AddReadingText(QStringLiteral("2.000E-03"));
    f.page.AddReadingText(QStringLiteral("4.000E-03"));
    f.page.SetConnected(false);
    EXPECT_EQ(f.Samples(), 2);
    EXPECT_EQ(f.page.Statistics().Minimum(), 2e-3f); // no 0 among the samples
    EXPECT_EQ(f.page.CurrentValue(), 0.0f);
    EXPECT_FALSE(f.page.IsRefreshing());
    EXPECT_EQ(f.page.DigitsText(), QStringLiteral("Disconnected"));
    f.page.SetDbm(true);
    f.page.SetConnected(true);
    EXPECT_EQ(f.Samples(), 2);
    EXPECT_EQ(f.page.CurrentValue(), -100.0f);
    EXPECT_FALSE(f.page.IsRefreshing()); // until measuring starts
    f.page.StartDisplay();
    EXPECT_TRUE(f.page.IsRefreshing());
}

TEST(TabStatistics, StartStopButtonAsksOnlyWhileConnected) {
    StatisticsFixture f;
    f.page.Statistics().Stop();
    QSignalSpy requests(&f.page, &CTabStatistics::startStopRequested);
    QAction* button = f.page.SecondAction();
    ASSERT_NE(button, nullptr);
    button->trigger();
    EXPECT_EQ(requests.count(), 1);
    // The application starts the run; the page does not.
    EXPECT_FALSE(f.page.Statistics().IsRunning());
    f.page.SetConnected(false);
    button->trigger();
    EXPECT_EQ(requests.count(), 1);
}

// How many pixels of a button's icon have a colour.
int IconPixels(const QIcon& icon, const QColor& colour) {
    const QImage image = icon.pixmap(CDisplayPageBase::kButtonSize).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

TEST(TabStatistics, ButtonShowsStopWhileRunning) {
    StatisticsFixture f;
    const QColor green(57, 181, 74);
    const QColor red(237, 28, 36);
    QAction* button = f.page.SecondAction();
    // The drawn images: a green triangle to start, a red square to stop.
    EXPECT_GT(IconPixels(button->icon(), green), 300);
    EXPECT_EQ(IconPixels(button->icon(), red), 0);
    f.page.SetRunning(true);
    EXPECT_TRUE(f.page.IsRunning());
    EXPECT_GT(IconPixels(button->icon(), red), 300);
    EXPECT_EQ(IconPixels(button->icon(), green), 0);
    f.page.SetRunning(false);
    EXPECT_GT(IconPixels(button->icon(), green), 300);

    // Icons from the icon set take over; a missing one keeps the drawn image.
    QPixmap blue(CDisplayPageBase::kButtonSize, CDisplayPageBase::kButtonSize);
    blue.fill(Qt::blue);
    f.page.SetRunIcons(QIcon(blue), QIcon());
    EXPECT_EQ(IconPixels(button->icon(), QColor(Qt::blue)),
              CDisplayPageBase::kButtonSize * CDisplayPageBase::kButtonSize);
    f.page.SetRunning(true);
    EXPECT_GT(IconPixels(button->icon(), red), 300);
    f.page.SetRunning(false);
    EXPECT_EQ(button->icon().cacheKey(), f.page.StartIcon().cacheKey());
}

bool IsWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

int WhitePixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += IsWhite(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The rows holding the stripe colour, from the top of the image.
std::vector<int> StripeRows(const QImage& image) {
    std::vector<int> rows;
    const QRgb stripe = StatisticsPanel::kStripe.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == stripe) {
                rows.push_back(y);
                break;
            }
    return rows;
}

std::vector<int> ExpectedStripeRows(const QImage& image, int count) {
    const int lh =
        QFontMetrics(StatisticsPanelFont(image.width(), image.height()), &image).height();
    std::vector<int> rows;
    for (int k = 0; k < count; ++k)
        for (int y = 91 + 2 * k * lh; y < 91 + (2 * k + 1) * lh; ++y)
            rows.push_back(y);
    return rows;
}

TEST(TabStatistics, PaintsReadoutPanelAndStatus) {
    StatisticsFixture f;
    f.page.AddReadingText(QStringLiteral("1.500E-03"));
    f.page.AddReadingText(QStringLiteral("2.500E-03"));
    const QImage power = CCustomMemDC::RenderToImage(f.page);
    EXPECT_EQ(power.pixelColor(5, 300), CDisplayPageBase::kBackground);
    EXPECT_EQ(StripeRows(power), ExpectedStripeRows(power, 3));
    EXPECT_GT(WhitePixels(power, QRect(100, 0, 400, 40)), 50); // "2.50 mW" at the top
    // "Running since 0:00:00:00" in the bottom-right corner.
    EXPECT_GT(WhitePixels(power, QRect(400, 420, 200, 30)), 50);

    f.page.SetMeasureMode(1);
    const QImage energy = CCustomMemDC::RenderToImage(f.page);
    EXPECT_EQ(StripeRows(energy), ExpectedStripeRows(energy, 4));

    // The panel's values follow the extra digits of the readout (back in watts, the run
    // starts afresh).
    f.page.SetMeasureMode(0);
    f.page.Statistics().Start();
    f.page.AddReadingText(QStringLiteral("1.500E-03"));
    f.page.AddReadingText(QStringLiteral("2.500E-03"));
    const QImage before = CCustomMemDC::RenderToImage(f.page);
    f.page.SetExtraDigits(2);
    const QImage after = CCustomMemDC::RenderToImage(f.page);
    const QRect valuesColumn(300, 89, 285, 200);
    EXPECT_NE(before.copy(valuesColumn), after.copy(valuesColumn));
    EXPECT_EQ(before.copy(QRect(15, 89, 250, 200)), after.copy(QRect(15, 89, 250, 200)));
}

TEST(TabStatistics, NarrowPageOmitsTheReadoutOnly) {
    StatisticsFixture f;
    f.page.AddReadingText(QStringLiteral("1.500E-03"));
    // Left of the toolbar and above the panel: the readout's place.
    const QRect readoutArea(0, 0, 250, 85);
    f.page.resize(376, 300);
    EXPECT_GT(WhitePixels(CCustomMemDC::RenderToImage(f.page), readoutArea), 20);
    f.page.resize(375, 300);
    const QImage narrow = CCustomMemDC::RenderToImage(f.page);
    EXPECT_EQ(WhitePixels(narrow, readoutArea), 0);
    EXPECT_EQ(StripeRows(narrow), ExpectedStripeRows(narrow, 3));
    EXPECT_GT(WhitePixels(narrow, QRect(0, 89, 375, 150)), 100);       // labels and values
    EXPECT_GT(WhitePixels(narrow, QRect(175, 300 - 20, 200, 20)), 20); // status
}

} // namespace

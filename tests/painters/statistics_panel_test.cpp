// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "clock.h"
#include "qt_printers.h"
#include "statistics.h"
#include "statistics_panel.h"

namespace {

const QColor kBackground(0, 13, 25);

// An engine of the given kind that has taken `samples` during a run.
struct StatisticsRun {
    ManualClock clock{1'000'000};
    CStatistics statistics{clock};

    StatisticsRun(StatisticsKind kind, std::initializer_list<float> samples) {
        statistics.SetKind(kind);
        statistics.Start();
        for (const float x : samples) {
            clock.Advance(100);
            statistics.AddSample(x);
        }
    }
};

TEST(StatisticsPanel, ValueTextsOfEveryRowForEachKind) {
    const struct {
        const char* name;
        StatisticsKind kind;
        std::initializer_list<float> samples;
        int extraDigits;
        QStringList values;
    } cases[] = {
        {"power",
         StatisticsKind::Power,
         {1.5e-3f, 2e-3f, 2.5e-3f},
         0,
         {"2.00 mW", "2.50 mW", "1.50 mW", "20.41 %", "50.00 %", "0.408 mW"}},
        {"power, two extra digits",
         StatisticsKind::Power,
         {1.5e-3f, 2e-3f, 2.5e-3f},
         2,
         {"2.0000 mW", "2.5000 mW", "1.5000 mW", "20.41 %", "50.00 %", "0.40825 mW"}},
        {"dBm",
         StatisticsKind::Dbm,
         {-10.0f, -20.0f, -30.0f},
         0,
         {"-20.0 dBm", "-10.0 dBm", "-30.0 dBm", "40.82 %", "100.0 %", "8.16 dB"}},
        // Below 1 dBm a prefix would turn -0.4 dBm into "-400.0 mdBm".
        {"dBm below one",
         StatisticsKind::Dbm,
         {-0.2f, -0.4f, -0.6f},
         0,
         {"-0.400 dBm", "-0.200 dBm", "-0.600 dBm", "40.82 %", "100.0 %", "0.163 dB"}},
        {"energy",
         StatisticsKind::Energy,
         {1.2e-3f, 2.0e-3f},
         0,
         // Two pulses in 0.2 s since the start: 10 Hz, times 1.6 mJ.
         {"1.60 mJ", "2.00 mJ", "1.20 mJ", "25.00 %", "50.00 %", "10.0 Hz", "16.0 mW", "0.400 mJ"}},
        // A zero average: the stabilities are infinite (1 and -1) or not a number (0 and 0).
        {"zero average, spread",
         StatisticsKind::Power,
         {1.0f, -1.0f},
         0,
         {"0 W", "1.00 W", "-1.00 W", "Out %", "Out %", "1.00 W"}},
        {"zero average, no spread",
         StatisticsKind::Power,
         {0.0f, 0.0f},
         0,
         {"0 W", "0 W", "0 W", "Out %", "Out %", "0 W"}},
        // Before the first sample nothing can be computed: every value is a dash, never
        // "0.000 pW" beside "Out".
        {"no sample", StatisticsKind::Power, {}, 0, {"—", "—", "—", "—", "—", "—"}},
        {"no pulse", StatisticsKind::Energy, {}, 0, {"—", "—", "—", "—", "—", "—", "—", "—"}},
        {"no dBm sample", StatisticsKind::Dbm, {}, 0, {"—", "—", "—", "—", "—", "—"}},
    };
    for (const auto& c : cases) {
        StatisticsRun run(c.kind, c.samples);
        EXPECT_EQ(StatisticsPanelValues(run.statistics, c.extraDigits), c.values) << c.name;
    }
}

TEST(StatisticsPanel, LabelsFollowTheKind) {
    const QStringList six{"Average Value:", "Maximum Value:", "Minimum Value:",
                          "RMS Stability:", "PTP Stability:", "Std Deviation:"};
    EXPECT_EQ(StatisticsPanelLabels(StatisticsKind::Power), six);
    EXPECT_EQ(StatisticsPanelLabels(StatisticsKind::Dbm), six);
    EXPECT_EQ(
        StatisticsPanelLabels(StatisticsKind::Energy),
        QStringList({"Average Value:", "Maximum Value:", "Minimum Value:", "RMS Stability:",
                     "PTP Stability:", "Repetition Rate:", "Average Power:", "Std Deviation:"}));
}

TEST(StatisticsPanel, FontSizeIsTheSmallerOfTheWidthAndHeightRules) {
    const struct {
        int width, height, tenths;
    } cases[] = {
        {600, 450, 240},             // 0.4 x 600, exactly, not 241 from a rounding of 0.4
        {1000, 200, 140},            // the height rule: 0.7 x 200
        {601, 1000, 241},            // 240.4 rounds up
        {600, 343, 240},             // 240.1 from the height: the width's 240 is smaller
        {600, 342, 240},             // 239.4 rounds up to 240 as well
        {375, 300, 150},  {0, 0, 1}, // a page not laid out yet still gets a valid font
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsPanelFontTenths(c.width, c.height), c.tenths)
            << c.width << " x " << c.height;
    EXPECT_DOUBLE_EQ(StatisticsPanelFont(600, 450).pointSizeF(), 24.0);
    EXPECT_EQ(StatisticsPanelFont(600, 450).family(), QStringLiteral("Arial"));
}

// The panel on a dark image of the page's size.
QImage DrawPanel(const CStatistics& statistics, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    DrawStatisticsPanel(painter, statistics, width, height, 0);
    return image;
}

int LineHeight(const QImage& image) {
    return QFontMetrics(StatisticsPanelFont(image.width(), image.height()), &image).height();
}

bool IsWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// Rows that hold stripe pixels must be exactly those of the stripes, and the stripes run
// from x = 15 to width - 16. Text on a stripe covers some of its pixels but never a whole
// row, and antialiased white on the dark page never gives the stripe's colour (red 0).
void ExpectStripes(const QImage& image, int count) {
    const int lh = LineHeight(image);
    ASSERT_GT(lh, 0);
    std::vector<int> expected;
    for (int k = 0; k < count; ++k)
        for (int y = 91 + 2 * k * lh; y < 91 + (2 * k + 1) * lh; ++y)
            expected.push_back(y);
    std::vector<int> rows;
    int minX = image.width();
    int maxX = -1;
    const QRgb stripe = StatisticsPanel::kStripe.rgb();
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != stripe)
                continue;
            any = true;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
        if (any)
            rows.push_back(y);
    }
    EXPECT_EQ(rows, expected) << "line height " << lh;
    EXPECT_EQ(minX, 15);
    EXPECT_EQ(maxX, image.width() - 16);
}

// The box of the white pixels inside `area`; an empty rectangle when there are none.
QRect WhiteBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsWhite(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(StatisticsPanel, StripesLieBehindEveryOtherValueRow) {
    {
        StatisticsRun power(StatisticsKind::Power, {1.5e-3f, 2e-3f, 2.5e-3f});
        SCOPED_TRACE("power");
        ExpectStripes(DrawPanel(power.statistics, 600, 450), 3);
    }
    {
        StatisticsRun dbm(StatisticsKind::Dbm, {-10.0f, -20.0f});
        SCOPED_TRACE("dBm");
        ExpectStripes(DrawPanel(dbm.statistics, 800, 500), 3);
    }
    {
        StatisticsRun energy(StatisticsKind::Energy, {1.2e-3f, 1.8e-3f});
        SCOPED_TRACE("energy");
        ExpectStripes(DrawPanel(energy.statistics, 600, 450), 4);
    }
}

TEST(StatisticsPanel, LabelsLeftValuesRightAndTwoPixelsApart) {
    StatisticsRun run(StatisticsKind::Power, {1.5e-3f, 2e-3f, 2.5e-3f});
    // Without antialiasing every glyph stands on its baseline row, so the rows compare
    // exactly whatever sub-pixel position the right-aligned values get.
    QImage image(600, 450, QImage::Format_RGB32);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        DrawStatisticsPanel(painter, run.statistics, 600, 450, 0);
    }
    const int lh = LineHeight(image);
    // First row: "Average Value:" from the left margin, "2.00 mW" ending at the right one.
    const QRect label = WhiteBox(image, QRect(0, 80, 300, lh + 10));
    const QRect value = WhiteBox(image, QRect(300, 80, 300, lh + 10));
    ASSERT_FALSE(label.isEmpty());
    ASSERT_FALSE(value.isEmpty());
    EXPECT_GE(label.left(), 15);
    EXPECT_LE(label.left(), 18);
    EXPECT_LE(value.right(), 600 - 15);
    EXPECT_GE(value.right(), 600 - 19);
    // Second row, "Maximum Value:" and "2.50 mW": no descenders, both stand on their
    // baseline, and the labels' baseline is two pixels above the values'.
    const QRect secondRow(0, 89 + lh, 600, lh + 2);
    const QRect label2 = WhiteBox(image, secondRow & QRect(0, 0, 300, 450));
    const QRect value2 = WhiteBox(image, secondRow & QRect(300, 0, 300, 450));
    ASSERT_FALSE(label2.isEmpty());
    ASSERT_FALSE(value2.isEmpty());
    // Round glyphs ("e" of "Value", "0" and "5" of the number) may overshoot the baseline
    // by a pixel, depending on the font the system substitutes for Arial.
    EXPECT_NEAR(value2.bottom() - label2.bottom(), 2, 1);
}

TEST(StatisticsPanel, StatusTextSitsInTheBottomRightCorner) {
    StatisticsRun run(StatisticsKind::Energy, {1.0e-3f, 1.0e-3f});
    const QImage running = DrawPanel(run.statistics, 600, 450);
    run.statistics.Stop();
    const QImage ready = DrawPanel(run.statistics, 600, 450);
    const int lh = LineHeight(ready);
    const QRect corner(0, 450 - lh, 600, lh);
    const QRect readyBox = WhiteBox(ready, corner);
    const QRect runningBox = WhiteBox(running, corner);
    ASSERT_FALSE(readyBox.isEmpty());
    ASSERT_FALSE(runningBox.isEmpty());
    for (const QRect& box : {readyBox, runningBox}) {
        EXPECT_GE(box.right(), 600 - 5);
        EXPECT_GE(box.bottom(), 450 - lh / 2); // the line's bottom is the image's
    }
    // "Running 2 pulses" is longer than "Ready", and both end at the right edge.
    EXPECT_LT(runningBox.left(), readyBox.left() - 50);
}

TEST(StatisticsPanel, LeavesThePainterAsItFoundIt) {
    StatisticsRun run(StatisticsKind::Power, {1.0f});
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(Qt::red);
    DrawStatisticsPanel(painter, run.statistics, 400, 300, 0);
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    // Nothing is drawn for a page without area.
    QImage empty(10, 10, QImage::Format_RGB32);
    empty.fill(kBackground);
    QPainter emptyPainter(&empty);
    DrawStatisticsPanel(emptyPainter, run.statistics, 0, 0, 0);
    emptyPainter.end();
    EXPECT_TRUE(WhiteBox(empty, empty.rect()).isEmpty());
}

} // namespace

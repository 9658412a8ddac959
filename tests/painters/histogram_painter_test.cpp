// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chart_labels.h"
#include "histogram_painter.h"
#include "histogram_worker.h"
#include "qt_printers.h"

namespace {

using namespace ChartLabels;

HistogramSnapshot SnapshotOf(float low, float high, std::initializer_list<std::int64_t> counts) {
    HistogramSnapshot snapshot;
    const float width = (high - low) / static_cast<float>(counts.size());
    int i = 0;
    for (const std::int64_t count : counts) {
        snapshot.bins.push_back(
            {low + width * static_cast<float>(i), low + width * static_cast<float>(i + 1), count});
        snapshot.samples += static_cast<std::size_t>(count);
        snapshot.highestCount = std::max(snapshot.highestCount, count);
        ++i;
    }
    snapshot.low = low;
    snapshot.high = high;
    return snapshot;
}

QImage DrawHistogram(const HistogramSnapshot& snapshot, const QString& unit) {
    return DrawOn([&](QPainter& painter) { DrawHistogramChart(painter, snapshot, kPlot, unit); });
}

// Count labels at the given rows, right-aligned three pixels left of the plot.
QImage CountLabels(std::initializer_list<std::pair<int, const char*>> labels) {
    return DrawOn([&](QPainter& painter) {
        for (const auto& [row, text] : labels)
            ChartPainter::DrawBesideRow(painter, kPlot.left - 3, row, QString::fromUtf8(text),
                                        true);
    });
}

TEST(HistogramPainter, SmallCountsAreLabelledInWholeCountsOnly) {
    // Two bars of 1 and 2 readings: "0", "1", "2" at the bottom, the middle and the top;
    // fifths of 2 would read "2, 2, 1, 1, 0, 0".
    const QImage image = DrawHistogram(SnapshotOf(1e-3f, 2e-3f, {1, 2}), QStringLiteral("W"));
    const int middle = 80 + 485 / 2;
    const QImage expected = CountLabels({{565, "0"}, {middle, "1"}, {80, "2"}});
    EXPECT_EQ(Differences(image, expected, LeftOfPlot()), 0);
    // The tallest bar reaches the top, the other the middle: the bars follow the axis.
    const QColor bar = ChartColours::kTrace;
    EXPECT_EQ(image.pixelColor(500, 82), bar);
    EXPECT_NE(image.pixelColor(200, middle - 3), bar);
    EXPECT_EQ(image.pixelColor(200, middle + 3), bar);
    // The grid's line across lies on the count of 1, and on no fifth of the height (where
    // only the dotted lines down cross, a pixel each).
    auto whitesOnRow = [&](int y) {
        int n = 0;
        for (int x = 77; x < 563; ++x)
            n += image.pixelColor(x, y) == Qt::white ? 1 : 0;
        return n;
    };
    EXPECT_GT(whitesOnRow(middle), 50);
    EXPECT_LT(whitesOnRow(80 + 485 / 5), 10);
}

TEST(HistogramPainter, LargerCountsTakeFiveWholeSteps) {
    // A highest count of 7: steps of 2 up to 10, each on a fifth of the height, where the
    // grid lies.
    const QImage image = DrawHistogram(SnapshotOf(0.0f, 1.0f, {7, 3}), QStringLiteral("J"));
    const QImage expected =
        CountLabels({{565, "0"}, {468, "2"}, {371, "4"}, {274, "6"}, {177, "8"}, {80, "10"}});
    EXPECT_EQ(Differences(image, expected, LeftOfPlot()), 0);
}

TEST(HistogramPainter, EveryEdgeOfTheValueAxisHasTheUnitAndTheAxisPrefix) {
    // Bars from 248 to 327 mW: one prefix and whole milliwatts under every grid line, the
    // unit on each, not "263.5 m" beside "0.3274 W".
    const QImage image = DrawHistogram(SnapshotOf(0.248f, 0.327f, {4, 9, 2, 5, 1}), "W");
    const QImage expected = DrawOn([](QPainter& painter) {
        const char* texts[] = {"248 mW", "264 mW", "280 mW", "295 mW", "311 mW", "327 mW"};
        for (int k = 0; k <= 5; ++k)
            ChartPainter::DrawCentredAbove(painter, ChartPainter::FifthOf(75, 490, k), 571,
                                           QString::fromUtf8(texts[k]));
    });
    EXPECT_EQ(Differences(image, expected, UnderPlot()), 0);
}

} // namespace

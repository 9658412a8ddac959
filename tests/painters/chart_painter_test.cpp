// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "chart_labels.h"
#include "chart_painter.h"
#include "qt_printers.h"
#include "value_format.h"
#include "xy_graph.h"
#include "xy_graph_painter.h"

namespace {

const QColor kPage{0, 13, 25};
constexpr PlotRect kPlot{75, 80, 565, 565}; // W = 490, H = 485

QImage Draw(const CXYGraph& graph, PlotRect plot = kPlot, QSize size = {640, 600}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40)); // not the plot colour, so the frame's fill shows
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);
    DrawXYGraph(painter, graph, plot);
    return image;
}

bool Is(const QImage& image, int x, int y, const QColor& colour) {
    return image.pixelColor(x, y) == colour;
}

// The trace is two pixels wide: the colour within one pixel of (x, y).
bool TraceNear(const QImage& image, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Is(image, x + dx, y + dy, ChartColours::kTrace))
                return true;
    return false;
}

int CountColour(const QImage& image, const QColor& colour, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Is(image, x, y, colour) ? 1 : 0;
    return count;
}

CXYGraph GraphOf(std::initializer_list<std::pair<double, float>> points, float yMin = 0.0f,
                 float yMax = 1.0f) {
    CXYGraph graph(1000.0);
    graph.SetAutoY(false);
    graph.SetYRange(yMin, yMax);
    for (const auto& [t, y] : points)
        graph.AddPoint(t, y);
    graph.UpdateRange();
    return graph;
}

TEST(ChartPainter, FrameAndDottedGridAtTheFifths) {
    const QImage image = Draw(CXYGraph(60.0));
    // Filled plot inside a one-pixel white border.
    EXPECT_TRUE(Is(image, 100, 100, kPage));
    for (const QPoint border :
         {QPoint(75, 300), QPoint(564, 300), QPoint(300, 80), QPoint(300, 564)})
        EXPECT_TRUE(Is(image, border.x(), border.y(), Qt::white))
            << border.x() << "," << border.y();
    EXPECT_TRUE(Is(image, 74, 300, QColor(40, 40, 40))); // nothing outside
    // Grid lines at L + k W / 5 and T + k H / 5: dotted, so white on some pixels, not all.
    for (int k = 1; k <= 4; ++k) {
        const int x = 75 + static_cast<int>(k * 490 / 5.0);
        const int whites = CountColour(image, Qt::white, QRect(x, 82, 1, 480));
        EXPECT_GT(whites, 100) << "vertical " << k;
        EXPECT_LT(whites, 400) << "vertical " << k;
        const int y = 80 + static_cast<int>(k * 485 / 5.0);
        const int across = CountColour(image, Qt::white, QRect(77, y, 485, 1));
        EXPECT_GT(across, 100) << "horizontal " << k;
        EXPECT_LT(across, 400) << "horizontal " << k;
    }
    // An empty graph has no trace and no labels under the plot.
    EXPECT_EQ(CountColour(image, ChartColours::kTrace, QRect(0, 0, 640, 600)), 0);
    EXPECT_EQ(CountColour(image, Qt::white, QRect(0, 571, 640, 29)), 0);
}

TEST(ChartPainter, TraceRunsThroughThePointsAndStaysInsideThePlot) {
    // Times 0, 1, 2, 4: x at L, L + W/4, L + W/2, R. Values 0 (bottom), 2 (above the fixed
    // range: clamped to T + 1), 0.5 (middle), and the newest, not joined yet.
    const QImage image = Draw(GraphOf({{0, 0.0f}, {1, 2.0f}, {2, 0.5f}, {4, -3.0f}}));
    EXPECT_TRUE(TraceNear(image, 75 + 490 / 4, 81));             // clamped at the top
    EXPECT_TRUE(TraceNear(image, 75 + 490 / 2, 564 - 485 / 2));  // mid height
    EXPECT_TRUE(TraceNear(image, 75 + 490 / 8, (81 + 564) / 2)); // on the first segment
    // Nothing leaves the plot, and nothing runs towards the newest point.
    EXPECT_EQ(CountColour(image, ChartColours::kTrace, QRect(0, 0, 640, 80)), 0);
    EXPECT_EQ(CountColour(image, ChartColours::kTrace, QRect(0, 565, 640, 35)), 0);
    EXPECT_EQ(CountColour(image, ChartColours::kTrace, QRect(75 + 490 / 2 + 3, 80, 200, 485)), 0);
}

TEST(ChartPainter, ManyNoisyPointsBecomeOneStrokePerColumn) {
    CXYGraph graph(1000.0);
    for (int i = 0; i < 20000; ++i)
        graph.AddPoint(i * 0.01, (i % 2 == 0) ? 0.0f : 1.0f);
    graph.UpdateRange();
    const QImage image = Draw(graph);
    // Every column from top to bottom is covered (min 0, max 1 in each).
    for (int x : {80, 200, 400, 560})
        EXPECT_GT(CountColour(image, ChartColours::kTrace, QRect(x, 81, 1, 483)), 470) << x;
}

TEST(ChartPainter, DegenerateGraphsDrawWithoutFaults) {
    // One point: frame, grid and labels only.
    const QImage one = Draw(GraphOf({{3.0, 0.5f}}));
    EXPECT_EQ(CountColour(one, ChartColours::kTrace, QRect(0, 0, 640, 600)), 0);
    EXPECT_GT(CountColour(one, Qt::white, QRect(0, 571, 640, 29)), 0); // time labels
    // Every point at one time (a turbo batch within a millisecond), all equal values with
    // auto Y (an empty range): drawn at the left edge and at mid height.
    CXYGraph same(60.0);
    for (int i = 0; i < 5; ++i)
        same.AddPoint(7.0, i < 3 ? 2.0f : 4.0f);
    same.UpdateRange();
    const QImage batch = Draw(same);
    EXPECT_GT(CountColour(batch, ChartColours::kTrace, QRect(74, 81, 3, 483)), 0);
    CXYGraph flat(60.0);
    for (int i = 0; i < 5; ++i)
        flat.AddPoint(i, 2.0f);
    flat.UpdateRange();
    EXPECT_TRUE(TraceNear(Draw(flat), 300, 80 + 485 / 2));
    // The statistics lines of an empty range sit there too, the maximum on top.
    flat.SetShowStatistics(true);
    flat.UpdateRange();
    const QImage level = Draw(flat);
    EXPECT_TRUE(Is(level, 300, 80 + 485 / 2, ChartColours::kMaximum) ||
                Is(level, 300, 80 + 485 / 2 + 1, ChartColours::kMaximum));
    // A plot with no room at all.
    Draw(GraphOf({{0, 0.0f}, {1, 1.0f}, {2, 0.0f}}), PlotRect{10, 10, 10, 10}, {20, 20});
    Draw(GraphOf({{0, 0.0f}, {1, 1.0f}, {2, 0.0f}}), PlotRect{30, 30, 10, 10}, {20, 20});
}

TEST(ChartPainter, StatisticsLinesInTheirColoursAndClampedToThePlot) {
    CXYGraph graph(60.0);
    for (float v : {1.0f, 2.0f, 3.0f})
        graph.AddPoint(static_cast<double>(graph.PointCount()), v);
    graph.SetShowStatistics(true);
    graph.UpdateRange(); // Y from 1 to 3
    const QImage image = Draw(graph);
    const int x = 400;
    EXPECT_TRUE(Is(image, x, 564, ChartColours::kMinimum) ||
                Is(image, x, 563, ChartColours::kMinimum));
    const int middle = 564 - 485 / 2;
    EXPECT_TRUE(Is(image, x, middle, ChartColours::kAverage) ||
                Is(image, x, middle + 1, ChartColours::kAverage) ||
                Is(image, x, middle - 1, ChartColours::kAverage));
    // The maximum's row is one above the plot: drawn at its top.
    EXPECT_TRUE(Is(image, x, 80, ChartColours::kMaximum) ||
                Is(image, x, 81, ChartColours::kMaximum));
    // Labels right of the plot in the same colours.
    EXPECT_GT(CountColour(image, ChartColours::kMaximum, QRect(568, 60, 72, 40)), 0);
    EXPECT_GT(CountColour(image, ChartColours::kMinimum, QRect(568, 545, 72, 40)), 0);
}

TEST(ChartPainter, ValueLabelsShareOnePrefixAndTheStatisticsLabelsTakeIt) {
    // 248 to 327 mW: whole milliwatts on every label, where each value used to take its own
    // range ("263.5 mW" under "0.3274 W").
    CXYGraph graph = GraphOf({{0, 0.25f}, {1, 0.30f}, {2, 0.32f}}, 0.248f, 0.327f);
    graph.SetShowStatistics(true);
    graph.UpdateRange();
    const QImage image = Draw(graph);
    const QImage expected = ChartLabels::DrawOn([](QPainter& painter) {
        const char* texts[] = {"327 mW", "311 mW", "295 mW", "280 mW", "264 mW", "248 mW"};
        for (int k = 0; k <= 5; ++k)
            ChartPainter::DrawBesideRow(painter, 72, ChartPainter::FifthOf(80, 485, k),
                                        QString::fromUtf8(texts[k]), true);
    });
    EXPECT_EQ(ChartLabels::Differences(image, expected, ChartLabels::LeftOfPlot()), 0);
    // The maximum beside the plot reads in the axis's prefix too: "320 mW", not "0.3200 W".
    const QImage maximum = ChartLabels::DrawOn([](QPainter& painter) {
        painter.setPen(ChartColours::kMaximum);
        ChartPainter::DrawBesideRow(painter, 568,
                                    ChartPainter::ValueRow(kPlot, 0.32f, 0.248f, 0.327f),
                                    QStringLiteral("320 mW"), false);
    });
    const QRect maximumLabel(566, 100, 74, 40); // around row 123
    EXPECT_EQ(ChartLabels::Differences(image, maximum, maximumLabel), 0);
}

TEST(ChartPainter, RowsOfValuesWithAnEmptyOrNonFiniteRangeSitMidHeight) {
    EXPECT_EQ(ChartPainter::ValueRow(kPlot, 5.0f, 2.0f, 2.0f), 80 + 485 / 2);
    EXPECT_EQ(ChartPainter::ValueRow(kPlot, 5.0f, 0.0f, std::numeric_limits<float>::infinity()),
              80 + 485 / 2);
    EXPECT_EQ(ChartPainter::ValueRow(kPlot, 0.0f, 0.0f, 1.0f), 564);
    EXPECT_EQ(ChartPainter::ValueRow(kPlot, 1.0f, 0.0f, 1.0f), 564 - 485);
}

TEST(ChartPainter, TimeLabelsTakeTheDecimalsTheirWindowNeeds) {
    // The labels a fifth of the window apart: a zoomed scope's few milliseconds still tell
    // every label from its neighbour; a wide window keeps one decimal, one of hours none; zero
    // reads "0".
    const struct {
        double first;
        double last;
        const char* texts[6];
    } cases[] = {
        {0.0, 60.0, {"0 sec", "12.0 sec", "24.0 sec", "36.0 sec", "48.0 sec", "60.0 sec"}},
        {12.3,
         12.4,
         {"12.30 sec", "12.32 sec", "12.34 sec", "12.36 sec", "12.38 sec", "12.40 sec"}},
        {3600.0,
         3600.004,
         {"3600.0000 sec", "3600.0008 sec", "3600.0016 sec", "3600.0024 sec", "3600.0032 sec",
          "3600.0040 sec"}},
        {-0.002,
         0.003,
         {"-0.002 sec", "-0.001 sec", "0 sec", "0.001 sec", "0.002 sec", "0.003 sec"}},
        // A night: whole seconds.
        {0.1,
         32400.0,
         {"0 sec", "6480 sec", "12960 sec", "19440 sec", "25920 sec", "32400 sec"}},
    };
    for (const auto& c : cases) {
        const QImage image = ChartLabels::DrawOn([&](QPainter& painter) {
            ChartPainter::DrawTimeLabels(painter, kPlot, c.first, c.last);
        });
        const QImage expected = ChartLabels::DrawOn([&](QPainter& painter) {
            for (int k = 0; k <= 5; ++k)
                ChartPainter::DrawCentredAbove(
                    painter, k == 5 ? kPlot.right : ChartPainter::FifthOf(kPlot.left, 490, k),
                    kPlot.bottom + 6, QString::fromLatin1(c.texts[k]));
        });
        EXPECT_EQ(ChartLabels::Differences(image, expected, ChartLabels::UnderPlot()), 0)
            << c.first << ".." << c.last;
    }
    // Degenerate windows keep one decimal; the decimals end at microseconds.
    EXPECT_EQ(ChartPainter::TimeLabelDecimals(5.0, 5.0), 1);
    EXPECT_EQ(ChartPainter::TimeLabelDecimals(0.0, std::numeric_limits<double>::infinity()), 1);
    EXPECT_EQ(ChartPainter::TimeLabelDecimals(0.0, 1e-9), 6);
    EXPECT_EQ(ChartPainter::TimeLabelText(-1e-9, 3), QStringLiteral("0 sec"));
}

TEST(ChartPainter, AxisLabelsOutAboveTheTableAndNoPrefixInDbm) {
    const struct {
        float value;
        const char* unit;
        const char* text;
    } cases[] = {
        {4e8f, "W", "Out"},
        {2.5e-3f, "W", "2.500 mW"},
        {1.0f, "W", "1.000 W"},
        {-0.3f, "dBm", "-0.3000 dBm"}, // would be "-300.0 mdBm" with a prefix
        {-30.0f, "dBm", "-30.00 dBm"},
        {-100.0f, "dBm", "-100.0 dBm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAxisValue(0, c.value, 1, QString::fromLatin1(c.unit)),
                  QString::fromUtf8(c.text))
            << c.value << c.unit;
}

} // namespace

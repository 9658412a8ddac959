// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the scope's graph with a full window, on a 1600 x 400 image (a wide window's
// plot), at a span of 60 s (345,600 readings at the full turbo rate) and of 3,000,000 s
// (a million exact readings and every bucket of the span filled).
//
// Goal: at most 5 ms per paint (the page paints every 500 ms, so this is at most 1 % of the
// UI thread), where drawing the same readings as one polyline with a 2-pixel pen takes
// seconds.
#include <random>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "xy_graph.h"
#include "xy_graph_painter.h"

namespace {

constexpr double kTurboRate = 5760.0;

CXYGraph FullGraph(double span) {
    CXYGraph graph(span);
    graph.SetShowStatistics(true);
    std::mt19937 rng(11);
    std::normal_distribution<float> noise(1e-3f, 2e-5f);
    const double exact = static_cast<double>(CXYSeries::kDefaultExactCapacity) / kTurboRate;
    const double fastFrom = span > exact ? span - exact : 0.0;
    const double bucket = span / static_cast<double>(CXYSeries::kDefaultBucketsPerSpan);
    for (double t = 0.0; t < fastFrom; t += bucket / 4)
        graph.AddPoint(t, noise(rng));
    for (double t = fastFrom; t <= span; t += 1.0 / kTurboRate)
        graph.AddPoint(t, noise(rng));
    graph.UpdateRange();
    return graph;
}

void BM_PaintScope(benchmark::State& state) {
    const CXYGraph graph = FullGraph(static_cast<double>(state.range(0)));
    QImage image(1600, 400, QImage::Format_RGB32);
    const PlotRect plot{75, 80, 1600 - 75, 400 - 35};
    for (auto _ : state) {
        QPainter painter(&image);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        painter.setFont(font);
        DrawXYGraph(painter, graph, plot);
    }
    state.counters["readings"] = static_cast<double>(graph.PointCount());
}
BENCHMARK(BM_PaintScope)->Arg(60)->Arg(3'000'000)->Unit(benchmark::kMillisecond);

// For comparison only: 20,000 noisy readings drawn as one polyline with the 2-pixel pen,
// the way the graph used to draw its trace. This is why the trace is drawn per column.
void BM_PaintAsOnePolyline(benchmark::State& state) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> row(81, 363);
    QPolygon line;
    for (int i = 0; i < 20000; ++i)
        line << QPoint(75 + i * 1450 / 20000, row(rng));
    QImage image(1600, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 174, 239), 2));
        painter.drawPolyline(line);
    }
}
BENCHMARK(BM_PaintAsOnePolyline)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming and panning the Scope's trace of a whole night: 10,000,000 readings at about 280
// readings/s (9.9 h) in a series of 10 h span at the default capacities, so the newest
// 1,048,576 readings are held exactly and the older ones folded into the span's buckets.
// A scripted session of wheel steps (x 1.25 around a pointer, in down to the narrowest
// window and out to the whole night), drags and fits; after each step a repaint at
// 1600 x 400: the window's columns and the trace drawn into a QImage with the program's
// trace painter (DrawTraceWindow), the plot the whole image. The same session is then
// repainted as the page would, with frame, grid and labels (DrawXYGraphWindow).
//
// Goals: every repaint under 16 ms (a frame at 60 Hz, so a wheel turn never stutters),
// wherever the window lies and however narrow; the series under 64 MB (as bench_series);
// the cursor statistics across the whole night under 16 ms (a cursor drag repaints too).
//
// Usage: bench_scope_zoom [sessions]   (3 by default; every repaint of every session counts)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "cursor_statistics.h"
#include "resident_size.h"
#include "scope_view.h"
#include "trace_painter.h"
#include "xy_graph.h"
#include "xy_graph_window_painter.h"

namespace {

constexpr long long kReadings = 10'000'000;
constexpr double kRate = 280.0;
constexpr double kSpanSeconds = 36'000.0;
constexpr QSize kImageSize{1600, 400};
constexpr double kGoalRepaintMs = 16.0;
constexpr double kGoalHeldMB = 64.0;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A laser over a night: warming up in the first hour, then a slow drift, noise on top.
void FillNight(CXYGraph& graph) {
    std::mt19937 rng(5);
    std::normal_distribution<float> noise(0.0f, 4e-6f);
    for (long long i = 0; i < kReadings; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double warm = 1.0 - 0.2 * std::exp(-t / 900.0);
        const double drift = 1.0 + 0.01 * std::sin(t / 5000.0);
        graph.AddPoint(t, static_cast<float>(1e-3 * warm * drift) + noise(rng));
    }
    graph.UpdateRange();
}

// One gesture of the session, then the repaint it causes.
using Step = std::function<void(CScopeView&)>;

// Wheel steps in around a pointer down to the narrowest window, drags across, wheel steps
// out to the whole night, a double-click's fit; at pointers spread over the night (the old
// folded part and the newest exact part), and a few value zooms on the way.
std::vector<Step> Session(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> pointer(0.0, kImageSize.width());
    std::uniform_real_distribution<double> drag(-400.0, 400.0);
    const QRect plot(QPoint(0, 0), kImageSize);
    std::vector<Step> steps;
    steps.emplace_back([](CScopeView& v) { v.SetLive(false); });
    for (int gesture = 0; gesture < 6; ++gesture) {
        const double x = pointer(rng);
        for (int wheel = 0; wheel < 75; ++wheel) // 1.25^75: from 10 h past the narrowest
            steps.emplace_back([=](CScopeView& v) { v.ZoomTime(1.25, v.TimeAtPixel(x, plot)); });
        for (int i = 0; i < 3; ++i)
            steps.emplace_back([=](CScopeView& v) {
                v.ZoomValue(1.25, v.ValueAtPixel(kImageSize.height() / 2.0, plot));
            });
        for (int d = 0; d < 20; ++d) {
            const double dx = drag(rng);
            steps.emplace_back([=](CScopeView& v) { v.PanPixels(dx, kImageSize.width()); });
        }
        // Back out in steps, with drags at every width on the way.
        for (int wheel = 0; wheel < 75; ++wheel) {
            const double dx = drag(rng);
            steps.emplace_back([=](CScopeView& v) {
                v.ZoomTime(0.8, v.TimeAtPixel(x, plot));
                if (wheel % 5 == 0)
                    v.PanPixels(dx, kImageSize.width());
            });
        }
        steps.emplace_back([](CScopeView& v) {
            v.FitAll();
            v.SetLive(false);
        });
    }
    return steps;
}

struct Figures {
    std::vector<double> ms;
    double narrowest = 1e300;
    double widest = 0.0;
};

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, i == 0 ? 0 : i - 1)];
}

// Runs the sessions, timing each step and its repaint with `repaint`.
template <typename Repaint> Figures Run(const CXYGraph& graph, int sessions, Repaint&& repaint) {
    Figures out;
    QImage image(kImageSize, QImage::Format_RGB32);
    for (int s = 0; s < sessions; ++s) {
        CScopeView view;
        view.Update(graph.Series());
        for (const Step& step : Session(17 + static_cast<unsigned>(s))) {
            const auto start = Clock::now();
            step(view);
            view.Update(graph.Series());
            {
                QPainter painter(&image);
                repaint(painter, view);
            }
            out.ms.push_back(MsSince(start));
            out.narrowest = std::min(out.narrowest, view.TimeWidth());
            out.widest = std::max(out.widest, view.TimeWidth());
        }
    }
    return out;
}

bool Report(const char* what, const Figures& f) {
    const double worst = *std::max_element(f.ms.begin(), f.ms.end());
    const bool met = worst < kGoalRepaintMs;
    std::printf("%s: %zu repaints, median %.2f ms, 99th percentile %.2f ms, worst %.2f ms "
                "(goal: every one under %.0f ms) %s; windows from %.4f s to %.0f s\n",
                what, f.ms.size(), Percentile(f.ms, 0.5), Percentile(f.ms, 0.99), worst,
                kGoalRepaintMs, met ? "met" : "MISSED", f.narrowest, f.widest);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int sessions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    const double residentBefore = ResidentMiB();
    CXYGraph graph(kSpanSeconds);
    const auto fillStart = Clock::now();
    FillNight(graph);
    const double fillMs = MsSince(fillStart);
    const CXYSeries& series = graph.Series();
    const double heldMB = static_cast<double>(series.MemoryBytes()) / (1 << 20);
    const bool smallEnough = heldMB <= kGoalHeldMB;
    std::printf("a night of %lld readings at %.0f/s (%.1f h) given in %.0f ms: %lld held, "
                "%zu exactly and the rest in %zu buckets\n",
                kReadings, kRate, series.LastTime() / 3600.0, fillMs,
                static_cast<long long>(series.Count()), series.ExactCount(), series.BucketCount());
    std::printf("series: %.1f MB held (goal: at most %.0f MB) %s; resident size grew by "
                "%.1f MiB\n",
                heldMB, kGoalHeldMB, smallEnough ? "met" : "MISSED",
                ResidentMiB() - residentBefore);

    const PlotRect whole{0, 0, kImageSize.width(), kImageSize.height()};
    const bool traceMet =
        Report("columns and trace, plot 1600 x 400",
               Run(graph, sessions, [&](QPainter& p, const CScopeView& v) {
                   p.fillRect(QRect(QPoint(0, 0), kImageSize), ChartColours::kPlot);
                   DrawTraceWindow(p, series, v.T0(), v.T1(), whole, v.Y0(), v.Y1());
               }));
    // The page's own layout in a 1600 x 400 window: labels left and below the plot.
    const PlotRect page{75, 80, kImageSize.width() - 75, kImageSize.height() - 35};
    const bool pageMet = Report("whole graph (frame, grid, labels), plot 1450 x 285",
                                Run(graph, sessions, [&](QPainter& p, const CScopeView& v) {
                                    QFont font(QStringLiteral("Arial"));
                                    font.setPointSize(10);
                                    p.setFont(font);
                                    DrawXYGraphWindow(p, graph, v, page);
                                }));

    // Cursors across the whole night (every reading held between them) and across an hour.
    double cursorWorst = 0.0;
    for (const double from : {series.FirstTime(), series.LastTime() - 3600.0}) {
        const auto start = Clock::now();
        const CursorStatistics s = MeasureBetweenCursors(series, from, series.LastTime());
        const double ms = MsSince(start);
        cursorWorst = std::max(cursorWorst, ms);
        std::printf("cursor statistics over %.0f s: %lld readings, average %.6g, %.2f ms\n",
                    series.LastTime() - from, static_cast<long long>(s.count), s.average, ms);
    }
    const bool cursorMet = cursorWorst < kGoalRepaintMs;
    std::printf("cursor statistics: worst %.2f ms (goal: under %.0f ms) %s\n", cursorWorst,
                kGoalRepaintMs, cursorMet ? "met" : "MISSED");
    return traceMet && pageMet && smallEnough && cursorMet ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "averaging_model.h"
#include "averaging_painter.h"
#include "chart_labels.h"
#include "clock.h"
#include "qt_printers.h"

namespace {

using namespace ChartLabels;

// `periods` closed periods of 10 s on a manual clock, each a reading at its start and its
// end (the first reading of the next period closes it).
struct AveragingRun {
    ManualClock clock{5'000};
    CAveragingModel model{clock};

    explicit AveragingRun(int periods) {
        for (int i = 0; i < periods; ++i) {
            model.Add(1e-3f * static_cast<float>(i + 1));
            clock.Advance(10'001);
        }
        model.Add(1e-3f);
    }
};

QImage TimeLabels(const std::vector<std::pair<int, const char*>>& labels) {
    return DrawOn([&](QPainter& painter) {
        for (const auto& [x, text] : labels)
            ChartPainter::DrawCentredAbove(painter, x, kPlot.bottom + 6, QString::fromUtf8(text));
    });
}

QImage DrawAveraging(const CAveragingModel& model) {
    return DrawOn([&](QPainter& painter) {
        DrawAveragingChart(painter, model, kPlot, QStringLiteral("W"), true);
    });
}

TEST(AveragingPainter, TimeLabelsStandAtTheEndsOfThePeriods) {
    {
        // Three periods in three slots of 490 / 3: each period's end time at its slot's
        // right edge.
        AveragingRun run(3);
        ASSERT_EQ(run.model.RecordCount(), 3);
        const QImage expected =
            TimeLabels({{75 + 163, "10.0 sec"}, {75 + 326, "20.0 sec"}, {565, "30.0 sec"}});
        EXPECT_EQ(Differences(DrawAveraging(run.model), expected, UnderPlot()), 0);
    }
    {
        // Twelve periods: every third end from the newest back, never one label per
        // period crowding the axis.
        AveragingRun run(12);
        ASSERT_EQ(run.model.RecordCount(), 12);
        const double slot = 490.0 / 12.0;
        auto endOf = [&](int i) { return 75 + static_cast<int>((i + 1) * slot); };
        const QImage expected = TimeLabels({{endOf(11), "120.0 sec"},
                                            {endOf(8), "90.0 sec"},
                                            {endOf(5), "60.0 sec"},
                                            {endOf(2), "30.0 sec"}});
        EXPECT_EQ(Differences(DrawAveraging(run.model), expected, UnderPlot()), 0);
    }
}

} // namespace

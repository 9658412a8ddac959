// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "statistics.h"

class QPainter;

// The panel of the Statistics page: a column of labels on the left ("Average Value:", ...),
// a column of values on the right, light blue stripes behind every other row and the run's
// status in the bottom-right corner. Everything scales with the page: the font follows its
// size and the rows follow the font.
namespace StatisticsPanel {
constexpr int kMargin = 15;    // left and right of both columns and the stripes
constexpr int kValuesTop = 91; // first value row and first stripe
constexpr int kLabelsTop = 89; // the labels sit two pixels above their values
inline const QColor kStripe{0, 139, 191};
} // namespace StatisticsPanel

// The panel's font size in tenths of a point: the smaller of 0.4 x width and 0.7 x height,
// rounded up (600 x 450 gives 240, 24 points). Never below 1.
int StatisticsPanelFontTenths(int width, int height);
// "Arial" at that size.
QFont StatisticsPanelFont(int width, int height);

// The labels column: six rows for power and dBm, eight for energy (with the repetition rate
// and the average power). In English, as the report writes them.
QStringList StatisticsPanelLabels(StatisticsKind kind);
// The same labels as the panel shows them, in the language in use.
QStringList StatisticsPanelShownLabels(StatisticsKind kind);
// The values column, row for row with the labels: average, maximum and minimum with a
// prefix and the unit ("1.234 mW", "0 W" for zero, or "Out" alone when no range holds the
// value), the two stabilities in percent ("0.1234 %", "Out %" when the average is zero), for
// energy the repetition rate ("10.0 Hz") and the average power ("20.0 mW") as the engine
// computes them for the report, and the standard deviation like the average. dBm values
// take no prefix. Before the first sample of a run every value is "—", and so are the rate
// and the power until time has passed since the start.
QStringList StatisticsPanelValues(const CStatistics& statistics, int extraDigits);

// Number of stripes: behind value rows 1, 3, 5 and, for energy, 7.
int StatisticsPanelStripeCount(StatisticsKind kind);

// Draws the panel for a page of width x height, its labels, "—" and status in the language in
// use (`status` in place of the run's own status line when it is not null); the painter's
// state is left as it was.
void DrawStatisticsPanel(QPainter& painter, const CStatistics& statistics, int width, int height,
                         int extraDigits, const QString* status = nullptr);

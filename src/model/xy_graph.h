// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "xy_series.h"

// A trace of readings against time with what its chart shows beside it: the Y range (following
// the readings or fixed by the owner), the statistics of the readings held, the unit and the
// first scale of the value labels. The owner adds points and calls UpdateRange before each
// repaint; a painter draws it (DrawXYGraph).
class CXYGraph {
public:
    explicit CXYGraph(double spanSeconds = 200.0,
                      std::size_t exactCapacity = CXYSeries::kDefaultExactCapacity,
                      std::size_t bucketsPerSpan = CXYSeries::kDefaultBucketsPerSpan);

    // Appends (t seconds since the trace started, value as shown) and drops what the span
    // no longer holds.
    void AddPoint(double t, float y) { series_.Add(t, y); }
    // The next point starts the trace again after a gap (the monitor was away).
    void BreakTrace() { series_.BreakBeforeNext(); }
    // Removes every point; nothing is drawn but the frame until points are added and the
    // next refresh marks them drawn.
    void Clear();
    void SetTimeSpan(double seconds) { series_.SetTimeSpan(seconds); }
    double TimeSpan() const { return series_.TimeSpan(); }

    // Y range follows the points (true) or is fixed by SetYRange.
    void SetAutoY(bool on) { autoY_ = on; }
    bool AutoY() const { return autoY_; }
    void SetYRange(float minimum, float maximum);
    float YMin() const { return yMin_; }
    float YMax() const { return yMax_; }

    void SetShowStatistics(bool on) { showStatistics_ = on; }
    bool ShowStatistics() const { return showStatistics_; }
    float Minimum() const { return minimum_; }
    float Average() const { return average_; }
    float Maximum() const { return maximum_; }

    void SetUnit(const QString& unit) { unit_ = unit; }
    const QString& Unit() const { return unit_; }

    // Before a repaint: the Y range (auto Y) and the statistics follow what is held, and
    // what is held now is what the next paint draws.
    void UpdateRange();
    // The trace is drawn only once a refresh has seen points, and never from an empty
    // series (a clear between the refresh and the paint).
    bool HasTrace() const { return drawnCount_ > 0 && !series_.Empty(); }
    std::int64_t DrawnCount() const { return drawnCount_; }

    const CXYSeries& Series() const { return series_; }
    std::int64_t PointCount() const { return series_.Count(); }

private:
    CXYSeries series_;
    bool autoY_ = true;
    float yMin_ = 0.0f;
    float yMax_ = 1.0f;
    bool showStatistics_ = false;
    float minimum_ = 0.0f;
    float average_ = 0.0f;
    float maximum_ = 0.0f;
    QString unit_ = QStringLiteral("W");
    std::int64_t drawnCount_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QRect>

class CXYSeries;

// What a view needs to know of the series it shows: its first and last times, its extreme
// values and how many readings it holds.
struct ScopeExtent {
    double first = 0.0;
    double last = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    std::int64_t count = 0;

    static ScopeExtent Of(const CXYSeries& series);
};

// The visible window of a scope trace: times [T0, T1] across the plot and values [Y0, Y1]
// up it, with the wheel's zoom, the drag's pan and a double-click's fit all.
//
// The window is either live (its end is the newest reading's time, so the trace moves as
// readings arrive) or fixed (a paused trace, or history being read). Live, the time axis
// either covers everything held (as the scope always did) or, once zoomed, the newest
// seconds at the zoomed width. The value axis follows the readings held (with a small
// margin) until it is zoomed, panned or set.
//
// Limits, so that no wheel turn can lose the trace or break the arithmetic: the window is
// never narrower than 1 ms nor than the time of kMinReadingsAcross readings at the
// series' mean rate (narrower shows nothing more), never wider than what is held plus
// kTimeMargin on each side, and (fixed) never further out than that margin; the value
// window never flatter than a millionth of its magnitude, and a value zoom or pan always
// leaves some of the readings' band in sight. Every result stays finite and
// ordered, also for an empty series, a single reading, or readings sharing one time or
// value. A window narrower than the minimum is widened into the past, so the newest
// reading stays at the right edge as a live trace shows it.
//
// Pixels: a plot rectangle as the painters use it (left, top, width, height); time t lies
// at x = left + (t - T0) / (T1 - T0) x width, the left edge of the column whose readings
// the painter draws there; value v at y = top + height - 1 - (v - Y0) / (Y1 - Y0) x height,
// the row ChartPainter::ValueRow gives it. A PlotRect p is QRect(p.left, p.top, p.Width(),
// p.Height()).
class CScopeView {
public:
    static constexpr double kMinTimeWidth = 1e-3;            // seconds
    static constexpr double kMinReadingsAcross = 8.0;        // readings at the mean rate
    static constexpr double kTimeMargin = 0.05;              // of what is held, each side
    static constexpr double kValueMargin = 0.05;             // of the values' span, each side
    static constexpr double kMinValueHeight = 1e-6;          // of the values' magnitude
    static constexpr double kMinValueHeightAbsolute = 1e-18; // below the finest range's step
    static constexpr double kMaxValueZoomOut = 1000.0;       // times the values' span or size

    // Live, over an empty series, until the first Update.
    CScopeView() { Update(ScopeExtent{}); }

    // Before a repaint or a gesture: what the series holds now. A live window moves its end
    // to the newest time; every window is kept within the limits of what is held.
    void Update(const CXYSeries& series) { Update(ScopeExtent::Of(series)); }
    void Update(const ScopeExtent& extent);
    const ScopeExtent& Extent() const { return extent_; }

    double T0() const { return t0_; }
    double T1() const { return t1_; }
    double Y0() const { return y0_; }
    double Y1() const { return y1_; }
    double TimeWidth() const { return t1_ - t0_; }

    bool Live() const { return live_; }
    // Live: follows the newest reading at the present width; fixed: stays where it is.
    void SetLive(bool on);
    bool FollowsAllTime() const { return live_ && fitTime_; }
    bool FollowsValues() const { return fitValues_; }

    // Fixes the window on [t0, t1] (given in either order), within the limits.
    void SetTimeWindow(double t0, double t1);
    // Fixes the value window (an owner's fixed scale) on [y0, y1], in either order; only
    // made finite and at least the minimum height, not held to the readings.
    void SetValueWindow(double y0, double y1);
    // Both axes over everything held: the time from the first reading to the newest, the
    // values from the minimum to the maximum with kValueMargin; both then follow the
    // readings (live) or stay (fixed).
    void FitAll();

    // factor > 1 narrows the window (zooms in), < 1 widens it; the time `anchor` (the one
    // under the pointer) stays at its pixel unless a limit moves the window. Live, the
    // anchor is the newest time: the window's end stays on it (the time under a pointer
    // moves with the trace anyway). A factor that is not a positive finite number, or an
    // anchor that is not finite, changes nothing. The value zoom likewise, its anchor the
    // value under the pointer; it never widens when zooming in nor narrows when zooming
    // out, so an owner's fixed scale beyond the limits is only ever brought nearer them.
    void ZoomTime(double factor, double anchor);
    void ZoomValue(double factor, double anchor);
    // Moves the window later by dt seconds (earlier for dt < 0); the window becomes fixed.
    void PanTime(double dt);
    // A drag of dx pixels to the right across a plot of `width` pixels: the trace follows
    // the pointer, so the window moves earlier.
    void PanPixels(double dx, int width);
    // Moves the value window up by dv (a drag of dy pixels down moves the trace down with
    // it, the window up by dy pixels' worth).
    void PanValue(double dv);
    void PanValuePixels(double dy, int height);

    double PixelOfTime(double t, const QRect& plot) const;
    double TimeAtPixel(double x, const QRect& plot) const;
    double PixelOfValue(double v, const QRect& plot) const;
    double ValueAtPixel(double y, const QRect& plot) const;

    double MinTimeWidth() const;
    double MaxTimeWidth() const;

private:
    double HeldWidth() const { return extent_.last - extent_.first; }
    // The values held with their margin; [0, 1] when nothing (finite) is held.
    void FittedValues(double& lo, double& hi) const;
    double MinValueHeight(double lo, double hi) const;
    // The window at the present width (or, live and fitted, over all held), within limits.
    void LimitTime();
    // A window of `width` ending at `end` (fixed) or at the newest time (live), the width
    // held to its limits and the window to the margin beside what is held.
    void PlaceTime(double width, double end);
    // A value window of `height` with its top at `top`, moved only as far as it takes to
    // keep some of the fitted band in sight.
    void PlaceValues(double height, double top);

    ScopeExtent extent_;
    double t0_ = 0.0;
    double t1_ = 1.0;
    double y0_ = 0.0;
    double y1_ = 1.0;
    bool live_ = true;
    bool fitTime_ = true;
    bool fitValues_ = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scope_view.h"

#include <algorithm>
#include <cmath>

#include "xy_series.h"

ScopeExtent ScopeExtent::Of(const CXYSeries& series) {
    return {series.FirstTime(), series.LastTime(), series.Min(), series.Max(), series.Count()};
}

namespace {

bool Finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

void CScopeView::Update(const ScopeExtent& extent) {
    extent_ = extent;
    // Times that are not finite or out of order (they never should be) count as nothing held,
    // and so do values that are not finite: the window must stay finite whatever it is given.
    if (extent_.count <= 0 || !Finite(extent_.first, extent_.last) ||
        !(extent_.last >= extent_.first) || !std::isfinite(extent_.last - extent_.first))
        extent_ = ScopeExtent{};
    if (!Finite(extent_.minimum, extent_.maximum) || extent_.maximum < extent_.minimum)
        extent_.minimum = extent_.maximum = 0.0;
    LimitTime();
    if (fitValues_)
        FittedValues(y0_, y1_);
}

double CScopeView::MinTimeWidth() const {
    // Narrower than a few readings at the mean rate shows no more of the trace.
    const double perReading =
        extent_.count > 1 ? HeldWidth() / static_cast<double>(extent_.count - 1) : 0.0;
    return std::max(kMinTimeWidth, kMinReadingsAcross * perReading);
}

double CScopeView::MaxTimeWidth() const {
    return std::max(HeldWidth() * (1.0 + 2.0 * kTimeMargin), MinTimeWidth());
}

void CScopeView::LimitTime() {
    PlaceTime(live_ && fitTime_ ? HeldWidth() : t1_ - t0_, t1_);
}

void CScopeView::PlaceTime(double width, double end) {
    const double minWidth = MinTimeWidth();
    const double maxWidth = MaxTimeWidth();
    if (!std::isfinite(width))
        width = maxWidth;
    width = std::clamp(width, minWidth, maxWidth);
    if (live_) {
        t1_ = extent_.last;
        t0_ = t1_ - width;
        return;
    }
    // Fixed: no further out than the margin beside what is held; a window wider than that
    // room (a single reading at the minimum width) ends at its right end.
    const double margin = kTimeMargin * HeldWidth();
    const double lo = extent_.first - margin;
    const double hi = extent_.last + margin;
    if (!std::isfinite(end))
        end = hi;
    t1_ = std::min(std::max(end, lo + width), hi);
    t0_ = t1_ - width;
}

double CScopeView::MinValueHeight(double lo, double hi) const {
    return std::max(kMinValueHeight * std::max(std::fabs(lo), std::fabs(hi)),
                    kMinValueHeightAbsolute);
}

void CScopeView::FittedValues(double& lo, double& hi) const {
    if (extent_.count <= 0) {
        lo = 0.0;
        hi = 1.0;
        return;
    }
    lo = extent_.minimum;
    hi = extent_.maximum;
    // A flat trace gets a margin of its own size, or a unit's either side at 0: there is no
    // span to take it from.
    double margin = kValueMargin * (hi - lo);
    if (!(margin > 0.0))
        margin = lo != 0.0 ? kValueMargin * std::fabs(lo) : 0.5;
    margin = std::max(margin, MinValueHeight(lo, hi) / 2.0);
    lo -= margin;
    hi += margin;
}

void CScopeView::PlaceValues(double height, double top) {
    double fitLo = 0.0;
    double fitHi = 1.0;
    FittedValues(fitLo, fitHi);
    if (!(height > 0.0) || !std::isfinite(height) || !std::isfinite(top)) {
        y0_ = fitLo;
        y1_ = fitHi;
        return;
    }
    // Some of the readings stay in sight: the window overlaps the fitted band.
    y1_ = std::clamp(top, fitLo, fitHi + height);
    y0_ = y1_ - height;
}

void CScopeView::SetLive(bool on) {
    live_ = on;
    LimitTime();
}

void CScopeView::SetTimeWindow(double t0, double t1) {
    if (!Finite(t0, t1))
        return;
    live_ = false;
    fitTime_ = false;
    t0_ = std::min(t0, t1);
    t1_ = std::max(t0, t1);
    LimitTime();
}

void CScopeView::SetValueWindow(double y0, double y1) {
    if (!Finite(y0, y1) || !std::isfinite(y1 - y0))
        return;
    fitValues_ = false;
    y0_ = std::min(y0, y1);
    y1_ = std::max(y0, y1);
    const double minHeight = MinValueHeight(y0_, y1_);
    if (y1_ - y0_ < minHeight) {
        const double middle = y0_ / 2.0 + y1_ / 2.0;
        y0_ = middle - minHeight / 2.0;
        y1_ = middle + minHeight / 2.0;
    }
}

void CScopeView::FitAll() {
    fitTime_ = true;
    fitValues_ = true;
    const double width = std::clamp(HeldWidth(), MinTimeWidth(), MaxTimeWidth());
    t1_ = extent_.last;
    t0_ = t1_ - width;
    LimitTime();
    FittedValues(y0_, y1_);
}

void CScopeView::ZoomTime(double factor, double anchor) {
    if (!(factor > 0.0) || !std::isfinite(factor) || !std::isfinite(anchor))
        return;
    if (live_)
        anchor = t1_;
    fitTime_ = false;
    const double width = t1_ - t0_;
    const double zoomed = std::clamp(width / factor, MinTimeWidth(), MaxTimeWidth());
    // The anchor keeps its place as a fraction of the window, hence its pixel.
    PlaceTime(zoomed, anchor + (t1_ - anchor) * (zoomed / width));
}

void CScopeView::ZoomValue(double factor, double anchor) {
    if (!(factor > 0.0) || !std::isfinite(factor) || !std::isfinite(anchor))
        return;
    fitValues_ = false;
    const double height = y1_ - y0_;
    double fitLo = 0.0;
    double fitHi = 1.0;
    FittedValues(fitLo, fitHi);
    const double maxHeight = kMaxValueZoomOut * std::max({fitHi - fitLo, std::fabs(extent_.minimum),
                                                          std::fabs(extent_.maximum)});
    double zoomed = height / factor;
    if (factor >= 1.0)
        zoomed = std::min(height, std::max(zoomed, MinValueHeight(y0_, y1_)));
    else
        zoomed = std::max(height, std::min(zoomed, maxHeight));
    PlaceValues(zoomed, anchor + (y1_ - anchor) * (zoomed / height));
}

void CScopeView::PanTime(double dt) {
    if (!std::isfinite(dt))
        return;
    live_ = false;
    fitTime_ = false;
    PlaceTime(t1_ - t0_, t1_ + dt);
}

void CScopeView::PanPixels(double dx, int width) {
    if (width > 0)
        PanTime(-dx * (t1_ - t0_) / width);
}

void CScopeView::PanValue(double dv) {
    if (!std::isfinite(dv))
        return;
    fitValues_ = false;
    PlaceValues(y1_ - y0_, y1_ + dv);
}

void CScopeView::PanValuePixels(double dy, int height) {
    if (height > 0)
        PanValue(dy * (y1_ - y0_) / height);
}

double CScopeView::PixelOfTime(double t, const QRect& plot) const {
    return plot.left() + (t - t0_) / (t1_ - t0_) * plot.width();
}

double CScopeView::TimeAtPixel(double x, const QRect& plot) const {
    if (plot.width() <= 0)
        return t0_;
    return t0_ + (x - plot.left()) / plot.width() * (t1_ - t0_);
}

double CScopeView::PixelOfValue(double v, const QRect& plot) const {
    return plot.top() + plot.height() - 1 - (v - y0_) / (y1_ - y0_) * plot.height();
}

double CScopeView::ValueAtPixel(double y, const QRect& plot) const {
    if (plot.height() <= 0)
        return y0_;
    return y0_ + (plot.top() + plot.height() - 1 - y) / plot.height() * (y1_ - y0_);
}

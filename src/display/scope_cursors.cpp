// SPDX-License-Identifier: GPL-3.0-or-later
#include "scope_cursors.h"

#include <algorithm>
#include <cmath>

#include "scope_view.h"

// Turns mouse positions into cursor times through the view: Grab picks the cursor a press takes,
// and DragTo stores or clears its time. DragTo indexes with what it is given, so a -1 from Grab
// must not reach it.
int CScopeCursors::Grab(double x, const CScopeView& view, const QRect& plot) const {
    int best = -1;
    double nearest = kGrab + 0.5;
    for (int which = 0; which < kCount; ++which) {
        if (!Placed(which))
            continue;
        const double distance = std::fabs(view.PixelOfTime(*times_[which], plot) - x);
        if (distance < nearest) {
            nearest = distance;
            best = which;
        }
    }
    if (best >= 0)
        return best;
    if (!Placed(0) && std::fabs(x - plot.left()) <= kGrab)
        return 0;
    if (!Placed(1) && std::fabs(x - plot.right()) <= kGrab)
        return 1;
    return -1;
}

void CScopeCursors::DragTo(int which, double x, const CScopeView& view, const QRect& plot) {
    const bool atOwnEdge = which == 0 ? x <= plot.left() + kEdge : x >= plot.right() - kEdge;
    if (atOwnEdge) {
        times_[which] = std::nullopt;
        return;
    }
    times_[which] =
        view.TimeAtPixel(std::clamp(x, double(plot.left()), double(plot.right())), plot);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QRect>

class CScopeView;

// The Scope page's two cursors, kept as times of the trace so that they stay on their
// readings while the view zooms and pans. Cursor A comes in from the plot's left edge, B
// from its right; a cursor dragged back out to its own edge is removed.
class CScopeCursors {
public:
    static constexpr int kCount = 2;
    // How near (pixels) a press must be to a cursor's line, or to the edge of a cursor not
    // yet placed, to take it.
    static constexpr int kGrab = 6;
    // A cursor dragged to within this of its own edge (or beyond) is removed.
    static constexpr int kEdge = 4;

    std::optional<double> Time(int which) const { return times_[which]; }
    bool Placed(int which) const { return times_[which].has_value(); }
    bool BothPlaced() const { return Placed(0) && Placed(1); }
    bool AnyPlaced() const { return Placed(0) || Placed(1); }
    void Clear() { times_[0] = times_[1] = std::nullopt; }

    // The cursor a press at x takes, or -1: a placed cursor whose line is within kGrab (the
    // nearer of the two), else one not placed whose edge is within kGrab.
    int Grab(double x, const CScopeView& view, const QRect& plot) const;
    // A cursor dragged to x: at the time there (x held inside the plot), or removed at its
    // own edge.
    void DragTo(int which, double x, const CScopeView& view, const QRect& plot);

private:
    std::optional<double> times_[kCount];
};

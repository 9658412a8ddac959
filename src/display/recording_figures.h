// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"

// A page's copy of figures made elsewhere (CStatistics, CAveragingModel: the live pages'
// models fed a stretch of a recording), kept as they stand when the page is given them. The
// figures read a clock (a run's time, "Running since ..."); the one they were made on may be
// gone while the page still shows them, or may move on. The copy reads a clock of its own,
// stopped where that one stood.
template <typename Figures> class CFrozenFigures {
public:
    explicit CFrozenFigures(const Figures& figures)
        : m_clock(figures.TimeSource().SteadyMs(), figures.TimeSource().Now()),
          m_figures(figures, m_clock) {}
    // The figures read m_clock: neither may move.
    CFrozenFigures(const CFrozenFigures&) = delete;
    CFrozenFigures& operator=(const CFrozenFigures&) = delete;

    const Figures& Get() const { return m_figures; }

private:
    ManualClock m_clock; // before the figures, which read it
    Figures m_figures;
};

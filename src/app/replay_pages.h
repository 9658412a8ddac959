// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "acquisition_overview.h"
#include "acquisition_page_figures.h"
#include "reading.h"

class CReplayControl;
class CReplayLiveRange;
class CTabAveraging;
class CTabHistogram;
class CTabNeedle;
class CTabRealTime;
class CTabScope;
class CTabStatistics;

// The display pages a replay shows the file in.
struct ReplayPageSet {
    CTabRealTime* realTime = nullptr;
    CTabScope* scope = nullptr;
    CTabNeedle* needle = nullptr;
    CTabAveraging* averaging = nullptr;
    CTabHistogram* histogram = nullptr;
    CTabStatistics* statistics = nullptr;
};

// Hands what a replay shows to the pages, and the Scope's cursors and "Use Range" back to the
// replay: the Scope draws the file's series (and the file compared with it), the playhead and
// the cursors; Averaging, Histogram and Statistics show the figures of the stretch chosen;
// Real Time and Needle the reading at the playhead or the first cursor. It keeps the files
// alive while a page draws them. When the replay ends, every page goes back to its live
// readings. While no file is shown, "Use Range" shows a stretch of the live trace on
// Averaging, Histogram and Statistics (CReplayLiveRange); opening a file ends it first.
class CReplayPages : public QObject {
    Q_OBJECT
public:
    // `settings` gives the Histogram and Averaging pages' settings of a live stretch's figures.
    CReplayPages(CReplayControl& replay, const ReplayPageSet& pages,
                 std::function<AcquisitionPageSettings()> settings, QObject* parent = nullptr);

    bool Showing() const { return file_ != nullptr; }
    CReplayLiveRange& LiveRange() { return *live_; }

private:
    void OnOpened(std::shared_ptr<const AcquisitionOverview> file);
    void OnOverlay(std::shared_ptr<const AcquisitionOverview> file);
    void OnFigures(std::shared_ptr<const AcquisitionPageFigures> figures);
    void OnReading(const std::optional<Reading>& reading);
    void OnClosed();

    CReplayControl& replay_;
    ReplayPageSet pages_;
    CReplayLiveRange* live_ = nullptr;
    std::shared_ptr<const AcquisitionOverview> file_;
    std::shared_ptr<const AcquisitionOverview> overlay_;
};

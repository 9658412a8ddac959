// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "acquisition_page_figures.h"
#include "replay_live_banner.h"

class CAcquisitionReplay;
class CTabAveraging;
class CTabHistogram;
class CTabScope;
class CTabStatistics;

// The Scope's Use Range on the live trace: Averaging, Histogram and Statistics show the
// figures of the readings the trace keeps between the cursors, as they show a file's stretch
// (the same models, AcquisitionPageFigures), with the mark "Range", until End. The readings
// are copied out of the trace at once (the trace goes on); their figures are computed on a
// worker of the replay's kind, since a long Histogram period over the million readings the
// trace keeps takes seconds. The live readings, the Statistics run and the other pages go on
// meanwhile.
class CReplayLiveRange : public QObject {
    Q_OBJECT
public:
    using SettingsSource = std::function<AcquisitionPageSettings()>;

    CReplayLiveRange(CTabScope* scope, CTabAveraging* averaging, CTabHistogram* histogram,
                     CTabStatistics* statistics, SettingsSource settings,
                     QObject* parent = nullptr);
    ~CReplayLiveRange() override;

    // The live trace's readings at t0..t1 (seconds of the trace); replaces a stretch shown or
    // under way.
    void Show(double t0, double t1);
    // The three pages back to their live readings; nothing while none is shown or under way.
    void End();

    bool Showing() const { return shown_.has_value(); }
    // Asked for and not yet on the pages.
    bool Pending() const { return job_ != 0; }
    const std::optional<LiveStretch>& Shown() const { return shown_; }

signals:
    void stretchShown(const LiveStretch& stretch);
    void ended();

private:
    void OnFigures(std::uint64_t job, const LiveStretch& stretch, ReadingUnit unit,
                   std::shared_ptr<const AcquisitionPageFigures> figures);

    CTabScope* scope_;
    CTabAveraging* averaging_;
    CTabHistogram* histogram_;
    CTabStatistics* statistics_;
    SettingsSource settings_;
    std::unique_ptr<CAcquisitionReplay> worker_;
    std::uint64_t job_ = 0;
    std::optional<LiveStretch> shown_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_live_range.h"

#include "acquisition_replay.h"
#include "held_range_figures.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

// The unit of the readings the Scope's trace holds.
ReadingUnit UnitOfTrace(const CTabScope& scope) {
    // Every text other than "J" and "dBm", an empty one included, counts as watts.
    const QString unit = scope.HeldUnitText();
    if (unit == QLatin1String("J"))
        return ReadingUnit::Joule;
    if (unit == QLatin1String("dBm"))
        return ReadingUnit::Dbm;
    return ReadingUnit::Watt;
}

} // namespace

CReplayLiveRange::CReplayLiveRange(CTabScope* scope, CTabAveraging* averaging,
                                   CTabHistogram* histogram, CTabStatistics* statistics,
                                   SettingsSource settings, QObject* parent)
    : QObject(parent), scope_(scope), averaging_(averaging), histogram_(histogram),
      statistics_(statistics), settings_(std::move(settings)),
      worker_(std::make_unique<CAcquisitionReplay>()) {}

CReplayLiveRange::~CReplayLiveRange() {
    worker_.reset(); // joined first: no handler runs while the rest goes
}

// A stretch already on the pages stays there, and shown_ with it, until the new figures arrive in
// OnFigures.
void CReplayLiveRange::Show(double t0, double t1) {
    const ReadingUnit unit = UnitOfTrace(*scope_);
    const HeldTrace trace{scope_->Graph().Series(), scope_->OverRangeTimes(), unit,
                          scope_->StartEpochMs()};
    auto range = std::make_shared<const HeldRange>(CopyHeldRange(trace, t0, t1));
    // Taken before `range` is moved into the worker's call below, which leaves this pointer empty.
    const LiveStretch stretch{t0, t1, static_cast<std::int64_t>(range->readings.size()),
                              range->leftOut};
    // Calling an empty std::function would throw, so without a source the default settings serve.
    const AcquisitionPageSettings settings = settings_ ? settings_() : AcquisitionPageSettings{};
    // The number kept here decides which result counts: if job 4 is under way and Show starts job
    // 5, the figures of 4 no longer match and are dropped. The handler only queues its call, so
    // OnFigures runs from the event loop, after this assignment.
    job_ = worker_->ComputeHeldFigures(
        std::move(range), settings,
        [this, stretch, unit](std::uint64_t job, std::unique_ptr<AcquisitionPageFigures> made) {
            // Shared ownership lets the queued lambda be copied, which a captured unique_ptr would
            // forbid.
            std::shared_ptr<const AcquisitionPageFigures> figures(std::move(made));
            QMetaObject::invokeMethod(
                this, [this, job, stretch, unit, figures] { OnFigures(job, stretch, unit, figures); },
                Qt::QueuedConnection);
        });
}

void CReplayLiveRange::OnFigures(std::uint64_t job, const LiveStretch& stretch, ReadingUnit unit,
                                 std::shared_ptr<const AcquisitionPageFigures> figures) {
    // A newer stretch, or End, since: this one is not wanted any more.
    if (job != job_ || !figures)
        return;
    // Cleared before the signal below, so that a receiver finds Pending() false and Showing()
    // true.
    job_ = 0;
    averaging_->ShowRecordedFigures(figures->Averaging(), unit);
    histogram_->ShowRecordedFigures(figures->Histogram(), unit);
    statistics_->ShowRecordedFigures(figures->Statistics());
    // The list's type is spelled out because the three pointers have different types and none
    // could be deduced.
    for (CDisplayPageBase* page :
         std::initializer_list<CDisplayPageBase*>{averaging_, histogram_, statistics_})
        page->MarkAsLiveRange();
    shown_ = stretch;
    emit stretchShown(stretch);
}

void CReplayLiveRange::End() {
    // A result that is already queued is dropped as well, since its number no longer equals job_.
    if (job_ != 0) {
        worker_->Cancel();
        job_ = 0;
    }
    // A stretch that was only under way never reached the pages, so there is nothing to take back
    // and `ended` is not emitted.
    if (!shown_)
        return;
    averaging_->EndRecording();
    histogram_->EndRecording();
    statistics_->EndRecording();
    shown_.reset();
    emit ended();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_pages.h"

#include <cmath>

#include <QFileInfo>

#include "replay_control.h"
#include "replay_live_range.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"

CReplayPages::CReplayPages(CReplayControl& replay, const ReplayPageSet& pages,
                           std::function<AcquisitionPageSettings()> settings, QObject* parent)
    : QObject(parent), replay_(replay), pages_(pages),
      live_(new CReplayLiveRange(pages.scope, pages.averaging, pages.histogram, pages.statistics,
                                 std::move(settings), this)) {
    connect(&replay_, &CReplayControl::recordingOpened, this, &CReplayPages::OnOpened);
    connect(&replay_, &CReplayControl::overlayOpened, this, &CReplayPages::OnOverlay);
    connect(&replay_, &CReplayControl::figuresReady, this, &CReplayPages::OnFigures);
    connect(&replay_, &CReplayControl::readingAtPlayhead, this, &CReplayPages::OnReading);
    connect(&replay_, &CReplayControl::playheadMoved, this, [this](double t) {
        if (Showing())
            pages_.scope->SetPlayhead(t);
    });
    connect(&replay_, &CReplayControl::recordingClosed, this, &CReplayPages::OnClosed);
    // The Scope's cursors drive the replay while it shows a file; live, Use Range shows a
    // stretch of the live trace (the cursor is the Scope's own).
    connect(pages_.scope, &CTabScope::rangeChosen, this, [this](double t0, double t1) {
        if (Showing())
            replay_.UseRange(t0, t1);
        else
            live_->Show(t0, t1);
    });
    connect(pages_.scope, &CTabScope::cursorMoved, this, [this](double t) {
        if (Showing() && std::isfinite(t))
            replay_.SetCursorTime(t);
    });
}

void CReplayPages::OnOpened(std::shared_ptr<const AcquisitionOverview> file) {
    live_->End();
    // The page draws the series in place: it must outlive the drawing, so the old file goes
    // only after the page has the new one.
    pages_.scope->ShowRecording(file->series, file->unit, QFileInfo(file->path).fileName());
    file_ = std::move(file);
    overlay_.reset();
}

void CReplayPages::OnOverlay(std::shared_ptr<const AcquisitionOverview> file) {
    if (!Showing())
        return;
    pages_.scope->SetOverlay(&file->series, QFileInfo(file->path).fileName());
    overlay_ = std::move(file);
}

void CReplayPages::OnFigures(std::shared_ptr<const AcquisitionPageFigures> figures) {
    if (!Showing() || !figures)
        return;
    // In the file's unit, whatever the meter measures meanwhile.
    pages_.averaging->ShowRecordedFigures(figures->Averaging(), file_->unit);
    pages_.histogram->ShowRecordedFigures(figures->Histogram(), file_->unit);
    pages_.statistics->ShowRecordedFigures(figures->Statistics());
}

void CReplayPages::OnReading(const std::optional<Reading>& reading) {
    if (!Showing())
        return;
    pages_.realTime->ShowRecordedReading(reading);
    pages_.needle->ShowRecordedReading(reading);
}

void CReplayPages::OnClosed() {
    if (!Showing())
        return;
    pages_.scope->EndRecording();
    pages_.realTime->EndRecording();
    pages_.needle->EndRecording();
    pages_.averaging->EndRecording();
    pages_.histogram->EndRecording();
    pages_.statistics->EndRecording();
    overlay_.reset();
    file_.reset();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QString>

#include "acquisition_page_figures.h"
#include "acquisition_scan.h"
#include "held_range_figures.h"

// Opens acquisition files again and computes the pages' figures of their stretches on a
// thread of its own, one job at a time, so that the window never waits on a file of a night:
// it asks, shows the progress, and takes the result when the handler brings it.
//
// A new job cancels the one under way and any still waiting: the window wants the file or
// the stretch chosen last. A cancelled job hands over nothing (no overview, no figures), and
// its handler hears that it was cancelled. Handlers run on the replay's thread; the owner
// passes the result on to its own thread (a queued call). The destructor cancels and joins.
class CAcquisitionReplay {
public:
    using OpenedHandler = std::function<void(std::uint64_t job, const AcquisitionScanResult&)>;
    // The result is the handler's to keep (its figures moved out).
    using FiguresHandler = std::function<void(std::uint64_t job, AcquisitionFiguresResult&&)>;

    CAcquisitionReplay();
    ~CAcquisitionReplay();
    CAcquisitionReplay(const CAcquisitionReplay&) = delete;
    CAcquisitionReplay& operator=(const CAcquisitionReplay&) = delete;

    // The whole file's pass (ScanAcquisitionFile). Returns the job's number.
    std::uint64_t Open(const QString& path, OpenedHandler done);
    // The figures of [from, to] of a file opened before (ComputeRangeFigures).
    std::uint64_t ComputeFigures(std::shared_ptr<const AcquisitionOverview> file, double from,
                                 double to, const AcquisitionPageSettings& settings,
                                 FiguresHandler done);
    // The figures of a stretch of the live trace (ComputeHeldRangeFigures); null when
    // cancelled.
    using HeldFiguresHandler =
        std::function<void(std::uint64_t job, std::unique_ptr<AcquisitionPageFigures>)>;
    std::uint64_t ComputeHeldFigures(std::shared_ptr<const HeldRange> range,
                                     const AcquisitionPageSettings& settings,
                                     HeldFiguresHandler done);
    // The job under way and those waiting end without a result.
    void Cancel();

    // The job under way: its number (0: none) and the share of the file read while opening.
    std::uint64_t RunningJob() const;
    double Progress() const { return progress_.load(); }
    // Waits until no job is under way or waiting (tests, benchmarks).
    void WaitUntilIdle() const;
    // Tests only: run on the replay's thread each time an opening says how far it is. Set
    // before the first job.
    void SetProgressHookForTest(std::function<void(double)> hook) {
        progressHook_ = std::move(hook);
    }

private:
    struct Job {
        std::uint64_t id = 0;
        std::function<void(const std::atomic<bool>& cancel)> run;
        std::function<void()> cancelled; // instead of run, for a job cancelled while waiting
        bool dropped = false;
    };
    std::uint64_t Queue(Job job);
    void CancelLocked();
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable idle_;
    std::deque<Job> waiting_;
    std::uint64_t nextId_ = 1;
    std::uint64_t running_ = 0;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false}; // of the job under way
    std::atomic<double> progress_{0.0};
    std::function<void(double)> progressHook_;
    std::thread thread_; // last: starts once everything above is made
};

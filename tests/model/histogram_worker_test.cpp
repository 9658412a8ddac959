// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <future>

#include "histogram_worker.h"

namespace {

std::int64_t Total(const HistogramSnapshot& snapshot) {
    std::int64_t total = 0;
    for (const HistogramBin& bin : snapshot.bins)
        total += bin.count;
    return total;
}

TEST(HistogramWorker, NoReadingIsLostWhileTheWorkerIsBusy) {
    // A ramp moves the range with every reading, so each pass rebuilds the bars over a
    // window of 100,000: the worker is slow, and readings pile up while it works.
    CHistogramWorker worker;
    worker.SetPeriod(100'000);
    worker.Start();
    const int pushed = 250'000;
    for (int i = 1; i <= pushed; ++i)
        worker.Push(static_cast<float>(i));
    worker.WaitUntilIdle();
    const HistogramSnapshot snapshot = worker.Snapshot();
    EXPECT_EQ(snapshot.samples, 100'000u);
    EXPECT_EQ(Total(snapshot), 100'000);
    // The window is exactly the last 100,000 readings: 150,001 to 250,000.
    EXPECT_LE(snapshot.low, 150'001.0f);
    EXPECT_GT(snapshot.low, 150'000.0f - 150'000.0f * 2e-4f);
    EXPECT_GE(snapshot.high, 250'000.0f);
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
}

TEST(HistogramWorker, OverRangeCountsAtTheTopOnceThereIsARange) {
    CHistogramWorker worker;
    worker.Start();
    worker.Push(0.0f, true); // no range yet: nothing to count
    worker.Push(2.0f);
    worker.Push(4.0f);
    worker.Push(0.0f, true); // at the top of 2..4
    worker.WaitUntilIdle();
    const HistogramSnapshot snapshot = worker.Snapshot();
    EXPECT_EQ(snapshot.samples, 3u);
    ASSERT_FALSE(snapshot.bins.empty());
    EXPECT_EQ(snapshot.bins.back().count, 2);
}

TEST(HistogramWorker, StoppingBinsWhatWasHandedOverAndAStartedWorkerEndsWithItsOwner) {
    CHistogramWorker worker;
    worker.Start();
    worker.Start(); // one thread at most
    for (int i = 0; i < 1000; ++i)
        worker.Push(static_cast<float>(i % 10));
    worker.Stop();
    EXPECT_EQ(worker.Snapshot().samples, 100u);
    worker.Stop(); // stopping twice is harmless
    {
        CHistogramWorker owned;
        owned.Start();
        owned.Push(1.0f);
    } // destroyed while running: joined, no fault
}

TEST(HistogramWorker, AResetDiscardsABatchTheWorkerTookBeforeIt) {
    // The worker is held after taking readings in the old unit; the page resets and
    // pushes in the new one. The held batch must not widen the new histogram.
    CHistogramWorker worker;
    std::promise<void> taken;
    std::promise<void> resume;
    bool held = false; // worker thread only
    worker.SetTakenHookForTest([&, resumed = resume.get_future().share()] {
        if (held)
            return;
        held = true;
        taken.set_value();
        resumed.wait();
    });
    worker.Start();
    worker.Push(1000.0f);
    worker.Push(0.0f, true);
    taken.get_future().wait();
    worker.Reset();
    worker.Push(1.0f);
    worker.Push(2.0f);
    resume.set_value();
    worker.WaitUntilIdle();
    const HistogramSnapshot snapshot = worker.Snapshot();
    EXPECT_EQ(snapshot.samples, 2u);
    EXPECT_EQ(Total(snapshot), 2);
    EXPECT_LT(snapshot.high, 3.0f);
    worker.Stop();
}

TEST(HistogramWorker, ConnectDisconnectResetAndBarsWhileStreaming) {
    // The page's life under load, for ThreadSanitizer: readings keep coming while the
    // user thread restarts the worker, resets, changes the bars and the period, and draws.
    CHistogramWorker worker;
    for (int round = 0; round < 4; ++round) {
        worker.Start();
        for (int i = 0; i < 20'000; ++i) {
            worker.Push(1e-3f + static_cast<float>(i % 97) * 1e-6f, i % 500 == 0);
            if (i % 2000 == 0)
                worker.SetBarCount(5 + (i / 2000) % 90);
            if (i % 3000 == 0)
                worker.SetPeriod(100 + i);
            if (i % 7000 == 0)
                worker.Reset();
            if (i % 1000 == 0) {
                const HistogramSnapshot snapshot = worker.Snapshot();
                ASSERT_LE(snapshot.bins.size(), 100u);
                ASSERT_EQ(Total(snapshot), static_cast<std::int64_t>(snapshot.samples));
            }
        }
        worker.Stop();
        const HistogramSnapshot snapshot = worker.Snapshot();
        EXPECT_EQ(Total(snapshot), static_cast<std::int64_t>(snapshot.samples));
    }
}

} // namespace

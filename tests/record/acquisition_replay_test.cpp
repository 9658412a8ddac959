// SPDX-License-Identifier: GPL-3.0-or-later
// The replay's thread: an opening and a stretch's figures come through the handler, and a
// cancel or a newer job leaves nothing of the job it ends.
#include <limits>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "acquisition_replay.h"
#include "recorded_acquisition.h"

namespace {

struct Answers {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, AcquisitionScanResult>> opened;
    std::vector<std::pair<std::uint64_t, bool>> figures; // job, figures handed over

    CAcquisitionReplay::OpenedHandler Opened() {
        return [this](std::uint64_t job, const AcquisitionScanResult& result) {
            std::lock_guard lock(mutex);
            opened.emplace_back(job, result);
        };
    }
    CAcquisitionReplay::FiguresHandler Figures() {
        return [this](std::uint64_t job, const AcquisitionFiguresResult& result) {
            std::lock_guard lock(mutex);
            figures.emplace_back(job, result.figures != nullptr);
        };
    }
};

class AcquisitionReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        RecordingPlan plan;
        plan.readings = 40000; // a few progress reports long
        path_ = RecordAcquisition(dir_.filePath(QStringLiteral("run.acq")), plan).path;
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(AcquisitionReplayTest, OpensAndComputesOnItsOwnThread) {
    CAcquisitionReplay replay;
    Answers answers;
    const std::uint64_t job = replay.Open(path_, answers.Opened());
    replay.WaitUntilIdle();
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_EQ(answers.opened[0].first, job);
    ASSERT_TRUE(answers.opened[0].second.overview);
    EXPECT_EQ(answers.opened[0].second.overview->samples, 40000);
    EXPECT_EQ(replay.RunningJob(), 0u);

    const std::uint64_t figuresJob =
        replay.ComputeFigures(answers.opened[0].second.overview, 100.0, 200.0,
                              AcquisitionPageSettings(), answers.Figures());
    replay.WaitUntilIdle();
    ASSERT_EQ(answers.figures.size(), 1u);
    EXPECT_EQ(answers.figures[0].first, figuresJob);
    EXPECT_TRUE(answers.figures[0].second);
}

// Cancelled while reading (from the replay's thread at its first report, so at a known
// point): no overview, then the next job runs as usual.
TEST_F(AcquisitionReplayTest, ACancelMidWayLeavesNothing) {
    CAcquisitionReplay replay;
    std::vector<double> reported;
    replay.SetProgressHookForTest([&](double fraction) {
        reported.push_back(fraction);
        if (reported.size() == 1)
            replay.Cancel();
    });
    Answers answers;
    replay.Open(path_, answers.Opened());
    replay.WaitUntilIdle();
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_TRUE(answers.opened[0].second.cancelled);
    EXPECT_FALSE(answers.opened[0].second.overview);
    ASSERT_EQ(reported.size(), 1u); // the report that cancelled ends the pass at once
    EXPECT_LT(reported.back(), 1.0);

    replay.SetProgressHookForTest({});
    replay.Open(path_, answers.Opened());
    replay.WaitUntilIdle();
    ASSERT_EQ(answers.opened.size(), 2u);
    EXPECT_TRUE(answers.opened[1].second.overview);
}

// A new job ends the one under way and any waiting: only the last chosen is answered with a
// result, every other with a cancel.
TEST_F(AcquisitionReplayTest, TheLastJobAskedWins) {
    CAcquisitionReplay replay;
    Answers answers;
    std::uint64_t last = 0;
    replay.SetProgressHookForTest([&](double) {
        // While the first opening reads, two more are asked for.
        std::lock_guard lock(answers.mutex);
        if (last == 0) {
            replay.Open(path_, answers.Opened());
            last = replay.Open(path_, answers.Opened());
        }
    });
    replay.Open(path_, answers.Opened());
    replay.WaitUntilIdle();
    ASSERT_EQ(answers.opened.size(), 3u);
    for (const auto& [job, result] : answers.opened) {
        SCOPED_TRACE(job);
        EXPECT_EQ(result.overview != nullptr, job == last);
        EXPECT_EQ(result.cancelled, job != last);
    }
}

} // namespace

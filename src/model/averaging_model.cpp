// SPDX-License-Identifier: GPL-3.0-or-later
#include "averaging_model.h"

#include <algorithm>

// Folds incoming values into one running period and, once it has lasted long enough, turns it into
// a record timed from the chart's start. Only Add compares the time with the period's length, so a
// period stays open until a value arrives to close it.
CAveragingModel::CAveragingModel(const Clock& clock)
    : clock_(&clock), period_(clock), chartStartMs_(clock.SteadyMs()),
      periodStartMs_(chartStartMs_), chartStartEpochMs_(clock.EpochMs()) {
    period_.Start();
}

CAveragingModel::CAveragingModel(const CAveragingModel& other, const Clock& clock)
    : CAveragingModel(other) {
    clock_ = &clock;
    // Rebuilt so that the period in progress and the chart read the same clock.
    period_ = CStatistics(other.period_, clock);
}

void CAveragingModel::SetPeriod(int seconds) {
    periodSeconds_ = std::max(seconds, 1);
}

void CAveragingModel::Restart() {
    chartStartMs_ = periodStartMs_ = clock_->SteadyMs();
    chartStartEpochMs_ = clock_->EpochMs();
    period_.Reset();
    records_.clear();
}

void CAveragingModel::Add(float value) {
    // Added before the time check, so the closing value belongs to the period it closes.
    period_.AddSample(value);
    const std::int64_t now = clock_->SteadyMs();
    // Closes with the first value more than a whole period after the period began.
    if (now - periodStartMs_ <= std::int64_t{periodSeconds_} * 1000)
        return;
    AveragingRecord record;
    record.start = static_cast<float>(static_cast<double>(periodStartMs_ - chartStartMs_) / 1000.0);
    // Moved only after record.start has used the old value; the next period begins at the closing
    // value, not at a multiple of the length.
    periodStartMs_ = now;
    record.time = static_cast<float>(static_cast<double>(now - chartStartMs_) / 1000.0);
    record.minimum = period_.Minimum();
    record.average = static_cast<float>(period_.Average());
    record.maximum = period_.Maximum();
    records_.push_back(record);
    period_.Reset();
    while (records_.size() > static_cast<std::size_t>(kMaxRecords))
        records_.pop_front();
    // Taken afresh from the records kept, so the range can shrink when an old extreme drops out.
    yMin_ = records_.front().minimum;
    yMax_ = records_.front().maximum;
    for (std::size_t i = 1; i < records_.size(); ++i) {
        yMin_ = std::min(yMin_, records_[i].minimum);
        yMax_ = std::max(yMax_, records_[i].maximum);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An acquisition sink in memory that can be told to fail, as a full disk would, once it
// holds a given number of bytes.
#include <memory>
#include <string>

#include "acquisition_sink.h"

struct MemorySinkState {
    std::string bytes;
    int opens = 0;
    bool finished = false;
    std::size_t failBeyond = std::string::npos; // a write that would pass this size fails
    QString openFailure;                        // non-empty: the open fails with it
};

class MemorySink final : public AcquisitionSink {
public:
    explicit MemorySink(std::shared_ptr<MemorySinkState> state) : state_(std::move(state)) {}
    QString Open(const QString&) override {
        ++state_->opens;
        if (!state_->openFailure.isEmpty())
            return state_->openFailure;
        state_->bytes.clear();
        return QString();
    }
    QString Write(const char* data, std::size_t size) override {
        if (state_->failBeyond != std::string::npos &&
            state_->bytes.size() + size > state_->failBeyond)
            return QStringLiteral("No space left on device");
        state_->bytes.append(data, size);
        return QString();
    }
    QString Finish() override {
        state_->finished = true;
        return QString();
    }

private:
    std::shared_ptr<MemorySinkState> state_;
};

inline CAcquisitionRecorder::SinkFactory MemorySinks(std::shared_ptr<MemorySinkState> state) {
    return [state] { return std::make_unique<MemorySink>(state); };
}

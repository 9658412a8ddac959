// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <QAbstractListModel>

#include "transcript.h"

// The transcript's lines as rows for a list view, one row a line in its plain-text form.
// Holds its own copy, brought up to date by Sync, so that rows only change between the
// model's begin/end calls (the transcript itself changes with every line the session adds).
class CTranscriptModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CTranscriptModel(const Transcript& transcript, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const TranscriptLine& Line(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // Takes the lines added since the last Sync: the oldest rows go once there are more than
    // the transcript keeps. Returns how many rows were removed from the top, or -1 when the
    // model was reset (more new lines than it keeps).
    int Sync();

private:
    const Transcript& transcript_;
    std::deque<TranscriptLine> rows_;
    std::uint64_t seen_ = 0; // the transcript's TotalAdded() at the last Sync
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "transcript_model.h"

// Keeps rows_ as a private copy of the transcript's tail, at most Transcript::kCapacity lines.
// Sync is the one place that changes it, and tells attached views of each change; seen_ marks how
// far it has read. Between two Syncs, rowCount and data answer from the copy however much the
// transcript grows.
CTranscriptModel::CTranscriptModel(const Transcript& transcript, QObject* parent)
    : QAbstractListModel(parent), transcript_(transcript) {}

int CTranscriptModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CTranscriptModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    // Made when shown: the view asks only for the rows on screen.
    return TranscriptLineText(Line(index.row()));
}

int CTranscriptModel::Sync() {
    std::vector<TranscriptLine> added = transcript_.LinesAfter(seen_);
    seen_ = transcript_.TotalAdded();
    if (added.empty())
        return 0;
    const std::size_t capacity = Transcript::kCapacity;
    if (added.size() >= capacity) {
        // Everything shown has gone by: nothing of the old rows is kept.
        beginResetModel();
        rows_.assign(added.end() - static_cast<std::ptrdiff_t>(capacity), added.end());
        endResetModel();
        return -1;
    }
    int removed = 0;
    // With room for 100, 90 rows and 25 new lines, the oldest 15 go and the new ones become rows
    // 75 to 99. Fewer than capacity lines are new here, so removed never exceeds rows_.size().
    if (rows_.size() + added.size() > capacity) {
        removed = static_cast<int>(rows_.size() + added.size() - capacity);
        beginRemoveRows(QModelIndex(), 0, removed - 1);
        rows_.erase(rows_.begin(), rows_.begin() + removed);
        endRemoveRows();
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
    rows_.insert(rows_.end(), added.begin(), added.end());
    endInsertRows();
    return removed;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

// A stretch of the live Scope trace shown on Averaging, Histogram and Statistics.
struct LiveStretch {
    double from = 0; // seconds of the trace
    double to = 0;
    std::int64_t readings = 0; // counted
    std::int64_t leftOut = 0;  // kept only folded together by the trace: not counted
};

// The strip across the window while Averaging, Histogram and Statistics show a stretch of the
// live trace (the Scope's Use Range): which stretch, how many readings, and "Back to Live".
// The readings, the runs and the other pages go on under it.
class CReplayLiveBanner : public QFrame {
    Q_OBJECT
public:
    explicit CReplayLiveBanner(QWidget* parent = nullptr);

    // "Averaging, Histogram and Statistics show 10.83 s to 18.59 s of the live trace (77
    // readings)" in the language in use, and what was left out.
    static QString TextFor(const LiveStretch& stretch);

    void ShowStretch(const LiveStretch& stretch);
    QString Text() const;
    QPushButton* BackButton() const { return back_; }

signals:
    void backRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    LiveStretch stretch_;
    QLabel* text_ = nullptr;
    QPushButton* back_ = nullptr;
};

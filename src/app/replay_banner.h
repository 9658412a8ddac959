// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QFrame>
#include <QString>

#include "acquisition_overview.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The strip across the window while a recording is shown again: which file (its detector, its
// serial number, when it was recorded), the file compared with it, the playhead's slider and
// where it stands, play and pause, the speed, and Close. The link and the runs go on under it.
class CReplayBanner : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSliderSteps = 10000;
    // The speeds offered, as many times the pace of the recording.
    static constexpr int kSpeeds[] = {1, 10, 100, 1000};

    explicit CReplayBanner(QWidget* parent = nullptr);

    // "Replay: run.acq (LM-25-PY, 4711, recorded 14 Dec 2026 14:05)" in the language in
    // use; without a start (a file without time stamps), no "recorded".
    static QString TextFor(const AcquisitionOverview& file);

    // The file shown, its span on the slider (`start` to its end); null hides the banner.
    void ShowFile(std::shared_ptr<const AcquisitionOverview> file, double start);
    void ShowOverlay(const QString& fileName); // empty: none
    // The slider and the position label; the slider is left alone while the user drags it.
    void ShowPlayhead(double position);
    void ShowPlaying(bool playing);

    QString Text() const;
    QString OverlayText() const;
    QString PositionText() const;
    QSlider* Slider() const { return slider_; }
    QPushButton* PlayButton() const { return play_; }
    QComboBox* SpeedChoice() const { return speed_; }
    QPushButton* CloseButton() const { return close_; }
    // The position of a slider value, and the other way round.
    double PositionOfSlider(int value) const;
    int SliderOf(double position) const;

signals:
    void closeRequested();
    void playPauseRequested();
    void speedChosen(int factor);
    // While the slider is dragged, and where it was let go (or stepped by the keyboard).
    void playheadDragged(double position);
    void playheadDropped(double position);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    std::shared_ptr<const AcquisitionOverview> file_;
    QString overlay_;
    double start_ = 0;
    double end_ = 0;
    double position_ = 0;
    bool playing_ = false;
    bool showing_ = false; // the slider set from the playhead, not by the user
    QLabel* text_ = nullptr;
    QLabel* overlayText_ = nullptr;
    QPushButton* play_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QComboBox* speed_ = nullptr;
    QPushButton* close_ = nullptr;
};

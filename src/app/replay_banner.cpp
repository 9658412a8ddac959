// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_banner.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// Lays out the replay strip in two rows and turns the user's clicks and slider movements into
// signals. What it shows comes back through ShowFile, ShowOverlay, ShowPlayhead and ShowPlaying,
// which store the value before showing it, so RetranslateUi can rebuild the texts from the stored
// state after a change of language. The slider works in fixed steps, and PositionOfSlider and
// SliderOf convert between these and positions in the file's span. The flag showing_ separates a
// slider set by the program from one moved by the user.
CReplayBanner::CReplayBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("replayBanner"));
    // A calm blue, not the reconnection's warning colours: nothing is wrong, the pages show
    // a file.
    setStyleSheet(QStringLiteral("#replayBanner { background: rgb(214, 232, 250); "
                                 "border-bottom: 1px solid rgb(90, 140, 200); }"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("replayText"));
    // Plain text, so a file name or detector name that looks like markup is shown as it is
    // written.
    text_->setTextFormat(Qt::PlainText);
    overlayText_ = new QLabel(this);
    overlayText_->setObjectName(QStringLiteral("replayOverlayText"));
    overlayText_->setTextFormat(Qt::PlainText);
    overlayText_->hide();
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("replayClose"));
    play_ = new QPushButton(this);
    play_->setObjectName(QStringLiteral("replayPlay"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("replaySlider"));
    // The range stays the same for every file; the span is scaled onto it. A page step is 10000 /
    // 20 = 500 steps, a twentieth of the span: 6 s in a recording of 120 s.
    slider_->setRange(0, kSliderSteps);
    slider_->setPageStep(kSliderSteps / 20);
    positionLabel_ = new QLabel(this);
    positionLabel_->setObjectName(QStringLiteral("replayPosition"));
    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("replaySpeed"));
    for (int factor : kSpeeds)
        speed_->addItem(QStringLiteral("%1\u00d7").arg(factor), factor);

    auto* top = new QHBoxLayout;
    top->addWidget(text_, 1);
    top->addWidget(overlayText_);
    top->addWidget(close_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(play_);
    bottom->addWidget(slider_, 1);
    bottom->addWidget(positionLabel_);
    bottom->addWidget(speed_);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->addLayout(top);
    rows->addLayout(bottom);

    connect(close_, &QPushButton::clicked, this, &CReplayBanner::closeRequested);
    connect(play_, &QPushButton::clicked, this, &CReplayBanner::playPauseRequested);
    // The factor is read from the item's data, not parsed from its label. The activated signal
    // reports a choice by the user, not an index set by the program.
    connect(speed_, &QComboBox::activated, this,
            [this](int index) { emit speedChosen(speed_->itemData(index).toInt()); });
    connect(slider_, &QSlider::sliderMoved, this,
            [this](int value) { emit playheadDragged(PositionOfSlider(value)); });
    connect(slider_, &QSlider::sliderReleased, this,
            [this] { emit playheadDropped(PositionOfSlider(slider_->value())); });
    // A click beside the handle or a key: a step, taken where it lands.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // setValue in ShowPlayhead emits valueChanged too. Without showing_, each move of the
        // playhead during play would come back as a seek. While the handle is held, sliderMoved
        // and sliderReleased report instead.
        if (!showing_ && !slider_->isSliderDown())
            emit playheadDropped(PositionOfSlider(value));
    });
    RetranslateUi();
    hide();
}

QString CReplayBanner::TextFor(const AcquisitionOverview& file) {
    QStringList about;
    if (!file.header.detectorName.isEmpty())
        about << file.header.detectorName;
    if (!file.header.serialNumber.isEmpty())
        about << file.header.serialNumber;
    if (file.startEpochMs) {
        // The dates in the language of the window (its month names), in local time.
        const QLocale locale(tr("en", "the language of the recording's date, as a locale name"));
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(*file.startEpochMs).toLocalTime();
        const QString format = tr("d MMM yyyy HH:mm", "the recording's date (QDateTime format)");
        about << tr("recorded %1").arg(locale.toString(start, format));
    }
    const QString name = QFileInfo(file.path).fileName();
    if (about.isEmpty())
        return tr("Replay: %1").arg(name);
    // Both values go into one arg call, so a "%2" inside a file name is not taken for the place of
    // the details.
    return tr("Replay: %1 (%2)").arg(name, about.join(QStringLiteral(", ")));
}

void CReplayBanner::ShowFile(std::shared_ptr<const AcquisitionOverview> file, double start) {
    file_ = std::move(file);
    overlay_.clear();
    playing_ = false;
    if (file_) {
        start_ = start;
        // A last position before the start gives an empty span instead of a negative one. The
        // playhead begins at the end, where the whole recording is covered.
        end_ = std::max(start, file_->lastPosition);
        position_ = end_;
    }
    RetranslateUi();
    ShowPlayhead(position_);
    setVisible(file_ != nullptr);
}

void CReplayBanner::ShowOverlay(const QString& fileName) {
    overlay_ = fileName;
    RetranslateUi();
}

void CReplayBanner::ShowPlayhead(double position) {
    position_ = position;
    // Setting the value while the handle is held would pull it from under the mouse. The label
    // below still follows the position.
    if (!slider_->isSliderDown()) {
        showing_ = true;
        slider_->setValue(SliderOf(position));
        showing_ = false;
    }
    if (!file_) {
        positionLabel_->clear();
        return;
    }
    const QLocale locale;
    if (file_->PulseBased())
        positionLabel_->setText(tr("pulse %1 of %2")
                                     .arg(locale.toString(std::llround(position)))
                                     .arg(locale.toString(std::llround(end_))));
    else
        positionLabel_->setText(tr("%1 s of %2 s")
                                     .arg(locale.toString(position, 'f', 1))
                                     .arg(locale.toString(end_, 'f', 1)));
}

// Changes the button's text and emits nothing. A click on the button does not change it either:
// the owner answers playPauseRequested by calling this.
void CReplayBanner::ShowPlaying(bool playing) {
    playing_ = playing;
    play_->setText(playing ? tr("Pause") : tr("Play"));
}

QString CReplayBanner::Text() const {
    return text_->text();
}

QString CReplayBanner::OverlayText() const {
    // isHidden tells whether the label itself was hidden, so the answer holds even while the whole
    // banner is not on screen.
    return overlayText_->isHidden() ? QString() : overlayText_->text();
}

QString CReplayBanner::PositionText() const {
    return positionLabel_->text();
}

double CReplayBanner::PositionOfSlider(int value) const {
    // With a span of 0 to 120 s, value 2500 gives 0 + 120 * 2500 / 10000 = 30 s.
    return start_ + (end_ - start_) * value / kSliderSteps;
}

int CReplayBanner::SliderOf(double position) const {
    // An empty span has no share to compute and would divide by zero, so the handle stands at the
    // right end. Otherwise positions outside the span are held at its ends.
    if (end_ <= start_)
        return kSliderSteps;
    const double share = std::clamp((position - start_) / (end_ - start_), 0.0, 1.0);
    return static_cast<int>(std::lround(share * kSliderSteps));
}

void CReplayBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QFrame::changeEvent(event);
}

// Also runs in the constructor, before there is a file: the text is then empty and the overlay
// label hidden.
void CReplayBanner::RetranslateUi() {
    text_->setText(file_ ? TextFor(*file_) : QString());
    overlayText_->setText(tr("Compared with %1").arg(overlay_));
    overlayText_->setVisible(!overlay_.isEmpty());
    close_->setText(tr("Close"));
    close_->setToolTip(tr("Back to the live readings; the link was never interrupted"));
    ShowPlaying(playing_);
    play_->setToolTip(tr("Play the recording from the playhead, as it came live"));
    slider_->setToolTip(tr("The playhead: drag it through the recording"));
    speed_->setToolTip(tr("How many times faster than it was recorded"));
    ShowPlayhead(position_);
}

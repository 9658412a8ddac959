// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_player.h"

#include <algorithm>

// Moves a position through a span by the time that passes. Each tick goes through Advance, which
// turns seconds into positions, lets MoveTo clamp and announce them, and decides when figures are
// due. SetSpan comes before Play, because the span is empty until then; it also stops a playback
// under way.
CReplayPlayer::CReplayPlayer(QObject* parent) : QObject(parent) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CReplayPlayer::OnTick);
}

void CReplayPlayer::SetSpan(double start, double end, double positionsPerSecond, double at) {
    Stop();
    start_ = start;
    // std::clamp needs its lower bound not above the upper one, so an end before the start becomes
    // an empty span.
    end_ = std::max(start, end);
    rate_ = positionsPerSecond > 0 ? positionsPerSecond : 1;
    position_ = std::clamp(at, start_, end_);
}

void CReplayPlayer::Play() {
    if (playing_)
        return;
    if (position_ >= end_)
        MoveTo(start_);
    playing_ = true;
    sinceFigures_ = 0;
    // Started afresh, so that the time spent paused does not count as played.
    sinceTick_.start();
    timer_.start();
    emit playingChanged(true);
}

void CReplayPlayer::Pause() {
    if (!playing_)
        return;
    Stop();
    emit figuresDue(position_);
}

void CReplayPlayer::TogglePlay() {
    if (playing_)
        Pause();
    else
        Play();
}

void CReplayPlayer::SetSpeed(int factor) {
    speed_ = std::clamp(factor, 1, 1000);
}

void CReplayPlayer::MoveTo(double position) {
    const double to = std::clamp(position, start_, end_);
    if (to == position_)
        return;
    position_ = to;
    emit moved(position_);
}

void CReplayPlayer::Advance(double realSeconds) {
    if (!playing_ || realSeconds <= 0)
        return;
    // At 10x and 20 pulses a second, a tick of 0.05 s moves the playhead by 10 pulses.
    const double to = position_ + realSeconds * speed_ * rate_;
    if (to >= end_) {
        MoveTo(end_);
        Stop();
        emit figuresDue(position_);
        return;
    }
    MoveTo(to);
    // Counts the user's time, not the recording's, so a higher speed does not ask for figures more
    // often.
    sinceFigures_ += realSeconds;
    if (sinceFigures_ >= kFiguresEverySeconds) {
        sinceFigures_ = 0;
        emit figuresDue(position_);
    }
}

void CReplayPlayer::OnTick() {
    // The time that really passed: a busy window that ticks late still plays at its pace.
    Advance(static_cast<double>(sinceTick_.restart()) / 1000.0);
}

void CReplayPlayer::Stop() {
    timer_.stop();
    if (!playing_)
        return;
    playing_ = false;
    emit playingChanged(false);
}

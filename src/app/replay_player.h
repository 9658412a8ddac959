// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The playhead of a recording played again as if it came live: from where it stands to the
// end of the file at 1x, 10x, 100x or 1000x the pace it was recorded at, driven by a timer.
// It knows positions only (seconds, or pulse numbers), not the file.
//
// While playing it says where the playhead is at every tick (`moved`), and asks for the
// figures of the stretch played at most every kFiguresEverySeconds of playing (`figuresDue`),
// the pages' own refresh, and once more where it stops. The end of the file stops it.
class CReplayPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    static constexpr double kFiguresEverySeconds = 0.5;

    explicit CReplayPlayer(QObject* parent = nullptr);

    // The file's span, and how many positions one second of the recording covers (1 for a
    // time-based file; a pulse-based file's pulses a second). Stops playing; the playhead at
    // `at`.
    void SetSpan(double start, double end, double positionsPerSecond, double at);

    double Start() const { return start_; }
    double End() const { return end_; }
    double Position() const { return position_; }
    bool IsPlaying() const { return playing_; }
    int Speed() const { return speed_; }

    // From the playhead, or from the start when it stands at the end.
    void Play();
    void Pause();
    void TogglePlay();
    // 1, 10, 100 or 1000.
    void SetSpeed(int factor);
    // The playhead put elsewhere (the slider dragged): `moved`, no figures (a drag asks for
    // them where it ends, through RequestFigures).
    void MoveTo(double position);
    // The player's clock advanced by `realSeconds` of the user's time; the timer calls it with
    // the time since its last tick, tests with what they choose.
    void Advance(double realSeconds);

signals:
    void moved(double position);
    void figuresDue(double position);
    void playingChanged(bool playing);

private:
    void OnTick();
    void Stop();

    QTimer timer_;
    QElapsedTimer sinceTick_;
    double start_ = 0;
    double end_ = 0;
    double rate_ = 1;
    double position_ = 0;
    double sinceFigures_ = 0; // seconds of playing since the figures were last asked for
    int speed_ = 1;
    bool playing_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

#include "acquisition_overview.h"
#include "acquisition_page_figures.h"
#include "acquisition_replay.h"
#include "reading.h"
#include "replay_player.h"
#include "user_prompt.h"

// A recorded acquisition file opened again and shown in the pages (replay): the openings with
// their progress window and cancel, the file's figures for the stretch chosen, the playhead
// and its player, the file compared with it, and the end of it. It is only a view: the link,
// a recording and a statistics run go on under it, and nothing here talks to the monitor.
//
// What the pages show goes out through signals, on the window's thread (the workers' results
// come over by queued calls):
//  - recordingOpened(file): a file was opened whole; the Scope shows file->series. Then the
//    playhead at its end: playheadMoved, readingAtPlayhead and figuresReady of the whole file.
//  - figuresReady(figures): the Statistics, Histogram and Averaging pages' models for the
//    stretch asked last (UseRange, or [range start, playhead] while playing); an older request
//    still under way hands over nothing.
//  - readingAtPlayhead(reading): what the Real Time and Needle pages show at the playhead or
//    the cursor (ShownReadingAt); nullopt before the file's first reading a page takes.
//  - playheadMoved(position): the Scope's playhead line (seconds, or a pulse number).
//  - overlayOpened(file): a second file opened by Compare With..., drawn on the Scope beside
//    the first.
//  - recordingClosed(): the replay (and the file compared with it) ended; the pages go back to
//    the live readings.
// The Scope drives it through the slots UseRange (the figures of a stretch) and SetCursorTime
// (the reading at a moment). RegisterMetaTypes makes the payloads fit for queued connections.
class CReplayControl : public QObject {
    Q_OBJECT
public:
    // The boxes of an opening that shows nothing.
    static inline const QString kMissingFile = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReplayControl", "The acquisition file \"%1\" does not exist. Nothing was opened."));
    static inline const QString kCannotOpen = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReplayControl",
        "The acquisition file \"%1\" cannot be shown: %2. The window shows what it showed "
        "before."));

    // `window` holds the progress window; `settings` gives the Histogram and Averaging
    // pages' settings the figures are computed with.
    CReplayControl(QWidget* window, UserPrompt& prompt,
                   std::function<AcquisitionPageSettings()> settings, QObject* parent = nullptr);
    ~CReplayControl() override;

    // The payloads of the signals, known to Qt's queued connections (once per program).
    static void RegisterMetaTypes();

    // File > Open Acquisition...: asks for the file, then Open.
    void OnOpenCommand();
    // File > Compare With...: asks for the second file, then Compare.
    void OnCompareCommand();
    // Reads the whole file on the worker behind a progress window; shows it when all of it is
    // good (another shown before is closed then), says what and where in a box when it is not
    // (and leaves the window as it was). Goes to the front of the recent list, or leaves it
    // when it fails.
    void Open(const QString& path);
    // The same for the file shown beside the first on the Scope (a replay must be open).
    void Compare(const QString& path);
    // Ends the replay: recordingClosed.
    void Close();
    // The slider dragged: the playhead there (playheadMoved, readingAtPlayhead), figures
    // once it is let go (SeekTo).
    void DragTo(double position);
    void SeekTo(double position);
    // The file dialog of both commands.
    static SaveFileRequest AcquisitionFileRequestForReplay();

    bool IsOpen() const { return file_ != nullptr; }
    // An opening under way (its progress window up).
    bool IsOpening() const { return openingJob_ != 0; }
    // Figures asked for and not yet handed over.
    bool FiguresPending() const { return figuresJob_ != 0; }
    std::shared_ptr<const AcquisitionOverview> File() const { return file_; }
    std::shared_ptr<const AcquisitionOverview> Overlay() const { return overlay_; }
    // Where the file's figures start counting: a time-based file's 0, a pulse-based file's
    // first pulse.
    double RangeStart() const { return rangeStart_; }
    CReplayPlayer& Player() { return player_; }
    QProgressDialog* ProgressDialog() const { return progress_; }
    // Tests: run on the opening's thread at each of its progress reports.
    void SetOpeningProgressHookForTest(std::function<void(double)> hook);
    // Tests: until both workers are done (what they hand over is then on its way).
    void WaitForWorkersForTest() const;

    // The start of a file's span: 0 for a time-based file, its first pulse for a pulse-based.
    static double SpanStart(const AcquisitionOverview& file);

public slots:
    // The Statistics, Histogram and Averaging figures of [t0, t1], handed over by
    // figuresReady as soon as the worker has them; a newer request cancels this one. t0 is
    // where the figures of playing count from afterwards.
    void UseRange(double t0, double t1);
    // What the Real Time and Needle pages show at `t`: readingAtPlayhead.
    void SetCursorTime(double t);

signals:
    void recordingOpened(std::shared_ptr<const AcquisitionOverview> file);
    void figuresReady(std::shared_ptr<const AcquisitionPageFigures> figures);
    void readingAtPlayhead(std::optional<Reading> reading);
    void playheadMoved(double t);
    void overlayOpened(std::shared_ptr<const AcquisitionOverview> file);
    void recordingClosed();
    // A replay opened, closed, or a file compared: the commands' states follow.
    void stateChanged();

private:
    enum class Opening { Main, Overlay };
    void StartOpening(const QString& path, Opening kind);
    void OnOpened(std::uint64_t job, const AcquisitionScanResult& result);
    void CancelOpening();
    void EndProgress();
    void Show(std::shared_ptr<const AcquisitionOverview> file);
    void RequestFigures(double from, double to);
    void OnFigures(std::uint64_t job, std::shared_ptr<const AcquisitionPageFigures> figures);
    void OnPlayheadMoved(double position);

    QWidget* window_;
    UserPrompt& prompt_;
    std::function<AcquisitionPageSettings()> settings_;
    std::shared_ptr<const AcquisitionOverview> file_;
    std::shared_ptr<const AcquisitionOverview> overlay_;
    double rangeStart_ = 0;
    CReplayPlayer player_;
    // Openings and figures on threads of their own: a figures request never cancels the
    // opening of the file to compare with, nor the other way round.
    std::unique_ptr<CAcquisitionReplay> opener_;
    std::unique_ptr<CAcquisitionReplay> figurer_;
    std::uint64_t openingJob_ = 0; // 0: none, or cancelled
    Opening openingKind_ = Opening::Main;
    QString openingPath_;
    std::uint64_t figuresJob_ = 0;
    QPointer<QProgressDialog> progress_;
    QTimer progressTimer_;
};

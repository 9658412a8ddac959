// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_control.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QMetaType>
#include <QProgressDialog>

#include "acquisition_range.h"
#include "replay_recent.h"
#include "shown_text.h"
#include "user_prompt.h"

namespace {

// Opens recorded files on one worker, computes their figures on another and passes the results to
// the pages as signals. StartOpening begins a job, and the worker's callback queues OnOpened on
// the window's thread, which goes on to Show for a main file or keeps the result as the overlay.
// From then on the player's moves and the user's seeks lead to OnPlayheadMoved for the reading and
// to RequestFigures for the figures, which come back through OnFigures. Each kind of job has a
// number, 0 for none, and a result whose number is no longer current is dropped.
constexpr int kProgressPollMs = 100;
// A file read in less than this shows no progress window at all.
constexpr int kProgressShownAfterMs = 300;

// The progress of an opening, its texts set again in each language.
class ReplayProgressDialog : public QProgressDialog {
public:
    ReplayProgressDialog(QWidget* parent, const QString& fileName)
        : QProgressDialog(parent), fileName_(fileName) {
        setObjectName(QStringLiteral("replayProgress"));
        setWindowModality(Qt::WindowModal);
        setRange(0, 100);
        setMinimumDuration(kProgressShownAfterMs);
        // It closes when the result is taken, not when the bar is full.
        setAutoClose(false);
        // With automatic reset, a polled value of 100 would reset the dialog while the result is
        // still on its way.
        setAutoReset(false);
        RetranslateUi();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            RetranslateUi();
        QProgressDialog::changeEvent(event);
    }

private:
    void RetranslateUi() {
        // The class has no Q_OBJECT, so its own tr would look the texts up under QProgressDialog;
        // they are filed under CReplayControl.
        setWindowTitle(CReplayControl::tr("Opening a Recording"));
        setLabelText(CReplayControl::tr("Reading %1...").arg(fileName_));
        setCancelButtonText(CReplayControl::tr("Cancel"));
    }

    QString fileName_;
};

std::optional<Reading> ShownAt(const AcquisitionOverview& file, double t) {
    const AcquisitionValueAt at = ShownReadingAt(file, t);
    if (!at.found)
        return std::nullopt;
    return at.reading;
}

// How many positions a second of the recording covers: a pulse-based file's pulses a second,
// from its stamps where it has them (one a second without).
double PositionsPerSecond(const AcquisitionOverview& file) {
    // Positions of a time-based file are seconds already, so one position is one second.
    if (!file.PulseBased())
        return 1.0;
    const double seconds =
        static_cast<double>(file.lastStampEpochMs - file.firstStampEpochMs) / 1000.0;
    // Without stamps, with stamps that do not advance, or with a single pulse there is no rate to
    // work out, and 1 keeps the pace above zero. Otherwise pulses 1 to 601 stamped over 60 s give
    // 600 / 60 = 10 pulses a second.
    if (!file.stamped || seconds <= 0 || file.lastPosition <= file.firstPosition)
        return 1.0;
    return (file.lastPosition - file.firstPosition) / seconds;
}

} // namespace

CReplayControl::CReplayControl(QWidget* window, UserPrompt& prompt,
                               std::function<AcquisitionPageSettings()> settings,
                               QObject* parent)
    : QObject(parent), window_(window), prompt_(prompt), settings_(std::move(settings)),
      opener_(std::make_unique<CAcquisitionReplay>()),
      figurer_(std::make_unique<CAcquisitionReplay>()) {
    RegisterMetaTypes();
    progressTimer_.setInterval(kProgressPollMs);
    connect(&progressTimer_, &QTimer::timeout, this, [this] {
        // The fraction is cut to a whole percentage: 0.427 shows as 42. The pointer is empty once
        // EndProgress has let the dialog go.
        if (progress_)
            progress_->setValue(static_cast<int>(opener_->Progress() * 100));
    });
    connect(&player_, &CReplayPlayer::moved, this, &CReplayControl::OnPlayheadMoved);
    connect(&player_, &CReplayPlayer::figuresDue, this,
            [this](double position) { RequestFigures(rangeStart_, position); });
}

CReplayControl::~CReplayControl() {
    // The threads joined first: no handler runs while the rest goes.
    opener_.reset();
    figurer_.reset();
    // The dialog is a child of the window, not of this object, so it would outlive it. If the
    // window went first, the QPointer is null and the delete does nothing.
    delete progress_.data();
}

void CReplayControl::RegisterMetaTypes() {
    // Registering a type again is harmless, so each controller's constructor can call this.
    qRegisterMetaType<std::shared_ptr<const AcquisitionOverview>>();
    qRegisterMetaType<std::shared_ptr<const AcquisitionPageFigures>>();
    qRegisterMetaType<std::optional<Reading>>();
}

double CReplayControl::SpanStart(const AcquisitionOverview& file) {
    // A pulse-based file whose first pulse is 5 starts at 5; a time-based file whose first reading
    // is at 0.8 s still starts at 0.
    return file.PulseBased() ? file.firstPosition : 0.0;
}

void CReplayControl::SetOpeningProgressHookForTest(std::function<void(double)> hook) {
    opener_->SetProgressHookForTest(std::move(hook));
}

void CReplayControl::WaitForWorkersForTest() const {
    // The handlers themselves are queued, so the window's event loop has to run afterwards before
    // OnOpened or OnFigures takes effect.
    opener_->WaitUntilIdle();
    figurer_->WaitUntilIdle();
}

void CReplayControl::OnOpenCommand() {
    const QString path = prompt_.AskOpenFileName(AcquisitionFileRequestForReplay());
    if (!path.isEmpty())
        Open(path);
}

void CReplayControl::OnCompareCommand() {
    if (!file_)
        return;
    const QString path = prompt_.AskOpenFileName(AcquisitionFileRequestForReplay());
    if (!path.isEmpty())
        Compare(path);
}

SaveFileRequest CReplayControl::AcquisitionFileRequestForReplay() {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("acq");
    request.initialName = QStringLiteral("*.acq");
    // The recorder writes ".acq"; files copied from other systems may say ".ACQ".
    request.filter = tr("Acquisition Files (*.acq *.ACQ)") + QStringLiteral(";;") +
                     tr("All Files (*)");
    return request;
}

void CReplayControl::Open(const QString& path) {
    StartOpening(path, Opening::Main);
}

void CReplayControl::Compare(const QString& path) {
    if (file_)
        StartOpening(path, Opening::Overlay);
}

void CReplayControl::StartOpening(const QString& path, Opening kind) {
    // At most one opening is current. The earlier one is given up even when the new path turns out
    // to be missing.
    CancelOpening();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        if (kind == Opening::Main)
            recent_acquisitions::Remove(path);
        prompt_.ShowWarning(PromptText(prompt_, "CReplayControl", kMissingFile).arg(shown));
        emit stateChanged();
        return;
    }
    openingKind_ = kind;
    openingPath_ = path;
    // The number is stored before OnOpened can compare it, because the queued call waits until
    // this thread is back in its event loop. The lambda copies the result, so it outlasts the
    // worker's call.
    openingJob_ = opener_->Open(path, [this](std::uint64_t job, const AcquisitionScanResult& r) {
        // On the worker's thread: the window takes it on its own.
        QMetaObject::invokeMethod(
            this, [this, job, r] { OnOpened(job, r); }, Qt::QueuedConnection);
    });
    auto* dialog = new ReplayProgressDialog(window_, QFileInfo(path).fileName());
    connect(dialog, &QProgressDialog::canceled, this, &CReplayControl::CancelOpening);
    progress_ = dialog;
    // The dialog counts its minimum duration from here, before the first poll 100 ms later.
    dialog->setValue(0);
    progressTimer_.start();
}

void CReplayControl::CancelOpening() {
    // StartOpening and Close call this without asking first, so it does nothing when no opening is
    // current.
    if (openingJob_ == 0)
        return;
    // A result already on its way is dropped by its job's number.
    openingJob_ = 0;
    opener_->Cancel();
    EndProgress();
}

void CReplayControl::EndProgress() {
    progressTimer_.stop();
    if (!progress_)
        return;
    // Later: the result may come in under the dialog's own setValue.
    progress_->hide();
    progress_->deleteLater();
    // Cleared at once although the dialog lives until the event loop deletes it, so no later poll
    // reaches it.
    progress_ = nullptr;
}

void CReplayControl::OnOpened(std::uint64_t job, const AcquisitionScanResult& result) {
    // If job 3 was cancelled and job 4 started, a late result of 3 does not match and must not
    // close the progress window of 4.
    if (job == 0 || job != openingJob_)
        return; // cancelled, or another opening since
    // Cleared before a box or a signal can run other code, which then finds IsOpening() false.
    openingJob_ = 0;
    EndProgress();
    if (result.cancelled)
        return;
    const QString path = openingPath_;
    if (!result.overview) {
        // A failed comparison leaves the recent list alone, while a file that opens goes to its
        // front in either role.
        if (openingKind_ == Opening::Main)
            recent_acquisitions::Remove(path);
        prompt_.ShowWarning(PromptText(prompt_, "CReplayControl", kCannotOpen)
                                .arg(QDir::toNativeSeparators(path), result.failure));
        emit stateChanged();
        return;
    }
    recent_acquisitions::Add(path);
    if (openingKind_ == Opening::Main) {
        Show(result.overview);
        return;
    }
    if (!file_)
        return; // the replay ended meanwhile
    overlay_ = result.overview;
    emit overlayOpened(overlay_);
    emit stateChanged();
}

void CReplayControl::Show(std::shared_ptr<const AcquisitionOverview> file) {
    if (file_) {
        // The file shown before ends as a Close would end it.
        figurer_->Cancel();
        figuresJob_ = 0;
        // Reset before recordingClosed, so a slot that asks IsOpen() is told false. No
        // stateChanged here: the one for the new file follows below.
        file_.reset();
        overlay_.reset();
        emit recordingClosed();
    }
    file_ = std::move(file);
    // The file must not be null; OnOpened has checked that. The span and the player are set before
    // recordingOpened, so its slots find them matching the new file.
    rangeStart_ = SpanStart(*file_);
    player_.SetSpan(rangeStart_, file_->lastPosition, PositionsPerSecond(*file_),
                    file_->lastPosition);
    emit recordingOpened(file_);
    emit stateChanged();
    // The whole file at once, as the window showed it at the recording's end.
    OnPlayheadMoved(player_.Position());
    RequestFigures(rangeStart_, player_.Position());
}

void CReplayControl::Close() {
    CancelOpening();
    figurer_->Cancel();
    figuresJob_ = 0;
    player_.SetSpan(0, 0, 1, 0);
    // Remembered before the reset: recordingClosed goes out just when a replay was shown, but
    // stateChanged goes out in any case, since an opening may have been cancelled.
    const bool wasOpen = file_ != nullptr;
    file_.reset();
    overlay_.reset();
    if (wasOpen)
        emit recordingClosed();
    emit stateChanged();
}

void CReplayControl::UseRange(double t0, double t1) {
    if (!file_)
        return;
    // Kept for playing: after UseRange(20, 50), figures due at position 35 are computed over 20 to
    // 35. The playhead itself does not move.
    rangeStart_ = t0;
    RequestFigures(t0, t1);
}

void CReplayControl::SetCursorTime(double t) {
    // Reports the reading at the cursor and leaves the playhead where it is.
    if (file_)
        emit readingAtPlayhead(ShownAt(*file_, t));
}

void CReplayControl::DragTo(double position) {
    // No check for an open file is needed, as OnPlayheadMoved returns without one.
    player_.MoveTo(position);
}

void CReplayControl::SeekTo(double position) {
    if (!file_)
        return;
    player_.MoveTo(position);
    // The end is read back from the player, so the figures match the position it really holds
    // after the move.
    RequestFigures(rangeStart_, player_.Position());
}

void CReplayControl::OnPlayheadMoved(double position) {
    if (!file_)
        return;
    emit playheadMoved(position);
    emit readingAtPlayhead(ShownAt(*file_, position));
}

void CReplayControl::RequestFigures(double from, double to) {
    if (!file_)
        return;
    // The settings are fetched here, on the window's thread, and handed to the worker with the
    // request. Without a settings function the defaults apply.
    const AcquisitionPageSettings settings = settings_ ? settings_() : AcquisitionPageSettings{};
    // Storing the new number makes the result of an earlier request stale, so OnFigures drops it.
    figuresJob_ = figurer_->ComputeFigures(
        file_, from, to, settings, [this](std::uint64_t job, AcquisitionFiguresResult&& result) {
            // The shared pointer keeps the figures alive inside the queued lambda until the
            // window's thread runs it.
            std::shared_ptr<const AcquisitionPageFigures> figures(std::move(result.figures));
            QMetaObject::invokeMethod(
                this, [this, job, figures] { OnFigures(job, figures); }, Qt::QueuedConnection);
        });
}

void CReplayControl::OnFigures(std::uint64_t job,
                               std::shared_ptr<const AcquisitionPageFigures> figures) {
    if (job == 0 || job != figuresJob_)
        return; // a newer request, or the replay ended
    // Cleared before the signal, so its slots find FiguresPending() false. A job that ends without
    // figures also ends the wait, but emits nothing.
    figuresJob_ = 0;
    if (figures)
        emit figuresReady(std::move(figures));
}

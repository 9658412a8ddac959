// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded acquisitions opened again in the window (replay), through the real window: by the
// File command, the command line, a drop and the recent list; what goes out to the pages
// compared with the data layer's own results for the same file; damaged files, cancel,
// playing, Compare and Close, and the link and a live recording that go on under it.
#include <atomic>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>

#include "acquisition_control.h"
#include "acquisition_range.h"
#include "acquisition_scan.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "recorded_acquisition.h"
#include "replay_banner.h"
#include "replay_control.h"
#include "replay_recent.h"
#include "ribbon_bar.h"

namespace {

using File = std::shared_ptr<const AcquisitionOverview>;
using Figures = std::shared_ptr<const AcquisitionPageFigures>;

// Every signal the pages are given, recorded.
struct ReplaySpies {
    // The spies count from the moment this is built, so where it stands in a test matters: built
    // before an opening it sees that opening's signals, built after it starts from zero.
    explicit ReplaySpies(CReplayControl& replay)
        : opened(&replay, &CReplayControl::recordingOpened),
          figures(&replay, &CReplayControl::figuresReady),
          reading(&replay, &CReplayControl::readingAtPlayhead),
          playhead(&replay, &CReplayControl::playheadMoved),
          overlay(&replay, &CReplayControl::overlayOpened),
          closed(&replay, &CReplayControl::recordingClosed) {}
    // Zero means no page was told anything. A total taken before and after a step shows that the
    // step sent out nothing more, whichever signal it might have been.
    qsizetype Total() const {
        return opened.count() + figures.count() + reading.count() + playhead.count() +
               overlay.count() + closed.count();
    }
    // With the default -1 the latest opening is taken, otherwise the one counted from 0. At least
    // one must have been recorded, since at() does not check for an empty list in a way a test
    // could recover from.
    File OpenedFile(int i = -1) const {
        return opened.at(i < 0 ? opened.count() - 1 : i).at(0).value<File>();
    }
    Figures LastFigures() const { return figures.last().at(0).value<Figures>(); }
    // An empty optional is a proper answer here: a reading was announced, and it says there is
    // none at that position.
    std::optional<Reading> LastReading() const {
        return reading.last().at(0).value<std::optional<Reading>>();
    }
    double LastPlayhead() const { return playhead.last().at(0).toDouble(); }

    QSignalSpy opened, figures, reading, playhead, overlay, closed;
};

struct ReplayRig : AppRig {
    CReplayControl& Replay() { return Frame().Replay(); }
    CReplayBanner& Banner() { return *Frame().ReplayBanner(); }
    // isVisibleTo asks whether the banner would show if the frame did, so the answer does not
    // depend on the test window itself being on screen.
    bool BannerShown() { return Frame().ReplayBanner()->isVisibleTo(&Frame()); }
    // Until the opening and the figures asked for have come in.
    bool Settle() {
        // With no work under way both conditions hold already. An opening that failed therefore
        // settles too, and one that has not begun yet looks settled.
        return PumpUntil([this] { return !Replay().IsOpening() && !Replay().FiguresPending(); });
    }
    // True says the work has come to rest, not that the file was opened; the damaged files below
    // return true as well, so callers check the spies, the warnings or the banner. The answer to
    // the file prompt is set first because the command asks for it, and it stays set for later
    // commands.
    bool OpenByCommand(const QString& path) {
        prompt.openFileAnswer = path;
        app->OnCommand(ID_OPEN_ACQUISITION);
        return Settle();
    }
};

// The file lives as long as dir does: QTemporaryDir removes its contents when it goes out of
// scope.
QString Record(const QTemporaryDir& dir, const char* name, const RecordingPlan& plan) {
    return RecordAcquisition(dir.filePath(QString::fromLatin1(name)), plan).path;
}

// Readings come a tenth of a second apart, so the default 600 make 60 s and 40000 make 4000 s.
RecordingPlan TimePlan(int readings = 600, bool stamps = true) {
    RecordingPlan plan;
    plan.readings = readings;
    plan.stamps = stamps;
    return plan;
}

// A scan of the test's own, apart from the one the window made, to compare the window's file with.
// A failure is recorded but does not end the test, and the pointer returned is then null.
File Scanned(const QString& path) {
    const AcquisitionScanResult scan = ScanAcquisitionFile(path);
    EXPECT_TRUE(scan.overview) << scan.failure.toStdString();
    return scan.overview;
}

// Exact equality is asked even of the floating-point positions, because both sides come from
// reading the same file. The ASSERT on the sizes leaves only this helper; the calling test goes on
// after it.
void ExpectSameFile(const AcquisitionOverview& shown, const AcquisitionOverview& own) {
    EXPECT_EQ(shown.path, own.path);
    EXPECT_EQ(shown.samples, own.samples);
    EXPECT_EQ(shown.overRangeSamples, own.overRangeSamples);
    EXPECT_EQ(shown.firstPosition, own.firstPosition);
    EXPECT_EQ(shown.lastPosition, own.lastPosition);
    EXPECT_EQ(shown.startEpochMs, own.startEpochMs);
    EXPECT_EQ(shown.reports, own.reports);
    EXPECT_EQ(shown.header.detectorName, own.header.detectorName);
    EXPECT_EQ(shown.header.pulseBased, own.header.pulseBased);
    // The Scope's trace of the whole file, span for span.
    std::vector<CXYSeries::HeldSpan> a, b;
    shown.series.ForEachHeld([&a](const CXYSeries::HeldSpan& span) { a.push_back(span); });
    own.series.ForEachHeld([&b](const CXYSeries::HeldSpan& span) { b.push_back(span); });
    // Two empty traces would compare equal, so the test's own scan must hold something first.
    EXPECT_GT(b.size(), 0u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(a[i].t, b[i].t) << i;
        EXPECT_EQ(a[i].min, b[i].min) << i;
        EXPECT_EQ(a[i].max, b[i].max) << i;
        EXPECT_EQ(a[i].count, b[i].count) << i;
    }
}

// Average, standard deviation and repetition rate may differ in the last few bits
// (EXPECT_DOUBLE_EQ allows 4 units in the last place); counts, extremes, bins and averaging
// records must match exactly.
void ExpectSameFigures(const AcquisitionPageFigures& shown, const AcquisitionPageFigures& own) {
    const CStatistics& a = shown.Statistics();
    const CStatistics& b = own.Statistics();
    EXPECT_EQ(a.SampleCount(), b.SampleCount());
    EXPECT_EQ(a.OverRangeCount(), b.OverRangeCount());
    EXPECT_EQ(a.PulseCount(), b.PulseCount());
    EXPECT_DOUBLE_EQ(a.Average(), b.Average());
    EXPECT_EQ(a.Minimum(), b.Minimum());
    EXPECT_EQ(a.Maximum(), b.Maximum());
    EXPECT_DOUBLE_EQ(a.StandardDeviation(), b.StandardDeviation());
    EXPECT_DOUBLE_EQ(a.RepetitionRate(), b.RepetitionRate());
    EXPECT_EQ(shown.Histogram().SampleCount(), own.Histogram().SampleCount());
    // The sizes are settled before the loop, which indexes both sides by the length of one.
    ASSERT_EQ(shown.Histogram().Bins().size(), own.Histogram().Bins().size());
    for (std::size_t i = 0; i < own.Histogram().Bins().size(); ++i) {
        EXPECT_EQ(shown.Histogram().Bins()[i].count, own.Histogram().Bins()[i].count) << i;
        EXPECT_EQ(shown.Histogram().Bins()[i].low, own.Histogram().Bins()[i].low) << i;
    }
    ASSERT_EQ(shown.Averaging().RecordCount(), own.Averaging().RecordCount());
    for (int i = 0; i < own.Averaging().RecordCount(); ++i) {
        EXPECT_EQ(shown.Averaging().Record(i).average, own.Averaging().Record(i).average) << i;
        EXPECT_EQ(shown.Averaging().Record(i).maximum, own.Averaging().Record(i).maximum) << i;
    }
}

// The figures the data layer computes itself for [from, to] with the window's page settings.
std::unique_ptr<AcquisitionPageFigures> OwnFigures(ReplayRig& rig, const AcquisitionOverview& file,
                                                   double from, double to) {
    // The settings are read from the window at the time of the call, so bins and averaging periods
    // are cut as the pages cut them. Other settings would give other bins for the same readings.
    AcquisitionFiguresResult own =
        ComputeRangeFigures(file, from, to, rig.Frame().PageFigureSettings());
    EXPECT_TRUE(own.read.ok) << own.read.failure.toStdString();
    // The pointer is a member of a local, not a local itself, so it is not moved on return by
    // itself; a unique_ptr would not compile here without std::move.
    return std::move(own.figures);
}

// Both sides having no reading at a position counts as agreement. When only one has it, the ASSERT
// returns before the empty optional could be dereferenced.
void ExpectSameReading(const std::optional<Reading>& shown, const AcquisitionOverview& file,
                       double at) {
    const AcquisitionValueAt own = ShownReadingAt(file, at);
    ASSERT_EQ(shown.has_value(), own.found) << at;
    if (!own.found)
        return;
    EXPECT_EQ(shown->kind, own.reading.kind) << at;
    EXPECT_EQ(shown->value, own.reading.value) << at;
    EXPECT_EQ(shown->unit, own.reading.unit) << at;
}

// Three kinds of file go through the same checks: time-based with reports, pulse-based with
// stamps, and pulse-based without. What the window sends out is held against a second scan and a
// second computation made by the test.
TEST(Replay, TheOpenCommandShowsTheFileAsTheDataLayerReadsIt) {
    QTemporaryDir dir;
    RecordingPlan pulses;
    pulses.pulseBased = true;
    pulses.stamps = true;
    pulses.readings = 400;
    RecordingPlan unstampedPulses = pulses;
    unstampedPulses.stamps = false;
    RecordingPlan withReports = TimePlan(900);
    withReports.reports = 2;
    struct Case {
        const char* name;
        RecordingPlan plan;
        const char* banner;
    };
    const Case cases[] = {
        {"time.acq", withReports,
         "Replay: time.acq (LM-25-PY, 4711, recorded 14 Dec 2026 14:05)"},
        {"pulses.acq", pulses, "Replay: pulses.acq (LM-25-PY, 4711, recorded 14 Dec 2026 14:05)"},
        // Without time stamps the file does not say when it was recorded.
        {"plain.acq", unstampedPulses, "Replay: plain.acq (LM-25-PY, 4711)"},
    };
    // Each case gets a new rig and new spies, so the counts of exactly one opening and one set of
    // figures hold for each file alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Record(dir, c.name, c.plan);
        ReplayRig rig;
        ReplaySpies spies(rig.Replay());
        // The pages sit on the window's thread; a queued connection hands them the same.
        std::vector<Figures> queued;
        // Passing the frame as context makes this a delivery through its thread's event queue. The
        // argument is then copied into an event, which needs the shared pointer to be a type Qt's
        // meta-object system can store.
        QObject::connect(
            &rig.Replay(), &CReplayControl::figuresReady, &rig.Frame(),
            [&queued](Figures figures) { queued.push_back(std::move(figures)); },
            Qt::QueuedConnection);
        // With no replay open there is nothing to close or compare with. Both are checked again
        // after the opening, when they must have changed.
        EXPECT_FALSE(rig.app->IsCommandEnabled(ID_CLOSE_REPLAY));
        EXPECT_FALSE(rig.app->IsCommandEnabled(ID_COMPARE_ACQUISITION));
        ASSERT_TRUE(rig.OpenByCommand(path));
        // value(0) gives an empty string if no prompt was recorded, so that case fails here with
        // the message instead of indexing past the end.
        ASSERT_TRUE(rig.prompt.events.value(0).startsWith(QStringLiteral("open file: acq | *.acq")))
            << rig.prompt.events.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(rig.prompt.messages.isEmpty())
            << rig.prompt.messages.join(QLatin1Char('|')).toStdString();

        const File own = Scanned(path);
        ASSERT_TRUE(own);
        ASSERT_EQ(spies.opened.count(), 1);
        ExpectSameFile(*spies.OpenedFile(), *own);
        // The playhead at the end: the last reading and the figures of the whole file.
        ASSERT_GE(spies.playhead.count(), 1);
        EXPECT_EQ(spies.LastPlayhead(), own->lastPosition);
        ASSERT_GE(spies.reading.count(), 1);
        ExpectSameReading(spies.LastReading(), *own, own->lastPosition);
        // One set of figures, not one for the opening and another for the playhead going to the
        // end.
        ASSERT_EQ(spies.figures.count(), 1);
        // The span begins where SpanStart puts it, which is asked for instead of taking
        // firstPosition to be the beginning.
        const auto whole = OwnFigures(rig, *own, CReplayControl::SpanStart(*own), own->lastPosition);
        ASSERT_TRUE(whole);
        EXPECT_GT(whole->Statistics().SampleCount(), 0);
        ExpectSameFigures(*spies.LastFigures(), *whole);
        // The queued copy comes only when the event loop runs again, possibly after Settle has
        // returned, hence a wait of its own.
        ASSERT_TRUE(PumpUntil([&] { return !queued.empty(); }));
        // The same object, not an equal one: the direct and the queued receiver share the figures
        // and no copy of them is made.
        EXPECT_EQ(queued.front().get(), spies.LastFigures().get());

        EXPECT_TRUE(rig.BannerShown());
        EXPECT_EQ(rig.Banner().Text(), QString::fromUtf8(c.banner));
        EXPECT_TRUE(rig.app->IsCommandEnabled(ID_CLOSE_REPLAY));
        EXPECT_TRUE(rig.Frame().CommandAction(ID_CLOSE_REPLAY)->isEnabled());
        EXPECT_TRUE(rig.Frame().CommandAction(ID_COMPARE_ACQUISITION)->isEnabled());
        EXPECT_EQ(rig.Frame().CommandAction(ID_OPEN_ACQUISITION)->shortcut(),
                  QKeySequence(QKeySequence::Open));
    }
}

// The ways in that do not pass the file prompt. One rig serves throughout, so the count of
// openings adds up: one from the command line, none from the refused drops, one from the accepted
// drop.
TEST(Replay, TheCommandLineAndADropOpenAFileAMissingOneSaysSo) {
    QTemporaryDir dir;
    const QString path = Record(dir, "night.acq", TimePlan());
    ReplayRig rig;
    ReplaySpies spies(rig.Replay());

    // Not there: said in a box; the window goes on as it was.
    const QString missing = dir.filePath(QStringLiteral("gone.acq"));
    rig.app->OpenAtStart({QStringLiteral("--connect"), missing});
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.warnings.isEmpty(); }));
    EXPECT_EQ(rig.prompt.warnings.value(0),
              CReplayControl::kMissingFile.arg(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(spies.Total(), 0);
    EXPECT_FALSE(rig.BannerShown());

    // The word after -style is that option's value and must not be taken for a file name; the path
    // after it is the one to open.
    rig.app->OpenAtStart({QStringLiteral("-style"), QStringLiteral("fusion"), path});
    // The opening is waited for before Settle, which would return at once if the work had not
    // begun yet.
    ASSERT_TRUE(PumpUntil([&] { return spies.opened.count() == 1; }));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(spies.OpenedFile()->path, path);
    EXPECT_TRUE(rig.BannerShown());
    // Closed before the drops, so that a banner seen at the end can only come from the dropped
    // file.
    rig.app->OnCommand(ID_CLOSE_REPLAY);
    EXPECT_FALSE(rig.BannerShown());

    // Dropped on the window: an acquisition file is taken, anything else refused.
    struct Drop {
        QUrl url;
        bool taken;
    };
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement. The text file thus exists and is refused for another reason than being absent.
    QFile(text).open(QIODevice::WriteOnly);
    // The web address ends in .acq too, so the ending alone must not be enough; the file has to be
    // local.
    const Drop drops[] = {
        {QUrl(QStringLiteral("https://example.org/night.acq")), false},
        {QUrl::fromLocalFile(text), false},
        {QUrl::fromLocalFile(path), true},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.url.toString().toStdString());
        // The events only point at the mime data and do not own it, so it has to outlive both of
        // them.
        QMimeData data;
        data.setUrls({drop.url});
        const QPoint at = rig.Frame().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent calls the handlers before it returns, so whether the event was accepted can be
        // read on the next line.
        QCoreApplication::sendEvent(&rig.Frame(), &enter);
        EXPECT_EQ(enter.isAccepted(), drop.taken);
        // Sent even after a refused enter, which a real drag would not do. The drop handler must
        // therefore refuse by itself and cannot lean on the enter handler.
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.Frame(), &dropped);
        EXPECT_EQ(dropped.isAccepted(), drop.taken);
        // Time for an opening that starts from the event loop to get going, before Settle asks
        // whether one is under way.
        PumpFor(50);
        ASSERT_TRUE(rig.Settle());
    }
    ASSERT_EQ(spies.opened.count(), 2);
    EXPECT_EQ(spies.OpenedFile()->path, path);
    EXPECT_TRUE(rig.BannerShown());
}

// A good file's lines with line `number` (from 1) replaced by `text`.
QString Damaged(const QTemporaryDir& dir, const QString& good, const char* name, int number,
                const QByteArray& text) {
    // The file's lines end in CR LF. Splitting at LF leaves the CR on each line, so the new text
    // needs one put back. With number 3, lines[2] is replaced; the number must lie between 1 and
    // the count of lines.
    QFile in(good);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = in.readAll().split('\n');
    lines[number - 1] = text + '\r';
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    return path;
}

// The message is not written out here in full: the scan's own failure text must name the line, and
// the box must then carry exactly that text. Each file is tried twice, with no replay open and
// over one that is.
TEST(Replay, ADamagedOrForeignFileSaysWhatAndWhereAndShowsNothing) {
    QTemporaryDir dir;
    const QString good = Record(dir, "good.acq", TimePlan(3000));
    const QString other = Record(dir, "other.acq", TimePlan(100));
    struct Case {
        QString path;
        const char* line; // what the box names
    };
    const Case cases[] = {
        {Damaged(dir, good, "torn.acq", 2041, "14:05:09, Monday, Dec"), "line 2,041"},
        {Damaged(dir, good, "header.acq", 3, "Colour: blue"), "line 3"},
        {Damaged(dir, good, "foreign.acq", 1, "name,value"), "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const AcquisitionScanResult own = ScanAcquisitionFile(c.path);
        ASSERT_FALSE(own.overview);
        ASSERT_TRUE(own.failure.contains(QLatin1String(c.line))) << own.failure.toStdString();

        ReplayRig rig;
        ReplaySpies spies(rig.Replay());
        ASSERT_TRUE(rig.OpenByCommand(c.path));
        ASSERT_EQ(rig.prompt.warnings.size(), 1);
        EXPECT_EQ(rig.prompt.warnings[0], CReplayControl::kCannotOpen.arg(
                                              QDir::toNativeSeparators(c.path), own.failure));
        // No signal at all: a file that fails part of the way must not have shown the pages the
        // part before the damage.
        EXPECT_EQ(spies.Total(), 0);
        EXPECT_FALSE(rig.BannerShown());
        EXPECT_FALSE(rig.Replay().IsOpen());
        EXPECT_FALSE(recent_acquisitions::Load().contains(QFileInfo(c.path).absoluteFilePath()));

        // With a replay open, it stays as it was.
        ASSERT_TRUE(rig.OpenByCommand(other));
        const QString banner = rig.Banner().Text();
        // Not zero this time, as the good file has already been announced. The failed opening must
        // leave the total where it is.
        const qsizetype before = spies.Total();
        ASSERT_TRUE(rig.OpenByCommand(c.path));
        EXPECT_EQ(rig.prompt.warnings.size(), 2);
        EXPECT_EQ(spies.Total(), before);
        EXPECT_EQ(rig.Replay().File()->path, other);
        EXPECT_EQ(rig.Banner().Text(), banner);
        EXPECT_TRUE(rig.BannerShown());
    }
}

// The order is fixed by two flags: the worker reports and waits, the window cancels, and only then
// may the worker go on. Without the hold a fast machine could finish the file before the button
// was pressed.
TEST(Replay, CancellingTheOpeningLeavesNothing) {
    QTemporaryDir dir;
    const QString path = Record(dir, "long.acq", TimePlan(40000));
    ReplayRig rig;
    ReplaySpies spies(rig.Replay());
    // The worker held at its first progress report until the user has pressed Cancel.
    std::atomic<bool> reached{false};
    std::atomic<bool> release{false};
    std::atomic<int> reports{0};
    // Called on the worker's thread while the test runs on the window's, hence the atomics for all
    // that the two share.
    rig.Replay().SetOpeningProgressHookForTest([&](double) {
        ++reports;
        reached = true;
        while (!release)
            QThread::msleep(1);
    });
    rig.prompt.openFileAnswer = path;
    rig.app->OnCommand(ID_OPEN_ACQUISITION);
    ASSERT_TRUE(PumpUntil([&] { return reached.load(); }));
    QProgressDialog* progress = rig.Replay().ProgressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(rig.Replay().IsOpening());
    // The user presses its Cancel.
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    // Released only after the click, so the cancel is already in place when the worker takes its
    // next step.
    release = true;
    // Checked without running the event loop in between: cancelling ends the opening for the
    // window at once, whether or not the worker has finished.
    EXPECT_FALSE(rig.Replay().IsOpening());
    // The worker ends the pass at once; anything it hands over is dropped.
    rig.Replay().WaitForWorkersForTest();
    // The worker has ended, but a result it posted would still lie in the queue. Running the loop
    // delivers it, so the checks below show that it was dropped and not merely late.
    PumpFor(100);
    // A second report would mean the worker had read on after the cancel.
    EXPECT_EQ(reports.load(), 1);
    EXPECT_EQ(spies.Total(), 0);
    EXPECT_FALSE(rig.BannerShown());
    EXPECT_FALSE(rig.Replay().IsOpen());
    EXPECT_EQ(rig.Replay().ProgressDialog(), nullptr);
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
    EXPECT_FALSE(recent_acquisitions::Load().contains(QFileInfo(path).absoluteFilePath()));
}

TEST(Replay, TheRecentListKeepsTheLastEightOpenedMostRecentFirst) {
    QTemporaryDir dir;
    QStringList paths;
    // Ten files, two more than the list keeps, so the oldest two must fall off.
    for (int i = 0; i < 10; ++i)
        paths << Record(dir, qPrintable(QStringLiteral("run%1.acq").arg(i)), TimePlan(50));
    {
        ReplayRig rig;
        // Of this test alone: other tests open files too, side by side.
        QCoreApplication::setApplicationName(
            QStringLiteral("PC-LUMETRA-test-recent-%1").arg(QCoreApplication::applicationPid()));
        // Starts from an empty list, whatever an earlier process with the same number may have
        // left in the settings.
        QSettings().remove(recent_acquisitions::kSettingsKey);
        for (const QString& path : paths)
            ASSERT_TRUE(rig.OpenByCommand(path));
        // One opened again goes to the front, once.
        ASSERT_TRUE(rig.OpenByCommand(paths[5]));
    }
    // After run0 to run9 the list reads 9, 8, 7, 6, 5, 4, 3, 2. Opening 5 again moves it to the
    // front without a second entry, so no other file is pushed out.
    QStringList expected = {paths[5], paths[9], paths[8], paths[7],
                            paths[6], paths[4], paths[3], paths[2]};
    {
        ReplayRig rig; // a second application object: from the settings
        QCoreApplication::setApplicationName(
            QStringLiteral("PC-LUMETRA-test-recent-%1").arg(QCoreApplication::applicationPid()));
        EXPECT_EQ(recent_acquisitions::Load(), expected);
        CReplayRecentMenu& menu = *rig.Frame().RecentAcquisitionsMenu();
        menu.Rebuild();
        ASSERT_EQ(menu.actions().size(), 8);
        // The text shows the path with the system's separators behind a numbered mnemonic; the
        // data keeps the path in Qt's form, the one the list holds.
        EXPECT_EQ(menu.actions()[0]->text(),
                  QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[5]));
        EXPECT_EQ(menu.actions()[0]->data().toString(), paths[5]);
        // The menu sits below Open Acquisition in the File menu.
        const QList<QAction*> file = rig.Frame().Ribbon()->ApplicationMenu()->actions();
        // If neither were in the menu this would still fail, as -1 would be compared with 0.
        EXPECT_EQ(file.indexOf(menu.menuAction()),
                  file.indexOf(rig.Frame().CommandAction(ID_OPEN_ACQUISITION)) + 1);

        // A file gone since is taken off the list when it fails to open.
        ASSERT_TRUE(QFile::remove(paths[9]));
        ReplaySpies spies(rig.Replay());
        // The second entry is run9, the file just removed.
        menu.actions()[1]->trigger();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.prompt.warnings.size(), 1);
        EXPECT_EQ(spies.Total(), 0);
        expected.removeAll(paths[9]);
        EXPECT_EQ(recent_acquisitions::Load(), expected);
        // And one chosen opens.
        menu.Rebuild();
        // Without run9 the list is 5, 8, 7, 6, 4, 3, 2, so the third entry is run7. Opening it
        // puts it first.
        menu.actions()[2]->trigger();
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(spies.opened.count(), 1);
        EXPECT_EQ(spies.OpenedFile()->path, expected[2]);
        EXPECT_EQ(recent_acquisitions::Load().value(0), expected[2]);
        QSettings().remove(recent_acquisitions::kSettingsKey);
    }
}

// Time is handed to the player by calling Advance with the seconds played, so each position can be
// worked out: seconds played times speed, added to the playhead.
TEST(Replay, PlayingMovesThePlayheadAtItsSpeedAndStopsAtTheEnd) {
    QTemporaryDir dir;
    RecordingPlan pulsePlan;
    pulsePlan.pulseBased = true;
    pulsePlan.stamps = true;
    pulsePlan.readings = 4000; // a reading each 100 ms: ten pulses a second
    const QString time = Record(dir, "time.acq", TimePlan(600)); // 60 s
    const QString pulses = Record(dir, "pulses.acq", pulsePlan);
    ReplayRig rig;
    ASSERT_TRUE(rig.OpenByCommand(time));
    const File own = rig.Replay().File();
    ASSERT_EQ(own->lastPosition, 60.0);
    // Built after the opening, so the counts of figures below are those of playing alone.
    ReplaySpies spies(rig.Replay());
    CReplayPlayer& player = rig.Replay().Player();

    // Play from the end starts again at the start.
    rig.Banner().PlayButton()->click();
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_EQ(spies.LastPlayhead(), 0.0);
    EXPECT_EQ(rig.Banner().PlayButton()->text(), QStringLiteral("Pause"));
    player.SetSpeed(10);
    player.Advance(0.3);
    EXPECT_DOUBLE_EQ(spies.LastPlayhead(), 3.0);
    ExpectSameReading(spies.LastReading(), *own, 3.0);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(spies.figures.count(), 0); // not before half a second of playing
    // Now 0.6 s have been played, past the half second, so one set of figures is due: 3.0 + 0.3 x
    // 10 = 6.0 s into the file.
    player.Advance(0.3);
    EXPECT_DOUBLE_EQ(spies.LastPlayhead(), 6.0);
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(spies.figures.count(), 1);
    ExpectSameFigures(*spies.LastFigures(), *OwnFigures(rig, *own, 0, 6.0));
    // 6 s of 60 s is a tenth of the slider's way.
    EXPECT_EQ(rig.Banner().Slider()->value(), CReplayBanner::kSliderSteps / 10);

    // 1000x: a thousand seconds of the file in each second played, to the end and no further.
    const int speed = rig.Banner().SpeedChoice()->findData(1000);
    ASSERT_GE(speed, 0);
    rig.Banner().SpeedChoice()->setCurrentIndex(speed);
    // setCurrentIndex called from code does not emit activated, which QComboBox keeps for a choice
    // by the user, so the signal is sent by hand.
    emit rig.Banner().SpeedChoice()->activated(speed);
    EXPECT_EQ(player.Speed(), 1000);
    // 0.02 s at 1000x is 20 s of the file: 6 + 20 = 26.
    player.Advance(0.02);
    EXPECT_DOUBLE_EQ(spies.LastPlayhead(), 26.0);
    // 50 s more would be 76, past the end; the playhead stops at exactly 60 and playing ends.
    player.Advance(0.05);
    EXPECT_EQ(spies.LastPlayhead(), 60.0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(rig.Banner().PlayButton()->text(), QStringLiteral("Play"));
    ASSERT_TRUE(rig.Settle());
    ExpectSameFigures(*spies.LastFigures(), *OwnFigures(rig, *own, 0, 60.0));
    const qsizetype moves = spies.playhead.count();
    // Once stopped, further time moves nothing and announces nothing.
    player.Advance(1.0);
    EXPECT_EQ(spies.playhead.count(), moves);

    // The slider moved by the user puts the playhead there, with its figures.
    rig.Banner().Slider()->setValue(CReplayBanner::kSliderSteps / 2);
    EXPECT_EQ(spies.LastPlayhead(), 30.0);
    ExpectSameReading(spies.LastReading(), *own, 30.0);
    ASSERT_TRUE(rig.Settle());
    ExpectSameFigures(*spies.LastFigures(), *OwnFigures(rig, *own, 0, 30.0));

    // A pulse-based file plays at the pulses a second its stamps give.
    ASSERT_TRUE(rig.OpenByCommand(pulses));
    const File pulseFile = rig.Replay().File();
    const double first = pulseFile->firstPosition;
    // The playhead stands at the end after an opening, so Play goes back to the start, which for
    // pulses is the first pulse's position.
    player.Play();
    EXPECT_EQ(spies.LastPlayhead(), first);
    player.SetSpeed(100);
    // 0.5 s at 100x is 50 s of the recording. Positions here are pulses, so the step is 50 times
    // the pulses a second, about 500.
    player.Advance(0.5);
    // 4000 pulses over the 399.8 s between the first and the last stamp, to the second.
    const double rate = (pulseFile->lastPosition - first) /
                        ((pulseFile->lastStampEpochMs - pulseFile->firstStampEpochMs) / 1000.0);
    EXPECT_NEAR(rate, 10.0, 0.1);
    EXPECT_DOUBLE_EQ(spies.LastPlayhead(), first + 50 * rate);
    ExpectSameReading(spies.LastReading(), *pulseFile, spies.LastPlayhead());
}

TEST(Replay, UseRangeHandsOverThatRangesFiguresAndTheNewerRequestWins) {
    QTemporaryDir dir;
    const QString path = Record(dir, "long.acq", TimePlan(40000)); // 4000 s
    ReplayRig rig;
    ASSERT_TRUE(rig.OpenByCommand(path));
    const File own = rig.Replay().File();
    ReplaySpies spies(rig.Replay());

    // Asked for one straight after the other, with no event loop between. Only the second may
    // reach the pages, so a single set of figures is expected.
    rig.Replay().UseRange(0, 4000);
    rig.Replay().UseRange(1000.05, 1200);
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(spies.figures.count(), 1);
    const auto range = OwnFigures(rig, *own, 1000.05, 1200);
    EXPECT_EQ(range->Statistics().SampleCount() + range->Statistics().OverRangeCount(),
              spies.LastFigures()->Statistics().SampleCount() +
                  spies.LastFigures()->Statistics().OverRangeCount());
    ExpectSameFigures(*spies.LastFigures(), *range);
    // The whole file has 40000 readings; fewer than 2000 shows that a range was compared, not two
    // results for the whole file.
    EXPECT_LT(range->Statistics().SampleCount(), 2000);

    // The cursor's reading, wherever it is put.
    for (double at : {1500.0, 0.05, 0.1, 3999.95, 4000.0}) {
        // The reading is there as soon as the call returns, with no Settle. The positions include
        // both sides of the first reading at 0.1 s and the very end of the file.
        rig.Replay().SetCursorTime(at);
        ExpectSameReading(spies.LastReading(), *own, at);
    }
    // Playing then counts from the range's start.
    rig.Replay().SeekTo(1300);
    ASSERT_TRUE(rig.Settle());
    ExpectSameFigures(*spies.LastFigures(), *OwnFigures(rig, *own, 1000.05, 1300));

    // An older request the worker finished before the newer came is dropped all the same.
    rig.Replay().UseRange(0, 4000);
    // Waits for the worker without running the event loop, so the finished figures are still
    // undelivered when the next request is made.
    rig.Replay().WaitForWorkersForTest(); // its figures on their way to the window
    rig.Replay().UseRange(2000, 2100);
    ASSERT_TRUE(rig.Settle());
    // One for the first range, one for the seek, one for this last range. A fourth would be the
    // outdated one getting through.
    ASSERT_EQ(spies.figures.count(), 3);
    ExpectSameFigures(*spies.LastFigures(), *OwnFigures(rig, *own, 2000, 2100));
}

TEST(Replay, CompareShowsASecondFileAndCloseEndsBoth) {
    QTemporaryDir dir;
    const QString first = Record(dir, "first.acq", TimePlan(300));
    const QString second = Record(dir, "second.acq", TimePlan(500, false));
    ReplayRig rig;
    ReplaySpies spies(rig.Replay());
    rig.prompt.openFileAnswer = second;
    // The command must not even ask for a file, which the empty list of prompt events shows.
    rig.app->OnCommand(ID_COMPARE_ACQUISITION); // no replay: nothing to compare with
    EXPECT_TRUE(rig.prompt.events.isEmpty());
    ASSERT_TRUE(rig.OpenByCommand(first));
    // Set again because OpenByCommand has put the first file's path there.
    rig.prompt.openFileAnswer = second;
    rig.app->OnCommand(ID_COMPARE_ACQUISITION);
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(spies.overlay.count(), 1);
    ExpectSameFile(*spies.overlay.last().at(0).value<File>(), *Scanned(second));
    EXPECT_EQ(rig.Banner().OverlayText(), QStringLiteral("Compared with second.acq"));
    EXPECT_EQ(rig.Replay().File()->path, first); // the replay is still of the first

    // Closed by the banner's own button this time, not by the command.
    rig.Banner().CloseButton()->click();
    EXPECT_EQ(spies.closed.count(), 1);
    EXPECT_FALSE(rig.Replay().IsOpen());
    EXPECT_EQ(rig.Replay().Overlay(), nullptr);
    EXPECT_FALSE(rig.BannerShown());
    EXPECT_FALSE(rig.Frame().CommandAction(ID_CLOSE_REPLAY)->isEnabled());
}

TEST(Replay, TheLinkAndALiveRecordingGoOnUnderAReplay) {
    QTemporaryDir dir;
    const QString recorded = Record(dir, "yesterday.acq", TimePlan(6000));
    const QString live = dir.filePath(QStringLiteral("live.acq"));
    ReplayRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 120, live);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    // Some samples are on disk before the replay is opened, so the recording is known to be
    // writing and not just started.
    ASSERT_TRUE(PumpUntil([&] { return SampleTimes(live).size() >= 5; }));

    ReplaySpies spies(rig.Replay());
    QSignalSpy readings(&rig.app->Session(), &MonitorSession::typedReadingReceived);
    ASSERT_TRUE(rig.OpenByCommand(recorded));
    ASSERT_TRUE(rig.BannerShown());
    // The count of samples at the opening, from which the growth of the live file is measured
    // further down.
    const std::size_t atOpen = SampleTimes(live).size();
    // Played and moved about while the live file is written.
    rig.Replay().Player().SetSpeed(100);
    rig.Replay().Player().Play();
    // Ten ranges of 50 s, each 10 s further on, from 0 to 50 up to 90 to 140, asked for while the
    // replay plays, to keep the workers busy beside the recording.
    for (int i = 0; i < 10; ++i) {
        PumpFor(100);
        rig.Replay().UseRange(10.0 * i, 10.0 * i + 50);
    }
    ASSERT_TRUE(rig.Settle());
    rig.app->OnCommand(ID_CLOSE_REPLAY);
    EXPECT_EQ(spies.closed.count(), 1);
    EXPECT_FALSE(rig.BannerShown());

    // The link never stopped: still measuring, readings still coming after the close.
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
    EXPECT_GT(readings.count(), 5);
    // Counted anew from the close, so that readings that came during the replay cannot satisfy the
    // wait.
    const qsizetype atClose = readings.count();
    ASSERT_TRUE(PumpUntil([&] { return readings.count() > atClose + 3; }));
    // The recording went on through it all: its file grew, a sample every tenth of a second.
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    // At ten samples a second, 15 more are a second and a half of recording since the replay was
    // opened.
    ASSERT_TRUE(PumpUntil([&] { return SampleTimes(live).size() >= atOpen + 15; }));
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    // Read again after the recording has been stopped, so the spacing is checked on the finished
    // file.
    const std::vector<double> times = SampleTimes(live);
    ASSERT_GE(times.size(), atOpen + 15);
    // A lost sample would show as a step of 0.2 and a repeated one as 0. The check runs over the
    // whole file, so it covers the time before, during and after the replay.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.1, 1e-6) << i;
    EXPECT_TRUE(rig.prompt.warnings.isEmpty())
        << rig.prompt.warnings.join(QLatin1Char('|')).toStdString();
}

} // namespace

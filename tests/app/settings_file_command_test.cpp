// SPDX-License-Identifier: GPL-3.0-or-later
// Save, Load and Default Settings through the real window against the simulated monitor.
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "pc_lumetra_view.h"
#include "settings_file_codec.h"
#include "settings_file_commands.h"
#include "settings_record.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_scope.h"
#include "tab_set_measure.h"

namespace {

// An unreadable file and an empty one both come back as an empty array, so a test has to check the
// size, the content or the decoding before it builds on the result.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper alone: the failure is recorded, but the calling test goes
// on with whatever file is there. The QFile closes as it goes out of scope, so the bytes are
// written out before the caller has the program open the file. WriteOnly drops any earlier
// content.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Passes one record through the three pages in turn, so the result joins what each of them wrote
// into it. It reads what the pages hold now, not a file, which is why the tests use it to see
// whether a load took effect.
CSettingsRecord Captured(AppRig& rig) {
    CSettingsRecord record;
    CPC_LUMETRA_View* view = rig.Frame().View();
    view->SetMeasurePage()->CaptureSettings(record);
    view->DisplaySettingsPage(kDisplayScope)->CaptureSettings(record);
    view->AcquisitionPowerPage()->CaptureSettings(record);
    return record;
}

// The page is captured first, so ApplySettings gets its present values back with the span alone
// changed. A fresh record would push that record's defaults into the page's other settings.
void SetScopeSpan(AppRig& rig, int seconds) {
    CSetDisplayPage* scope = rig.Frame().View()->DisplaySettingsPage(kDisplayScope);
    CSettingsRecord record;
    scope->CaptureSettings(record);
    record.scopeSpanSeconds = seconds;
    scope->ApplySettings(record);
}

TEST(SettingsFileCommand, SaveThenLoadBringsTheSettingsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.lumetra"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // Set before the save and different from the default of 60 seconds, so a file that merely held
    // defaults would fail the check on the decoded record.
    SetScopeSpan(rig, 300);
    rig.prompt.saveFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 204);
    EXPECT_EQ(bytes.left(4), QByteArray(4, '\0')); // monitor type 0
    const SettingsFileDecoding saved = DecodeSettingsFile(bytes);
    ASSERT_TRUE(saved.record) << saved.problem.toStdString();
    EXPECT_EQ(saved.record->scopeSpanSeconds, 300);
    EXPECT_EQ(saved.record->wavelength, Captured(rig).wavelength);

    // The page is moved off 300 before the load; otherwise the 300 seen afterwards would prove
    // nothing about the file having been applied.
    SetScopeSpan(rig, 60);
    rig.prompt.openFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_LOADSETTINGS);
    EXPECT_EQ(Captured(rig).scopeSpanSeconds, 300);
    EXPECT_TRUE(rig.app->Session().IsMeasuring()); // the stream resumed
    EXPECT_TRUE(rig.prompt.warnings.isEmpty())
        << rig.prompt.messages.join(QLatin1Char('|')).toStdString();
}

// A good file is saved through the window, then decoded and varied, so each variant differs from a
// loadable file just in the point under test. Every case must give exactly one message and leave
// the captured pages equal to the state before.
TEST(SettingsFileCommand, FilesThatDoNotFitChangeNothing) {
    QTemporaryDir dir;
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    const QString good = dir.filePath(QStringLiteral("good.lumetra"));
    rig.prompt.saveFileAnswer = good;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    const QByteArray bytes = ReadAll(good);
    ASSERT_FALSE(bytes.isEmpty());
    SettingsFileDecoding decoded = DecodeSettingsFile(bytes);
    ASSERT_TRUE(decoded.record);

    // The head and monitor variants also carry a span of 999 seconds. If a refused file were
    // applied in part, that value would show up in the comparison with the earlier state.
    CSettingsRecord otherHead = *decoded.record;
    otherHead.headCategory = 2;
    otherHead.scopeSpanSeconds = 999;
    WriteAll(dir.filePath(QStringLiteral("head.lumetra")), EncodeSettingsFile(otherHead));
    CSettingsRecord otherMonitor = *decoded.record;
    otherMonitor.monitorType = 1;
    otherMonitor.scopeSpanSeconds = 999;
    WriteAll(dir.filePath(QStringLiteral("monitor.lumetra")), EncodeSettingsFile(otherMonitor));
    // Cut from the record with the other head, three bytes short. The message expected for it is
    // the one about damage, so the completeness of the file has to be judged before its head is
    // compared.
    QByteArray cut = EncodeSettingsFile(otherHead);
    cut.chop(3);
    WriteAll(dir.filePath(QStringLiteral("cut.lumetra")), cut);
    // A pipe would hold the window in the open, /dev/zero would fill the memory.
    ASSERT_EQ(
        mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.lumetra"))).constData(), 0600),
        0);
    // QFile::link makes a symbolic link, so the refusal has to rest on what the link leads to: the
    // expected text speaks of a device, not of a link.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.lumetra"))));

    // One row for each path offered to the load. The message is a fragment looked up inside the
    // text shown, so the wording around it may change without breaking the test.
    struct Case {
        const char* file;
        QString message;
        bool namesTheFile = true; // the texts about another monitor or head do not
    };
    // The missing file is never created, and "." makes the path end in "/.", which is the
    // temporary folder itself. Rows that leave out the last value take the default true and must
    // have the full path in their message.
    const Case cases[] = {
        {"head.lumetra", CSettingsFileCommands::kOtherHead, false},
        {"monitor.lumetra", CSettingsFileCommands::kOtherMonitor, false},
        {"cut.lumetra", QStringLiteral("damaged or incomplete")},
        {"missing.lumetra", QStringLiteral("cannot be read")},
        {".", QStringLiteral("it is a folder")},
        {"pipe.lumetra",
         QStringLiteral("cannot be read (it is not a regular file but a named pipe)")},
        {"zero.lumetra", QStringLiteral("cannot be read (it is not a regular file but a device)")},
    };
    // Captured once, ahead of all cases: a setting changed by one case would make that case and
    // the ones after it fail, so the first file name reported is the one to look at.
    const CSettingsRecord before = Captured(rig);
    for (const Case& c : cases) {
        // Without this the messages of earlier cases would add up, and the count of one below
        // would hold for the first case alone.
        rig.prompt.messages.clear();
        rig.prompt.openFileAnswer = dir.filePath(QString::fromLatin1(c.file));
        rig.app->OnCommand(ID_RIBBON_LOADSETTINGS);
        ASSERT_EQ(rig.prompt.messages.size(), 1) << c.file;
        EXPECT_TRUE(rig.prompt.messages[0].contains(c.message))
            << c.file << ": " << rig.prompt.messages[0].toStdString();
        if (c.namesTheFile) {
            EXPECT_TRUE(rig.prompt.messages[0].contains(rig.prompt.openFileAnswer)) << c.file;
        }
        EXPECT_EQ(Captured(rig), before) << c.file;
    }
    // A load must not create the file it failed to find.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.lumetra"))));
}

TEST(SettingsFileCommand, ASaveThatFailsLeavesTheOldFile) {
    QTemporaryDir dir;
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // The folder in this path does not exist, so the file cannot be created there. The save has to
    // report that with the path in the warning and must not make the folder's file by some other
    // way.
    rig.prompt.saveFileAnswer = dir.filePath(QStringLiteral("no folder/lab.lumetra"));
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    EXPECT_TRUE(rig.prompt.warnings[0].contains(QStringLiteral("no folder/lab.lumetra")));
    EXPECT_FALSE(QFileInfo::exists(rig.prompt.saveFileAnswer));
}

// The save dialog asks before replacing a file that exists, but takes a link whose target is
// gone for no file at all, and the save would then create that target wherever the link
// points. The program asks itself; Yes replaces the link with the settings file, No leaves
// everything as it was.
TEST(SettingsFileCommand, ASaveOnALinkToNothingAsksFirst) {
    // One window serves both answers, so the recorded questions and warnings are cleared in each
    // round. The folder is new each time, which gives the second round a dangling link of its own.
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "yes" : "no");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lab.lumetra"));
        const QString target = dir.filePath(QStringLiteral("gone/old.lumetra"));
        // The target's folder has to exist. Without it a save that followed the link could not
        // create the target anyway, and the check that nothing was made there would pass for the
        // wrong reason.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::link(target, path));
        rig.prompt.questions.clear();
        rig.prompt.warnings.clear();
        rig.prompt.yesNoAnswer = replace;
        rig.prompt.saveFileAnswer = path;
        rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
        ASSERT_EQ(rig.prompt.questions.size(), 1);
        EXPECT_TRUE(rig.prompt.questions[0].contains(path));
        EXPECT_TRUE(rig.prompt.warnings.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target)); // nothing made where the link points
        // Built after the save, as QFileInfo caches what it reads. isSymLink looks at the entry
        // itself, while exists follows the link: after No the path is still a link, after Yes it
        // is a plain file.
        const QFileInfo saved(path);
        EXPECT_EQ(saved.isSymLink(), !replace);
        if (replace) {
            const SettingsFileDecoding decoded = DecodeSettingsFile(ReadAll(path));
            EXPECT_TRUE(decoded.record) << decoded.problem.toStdString();
        } else {
            EXPECT_EQ(saved.symLinkTarget(), target);
        }
    }
    // Yes, but the save fails (a full disk): the link is back as it was.
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lab.lumetra"));
        // This target lies directly in the temporary folder, which is there and writable, so the
        // size limit is what makes the save fail.
        const QString target = dir.filePath(QStringLiteral("old.lumetra"));
        ASSERT_TRUE(QFile::link(target, path));
        rig.prompt.warnings.clear();
        rig.prompt.yesNoAnswer = true;
        rig.prompt.saveFileAnswer = path;
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards without special rights. Under POSIX a write beyond the limit also
        // raises SIGXFSZ, which ends the process by default, so the failure arrives as an error
        // only while that signal is ignored or handled.
        limited.rlim_cur = 100; // a settings file takes 204 bytes at least
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
        // Put back before any assertion: a failing ASSERT returns from the test at once, and the
        // limit would then hold for every later test in this process.
        setrlimit(RLIMIT_FSIZE, &previous);
        ASSERT_EQ(rig.prompt.warnings.size(), 1);
        EXPECT_TRUE(rig.prompt.warnings[0].contains(path));
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    // A file that exists was asked about by the dialog: no second question.
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("lab.lumetra"));
    // This text is no settings file, so the decoding at the end succeeds only if the save really
    // replaced it.
    WriteAll(existing, "the settings saved last week");
    rig.prompt.questions.clear();
    rig.prompt.saveFileAnswer = existing;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    EXPECT_TRUE(rig.prompt.questions.isEmpty());
    EXPECT_TRUE(DecodeSettingsFile(ReadAll(existing)).record);
}

// The process may write only a few bytes (a full disk, a quota): the save fails, says so,
// and the old file stays whole. (Permissions prove nothing when tests run as root.)
TEST(SettingsFileCommand, ASaveBeyondTheFileSizeLimitKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.lumetra"));
    WriteAll(path, "the settings saved last week");
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 100; // a settings file takes 204 bytes at least
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The window is built and connected before the limit is lowered, so the save is the one
    // command that runs under it.
    rig.prompt.saveFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    setrlimit(RLIMIT_FSIZE, &previous);
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    EXPECT_TRUE(rig.prompt.warnings[0].contains(path));
    EXPECT_EQ(ReadAll(path), "the settings saved last week");
    // Besides the old content, the folder must hold no second file: a partly written one left
    // beside it would appear in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lab.lumetra")});
}

// A file of another mode runs the whole measure-mode change: the monitor ends in that mode.
TEST(SettingsFileCommand, AFileOfAnotherModeChangesTheMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mode.lumetra"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    auto* modes =
        rig.Frame().View()->SetMeasurePage()->findChild<QComboBox*>(QStringLiteral("combo1044"));
    ASSERT_NE(modes, nullptr);
    ASSERT_GE(modes->count(), 2);
    // The monitor's own mode number, not a position in the combo box. The two are kept apart
    // below: the record stores a position, the monitor reports a mode.
    const int before = rig.app->Monitor().GetMeasureMode();
    rig.prompt.saveFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    SettingsFileDecoding decoded = DecodeSettingsFile(ReadAll(path));
    ASSERT_TRUE(decoded.record);
    // Picks a valid position other than the present one: 0 becomes 1, and 1 or higher becomes 0.
    // The check for at least two modes above is what makes position 1 usable.
    decoded.record->modePosition = modes->currentIndex() == 0 ? 1 : 0;
    decoded.record->rangePosition = 0;
    WriteAll(path, EncodeSettingsFile(*decoded.record));
    rig.prompt.openFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_LOADSETTINGS);
    // The change may end after OnCommand has returned, so the result is waited for. This one is an
    // ASSERT because the page and the stream can only be judged once the monitor has changed.
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Monitor().GetMeasureMode() != before; }));
    // The page is built again for the new mode once the monitor's status has been read.
    EXPECT_TRUE(PumpUntil([&] { return modes->currentIndex() == decoded.record->modePosition; }));
    EXPECT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    EXPECT_TRUE(rig.prompt.warnings.isEmpty())
        << rig.prompt.messages.join(QLatin1Char('|')).toStdString();
}

TEST(SettingsFileCommand, LoadAndDefaultWaitForARecordingToEnd) {
    QTemporaryDir dir;
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // The settings are saved before the recording starts, so a good file is ready for the load.
    // The refusal can then come from nothing but the running recording.
    const QString settings = dir.filePath(QStringLiteral("lab.lumetra"));
    rig.prompt.saveFileAnswer = settings;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    rig.app->SettingsRouting().SetFileName(dir.filePath(QStringLiteral("run.acq")));
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.prompt.openFileAnswer = settings;
    for (int command : {ID_RIBBON_LOADSETTINGS, ID_RIBBON_DEFAULTSETTINGS}) {
        rig.prompt.messages.clear();
        rig.prompt.events.clear();
        rig.app->OnCommand(command);
        // value(0) yields an empty string when no message came, so a missing message is a reported
        // mismatch instead of an access beyond the list.
        EXPECT_EQ(rig.prompt.messages.value(0), CSettingsFileCommands::kSettingsBusy) << command;
        // The refusal has to come before the file dialog, so that nobody picks a file just to be
        // told to wait.
        EXPECT_FALSE(
            rig.prompt.events.join(QLatin1Char('|')).contains(QStringLiteral("open file")));
    }
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
}

// A wavelength the head cannot take is refused by the page's own check; the rest applies.
TEST(SettingsFileCommand, AWavelengthOutsideTheHeadsLimitsIsRefusedByThePage) {
    QTemporaryDir dir;
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    const QString path = dir.filePath(QStringLiteral("far.lumetra"));
    rig.prompt.saveFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_SAVESETTINGS);
    SettingsFileDecoding decoded = DecodeSettingsFile(ReadAll(path));
    ASSERT_TRUE(decoded.record);
    const int wavelength = decoded.record->wavelength;
    // One value out of range and one good value in the same file: the first must be refused while
    // the second still reaches its page.
    decoded.record->wavelength = 99999;
    decoded.record->scopeSpanSeconds = 240;
    WriteAll(path, EncodeSettingsFile(*decoded.record));
    rig.prompt.openFileAnswer = path;
    rig.app->OnCommand(ID_RIBBON_LOADSETTINGS);
    ASSERT_FALSE(rig.prompt.messages.isEmpty());
    EXPECT_TRUE(rig.prompt.messages[0].startsWith(QStringLiteral("Please enter a value between ")))
        << rig.prompt.messages[0].toStdString();
    // The page keeps the wavelength it had; it does not move to the nearest limit.
    EXPECT_EQ(Captured(rig).wavelength, wavelength);
    EXPECT_EQ(Captured(rig).scopeSpanSeconds, 240);
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
}

// An energy head: the defaults leave the energy acquisition page in the acquisition tab.
TEST(SettingsFileCommand, DefaultSettingsOnAnEnergyHead) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    rig.prompt.yesNoAnswer = true; // the user confirms
    rig.app->OnCommand(ID_RIBBON_DEFAULTSETTINGS);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    CColoredTabCtrl* tabs = rig.Frame().View()->TabControl();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->widget(2), rig.Frame().View()->AcquisitionEnergyPage());
}

TEST(SettingsFileCommand, DefaultSettingsResetThePages) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetScopeSpan(rig, 300);
    rig.prompt.yesNoAnswer = true; // the user confirms
    rig.app->OnCommand(ID_RIBBON_DEFAULTSETTINGS);
    EXPECT_EQ(Captured(rig).scopeSpanSeconds, 60);
    EXPECT_EQ(Captured(rig).acqPerPeriod, 10);
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
    EXPECT_EQ(rig.Frame().View()->TabControl()->count(), 3); // the acquisition tab stays
}

} // namespace

namespace {

// Default Settings undo what the user set: asked first, and a No changes nothing.
TEST(SettingsFileCommand, DefaultSettingsAskFirstAndANoChangesNothing) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetScopeSpan(rig, 300);
    ASSERT_TRUE(rig.app->Measurement().SetMultiplier(true, 2.0f).IsAccepted());
    rig.TakeCommands(0);
    rig.prompt.yesNoAnswer = false;
    rig.app->OnCommand(ID_RIBBON_DEFAULTSETTINGS);
    EXPECT_EQ(rig.prompt.questions, QStringList{CSettingsFileCommands::kConfirmDefaults});
    PumpFor(300);
    // Nothing of the defaults reached the monitor (the multiplier back to 1 among them).
    const std::vector<std::string> sent = rig.host->ReceivedCommands();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "*MUL1.000000"), sent.end());
    EXPECT_TRUE(rig.app->Measurement().State().multiplierOn);
    EXPECT_EQ(Captured(rig).scopeSpanSeconds, 300);
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
}

} // namespace

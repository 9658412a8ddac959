// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "app_rig.h"
#include "command_ids.h"
#include "ribbon_bar.h"
#include "tab_real_time.h"

namespace {

using Commands = std::vector<std::string>;

// These six ids are checked as a group before, during and after the connection. Turbo is not among
// them: the first test checks its button by itself, and only while disconnected.
const int kMonitorCommands[] = {ID_RIBBON_ZERO,         ID_RIBBON_ACQ,
                                ID_RIBBON_RUN,          ID_RIBBON_SAVESETTINGS,
                                ID_RIBBON_LOADSETTINGS, ID_RIBBON_DEFAULTSETTINGS};

// One rig goes through the whole cycle, so the last block also proves that a disconnection undoes
// what the connection changed. Button texts are compared with their padding spaces, which are part
// of the expected value.
TEST(AppShell, WindowAndButtonsBeforeDuringAndAfterAConnection) {
    AppRig rig;
    CMainFrame& frame = rig.Frame();
    CRibbonBar& ribbon = *frame.Ribbon();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("PC-LUMETRA"));
    EXPECT_EQ(frame.minimumSize(), QSize(400, 400));
    // A missing key would convert to 0, so this also proves that the value is present in the
    // settings store.
    EXPECT_EQ(QSettings().value("ApplicationLook").toInt(), 217);
    EXPECT_EQ(frame.StatusText(), QStringLiteral("PC-Lumetra ON"));
    EXPECT_EQ(frame.ScaleRangeText(), QStringLiteral("Real Scale Range"));

    // Disconnected: only what needs no meter is enabled.
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_AUTO_CONNECT), QStringLiteral("   Connect   "));
    EXPECT_EQ(ribbon.ButtonImage(ID_RIBBON_AUTO_CONNECT), 6);
    for (int id : kMonitorCommands)
        EXPECT_FALSE(ribbon.IsButtonEnabled(id)) << id;
    EXPECT_FALSE(ribbon.IsButtonEnabled(ID_RIBBON_TURBO));
    EXPECT_TRUE(ribbon.IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
    EXPECT_TRUE(frame.IsConnectCommandEnabled());
    EXPECT_FALSE(rig.Frame().RealTimePage()->Readout().IsConnected());

    // During the connection the wait dialog is up and the main window takes no command.
    bool sawWait = false;
    // The check runs inside the signal because the wait dialog and the disabled window exist only
    // during the attempt and are gone when the test could next look. Both must hold at the same
    // moment for sawWait to become true.
    QObject::connect(&rig.app->Session(), &MonitorSession::identified, [&] {
        sawWait = rig.app->ActiveWaitDialog() != nullptr && !frame.isEnabled();
    });
    ASSERT_TRUE(rig.Connect());
    // The result is not checked here: if the button never becomes enabled, the loop over
    // kMonitorCommands below reports it.
    PumpUntil([&] { return ribbon.IsButtonEnabled(ID_RIBBON_ZERO); });
    EXPECT_TRUE(sawWait);
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_EQ(rig.app->ActiveWaitDialog(), nullptr);

    // Connected automatically: the connect button disconnects; the dialog's command waits.
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_AUTO_CONNECT), QStringLiteral("Disconnect"));
    EXPECT_EQ(ribbon.ButtonImage(ID_RIBBON_AUTO_CONNECT), 5);
    for (int id : kMonitorCommands)
        EXPECT_TRUE(ribbon.IsButtonEnabled(id)) << id;
    EXPECT_FALSE(frame.IsConnectCommandEnabled());
    EXPECT_TRUE(rig.app->IsConnectedAutomatically());
    EXPECT_TRUE(rig.Frame().RealTimePage()->Readout().IsConnected());

    // The id that the connect button uses now ends the connection. Nothing pumps events before the
    // checks that follow, so the disconnection has to be complete when OnCommand returns.
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_AUTO_CONNECT), QStringLiteral("   Connect   "));
    for (int id : kMonitorCommands)
        EXPECT_FALSE(ribbon.IsButtonEnabled(id)) << id;
    EXPECT_TRUE(frame.IsConnectCommandEnabled());
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    EXPECT_EQ(rig.app->Monitor().GetMonitorType(), 3);
    EXPECT_FALSE(rig.Frame().RealTimePage()->Readout().IsConnected());
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(" | ").toStdString();
}

TEST(AppShell, ReadingsReachTheRealTimeReadout) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    const CDigitalReadout& readout = rig.Frame().RealTimePage()->Readout();
    // A value of 0 counts as "no reading yet", so this test needs a simulated reading other than
    // 0. The tolerance below accepts about 0.23 to 0.27.
    ASSERT_TRUE(PumpUntil([&] { return readout.Value() != 0.0f; }));
    EXPECT_NEAR(readout.Value(), 0.25, 0.02);
    EXPECT_TRUE(readout.IsConnected());
    EXPECT_TRUE(rig.Frame().Dispatch().LastReading().has_value());
}

TEST(AppShell, SetZeroTwiceSendsTheZeroAndThenClearsIt) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // Discards the commands sent while connecting, so that the exact comparisons below see only
    // what the zero button sends.
    rig.TakeCommands(0);
    CRibbonBar& ribbon = *rig.Frame().Ribbon();

    rig.app->OnCommand(ID_RIBBON_ZERO);
    // The order matters: *CSU stops the stream, the zero command goes out while the monitor is
    // quiet, and *CAU starts the stream again. The second press differs only in the middle, *COU
    // in place of *SOU.
    EXPECT_EQ(rig.TakeCommands(3), (Commands{"*CSU", "*SOU", "*CAU"}));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Undo  Zero"));
    EXPECT_TRUE(rig.app->IsZeroOn());

    rig.app->OnCommand(ID_RIBBON_ZERO);
    EXPECT_EQ(rig.TakeCommands(3), (Commands{"*CSU", "*COU", "*CAU"}));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Set   Zero"));
    EXPECT_EQ(ribbon.ButtonImage(ID_RIBBON_ZERO), 16);
    EXPECT_TRUE(rig.prompt.waits.empty()); // a thermal head zeroes at once
}

TEST(AppShell, ZeroOnAPhotodiodeHeadZeroesEveryScaleWithAWait) {
    AppRig rig(SimOptions("photodiode"));
    ASSERT_TRUE(rig.Connect());
    rig.app->Monitor().GetHeadCategory(); // the category the zero command reads
    rig.TakeCommands(0);
    rig.app->OnCommand(ID_RIBBON_ZERO);
    // The same stop and restart as for a thermal head, but with *SDZ between them, and one wait
    // shown to the user.
    EXPECT_EQ(rig.TakeCommands(3), (Commands{"*CSU", "*SDZ", "*CAU"}));
    ASSERT_EQ(rig.prompt.waits.size(), 1u);
    EXPECT_EQ(rig.prompt.waits[0].text, QStringLiteral("Set zero offset to all scales."));
}

TEST(AppShell, TurboWithoutAMonitorIsRefusedAndSendsNothing) {
    AppRig rig;
    EXPECT_EQ(rig.app->Measurement().SetTurbo(true).kind, SettingOutcome::Kind::Refused);
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo OFF"));
    EXPECT_FALSE(rig.app->IsTurboOn());
    // Gives a command sent by mistake time to reach the simulated monitor; without the pause the
    // empty list would prove little.
    PumpFor(100);
    EXPECT_TRUE(rig.host->ReceivedCommands().empty());
}

TEST(AppShell, ExitWhileMeasuringStopsTheMonitorAndClosesThePort) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.TakeCommands(0);
    rig.app->ExitInstance();
    EXPECT_EQ(rig.TakeCommands(1), (Commands{"*CSU"}));
    // The simulated monitor notices the closed port a little later than the application closes it,
    // hence a wait of up to five seconds instead of a single look.
    EXPECT_TRUE(rig.host->WaitForPortOpen(false, std::chrono::seconds(5)));
}

// The note is followed through a refused change, an accepted multiplier, the default settings, an
// accepted offset and a disconnection. Each step starts from the state the one before left, so
// their order cannot be changed freely.
TEST(AppShell, VirtualScaleNoticeFollowsTheCorrectionsTheMonitorHolds) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    const QString virtualScale = QStringLiteral("* Virtual Scale (Multiplier or Offset ON)");
    const QString realScale = QStringLiteral("Real Scale Range");
    EXPECT_EQ(rig.Frame().ScaleRangeText(), realScale);
    // Refused: nothing changes, the note neither.
    EXPECT_FALSE(rig.app->Measurement().SetMultiplier(true, 0.0f).IsAccepted());
    EXPECT_EQ(rig.Frame().ScaleRangeText(), realScale);
    ASSERT_TRUE(rig.app->Measurement().SetMultiplier(true, 2.0f).IsAccepted());
    EXPECT_EQ(rig.Frame().ScaleRangeText(), virtualScale);
    // Default Settings switch both corrections off on the monitor, and the note with them.
    rig.TakeCommands(0);
    rig.prompt.yesNoAnswer = true; // the user confirms
    rig.app->OnCommand(ID_RIBBON_DEFAULTSETTINGS);
    const Commands sent = rig.TakeCommands(1);
    // Default Settings may send other commands as well, so the neutral multiplier is searched for
    // in the list instead of comparing the whole list. The number is written with six decimals.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "*MUL1.000000"), sent.end());
    EXPECT_FALSE(rig.app->Measurement().State().multiplierOn);
    EXPECT_EQ(rig.Frame().ScaleRangeText(), realScale);
    // And so does a disconnection.
    ASSERT_TRUE(rig.app->Measurement().SetOffset(true, 1.0f).IsAccepted());
    // The multiplier is off by now, so the offset alone is enough to bring the note back.
    EXPECT_EQ(rig.Frame().ScaleRangeText(), virtualScale);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_EQ(rig.Frame().ScaleRangeText(), realScale);
}

TEST(AppShell, HelpOpensTheManualOrSaysWhereItShouldBe) {
    AppRig rig;
    QStringList opened;
    // Stands in for the desktop: it records each request and reports success, so the test opens no
    // real viewer.
    rig.app->SetUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    // A system data folder of the test's own, so that an installed manual does not count.
    QTemporaryDir systemData;
    ASSERT_TRUE(systemData.isValid());
    qputenv("XDG_DATA_DIRS", systemData.path().toLocal8Bit());
    const QStringList locations = rig.app->HelpFileLocations();
    qunsetenv("XDG_DATA_DIRS");
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString manual = QStringLiteral("PC_LUMETRA_V2_User_manual.pdf");
    // The order is the order of preference. With the program in /opt/app/bin the first entry is
    // /opt/app/share/pc-lumetra/ plus the file name, as cleanPath resolves the "..".
    ASSERT_EQ(
        locations,
        (QStringList{QDir::cleanPath(exeDir + QStringLiteral("/../share/pc-lumetra/") + manual),
                     systemData.path() + QStringLiteral("/pc-lumetra/") + manual,
                     exeDir + u'/' + manual}));
    bool present = false;
    for (const QString& path : locations)
        present = present || QFileInfo::exists(path);
    // With a manual in one of these places Help would open it, and the message checked below would
    // not come.
    if (present)
        GTEST_SKIP() << "a manual is installed next to the test program";
    rig.app->OnCommand(ID_RIBBON_HELP);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(rig.prompt.messages,
              QStringList{QStringLiteral("Could not find the help file : ") + locations.last() +
                          QStringLiteral(" Please look manually to this file location.*")});
}

TEST(AppShell, ScreenshotOfTheConnectedWindow) {
    AppRig rig;
    rig.Frame().resize(1280, 800);
    rig.Frame().show();
    ASSERT_TRUE(rig.Connect());
    const CDigitalReadout& readout = rig.Frame().RealTimePage()->Readout();
    ASSERT_TRUE(PumpUntil([&] { return readout.Value() != 0.0f; }));
    PumpFor(600); // one refresh of the page
    const QImage shot = rig.Frame().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The saved picture is for people to look at; the test itself judges only the image in memory.
    shot.save(QStringLiteral(LUMETRA_BUILD_DIR "/screenshot-connected.png"));
    // The readout's dark background fills the page left of the settings view.
    const QPoint inPage = rig.Frame().RealTimePage()->mapTo(&rig.Frame(), QPoint(10, 10));
    // mapTo gives logical coordinates while the grabbed image is in device pixels. At a ratio of
    // 2, the point (20, 130) is read at pixel (40, 260).
    EXPECT_EQ(shot.pixelColor(inPage * shot.devicePixelRatio()), QColor(0, 13, 25));
}

} // namespace

namespace {

// Help with the manual installed: the PDF in its viewer; where nothing opens PDF files, the
// same manual as a web page in the browser; where nothing opens either, where it is, and
// its folder opened if the user wants.
TEST(AppShell, HelpOpensTheManualOrTheWebPageOrSaysWhereItIs) {
    struct Case {
        const char* what;
        bool htmlThere;
        QStringList opens; // the suffixes the desktop opens: "pdf", "html", "" (a folder)
        bool answer;       // to the question, when it comes
        QStringList tried; // what Help asked the desktop to open, by suffix
        bool asked;
    };
    // The expected order is PDF, web page, question, folder, and each success ends the chain. In
    // the second row the desktop would open a folder too, but the browser took the page, so no
    // folder is tried. In the third row both files are refused, the user answers yes, and the
    // folder follows. In the last row there is no web page, so it is left out of the attempts.
    const Case cases[] = {
        {"a PDF viewer", true, {"pdf"}, false, {"pdf"}, false},
        {"no PDF viewer, a browser", true, {"html", ""}, false, {"pdf", "html"}, false},
        {"neither, the folder wanted", true, {""}, true, {"pdf", "html", ""}, true},
        {"neither, the folder not wanted", true, {}, false, {"pdf", "html"}, true},
        {"no web page beside the PDF", false, {""}, true, {"pdf", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir systemData;
        ASSERT_TRUE(QDir(systemData.path()).mkpath(QStringLiteral("pc-lumetra")));
        const QString folder = systemData.filePath(QStringLiteral("pc-lumetra"));
        const QString pdf = folder + QStringLiteral("/PC_LUMETRA_V2_User_manual.pdf");
        // Opening for writing creates an empty file, which is enough because the desktop is
        // replaced below. The blank path of the case without a web page is passed over.
        for (const QString& path :
             {pdf, c.htmlThere ? folder + QStringLiteral("/PC_LUMETRA_V2_User_manual.html")
                               : QString()}) {
            QFile file(path);
            if (!path.isEmpty())
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        AppRig rig;
        QStringList tried;
        rig.app->SetUrlOpener([&](const QUrl& url) {
            const QFileInfo target(url.toLocalFile());
            const QString suffix = target.isDir() ? QString() : target.suffix();
            tried << suffix;
            // Returning false reports that the desktop could not open the target, which is what
            // sends Help on to its next choice.
            return c.opens.contains(suffix);
        });
        rig.prompt.yesNoAnswer = c.answer;
        const QStringList before = rig.app->HelpFileLocations();
        // The first location lies beside the program and comes before the system data folder, so a
        // manual there would be found ahead of the test's own. It does not depend on
        // XDG_DATA_DIRS, so it can be checked before the variable is set.
        if (QFileInfo::exists(before.first()))
            GTEST_SKIP() << "a manual is installed next to the test program";
        // The variable has to stay set until OnCommand returns, because Help looks for the manual
        // while the command runs.
        qputenv("XDG_DATA_DIRS", systemData.path().toLocal8Bit());
        rig.app->OnCommand(ID_RIBBON_HELP);
        qunsetenv("XDG_DATA_DIRS");
        EXPECT_EQ(tried, c.tried);
        EXPECT_TRUE(rig.prompt.warnings.isEmpty()) << rig.prompt.warnings.join(u'|').toStdString();
        // The question names the PDF even when the web page was tried after it.
        if (c.asked)
            EXPECT_EQ(rig.prompt.questions, QStringList{CPC_LUMETRAApp::kNoManualViewer.arg(
                                                QDir::toNativeSeparators(pdf))});
        else
            EXPECT_TRUE(rig.prompt.questions.isEmpty());
    }
}

} // namespace

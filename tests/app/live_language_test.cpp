// SPDX-License-Identifier: GPL-3.0-or-later
// The shell switching language while it runs, with the build's German and French
// translations: the texts that follow a state are said again from that state, the lists keep
// what they hold and the entry picked, runs go on, the language files' texts and the
// monitor's values stay as they are, and what a script's request collects stays English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "about_dialog.h"
#include "acquisition_control.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "command_ids.h"
#include "language_ids.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "reconnect_banner.h"
#include "ribbon_bar.h"
#include "routed_prompt.h"
#include "statistics_control.h"
#include "tab_set_acq_power.h"
#include "tab_set_measure.h"
#include "live_language.h"
#include "translations.h"

namespace {

// The application's translations taken from the build; English again when the test ends.
struct LanguageRig : AppRig {
    LanguageRig() { app->Translations().SetFolders({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)}); }
    ~LanguageRig() { app->OnCommand(kCommandLanguageEnglish); }
    // As File > Language does it.
    void Switch(int languageCommand) { app->OnCommand(languageCommand); }
    QString Button(int commandId) { return Frame().Ribbon()->ButtonText(commandId); }
    QString ToolTip(int commandId) { return Frame().Ribbon()->Button(commandId)->toolTip(); }
};

TEST(LiveLanguage, TheRibbonTheStatusBarAndTheMenusSayTheStateInTheNewLanguage) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run.acq"));
    LanguageRig rig;
    ASSERT_TRUE(rig.Connect());

    // A statistics run that ended by itself: its notice stays, said again in each language.
    SetStatisticsRun(rig, 1, false);
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }, 5000));
    PumpFor(50);
    ASSERT_EQ(rig.Frame().RunProgressShown(), QStringLiteral("The statistics run ended."));
    rig.Switch(kCommandLanguageGerman);
    EXPECT_EQ(rig.Frame().RunProgressShown(), QStringLiteral("Die Statistik ist beendet."));
    rig.Switch(kCommandLanguageEnglish);
    EXPECT_EQ(rig.Frame().RunProgressShown(), QStringLiteral("The statistics run ended."));

    // Now an acquisition runs and the zero is applied; the user is on the Scope page, on the
    // Set Acquisition tab.
    SetTimeRun(rig, 5, 120, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.app->OnCommand(ID_RIBBON_ZERO);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->IsZeroOn(); }));
    rig.Frame().NavigationBar()->SetCurrentPage(1);
    CPC_LUMETRA_View& view = *rig.Frame().View();
    view.SetActiveTab(2);
    PumpFor(1200); // the run's progress has a second to show

    struct Case {
        int command;
        QString connect, zero, acquisition, statistics, turbo;
        QString status, running;
        QString saveEntry, connectEntry, languageMenu, german;
        QString scopePage;
        QStringList tabs;
    };
    const Case cases[] = {
        {kCommandLanguageGerman,
         QStringLiteral("Trennen"),
         QStringLiteral("Nullabgleich aufheben"),
         QStringLiteral("Aufzeichnung stoppen"),
         QStringLiteral("Statistik starten"),
         QStringLiteral("Turbo AUS"),
         QStringLiteral("PC-Lumetra EIN"),
         QStringLiteral("Aufzeichnung run.acq: "),
         QStringLiteral("Einstellungen spei&chern..."),
         QStringLiteral("&Mit Anschluss verbinden..."),
         QStringLiteral("&Sprache"),
         QStringLiteral("&Deutsch"),
         QStringLiteral("Oszilloskop"),
         {QStringLiteral("Messung einstellen"), QStringLiteral("Anzeige einstellen"),
          QStringLiteral("Aufzeichnung einstellen")}},
        {kCommandLanguageFrench,
         QStringLiteral("D\u00e9connecter"),
         QStringLiteral("Annuler le z\u00e9ro"),
         QStringLiteral("Arr\u00eater l'acquisition"),
         QStringLiteral("D\u00e9marrer les statistiques"),
         QStringLiteral("Turbo INACTIF"),
         QStringLiteral("PC-Lumetra ACTIF"),
         QStringLiteral("Acquisition run.acq\u00a0: "),
         QStringLiteral("Enre&gistrer les param\u00e8tres..."),
         QStringLiteral("&Connecter \u00e0 un port..."),
         QStringLiteral("&Langue"),
         QStringLiteral("A&llemand"),
         QStringLiteral("Oscilloscope"),
         {QStringLiteral("Param\u00e8tres de mesure"),
          QStringLiteral("Param\u00e8tres d'affichage"),
          QStringLiteral("Param\u00e8tres d'acquisition")}},
        // Back in English, exactly as the window started, blanks and all.
        {kCommandLanguageEnglish,
         QStringLiteral("Disconnect"),
         QStringLiteral("Undo  Zero"),
         QStringLiteral("Stop  Acquisition"),
         QStringLiteral("Start Statistics"),
         QStringLiteral("Turbo OFF"),
         QStringLiteral("PC-Lumetra ON"),
         QStringLiteral("Acquisition run.acq: "),
         QStringLiteral("Sa&ve Settings..."),
         QStringLiteral("&Connect to a Port..."),
         QStringLiteral("&Language"),
         QStringLiteral("&German"),
         QStringLiteral("Scope"),
         {QStringLiteral("Set Measure"), QStringLiteral("Set Display"),
          QStringLiteral("Set Acquisition")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        rig.Switch(c.command);
        EXPECT_EQ(rig.Button(ID_RIBBON_AUTO_CONNECT), c.connect);
        EXPECT_EQ(rig.Button(ID_RIBBON_ZERO), c.zero);
        EXPECT_EQ(rig.Button(ID_RIBBON_ACQ), c.acquisition);
        EXPECT_EQ(rig.Button(ID_RIBBON_RUN), c.statistics);
        EXPECT_EQ(rig.Button(ID_RIBBON_TURBO), c.turbo);
        EXPECT_EQ(rig.Frame().StatusText(), c.status);
        // The run's progress, at once in the status bar and the button's tooltip.
        EXPECT_TRUE(rig.Frame().RunProgressShown().startsWith(c.running))
            << rig.Frame().RunProgressShown().toStdString();
        EXPECT_TRUE(rig.ToolTip(ID_RIBBON_ACQ).contains(c.running))
            << rig.ToolTip(ID_RIBBON_ACQ).toStdString();
        // The menus, their keys and their states.
        QAction* save = rig.Frame().CommandAction(ID_RIBBON_SAVESETTINGS);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->text(), c.saveEntry);
        EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
        EXPECT_TRUE(save->isEnabled());
        EXPECT_EQ(rig.Frame().ConnectCommandText(), c.connectEntry);
        EXPECT_FALSE(rig.Frame().IsConnectCommandEnabled()); // connected by the scan
        EXPECT_EQ(rig.Frame().LanguageMenu()->title(), c.languageMenu);
        for (QAction* entry : rig.Frame().LanguageMenu()->actions())
            if (entry->data().toInt() == kLanguageGerman) {
                EXPECT_EQ(entry->text(), c.german);
            }
        // The pages and tabs: named anew, the one on view still on view.
        EXPECT_EQ(rig.Frame().NavigationBar()->PageButton(1)->text(), c.scopePage);
        EXPECT_EQ(rig.Frame().NavigationBar()->CurrentPage(), 1);
        ASSERT_EQ(view.TabControl()->count(), 3);
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(view.TabControl()->tabText(tab), c.tabs.value(tab));
        EXPECT_EQ(view.TabControl()->currentIndex(), 2);
        // Nothing stopped or reset.
        EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
        EXPECT_TRUE(rig.app->IsZeroOn());
        EXPECT_TRUE(rig.app->Session().IsMeasuring());
        EXPECT_EQ(view.AcquisitionPowerPage()->FileNameText(), file);
        EXPECT_EQ(view.AcquisitionPowerPage()->RateText(), QStringLiteral("5"));
    }
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
}

TEST(LiveLanguage, TheWaitForALostMonitorIsSaidAgainInTheNewLanguage) {
    LanguageRig rig;
    rig.app->Reconnect().SetEnabled(true);
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Reconnect().IsWaiting(); }));
    CReconnectBanner& banner = *rig.Frame().ReconnectBanner();
    ASSERT_TRUE(banner.Text().startsWith(QStringLiteral("The monitor was lost at ")));
    // Said again at the switch itself, not at the banner's next second.
    rig.Switch(kCommandLanguageGerman);
    EXPECT_TRUE(
        banner.Text().startsWith(QStringLiteral("Die Verbindung zum Messger\u00e4t ging um ")))
        << banner.Text().toStdString();
    EXPECT_EQ(banner.StopButton()->text(), QStringLiteral("Nicht mehr warten"));
    EXPECT_TRUE(rig.app->Reconnect().IsWaiting());
    // The ribbon's button still stops the wait, whatever it reads.
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_FALSE(rig.app->Reconnect().IsWaiting());
    ASSERT_FALSE(rig.prompt.warnings.isEmpty());
    EXPECT_EQ(rig.prompt.warnings.last(),
              QStringLiteral("Sie haben das Warten auf das Messger\u00e4t beendet. Die Verbindung "
                             "wurde beendet."));
    EXPECT_EQ(rig.Button(ID_RIBBON_AUTO_CONNECT), QStringLiteral("  Verbinden  "));
}

TEST(LiveLanguage, TheAboutBoxSaysItsOwnTextsAnewAndLeavesTheMonitorsAndTheLanguageFiles) {
    LanguageRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_APP_ABOUT);
    CAboutDlg* about = rig.app->AboutBox();
    ASSERT_NE(about, nullptr);
    const QString head = about->ValueText(CAboutDlg::kFirstValueId + 2);
    const QString serial = about->ValueText(CAboutDlg::kFirstValueId + 3);
    ASSERT_NE(head, CAboutDlg::kNotConnected);
    const QString update = about->UpdateButton()->text(); // the language file's text 1103
    auto labelled = [about](const QString& text) {
        for (const QLabel* label : about->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    };
    ASSERT_TRUE(labelled(QStringLiteral("Serial Number:")));

    rig.Switch(kCommandLanguageGerman);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("\u00dcber PC-LUMETRA"));
    EXPECT_TRUE(labelled(QStringLiteral("Seriennummer:")));
    EXPECT_TRUE(labelled(QStringLiteral("Letzte Aktualisierung:")));
    EXPECT_FALSE(labelled(QStringLiteral("Serial Number:")));
    EXPECT_EQ(about->LicenceTextsButton()->text(), QStringLiteral("Lizenztexte"));
    // What the monitor said, and the language file's button, as they were.
    EXPECT_EQ(about->ValueText(CAboutDlg::kFirstValueId + 2), head);
    EXPECT_EQ(about->ValueText(CAboutDlg::kFirstValueId + 3), serial);
    EXPECT_EQ(about->UpdateButton()->text(), update);
    // The licences' legal texts stay English.
    EXPECT_TRUE(about->LicenceTexts()->toPlainText().contains(
        QStringLiteral("This program is free software")));

    // Disconnected while open: the box's own "not connected", in the language in use.
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_EQ(about->ValueText(CAboutDlg::kFirstValueId), QStringLiteral("nicht verbunden"));
    rig.Switch(kCommandLanguageFrench);
    EXPECT_EQ(about->ValueText(CAboutDlg::kFirstValueId + 3), QStringLiteral("non connect\u00e9"));
    rig.Switch(kCommandLanguageEnglish);
    EXPECT_EQ(about->ValueText(CAboutDlg::kFirstValueId + 3), CAboutDlg::kNotConnected);
    EXPECT_TRUE(labelled(QStringLiteral("Serial Number:")));
}

TEST(LiveLanguage, WhatAScriptsRequestCollectsStaysEnglishWhileTheWindowSaysItTranslated) {
    LanguageRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 1, 10, QString()); // no file name
    rig.Switch(kCommandLanguageGerman);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_FALSE(rig.prompt.messages.isEmpty());
    EXPECT_EQ(rig.prompt.messages.last(),
              QStringLiteral("Bitte geben Sie auf der Registerkarte \u201eAufzeichnung "
                             "einstellen\u201c einen Dateinamen ein"));
    const qsizetype shown = rig.prompt.messages.size();
    {
        RoutedPrompt::Capture capture(rig.app->Prompt());
        rig.app->OnCommand(ID_RIBBON_ACQ);
        EXPECT_EQ(capture.Said(), CAcquisitionControl::kNoFileName);
    }
    EXPECT_EQ(rig.prompt.messages.size(), shown);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
}

TEST(LiveLanguage, TheConnectionDialogKeepsItsPortsTheirReasonsAndThePortPicked) {
    sim::PtyHost host(SimOptions());
    host.Start();
    const QString open = QString::fromStdString(host.PortPath());
    const QString missing = QStringLiteral("/dev/lumetra-no-such-port");
    RecordingPrompt prompt;
    CConnectionDlg dialog(nullptr, &prompt);
    dialog.SetPortCandidates([&] { return QStringList{open, missing}; });
    dialog.OnScan();
    QComboBox& ports = *dialog.PortList();
    ASSERT_EQ(ports.count(), 2);
    const int refusedIndex = ports.findData(missing);
    const int openIndex = ports.findData(open);
    ASSERT_GE(refusedIndex, 0);
    ASSERT_GE(openIndex, 0);
    const QString refusal = dialog.RefusalOf(refusedIndex);
    ASSERT_FALSE(refusal.isEmpty());
    ports.setCurrentIndex(openIndex);

    LiveLanguage language;
    ASSERT_TRUE(language.Use("de"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verbindung mit LUMETRA"));
    EXPECT_EQ(dialog.ScanButton()->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(dialog.ConnectButton()->text(), QStringLiteral("Verbinden"));
    EXPECT_EQ(ports.itemText(refusedIndex), missing + QStringLiteral(" (nicht gefunden)"));
    EXPECT_EQ(ports.itemText(openIndex), open);
    EXPECT_EQ(ports.itemData(refusedIndex), missing);
    EXPECT_FALSE(dialog.RefusalOf(refusedIndex).isEmpty());
    EXPECT_TRUE(dialog.RefusalOf(openIndex).isEmpty());
    EXPECT_EQ(dialog.RefusedPortsText()->text(), dialog.RefusalOf(refusedIndex));
    EXPECT_TRUE(dialog.ConnectButton()->isEnabled());
    EXPECT_EQ(ports.currentIndex(), openIndex);
    EXPECT_EQ(ports.currentText(), open);

    // Text typed into the field stays as typed, through the switch back.
    ports.setEditText(QStringLiteral("/dev/typed"));
    ASSERT_TRUE(language.Use("en"));
    EXPECT_EQ(ports.currentText(), QStringLiteral("/dev/typed"));
    EXPECT_EQ(ports.itemText(refusedIndex), missing + QStringLiteral(" (not found)"));
    EXPECT_EQ(dialog.RefusalOf(refusedIndex), refusal);
    EXPECT_EQ(dialog.ConnectButton()->text(), QStringLiteral("Connect"));

    // The entry picked still connects to its port after a switch.
    ports.setCurrentIndex(openIndex);
    ASSERT_TRUE(language.Use("fr"));
    dialog.OnConnectButton();
    EXPECT_EQ(dialog.GetPortPath(), open);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// The messages of the layers below the window (here the connection's) reach a script in
// English too, while the window says them in its language.
TEST(LiveLanguage, TheConnectionsMessagesReachAScriptInEnglish) {
    LanguageRig rig;
    rig.app->SetPortCandidates([] { return QStringList{}; }); // nothing answers
    rig.Switch(kCommandLanguageGerman);
    const QString english = ConnectionMessages::kNoMonitorFound.English();
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_FALSE(rig.prompt.warnings.isEmpty());
    const QString shown = rig.prompt.warnings.last();
    EXPECT_EQ(shown, QString(ConnectionMessages::kNoMonitorFound));
    EXPECT_NE(shown, english);
    {
        RoutedPrompt::Capture capture(rig.app->Prompt());
        rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
        EXPECT_EQ(capture.Said(), english);
    }
    // And in the window's language again once the script's request is done.
    EXPECT_EQ(QString(ConnectionMessages::kNoMonitorFound), shown);
}

} // namespace

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "app_rig.h"
#include "command_ids.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "ribbon_bar.h"
#include "tab_real_time.h"
#include "wait_dialog.h"

namespace {

using Commands = std::vector<std::string>;

// Answers the connection dialog as a user would: Scan, pick the only port, Connect.
void ConnectThroughTheDialog(AppRig& rig) {
    QTimer::singleShot(0, [&rig] {
        CConnectionDlg* dialog = rig.app->ConnectionDialog();
        dialog->OnScan();
        ASSERT_EQ(dialog->PortList()->count(), 1);
        dialog->PortList()->setCurrentIndex(0);
        dialog->OnConnectButton();
    });
    rig.app->OnCommand(ID_CONNECT);
}

bool ShowsDisconnected(AppRig& rig) {
    return rig.app->Monitor().GetMonitorType() == 3 &&
           rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT) ==
               QStringLiteral("   Connect   ") &&
           !rig.Frame().RealTimePage()->Readout().IsConnected();
}

TEST(AppConnection, AutoConnectIdentifiesReadsTheStatusAndStreams) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // The probe, then the link: stop, clear zero, identify, status, text mode, stream.
    const Commands commands = rig.TakeCommands(8);
    ASSERT_GE(commands.size(), 8u);
    EXPECT_EQ(Commands(commands.end() - 6, commands.end()),
              (Commands{"*CSU", "*COU", "*VER", "*STS", "*SS10", "*CAU"}));
    EXPECT_EQ(rig.app->Session().ModelName(), QStringLiteral("LUMETRA"));
    EXPECT_FALSE(rig.app->Session().FirmwareText().isEmpty());
    EXPECT_EQ(rig.app->Monitor().GetHeadCategory(), 0);
}

TEST(AppConnection, ConnectionDialogTakesOnlyAListedPort) {
    AppRig rig;
    CConnectionDlg* dialog = rig.app->ConnectionDialog();
    dialog->SetPortCandidates([&] { return QStringList{QString::fromStdString(rig.host->PortPath())}; });
    EXPECT_FALSE(dialog->ConnectButton()->isEnabled());
    EXPECT_FALSE(dialog->PortList()->isEnabled());
    dialog->OnScan();
    EXPECT_TRUE(dialog->ConnectButton()->isEnabled());
    EXPECT_EQ(dialog->PortList()->currentIndex(), -1); // nothing preselected
    dialog->OnConnectButton();
    dialog->PortList()->setEditText(QStringLiteral("/dev/typed-by-hand"));
    dialog->OnConnectButton();
    EXPECT_EQ(rig.prompt.messages, (QStringList{QStringLiteral("Please select a valid serial port"),
                                                QStringLiteral("Please select a valid serial port")}));
    EXPECT_TRUE(dialog->GetPortPath().isEmpty());
}

TEST(AppConnection, ConnectAndDisconnectThroughTheDialogCommand) {
    AppRig rig;
    ConnectThroughTheDialog(rig);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    ASSERT_TRUE(PumpUntil([&] { return rig.app->IsConnectedByDialog(); }));
    // While connected through the dialog, the ribbon's connect button waits.
    EXPECT_FALSE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
    rig.app->OnCommand(ID_CONNECT);
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
    EXPECT_TRUE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
}

TEST(AppConnection, NoMonitorOnAnyPort) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.silent = true;
    AppRig rig(options);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kNoMonitorFound});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
}

TEST(AppConnection, CancellingTheScanChangesNothing) {
    AppRig rig;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(rig.app->ActiveWaitDialog(), nullptr);
        rig.app->ActiveWaitDialog()->CancelButton()->click();
    });
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    EXPECT_TRUE(rig.Frame().isEnabled());
}

TEST(AppConnection, ASilentMonitorTimesOutOnceAndIsDisconnected) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.silent = true;
    AppRig rig(options);
    ConnectThroughTheDialog(rig); // the dialog does not probe, so the silent port is opened
    ASSERT_TRUE(PumpUntil([&] { return rig.app->IsConnectedByDialog(); }));
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }, 15000));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kTimeout});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
}

TEST(AppConnection, NoConnectorInTextIsReportedAndDisconnects) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.noHead = true;
    AppRig rig(options);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kNoConnector});
    EXPECT_TRUE(PumpUntil([&] { return ShowsDisconnected(rig); }));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    EXPECT_TRUE(rig.host->WaitForPortOpen(false, std::chrono::seconds(5)));
}

TEST(AppConnection, NoConnectorInTurboIsReportedAndDisconnects) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    rig.app->Monitor().SetMeasureMode(1);
    rig.app->UpdateCommandStates();
    rig.app->OnCommand(ID_RIBBON_TURBO);
    ASSERT_TRUE(rig.app->IsTurboOn());
    sim::Faults faults;
    faults.noHead = true;
    rig.host->SetFaults(faults);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(300);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kNoConnector});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo OFF"));
}

TEST(AppConnection, AnUnpluggedMonitorIsReportedOnceAndDisconnects) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(500);
    EXPECT_EQ(rig.prompt.messages, QStringList{ConnectionMessages::kDeviceLost});
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedAutomatically());
    // Both connect commands are available again.
    EXPECT_TRUE(rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_AUTO_CONNECT));
    EXPECT_TRUE(rig.Frame().IsConnectCommandEnabled());
}

TEST(AppConnection, ABusyPortCannotBeOpened) {
    AppRig rig;
    SerialPort other;
    // The probe is refused too, so connect through the dialog after it listed the port.
    CConnectionDlg* dialog = rig.app->ConnectionDialog();
    QTimer::singleShot(0, [&] {
        dialog->OnScan();
        dialog->PortList()->setCurrentIndex(0);
        ASSERT_TRUE(other.Open(QString::fromStdString(rig.host->PortPath())));
        dialog->OnConnectButton();
    });
    rig.app->OnCommand(ID_CONNECT);
    ASSERT_EQ(rig.prompt.messages.size(), 1);
    EXPECT_TRUE(rig.prompt.messages[0].startsWith(ConnectionMessages::kOpenFailed));
    EXPECT_TRUE(rig.prompt.messages[0].contains(QStringLiteral("in use by another program")));
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_FALSE(rig.app->IsConnectedByDialog());
}

} // namespace

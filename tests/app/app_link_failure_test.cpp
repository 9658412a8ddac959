// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "command_ids.h"
#include "connection_messages.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "tab_real_time.h"
#include "tab_set_measure.h"
#include "wait_dialog.h"

// A link that fails while a command runs on it, or while the connection is still being set
// up, and what a connection leaves behind for the next one.
namespace {

using Commands = std::vector<std::string>;

bool ShowsDisconnected(AppRig& rig) {
    CTabSetMeasure* page = rig.Frame().View()->SetMeasurePage();
    auto* modes = page->findChild<QComboBox*>(QStringLiteral("combo1044"));
    return rig.app->Monitor().GetMonitorType() == 3 &&
           rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT) ==
               QStringLiteral("   Connect   ") &&
           !rig.Frame().Ribbon()->IsButtonEnabled(ID_RIBBON_ZERO) &&
           !rig.Frame().RealTimePage()->Readout().IsConnected() &&
           !rig.app->Measurement().IsConnected() && modes->count() == 0;
}

template <class Widget> Widget* Control(AppRig& rig, const char* id) {
    return rig.Frame().View()->SetMeasurePage()->findChild<Widget*>(QString::fromLatin1(id));
}

// The monitor is unplugged and, before the program has handled the news, the user gives a
// command. Its first write fails and shows a box; the box's event loop delivers the lost
// link, whose handling closes the link under the running command. Nothing may be used after
// it was freed (the sanitizer build checks that), the window ends disconnected, and the
// user hears once that the link was lost.
TEST(AppLinkFailure, ACommandRunningWhenTheLinkIsLostEndsSafely) {
    const struct {
        const char* name;
        const char* head;
        std::function<void(AppRig&)> command;
        QStringList messages; // what the user is shown, in order
    } cases[] = {
        {"mode change",
         "thermal",
         [](AppRig& rig) {
             auto* modes = Control<QComboBox>(rig, "combo1044");
             modes->setCurrentIndex(1);
             emit modes->activated(1);
         },
         {QStringLiteral("Stop communication before switching mode failed. Please disconnect, "
                         "connect and try again."),
          ConnectionMessages::kDeviceLost}},
        {"zero",
         "thermal",
         [](AppRig& rig) { rig.app->OnCommand(ID_RIBBON_ZERO); },
         {QStringLiteral("Stop communication before switching mode failed. Please disconnect, "
                         "connect and try again."),
          ConnectionMessages::kDeviceLost}},
        {"zero on every scale",
         "photodiode",
         [](AppRig& rig) { rig.app->OnCommand(ID_RIBBON_ZERO); },
         {QStringLiteral("Stop communication before switching mode failed. Please disconnect, "
                         "connect and try again."),
          ConnectionMessages::kDeviceLost}},
        {"turbo",
         "pyro",
         [](AppRig& rig) { rig.app->OnCommand(ID_RIBBON_TURBO); },
         {QStringLiteral("Stop communication before switching mode failed. Please disconnect, "
                         "connect and try again."),
          ConnectionMessages::kDeviceLost}},
        {"disconnect",
         "thermal",
         [](AppRig& rig) { rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT); },
         {QStringLiteral("Stop communication command failed. Please connect and try again.")}},
        {"multiplier",
         "thermal",
         [](AppRig& rig) { Control<QAbstractButton>(rig, "check1048")->click(); },
         {QStringLiteral("Set multiplier failed. Please disconnect, connect and try again."),
          ConnectionMessages::kDeviceLost}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppRig rig(SimOptions(c.head));
        ASSERT_TRUE(rig.Connect());
        PumpFor(100);
        rig.prompt.boxEventLoopMs = 100;
        rig.host->Unplug();
        ASSERT_TRUE(rig.host->WaitForUnplugged(std::chrono::seconds(2)));
        c.command(rig);
        PumpFor(200);
        EXPECT_EQ(rig.prompt.messages, c.messages);
        EXPECT_EQ(rig.prompt.warnings, c.messages); // every one a failure
        EXPECT_TRUE(ShowsDisconnected(rig));
        EXPECT_FALSE(rig.app->IsConnectedAutomatically());
        // The old monitor object is gone once nothing runs in it any more.
        EXPECT_TRUE(PumpUntil([&] { return rig.app->Session().RetiredMonitorCount() == 0; }));
        // And the program connects again as if nothing had happened.
        rig.prompt.boxEventLoopMs = 0;
        rig.host.reset();
        sim::PtyHostOptions options = SimOptions(c.head);
        rig.host = std::make_unique<sim::PtyHost>(options);
        rig.host->Start();
        const QString port = QString::fromStdString(rig.host->PortPath());
        rig.app->SetPortCandidates([port] { return QStringList{port}; });
        EXPECT_TRUE(rig.Connect());
    }
}

// The lost-link box comes after the window shows the disconnected state, not before.
TEST(AppLinkFailure, TheWindowShowsDisconnectedBeforeTheBoxIsUp) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    bool disconnectedWhenShown = false;
    rig.prompt.onEvent = [&](const QString& event) {
        if (event.contains(ConnectionMessages::kDeviceLost))
            disconnectedWhenShown = ShowsDisconnected(rig);
    };
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    EXPECT_EQ(rig.prompt.warnings, QStringList{ConnectionMessages::kDeviceLost});
    EXPECT_TRUE(disconnectedWhenShown);
}

// A head whose status names a range outside the program's table: the window refuses the
// monitor before building a page from it, says which value, and closes the link.
TEST(AppLinkFailure, ARangeOutsideTheTableRefusesTheMonitor) {
    sim::PtyHostOptions options = SimOptions();
    options.monitor.head.highestScale = 57;
    AppRig rig(options);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_TRUE(PumpUntil([&] { return !rig.prompt.messages.isEmpty(); }));
    PumpFor(200);
    EXPECT_EQ(rig.prompt.warnings, QStringList{ConnectionMessages::UnknownRange(57)});
    EXPECT_TRUE(rig.prompt.warnings.value(0).contains(QStringLiteral("range 57")));
    EXPECT_FALSE(rig.app->Session().IsLinkOpen());
    EXPECT_TRUE(ShowsDisconnected(rig));
    EXPECT_TRUE(rig.host->WaitForPortOpen(false, std::chrono::seconds(5)));
    const std::vector<std::string> commands = rig.host->ReceivedCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "*CAU"), 0);
}

// Cancel, or a lost link, during the wait for the stream once the status dump has rebuilt
// the settings pages: the pages are taken down as by any disconnection.
TEST(AppLinkFailure, TheSecondWaitEndingBadlyTakesThePagesDown) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "unplugged");
        AppRig rig;
        QObject::connect(&rig.app->Session(), &MonitorSession::statusDumpComplete, rig.app.get(),
                         [&] {
                             if (cancel)
                                 rig.app->ActiveWaitDialog()->CancelButton()->click();
                             else
                                 rig.host->Unplug();
                         });
        rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
        PumpFor(300);
        EXPECT_TRUE(ShowsDisconnected(rig));
        EXPECT_FALSE(rig.app->IsConnectedAutomatically());
        EXPECT_FALSE(rig.app->Session().IsLinkOpen());
        if (cancel) {
            EXPECT_TRUE(rig.prompt.messages.isEmpty());
        } else {
            // A command of the rebuild may fail first (the unplug takes its time); the loss
            // itself is told once, last.
            ASSERT_FALSE(rig.prompt.messages.isEmpty());
            EXPECT_EQ(rig.prompt.messages.count(ConnectionMessages::kDeviceLost), 1);
            EXPECT_EQ(rig.prompt.messages.last(), ConnectionMessages::kDeviceLost);
        }
    }
}

// A multiplier of 2 on one connection: the next connection starts with the page showing
// the multiplier off, and the monitor told so, so readings are not silently doubled.
TEST(AppLinkFailure, CorrectionsDoNotOutliveTheConnection) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    auto* box = Control<QAbstractButton>(rig, "check1048");
    auto* edit = Control<QLineEdit>(rig, "edit1050");
    box->click();
    edit->setText(QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Return);
    rig.host->WaitForCommandCount(1, std::chrono::seconds(2));
    const CDigitalReadout& readout = rig.Frame().RealTimePage()->Readout();
    ASSERT_TRUE(PumpUntil([&] { return std::abs(readout.Value() - 0.5f) < 0.02f; }));

    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT); // disconnect
    ASSERT_TRUE(rig.Connect());
    const Commands commands = rig.TakeCommands(12);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "*MUL1.000000"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "*OFF0.000000"), commands.end());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    PumpFor(300);
    ASSERT_TRUE(PumpUntil([&] { return std::abs(readout.Value() - 0.25f) < 0.02f; }));
}

// Nothing of one connection's mode, dBm state or range shows on the pages afterwards.
TEST(AppLinkFailure, DisconnectionResetsTheDbmStateUnitAndScaleOfThePages) {
    AppRig rig(SimOptions("photodiode"));
    ASSERT_TRUE(rig.Connect());
    auto* modes = Control<QComboBox>(rig, "combo1044");
    modes->setCurrentIndex(2); // "Power (dBm)"
    emit modes->activated(2);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    const CDigitalReadout& readout = rig.Frame().RealTimePage()->Readout();
    ASSERT_TRUE(readout.IsDbm());
    ASSERT_EQ(readout.Unit(), QStringLiteral("dBm"));
    ASSERT_FALSE(readout.IsAutoScale());

    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    EXPECT_FALSE(readout.IsDbm());
    EXPECT_EQ(readout.Unit(), QString());
    EXPECT_TRUE(readout.IsAutoScale());
    EXPECT_EQ(rig.Frame().View()->TabControl()->currentIndex(), 0);
}

// A monitor that stops streaming is noticed without disconnecting, and the notice goes when
// readings come back.
TEST(AppLinkFailure, ASilentStreamShowsANoticeUntilReadingsResume) {
    AppRig rig;
    rig.app->Session().SetSilenceLimit(std::chrono::milliseconds(600));
    ASSERT_TRUE(rig.Connect());
    const QString normal = rig.Frame().StatusText();
    sim::Faults silent;
    silent.silent = true;
    rig.host->SetFaults(silent);
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsStreamSilent(); }));
    EXPECT_NE(rig.Frame().StatusText(), normal);
    EXPECT_TRUE(rig.app->Session().IsLinkOpen());
    EXPECT_TRUE(rig.prompt.messages.isEmpty());

    rig.host->SetFaults(sim::Faults{});
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsStreamSilent(); }));
    EXPECT_EQ(rig.Frame().StatusText(), normal);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the measurement settings agree with the monitor: the Set Measure page's
// boxes after a mode change and a new link, Default Settings on every head, the window as a
// whole after a disconnection, and a script's changes through the instrument server.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>

#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "command_ids.h"
#include "instrument_server_control.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "statistics_control.h"
#include "tab_real_time.h"
#include "tab_set_measure.h"

namespace {

template <class Widget> Widget* Control(AppRig& rig, const char* id) {
    auto* widget =
        rig.Frame().View()->SetMeasurePage()->findChild<Widget*>(QString::fromLatin1(id));
    if (widget == nullptr)
        ADD_FAILURE() << "no control " << id;
    return widget;
}

// A click as the user makes it (the window is not shown): nothing happens on a disabled box.
void Click(AppRig& rig, const char* id) {
    Control<QCheckBox>(rig, id)->click();
}

// The user picks an entry of the mode list, and the mode change runs to its end.
void ChooseMode(AppRig& rig, const QString& text) {
    QComboBox* modes = Control<QComboBox>(rig, "combo1044");
    const int position = modes->findText(text);
    ASSERT_GE(position, 0) << text.toStdString();
    modes->setCurrentIndex(position);
    emit modes->activated(position);
    ASSERT_TRUE(PumpUntil(
        [&] { return rig.app->Session().IsMeasuring() && modes->currentText() == text; }));
}

int AcquisitionTabs(AppRig& rig) {
    const CColoredTabCtrl& tabs = *rig.Frame().View()->TabControl();
    int count = 0;
    for (int i = 0; i < tabs.count(); ++i)
        count += tabs.tabText(i) == CPC_LUMETRA_View::kSetAcquisition ? 1 : 0;
    return count;
}

bool DeviceSettled(AppRig& rig) {
    return PumpUntil([&] { return rig.host->DeviceState().streaming; });
}

} // namespace

TEST(MeasurementWindow, AttenuatorAndAnticipationAgreeWithTheMonitorAfterDbmAndANewLink) {
    AppRig rig(SimOptions("photodiode"));
    ASSERT_TRUE(rig.Connect());
    QCheckBox* attenuator = Control<QCheckBox>(rig, "check1046");
    QCheckBox* anticipation = Control<QCheckBox>(rig, "check1045");
    // Shown checked, and now sent too.
    ASSERT_TRUE(DeviceSettled(rig));
    EXPECT_TRUE(anticipation->isChecked());
    EXPECT_TRUE(rig.host->DeviceState().anticipation);

    Click(rig, "check1046");
    ASSERT_TRUE(PumpUntil([&] { return rig.host->DeviceState().attenuator; }));
    EXPECT_TRUE(attenuator->isChecked());

    ChooseMode(rig, QStringLiteral("Power (dBm)"));
    ASSERT_TRUE(DeviceSettled(rig));
    EXPECT_TRUE(attenuator->isChecked());
    EXPECT_TRUE(rig.host->DeviceState().attenuator);
    EXPECT_TRUE(anticipation->isChecked());
    EXPECT_TRUE(rig.host->DeviceState().anticipation);
    EXPECT_EQ(AcquisitionTabs(rig), 1);

    // A new link: the box and the monitor agree again (both off: the head's start).
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(PumpUntil([&] { return !rig.host->DeviceState().attenuator; }));
    EXPECT_FALSE(attenuator->isChecked());
    EXPECT_TRUE(anticipation->isChecked());
    EXPECT_TRUE(rig.host->DeviceState().anticipation);
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join('\n').toStdString();
}

TEST(MeasurementWindow, DefaultSettingsOnEveryHeadLeaveOneAcquisitionTabAndNoVirtualScale) {
    const struct {
        const char* head;
        const char* modeBefore; // a mode to switch to first, or none
    } cases[] = {
        {"thermal", "Single Shot Energy (J)"},
        {"pyro", nullptr},
        {"photodiode", "Power (dBm)"},
        {"photodiode-sdz", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        AppRig rig(SimOptions(c.head));
        ASSERT_TRUE(rig.Connect());
        if (c.modeBefore != nullptr)
            ChooseMode(rig, QString::fromLatin1(c.modeBefore));
        Click(rig, "check1048"); // the multiplier on
        ASSERT_TRUE(rig.app->Measurement().State().multiplierOn);
        EXPECT_EQ(rig.Frame().ScaleRangeText(),
                  QStringLiteral("* Virtual Scale (Multiplier or Offset ON)"));

        rig.prompt.yesNoAnswer = true; // the user confirms
        rig.app->OnCommand(ID_RIBBON_DEFAULTSETTINGS);
        ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
        EXPECT_EQ(AcquisitionTabs(rig), 1);
        EXPECT_EQ(rig.Frame().ScaleRangeText(), QStringLiteral("Real Scale Range"));
        EXPECT_FALSE(Control<QCheckBox>(rig, "check1048")->isChecked());
        EXPECT_EQ(Control<QComboBox>(rig, "combo1044")->currentData().toInt(),
                  rig.app->Monitor().GetMeasureMode());
        // The head defaults' wavelength as the monitor holds it, on the page as well (a
        // photodiode head takes no 300 nm: its lowest wavelength instead).
        const int wavelength = rig.app->Measurement().State().wavelength;
        EXPECT_TRUE(PumpUntil([&] { return rig.host->DeviceState().wavelength == wavelength; }))
            << rig.host->DeviceState().wavelength << " on the monitor, " << wavelength
            << " in the window";
        EXPECT_EQ(Control<QLineEdit>(rig, "edit1038")->text(), QString::number(wavelength));

        // Disconnected, the tab goes.
        rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
        EXPECT_EQ(AcquisitionTabs(rig), 0);
    }
}

TEST(MeasurementWindow, ADisconnectionAfterARunLeavesTheWholeWindowDisconnected) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    // Everything a connection can switch on.
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    Click(rig, "check1049"); // offset on
    Click(rig, "check1053"); // external trigger on
    rig.app->OnCommand(ID_RIBBON_ZERO);
    rig.app->OnCommand(ID_RIBBON_TURBO);
    ASSERT_TRUE(rig.app->IsZeroOn());
    ASSERT_TRUE(rig.app->IsTurboOn());
    ASSERT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo  ON"));

    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);

    CRibbonBar& ribbon = *rig.Frame().Ribbon();
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_AUTO_CONNECT), QStringLiteral("   Connect   "));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Set   Zero"));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo OFF"));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_RUN), QStringLiteral("Start Statistics"));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ACQ), QStringLiteral("Start Acquisition"));
    for (int id : {ID_RIBBON_ZERO, ID_RIBBON_TURBO, ID_RIBBON_RUN, ID_RIBBON_ACQ,
                   ID_RIBBON_DEFAULTSETTINGS, ID_RIBBON_LOADSETTINGS, ID_RIBBON_SAVESETTINGS})
        EXPECT_FALSE(ribbon.IsButtonEnabled(id)) << id;
    EXPECT_FALSE(rig.app->IsZeroOn());
    EXPECT_FALSE(rig.app->IsTurboOn());
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(rig.Frame().ScaleRangeText(), QStringLiteral("Real Scale Range"));
    EXPECT_FALSE(rig.Frame().RealTimePage()->Readout().IsConnected());
    EXPECT_EQ(AcquisitionTabs(rig), 0);
    EXPECT_EQ(rig.Frame().View()->TabControl()->count(), 2);

    // The Set Measure page as before any connection.
    EXPECT_EQ(Control<QLineEdit>(rig, "edit1038")->text(), QString());
    EXPECT_EQ(Control<QComboBox>(rig, "combo1042")->count(), 0);
    EXPECT_EQ(Control<QComboBox>(rig, "combo1044")->count(), 0);
    EXPECT_EQ(Control<QLabel>(rig, "label1062")->text(), QStringLiteral("Second(s)"));
    EXPECT_EQ(Control<QLabel>(rig, "label1118")->text(), QStringLiteral("Watt(s)"));
    for (const char* box : {"check1045", "check1046", "check1048", "check1049", "check1053"}) {
        EXPECT_FALSE(Control<QCheckBox>(rig, box)->isChecked()) << box;
        EXPECT_FALSE(Control<QCheckBox>(rig, box)->isEnabled()) << box;
    }
    for (const char* edit : {"edit1050", "edit1051", "edit1054"})
        EXPECT_FALSE(Control<QLineEdit>(rig, edit)->isEnabled()) << edit;
    EXPECT_FALSE(Control<QPushButton>(rig, "button1056")->isEnabled());
}

TEST(MeasurementWindow, AScriptOnTheInstrumentServerChangesWhatTheWindowShows) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    CInstrumentServerControl& server = rig.app->InstrumentServer();
    ASSERT_TRUE(server.Start(0)); // any free port: the tests must not meet another program
    const quint16 port = server.Port();
    EXPECT_TRUE(rig.Frame().InstrumentServerAction()->isChecked());
    EXPECT_EQ(rig.Frame().InstrumentServerText(),
              QStringLiteral("Instrument server: 127.0.0.1:%1, 0 clients").arg(port));

    QTcpSocket script;
    script.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(PumpUntil(
        [&] { return rig.Frame().InstrumentServerText().endsWith(QStringLiteral(", 1 client")); }));
    script.write("SENS:CORR:MULT 2.5\nSENS:WAV 800\nSENS:WAV 20\nSYST:ERR?\n*IDN?\n");
    QStringList answers;
    ASSERT_TRUE(PumpUntil([&] {
        while (script.canReadLine())
            answers << QString::fromUtf8(script.readLine()).trimmed();
        return answers.size() >= 2;
    }));
    // The window's own limits, and the head the window is connected to.
    EXPECT_EQ(answers.value(0),
              QStringLiteral("-222,\"Data out of range; Please enter a value between 190 and "
                             "11000\""));
    EXPECT_TRUE(answers.value(1).contains(QStringLiteral(" LUMETRA,123456,")))
        << answers.value(1).toStdString();
    // The window shows what the script set, as the monitor holds it.
    EXPECT_TRUE(Control<QCheckBox>(rig, "check1048")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(rig, "edit1050")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(Control<QLineEdit>(rig, "edit1038")->text(), QStringLiteral("800"));
    EXPECT_EQ(rig.Frame().ScaleRangeText(),
              QStringLiteral("* Virtual Scale (Multiplier or Offset ON)"));
    EXPECT_TRUE(PumpUntil([&] {
        return rig.host->DeviceState().multiplier == 2.5 &&
               rig.host->DeviceState().wavelength == 800;
    }));

    // A mode change waits for the monitor's status, running the event loop; the query sent
    // meanwhile is answered once it is over, with the new mode.
    rig.prompt.onEvent = [&](const QString& event) {
        if (!event.startsWith(QStringLiteral("wait:")))
            return;
        script.write("CONF:MODE?\n");
        PumpFor(300);
    };
    answers.clear();
    script.write("CONF:MODE SSEN\n");
    ASSERT_TRUE(PumpUntil([&] {
        while (script.canReadLine())
            answers << QString::fromUtf8(script.readLine()).trimmed();
        return !answers.isEmpty();
    }));
    rig.prompt.onEvent = nullptr;
    EXPECT_EQ(answers, QStringList{"SSEN"});
    EXPECT_EQ(Control<QComboBox>(rig, "combo1044")->currentText(),
              QStringLiteral("Single Shot Energy (J)"));

    server.Stop();
    EXPECT_FALSE(rig.Frame().InstrumentServerAction()->isChecked());
    EXPECT_EQ(rig.Frame().InstrumentServerText(), QString());
    EXPECT_TRUE(PumpUntil([&] { return script.state() == QAbstractSocket::UnconnectedState; }));
}

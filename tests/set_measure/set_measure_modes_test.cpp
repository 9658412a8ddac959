// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "measure_rig.h"

// Rebuilding the page from the monitor and the measure-mode change.

namespace {

const QString kWait = QStringLiteral("wait: Please wait... | Changing measure mode. | 201 x 10");

// What a connected page sends when rebuilt on a thermal head in `mode` (0 or 3).
QStringList RebuildOfThermalHead(int mode) {
    return {mode == 3 ? "*CSU*SSE1" : "*CSU*SSE0",
            "OnDbmChanged(0)",
            QStringLiteral("OnMeasureModeChanged(%1)").arg(mode),
            "*CAU*PWC01064*SAS1",
            "OnAutoScaleSelected()",
            "*MUL1.000000",
            "OnMultiplierChanged(1)",
            "*OFF0.000000",
            "OnOffsetChanged(0)",
            "*STL2.00*ET0*ANT1"};
}

// The change up to its wait, on a thermal head, from the other of power and single shot.
QStringList ThermalChangeTo(int mode) {
    return {mode == 3 ? "*CSU*SSE1" : "*CSU*SSE0",
            "OnDbmChanged(0)",
            QStringLiteral("OnMeasureModeChanged(%1)").arg(mode),
            "*CAU",
            QStringLiteral("modeChanged(%1)").arg(mode),
            "SetStatusRereadPending",
            "*CSU",
            "ClearMeasuringFlag()",
            "*STS",
            kWait};
}

} // namespace

TEST(SetMeasureModes, InitFromMonitorSendsWhatTheConnectionStateAllows) {
    // Rebuilt while not marked connected, only the mode and the range go out. Rebuilt while
    // connected (the application marks it so before every rebuild on an open link) it sends
    // the wavelength, corrections and trigger as well.
    {
        SCOPED_TRACE("not connected");
        MeasureRig rig(HeadStatus(0));
        rig.settings->TakeStatus();
        EXPECT_EQ(rig.TakeTimeline(),
                  (QStringList{"*CSU*SSE0", "OnDbmChanged(0)", "OnMeasureModeChanged(0)",
                               "*CAU*SAS1", "OnAutoScaleSelected()", "modeChanged(0)"}));
    }
    {
        SCOPED_TRACE("connected");
        MeasureRig rig(HeadStatus(0));
        rig.Connect();
        rig.settings->TakeStatus();
        EXPECT_EQ(rig.TakeTimeline(), RebuildOfThermalHead(0));
        EXPECT_EQ(rig.Find<QLabel>("label1118")->text(), QStringLiteral("Watts"));
        EXPECT_EQ(rig.page->WavelengthText(), QStringLiteral("1064"));
    }
}

TEST(SetMeasureModes, PowerToSingleShotEnergyAndBack) {
    MeasureRig rig(HeadStatus(0));
    rig.Connect();
    rig.RereadStatusDuringWait();

    rig.Choose("combo1044", 1); // "Single Shot Energy (J)"
    QStringList expected = ThermalChangeTo(3);
    expected << RebuildOfThermalHead(3);
    expected.last() += "*SS10*CAU"; // measuring again once the status is read
    EXPECT_EQ(rig.TakeTimeline(), expected);
    EXPECT_EQ(rig.List("combo1044")->currentIndex(), 1);
    EXPECT_EQ(Texts(rig.List("combo1042")),
              (QStringList{"Auto", "3 mJ", "10 mJ", "30 mJ", "100 mJ", "300 mJ"}));
    EXPECT_EQ(rig.page->UnitSuffix(), QStringLiteral("J"));
    EXPECT_FALSE(rig.Box("check1045")->isEnabled());
    EXPECT_FALSE(rig.Box("check1046")->isEnabled());
    EXPECT_TRUE(rig.Box("check1053")->isEnabled());
    EXPECT_TRUE(rig.Edit("edit1054")->isEnabled());
    EXPECT_TRUE(rig.Find<QPushButton>("button1056")->isEnabled());
    EXPECT_EQ(rig.Find<QLabel>("label1118")->text(), QStringLiteral("Joules"));
    EXPECT_EQ(rig.Edit("edit1039")->text(), QStringLiteral("0"));
    EXPECT_EQ(rig.monitor->GetTriggerLevelText(), QStringLiteral("2 %"));

    rig.Choose("combo1044", 0); // "Power (W)"
    expected = ThermalChangeTo(0);
    expected << RebuildOfThermalHead(0);
    expected.last() += "*SS10*CAU";
    EXPECT_EQ(rig.TakeTimeline(), expected);
    EXPECT_EQ(rig.List("combo1044")->currentIndex(), 0);
    EXPECT_EQ(rig.List("combo1042")->itemText(1), QStringLiteral("3 mW"));
    EXPECT_TRUE(rig.Box("check1045")->isEnabled());
    EXPECT_FALSE(rig.Box("check1046")->isEnabled());
    EXPECT_TRUE(rig.Box("check1053")->isEnabled());
    EXPECT_FALSE(rig.Edit("edit1054")->isEnabled());
    EXPECT_FALSE(rig.Find<QPushButton>("button1056")->isEnabled());
    EXPECT_EQ(rig.Find<QLabel>("label1118")->text(), QStringLiteral("Watts"));
    EXPECT_EQ(rig.monitor->GetTriggerLevelText(), QStringLiteral("not available"));
    EXPECT_EQ(rig.prompt.messages, QStringList());
}

TEST(SetMeasureModes, TheModeInForceOrAModeNotYetAvailable) {
    {
        SCOPED_TRACE("the mode in force");
        MeasureRig rig(HeadStatus(0));
        rig.Connect();
        rig.Choose("combo1044", 0);
        EXPECT_EQ(rig.TakeTimeline(), QStringList());
    }
    const struct {
        int category;
        int position;
        int mode;
    } notYet[] = {{0, 2, 2}, {1, 1, 4}}; // moving average, average power
    for (const auto& c : notYet) {
        SCOPED_TRACE(c.mode);
        MeasureRig rig(HeadStatus(c.category));
        rig.Connect();
        const int inForce = rig.monitor->GetMeasureMode();
        // Shown greyed with the reason, so that the user does not pick it to be refused.
        const auto* items = qobject_cast<const QStandardItemModel*>(rig.List("combo1044")->model());
        ASSERT_NE(items, nullptr);
        EXPECT_FALSE(items->item(c.position)->isEnabled());
        EXPECT_EQ(items->item(c.position)->toolTip(),
                  QStringLiteral("This functionality is not yet available"));
        rig.Choose("combo1044", c.position);
        // Refused before anything changes: nothing goes to the monitor, no page hears of a
        // mode (its readings would be relabelled W or J), no tab is replaced, and the list
        // shows the mode in force again.
        EXPECT_EQ(rig.TakeTimeline(),
                  QStringList{"message: This functionality is not yet available"});
        EXPECT_EQ(rig.List("combo1044")->currentData().toInt(), inForce);
        EXPECT_EQ(rig.monitor->GetMeasureMode(), inForce);
    }
}

TEST(SetMeasureModes, DbmModeListsTheDbmScales) {
    MeasureRig rig(HeadStatus(2, true));
    rig.Connect();
    rig.RereadStatusDuringWait();
    rig.Click("check1046"); // the attenuator on: it stays on through the switch
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*ATT1"});
    rig.Choose("combo1044", 2); // "Power (dBm)"
    const QStringList timeline = rig.TakeTimeline();
    ASSERT_GE(timeline.size(), 3);
    // Auto range first, then the switch.
    EXPECT_EQ(timeline.mid(0, 3), (QStringList{"*SAS1", "OnAutoScaleSelected()", "*CSU"}));
    // The rebuild sends the switches as the box shows them.
    EXPECT_TRUE(timeline.last().contains(QStringLiteral("*ANT1*ATT1")));
    EXPECT_TRUE(rig.Box("check1046")->isChecked());
    EXPECT_TRUE(rig.settings->State().attenuator);
    EXPECT_TRUE(timeline.contains(QStringLiteral("OnDbmChanged(1)")));
    EXPECT_EQ(timeline.mid(timeline.indexOf(kWait)).filter(QStringLiteral("OnScaleChanged")),
              QStringList{"OnScaleChanged(28)"}); // the last dBm scale once rebuilt
    EXPECT_EQ(Texts(rig.List("combo1042")),
              (QStringList{"1 dBm", "3 dBm", "10 dBm", "30 dBm", "100 dBm"}));
    EXPECT_EQ(rig.List("combo1042")->currentIndex(), 4);
    EXPECT_EQ(rig.List("combo1044")->currentIndex(), 2);
    EXPECT_FALSE(rig.Edit("edit1054")->isEnabled());
    EXPECT_TRUE(rig.Box("check1046")->isEnabled()); // the head has an attenuator

    rig.Choose("combo1042", 0);
    EXPECT_EQ(rig.TakeTimeline(), (QStringList{"*SCS24", "OnScaleChanged(24)"}));
}

TEST(SetMeasureModes, FailuresAreReportedAndTheChangeGoesOn) {
    struct LinkFails : CLumetraMonitor {
        using CLumetraMonitor::CLumetraMonitor;
        bool StopStreaming() override { return false; }
        bool RequestStatus() override { return false; }
    };
    MeasureRig rig(HeadStatus(0), [](const MonitorEnvironment& environment) {
        return std::make_unique<LinkFails>(environment);
    });
    rig.Connect();
    rig.Choose("combo1044", 1);
    EXPECT_EQ(rig.prompt.events,
              (QStringList{"message: Stop real time acquisition before switching mode failed. "
                           "Please restart the application.",
                           "message: Retrieve informations from the head failed. Please "
                           "disconnect, connect and try again.",
                           kWait}));
    EXPECT_EQ(rig.List("combo1044")->count(), 0); // until the status has been read again
    EXPECT_EQ(rig.List("combo1042")->count(), 0);
}

TEST(SetMeasureModes, DisconnectedDuringTheWaitStaysDisconnected) {
    MeasureRig rig(HeadStatus(0));
    rig.Connect();
    rig.duringWait = [&rig] { rig.settings->OnDisconnected(); }; // the device went away
    rig.Choose("combo1044", 1);
    EXPECT_FALSE(rig.settings->IsConnected());
    for (const char* box : {"check1045", "check1046", "check1053"}) {
        EXPECT_FALSE(rig.Box(box)->isEnabled()) << box;
        EXPECT_FALSE(rig.Box(box)->isChecked()) << box;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>

#include "measure_rig.h"

// The mode and range lists and the mode-dependent controls, as the measurement settings build them
// from the status for each head category (the dBm scales of mode 5 are in the mode-change tests).

namespace {

// One row of the table below. The rows are filled by position, so a field added or moved here must
// be added or moved in every row; swapped neighbours among the bools would still compile.
struct ListCase {
    const char* name;
    int category;
    bool attenuator;
    int monitorMode; // the mode the monitor is in beforehand; 6 when just opened
    QStringList modes;
    // The mode number stored with each list entry, which differs from its position: on a thermal
    // head position 1 holds mode 3.
    QList<int> modeData;
    // A position in the list, not a mode number; -1 when the list is empty.
    int modeSelected;
    QStringList ranges;
    QString periodUnit;
    bool anticipationEnabled, anticipationChecked, attenuatorEnabled, externalEnabled;
    bool triggerEditEnabled, defaultEnabled;
    QString monitorUnitRange; // the monitor's lowest-range text, carrying the unit it was given
};

// Position 0 is "Auto" and the head's scales follow from position 1. The joule list has the same
// steps, so only the unit tells a power mode from an energy mode.
const QStringList kWattRanges{"Auto", "3 mW", "10 mW", "30 mW", "100 mW", "300 mW"};
const QStringList kJouleRanges{"Auto", "3 mJ", "10 mJ", "30 mJ", "100 mJ", "300 mJ"};
const QStringList kThermalModes{"Power (W)", "Single Shot Energy (J)", "Moving Average (W)"};
const QStringList kPyroModes{"Energy (J)", "Average Power (W)"};

} // namespace

// Each row gives a head and the mode its monitor is in, then the complete state the page must show
// after one TakeStatus(). The rig is never marked connected, so the enabled states checked here
// come from the status and the mode alone.
TEST(SetMeasureLists, ModeAndRangeListsOfEachHeadCategory) {
    const ListCase cases[] = {
        {"thermal, just opened",
         0,
         false,
         6,
         kThermalModes,
         {0, 3, 2},
         0,
         kWattRanges,
         "seconds",
         true,
         true,
         false,
         true,
         false,
         false,
         "3 mW"},
        {"thermal in single shot",
         0,
         false,
         3,
         kThermalModes,
         {0, 3, 2},
         1,
         kJouleRanges,
         "seconds",
         false,
         true,
         false,
         true,
         true,
         true,
         "3 mJ"},
        {"pyro with attenuator",
         1,
         true,
         6,
         kPyroModes,
         {1, 4},
         0,
         kJouleRanges,
         "pulses",
         false,
         false,
         true,
         true,
         true,
         true,
         "3 mJ"},
        // Average power reads watts, and uses no trigger level.
        {"pyro without attenuator, average power",
         1,
         false,
         4,
         kPyroModes,
         {1, 4},
         1,
         kWattRanges,
         "pulses",
         false,
         false,
         false,
         true,
         false,
         false,
         "3 mW"},
        {"photodiode",
         2,
         true,
         6,
         QStringList{"Power (W)", "Moving Average (W)", "Power (dBm)"},
         {0, 2, 5},
         0,
         kWattRanges,
         "seconds",
         false,
         true,
         true,
         true,
         false,
         false,
         "3 mW"},
        {"pyro 1006",
         3,
         false,
         6,
         kPyroModes,
         {1, 4},
         0,
         kJouleRanges,
         "pulses",
         false,
         false,
         false,
         false,
         false,
         false,
         "3 mJ"},
        {"unknown head",
         4,
         true,
         6,
         {},
         {},
         -1,
         QStringList{"Auto", "3 m", "10 m", "30 m", "100 m", "300 m"},
         "Second(s)",
         false,
         false,
         false,
         false,
         false, // a head the program does not know is offered nothing
         false,
         "3 m"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureRig rig(HeadStatus(c.category, c.attenuator));
        // The mode must be set before TakeStatus(), which builds the lists, units and enabled
        // controls from it. 6 is the state of a freshly opened monitor, so it is left alone and
        // the head's first mode gets selected.
        if (c.monitorMode != 6)
            rig.monitor->SetMeasureMode(c.monitorMode);
        rig.settings->TakeStatus();

        const QComboBox* modes = rig.List("combo1044");
        EXPECT_EQ(Texts(modes), c.modes);
        QList<int> data;
        for (int i = 0; i < modes->count(); ++i)
            data << modes->itemData(i).toInt();
        EXPECT_EQ(data, c.modeData);
        EXPECT_EQ(modes->currentIndex(), c.modeSelected);
        EXPECT_EQ(Texts(rig.List("combo1042")), c.ranges);
        // Every rebuild in this table ends on "Auto", whatever the head or mode.
        EXPECT_EQ(rig.List("combo1042")->currentIndex(), 0);
        EXPECT_EQ(rig.Find<QLabel>("label1062")->text(), c.periodUnit);
        EXPECT_EQ(rig.Box("check1045")->isEnabled(), c.anticipationEnabled);
        // Checked and enabled are independent: a thermal head in single shot shows the box checked
        // but disabled.
        EXPECT_EQ(rig.Box("check1045")->isChecked(), c.anticipationChecked);
        EXPECT_EQ(rig.Box("check1046")->isEnabled(), c.attenuatorEnabled);
        // Having an attenuator only enables the box; it never starts checked.
        EXPECT_FALSE(rig.Box("check1046")->isChecked());
        EXPECT_EQ(rig.Box("check1053")->isEnabled(), c.externalEnabled);
        EXPECT_FALSE(rig.Box("check1053")->isChecked());
        EXPECT_EQ(rig.Edit("edit1054")->isEnabled(), c.triggerEditEnabled);
        EXPECT_EQ(rig.Find<QPushButton>("button1056")->isEnabled(), c.defaultEnabled);
        // Shows that the unit reached the monitor too, and not just the page's own list.
        EXPECT_EQ(rig.monitor->GetRangeMinText(), c.monitorUnitRange);
        EXPECT_FALSE(rig.Edit("edit1039")->isEnabled());
        EXPECT_EQ(rig.Edit("edit1039")->text(), QStringLiteral("0"));
    }
}

// A known head would also send its mode commands and announce the mode, as in *CSU*SSE0 for a
// thermal one. Here the mode step has to be skipped entirely, since there is no entry to take a
// mode from.
TEST(SetMeasureLists, UnknownHeadGetsNoModeAndNoModeCommand) {
    MeasureRig rig(HeadStatus(4));
    rig.settings->TakeStatus();
    // Only the range step speaks to the monitor.
    EXPECT_EQ(rig.TakeTimeline(), (QStringList{"*SAS1", "OnAutoScaleSelected()"}));
}

// The highest scale is read from the status, so a damaged value must not decide how long the list
// gets. Taken at its word, this one would ask for more than two billion entries.
TEST(SetMeasureLists, DamagedScaleLimitsListNoMoreThanEveryScale) {
    Status status = ScriptedMonitor::MakeStatus(2, 0, 0, 1064, 400, 1100, false, "X", "1");
    // The limit is spread over two 16-bit words, and both are set so that the combined value is
    // huge but still positive.
    status[8] = 0x7FFF; // highest scale 0x7FFF7FFF
    status[9] = 0x7FFF;
    MeasureRig rig(status);
    rig.settings->TakeStatus();
    const QStringList ranges = Texts(rig.List("combo1042"));
    // The scales run in steps of 1 and 3 for each decade from 1 pW to 300 MW: 21 decades with two
    // steps each make 42. This is an ASSERT because the lines after it index into the list.
    ASSERT_EQ(ranges.size(), 43); // "Auto" and the 42 scales
    EXPECT_EQ(ranges[1], QStringLiteral("1 pW"));
    EXPECT_EQ(ranges.last(), QStringLiteral("300 MW"));
}

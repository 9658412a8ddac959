// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_rig.h"
#include "settings_record.h"

// The page's part of the settings record: what ApplySettings sends, and capturing it back.

TEST(SetMeasureSettings, ApplySendsTheRecordAndCaptureGivesItBack) {
    MeasureRig rig(HeadStatus(1, true)); // pyroelectric, energy mode: every field in use
    rig.Connect();
    CSettingsRecord record;
    record.wavelength = 532;
    record.rangePosition = 3;
    record.modePosition = 0; // the mode in force
    record.anticipation = false;
    record.attenuator = true;
    record.multiplierOn = true;
    record.multiplier = 2.5f;
    record.offsetOn = true;
    record.offset = -1.25f;
    record.triggerLevel = 5.5f;
    record.externalTrigger = true;
    rig.page->ApplySettings(record);
    EXPECT_EQ(rig.TakeTimeline(),
              (QStringList{"*PWC00532*SCS21", "OnScaleChanged(21)", "*ATT1*MUL2.500000",
                           "OnMultiplierChanged(2)", "*OFF-1.25000", "OnOffsetChanged(-1)",
                           "*STL5.50*ET1"}));
    EXPECT_TRUE(rig.settings->State().VirtualScale());

    CSettingsRecord captured;
    rig.page->CaptureSettings(captured);
    EXPECT_EQ(captured, record);

    // A second page given the captured record ends up the same.
    MeasureRig other(HeadStatus(1, true));
    other.Connect();
    other.page->ApplySettings(captured);
    CSettingsRecord again;
    other.page->CaptureSettings(again);
    EXPECT_EQ(again, record);
}

TEST(SetMeasureSettings, ALoadedModeKeepsTheLoadedRange) {
    // The range position belongs to the record's mode: it is applied once the mode change
    // has rebuilt the range list, not before (where the rebuild would put "Auto" back).
    MeasureRig rig(HeadStatus(0));
    rig.Connect();
    rig.RereadStatusDuringWait();
    CSettingsRecord record;
    record.wavelength = 1064;
    record.modePosition = 1; // single shot energy
    record.rangePosition = 2;
    rig.page->ApplySettings(record);

    const QStringList timeline = rig.TakeTimeline();
    const qsizetype wait = timeline.indexOf(
        QStringLiteral("wait: Please wait... | Changing measure mode. | 201 x 10"));
    ASSERT_GE(wait, 0);
    EXPECT_EQ(timeline.mid(wait).filter(QStringLiteral("OnScaleChanged")),
              QStringList{"OnScaleChanged(20)"});
    EXPECT_EQ(timeline.mid(0, wait).filter(QStringLiteral("OnScaleChanged")), QStringList());
    CSettingsRecord captured;
    rig.page->CaptureSettings(captured);
    EXPECT_EQ(captured.modePosition, 1);
    EXPECT_EQ(captured.rangePosition, 2);
    EXPECT_EQ(rig.List("combo1042")->currentText(), QStringLiteral("10 mJ"));
}

TEST(SetMeasureSettings, PositionsTheListsDoNotHaveAreLeftAlone) {
    MeasureRig rig(HeadStatus(0));
    rig.Connect();
    CSettingsRecord record;
    record.wavelength = 800;
    record.rangePosition = 99;
    record.modePosition = -1;
    rig.page->ApplySettings(record);
    const QStringList timeline = rig.TakeTimeline();
    EXPECT_EQ(timeline.filter(QStringLiteral("OnScaleChanged")), QStringList());
    EXPECT_EQ(timeline.filter(QStringLiteral("modeChanged")), QStringList());
    EXPECT_TRUE(timeline.first().startsWith(QStringLiteral("*PWC00800")));
    EXPECT_EQ(rig.List("combo1042")->currentIndex(), 0);
    EXPECT_EQ(rig.List("combo1044")->currentIndex(), 0);
}

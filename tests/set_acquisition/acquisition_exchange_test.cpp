// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "acquisition_fixture.h"
#include "qt_printers.h"
#include "settings_record.h"

// Readable failure output: the Set Acquisition part of a record.
static void PrintTo(const CSettingsRecord& r, std::ostream* os) {
    *os << "{power " << r.acqPerPeriod << " per " << r.acqPerSecond << r.acqPerMinute
        << r.acqPerHour << r.acqPerDay << ", " << r.acqDays << ':' << r.acqHours << ':'
        << r.acqMinutes << ':' << r.acqSeconds << " \"" << r.acqPowerFileName.toStdString()
        << "\" stamp " << r.acqPowerTimeStamp << ", energy 1/" << r.acqEveryNPulses << ' '
        << r.acqDurationPulses << " \"" << r.acqEnergyFileName.toStdString() << "\" stamp "
        << r.acqEnergyTimeStamp << "}";
}

namespace {

// A record whose acquisition fields all differ from the pages' defaults.
CSettingsRecord NonDefaultRecord() {
    CSettingsRecord r;
    // 250 is within the 600 allowed per minute but far over the 10 allowed per second. A page that
    // wrote the rate before the unit would refuse it, so the round trip below also covers that
    // order.
    r.acqPerPeriod = 250;
    r.acqPerMinute = true;
    r.acqDays = 2;
    r.acqHours = 5;
    r.acqMinutes = 30;
    r.acqSeconds = 15;
    r.acqPowerFileName = QStringLiteral("/measurements/power.acq");
    r.acqPowerTimeStamp = true;
    r.acqEveryNPulses = 7;
    r.acqDurationPulses = 2500;
    r.acqEnergyFileName = QStringLiteral("/measurements/energy.acq");
    r.acqEnergyTimeStamp = true;
    // Fields of other pages, which the acquisition pages must leave alone.
    r.statsDays = 9;
    r.statsPulses = 99;
    return r;
}

// The power page's share of a record, laid over a new one. Everything else stays as a new record
// has it, so comparing a captured record with this expects the page to leave the energy and
// statistics fields alone.
CSettingsRecord PowerFields(const CSettingsRecord& f) {
    CSettingsRecord t;
    t.acqPerPeriod = f.acqPerPeriod;
    t.acqPerSecond = f.acqPerSecond;
    t.acqPerMinute = f.acqPerMinute;
    t.acqPerHour = f.acqPerHour;
    t.acqPerDay = f.acqPerDay;
    t.acqDays = f.acqDays;
    t.acqHours = f.acqHours;
    t.acqMinutes = f.acqMinutes;
    t.acqSeconds = f.acqSeconds;
    t.acqPowerFileName = f.acqPowerFileName;
    t.acqPowerTimeStamp = f.acqPowerTimeStamp;
    return t;
}

// The energy page's share, built the same way as PowerFields. The pulse count belongs here
// although the statistics page shows it too.
CSettingsRecord EnergyFields(const CSettingsRecord& f) {
    CSettingsRecord t;
    t.acqEveryNPulses = f.acqEveryNPulses;
    t.acqDurationPulses = f.acqDurationPulses;
    t.acqEnergyFileName = f.acqEnergyFileName;
    t.acqEnergyTimeStamp = f.acqEnergyTimeStamp;
    return t;
}

// ---- Round trip ------------------------------------------------------------------------------

TEST(AcquisitionExchange, PowerPageGivesBackWhatWasApplied) {
    const CSettingsRecord applied = NonDefaultRecord();
    PowerPage f;
    f.page->ApplySettings(applied);
    EXPECT_TRUE(f.host.calls.isEmpty()) << "applying hands no duration over";
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_EQ(f.page->RateText(), QStringLiteral("250"));
    // Units count from 0 in the order Second, Minute, Hour, Day, so Minute is 1.
    EXPECT_EQ(f.page->RateUnit(), 1);
    EXPECT_EQ(f.page->DurationTexts(), (CDurationTexts{"2", "5", "30", "15"}));
    EXPECT_TRUE(f.page->IsTimeStampChecked());

    // Captured into a new record rather than a copy of the applied one, so the non-default values
    // can only come from the page.
    CSettingsRecord captured;
    f.page->CaptureSettings(captured);
    EXPECT_EQ(captured, PowerFields(applied));
}

TEST(AcquisitionExchange, EnergyPageGivesBackWhatWasAppliedAndSharesThePulseCount) {
    const CSettingsRecord applied = NonDefaultRecord();
    EnergyPage f;
    f.page->ApplySettings(applied);
    // Writing 2500 into the duration entry runs its check, which hands the count over once. The 7
    // for every nth pulse is not shared and must not appear here.
    EXPECT_EQ(f.host.calls, QStringList{"SetPulsesText(2500)"});
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_EQ(f.page->PulsesPerSampleText(), QStringLiteral("7"));
    EXPECT_EQ(f.page->FileNameText(), QStringLiteral("/measurements/energy.acq"));

    CSettingsRecord captured;
    f.page->CaptureSettings(captured);
    EXPECT_EQ(captured, EnergyFields(applied));
}

TEST(AcquisitionExchange, FreshPagesHoldTheDefaultsAndHandNothingOver) {
    // Spells out the pages' starting values: 10 per second for one minute, and every pulse for
    // 1000 pulses. The fields left out must come back as a new record has them.
    CSettingsRecord expected;
    expected.acqPerPeriod = 10;
    expected.acqPerSecond = true;
    expected.acqMinutes = 1;
    expected.acqEveryNPulses = 1;
    expected.acqDurationPulses = 1000;

    // Both pages sit on one host, so the two checks after the constructors cover both: filling in
    // the starting values must neither hand over nor complain.
    HostFixture f;
    CTabSetAcqPower power(&f.host);
    CTabSetAcqEnergy energy(&f.host);
    EXPECT_TRUE(f.host.calls.isEmpty());
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    // Both pages capture into the same record. Each may write only its own fields, otherwise the
    // second capture would spoil what the first one stored.
    CSettingsRecord captured;
    power.CaptureSettings(captured);
    energy.CaptureSettings(captured);
    EXPECT_EQ(captured, expected);
}

// ---- Defaults --------------------------------------------------------------------------------

TEST(AcquisitionDefaults, PowerPage) {
    PowerPage f;
    // Starting from values that differ from the defaults makes sure the reset has something to
    // change.
    f.page->ApplySettings(NonDefaultRecord());
    f.page->SetFileNameText(QStringLiteral("/measurements/other.acq"));
    // Drops whatever the setup recorded, so the check for hand-overs below speaks for the reset
    // alone.
    f.host.calls.clear();

    f.page->ResetDefaults();
    EXPECT_EQ(f.page->RateText(), QStringLiteral("10"));
    EXPECT_EQ(f.Units(), QStringLiteral("1000"));
    // Days, hours, minutes, seconds: the default duration is one minute.
    EXPECT_EQ(f.Duration(), (QStringList{"0", "0", "1", "0"}));
    EXPECT_EQ(f.page->FileNameText(), QString());
    EXPECT_FALSE(f.page->IsTimeStampChecked());
    EXPECT_TRUE(f.host.calls.isEmpty()) << "the default duration is not handed over";
    EXPECT_TRUE(f.prompt.messages.isEmpty());
}

TEST(AcquisitionDefaults, PowerPageRateIsCheckedAgainstSecondsFirst) {
    // Day and 5000 before: going back to Second must not refuse the 5000 on the way to the
    // default rate.
    PowerPage f;
    // Day goes first because 5000 is far beyond the 10 allowed for Second, the unit a new page
    // starts with.
    f.Box(kDay)->click();
    f.Edit(kRate)->setText(QStringLiteral("5000"));
    f.page->ResetDefaults();
    // The rate ends at 10 in either order, because a 5000 refused for seconds is also cut to 10.
    // Only the empty message list tells the two orders apart.
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_EQ(f.page->RateText(), QStringLiteral("10"));
}

TEST(AcquisitionDefaults, EnergyPage) {
    EnergyPage f;
    f.page->ApplySettings(NonDefaultRecord());
    f.host.calls.clear();

    f.page->ResetDefaults();
    EXPECT_EQ(f.page->PulsesPerSampleText(), QStringLiteral("1"));
    EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("1000"));
    EXPECT_EQ(f.page->FileNameText(), QString());
    EXPECT_FALSE(f.page->IsTimeStampChecked());
    // Writing the duration runs its check, which shares it with the statistics page.
    EXPECT_EQ(f.host.calls, QStringList{"SetPulsesText(1000)"});
}

// ---- Damaged or foreign settings files -------------------------------------------------------

TEST(AcquisitionExchange, PowerPageBringsStoredValuesWithinTheLimits) {
    // Each row damages one copy of the non-default record and states what the page must show
    // afterwards. A rate out of range is reported, while durations are corrected without a
    // message.
    const struct {
        const char* what;
        void (*damage)(CSettingsRecord&);
        const char* rate;
        const char* units;
        QStringList duration;
        QStringList messages;
    } cases[] = {
        {"rate beyond the stored unit",
         [](CSettingsRecord& r) { r.acqPerPeriod = 601; },
         "600",
         "0100",
         {"2", "5", "30", "15"},
         {"The value for minutes must be between 1 and 600"}},
        {"no unit stored: Second, and the rate checked against it",
         [](CSettingsRecord& r) {
             // With the only flag cleared the page falls back to Second. 30 would be fine per
             // minute but exceeds 10 per second, so it becomes 10 and the message names seconds.
             r.acqPerMinute = false;
             r.acqPerPeriod = 30;
         },
         "10",
         "1000",
         {"2", "5", "30", "15"},
         {"The value for seconds must be between 1 and 10"}},
        {"several units stored: the first one",
         [](CSettingsRecord& r) {
             // The base record already has the minute flag, so three flags are set now. Minute
             // comes first of them, and 250 stays because it is within 600.
             r.acqPerHour = true;
             r.acqPerDay = true;
         },
         "250",
         "0100",
         {"2", "5", "30", "15"},
         {}},
        {"durations beyond their maxima and below 0, without a message",
         [](CSettingsRecord& r) {
             // Each part is limited on its own with no carry: 400 days become 365, -2 hours become
             // 0, 60 minutes become 59 rather than another hour, and 1000 seconds become 59.
             r.acqDays = 400;
             r.acqHours = -2;
             r.acqMinutes = 60;
             r.acqSeconds = 1000;
         },
         "250",
         "0100",
         {"365", "0", "59", "59"},
         {}},
        {"no time at all becomes one second",
         [](CSettingsRecord& r) {
             // The -5 hours count as 0, which leaves nothing in any part, and the seconds are then
             // raised to 1. The test for an empty duration therefore has to look at the limited
             // values, not the stored ones.
             r.acqDays = 0;
             r.acqHours = -5;
             r.acqMinutes = 0;
             r.acqSeconds = 0;
         },
         "250",
         "0100",
         {"0", "0", "0", "1"},
         {}},
    };
    for (const auto& c : cases) {
        // A new record and a new page for each row keep damage and messages from carrying over
        // into the next.
        CSettingsRecord record = NonDefaultRecord();
        c.damage(record);
        PowerPage f;
        f.page->ApplySettings(record);
        EXPECT_EQ(f.page->RateText(), QString::fromLatin1(c.rate)) << c.what;
        EXPECT_EQ(f.Units(), QString::fromLatin1(c.units)) << c.what;
        EXPECT_EQ(f.Duration(), c.duration) << c.what;
        EXPECT_EQ(f.prompt.messages, c.messages) << c.what;
        EXPECT_TRUE(f.host.calls.isEmpty()) << c.what;
    }
}

TEST(AcquisitionExchange, PowerPageChecksTheRateEvenWhenItsTextStaysTheSame) {
    PowerPage f;
    // Brings the page to show 600 under Minute, where it is allowed, so that the record applied
    // next writes the very same text.
    f.Box(kMinute)->click();
    f.Edit(kRate)->setText(QStringLiteral("600"));
    CSettingsRecord record = NonDefaultRecord();
    record.acqPerMinute = false;
    record.acqPerSecond = true;
    record.acqPerPeriod = 600;
    // QLineEdit emits no textChanged when the text stays the same, so a check hung on that signal
    // alone would let 600 per second through. Applying has to run the check itself.
    f.page->ApplySettings(record);
    EXPECT_EQ(f.page->RateText(), QStringLiteral("10"));
    EXPECT_EQ(f.prompt.messages, QStringList{"The value for seconds must be between 1 and 10"});
}

TEST(AcquisitionExchange, EnergyPageBringsStoredValuesWithinTheLimits) {
    CSettingsRecord record = NonDefaultRecord();
    // One value too small and one too large: both end at the maximum, since 0 is not raised to 1.
    record.acqDurationPulses = 0;
    record.acqEveryNPulses = 2000000;
    EnergyPage f;
    f.page->ApplySettings(record);
    EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("1000000"));
    EXPECT_EQ(f.page->PulsesPerSampleText(), QStringLiteral("1000000"));
    // The order of the messages shows that the duration is written before the every-nth-pulse
    // count.
    EXPECT_EQ(f.prompt.messages, (QStringList{"The maximum for pulse duration is 1 000 000",
                                              "The maximum for pulses is 1 000 000"}));
    EXPECT_EQ(f.host.calls, QStringList{"SetPulsesText(1000000)"});

    // The same text as shown is checked and shared all the same.
    f.host.calls.clear();
    // Matches the text now shown, so no change signal comes from the entry and the hand-over
    // depends on the explicit check. The other count is still 2000000 in the record.
    record.acqDurationPulses = 1000000;
    f.page->ApplySettings(record);
    EXPECT_EQ(f.host.calls, QStringList{"SetPulsesText(1000000)"});
}

} // namespace

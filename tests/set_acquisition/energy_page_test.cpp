// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "acquisition_fixture.h"
#include "qt_printers.h"

namespace {

// The two entries have the same limits but different wording, so a mixed-up message shows in the
// comparison.
const QString kDurationMessage = QStringLiteral("The maximum for pulse duration is 1 000 000");
const QString kEveryNMessage = QStringLiteral("The maximum for pulses is 1 000 000");

// One table serves both entries: what is written, the text left after the check, and whether a
// message is due.
struct EntryCase {
    const char* written;
    const char* after;
    bool refused;
    int caret; // pulse duration only: the caret after the check
};

// The caret equals the number of digits read, up to 6 in these rows: 25 gives 2 and 99999 gives 5,
// while 1000000 and 1000001 both give 6. Text without a number counts as one digit, like 0, and so
// does -7.
const EntryCase kEntryCases[] = {
    {"0", "1000000", true, 1},    {"-7", "1000000", true, 1},   {"1000001", "1000000", true, 6},
    {"none", "1000000", true, 1}, {"1", "1", false, 1},         {"25", "25", false, 2},
    {"2500", "2500", false, 4},   {"99999", "99999", false, 5}, {"1000000", "1000000", false, 6},
};

TEST(AcquisitionPulses, DurationOutOfRangeBecomesTheMaximumAndIsHandedOver) {
    for (const EntryCase& c : kEntryCases) {
        // A new page for each row starts with 1000 pulses, every pulse sampled and no calls
        // recorded, which the exact comparisons rely on.
        EnergyPage f;
        f.Edit(kPulses)->setText(QString::fromLatin1(c.written));
        EXPECT_EQ(f.page->PulseDurationText(), QString::fromLatin1(c.after)) << c.written;
        EXPECT_EQ(f.prompt.messages, c.refused ? QStringList{kDurationMessage} : QStringList{})
            << c.written;
        // Handed over once, the corrected text included.
        EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("SetPulsesText(%1)").arg(c.after)})
            << c.written;
        // The caret follows the digits of the value read, not of the text shown.
        EXPECT_EQ(f.Edit(kPulses)->cursorPosition(), c.caret) << c.written;
        // A refused duration must not spill over into the other entry, which keeps its default of
        // 1.
        EXPECT_EQ(f.page->PulsesPerSampleText(), QStringLiteral("1")) << c.written;
    }
}

TEST(AcquisitionPulses, EveryNthPulseOutOfRangeBecomesTheMaximum) {
    for (const EntryCase& c : kEntryCases) {
        EnergyPage f;
        // Writing "1" repeats the default, so that row only shows that the value stays as it is.
        f.Edit(kEveryN)->setText(QString::fromLatin1(c.written));
        EXPECT_EQ(f.page->PulsesPerSampleText(), QString::fromLatin1(c.after)) << c.written;
        EXPECT_EQ(f.prompt.messages, c.refused ? QStringList{kEveryNMessage} : QStringList{})
            << c.written;
        EXPECT_TRUE(f.host.calls.isEmpty()) << c.written << ": N is the page's own";
        EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("1000")) << c.written;
    }
}

TEST(AcquisitionPulses, EveryKeystrokeIsCheckedAndEveryFailureSpeaks) {
    EnergyPage f;
    QLineEdit* pulses = f.Edit(kPulses);
    // With everything selected the first key replaces the default 1000; otherwise the digits would
    // be added to it.
    pulses->selectAll();
    QTest::keyClicks(pulses, QStringLiteral("250"));
    EXPECT_EQ(f.host.calls,
              (QStringList{"SetPulsesText(2)", "SetPulsesText(25)", "SetPulsesText(250)"}));
    // The check sets the caret after every key, and it has to stay behind the last digit or the
    // next one would land in the wrong place.
    EXPECT_EQ(f.Edit(kPulses)->cursorPosition(), 3);

    // No message toggle here: each refusal shows its message.
    for (int i = 0; i < 2; ++i) {
        // After the first refusal the entry shows 1000000, so typing 0 over it is a new change and
        // is refused again.
        pulses->selectAll();
        QTest::keyClicks(pulses, QStringLiteral("0"));
    }
    EXPECT_EQ(f.prompt.messages, (QStringList{kDurationMessage, kDurationMessage}));
    EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("1000000"));
}

TEST(AcquisitionPulses, ApplicationWritesAreCheckedButNotHandedBack) {
    EnergyPage f;
    f.page->SetPulsesTextSilently(QStringLiteral("2500"));
    EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("2500"));
    // The write is silent towards the host only: the range check still runs and shows its message.
    f.page->SetPulsesTextSilently(QStringLiteral("0"));
    EXPECT_EQ(f.page->PulseDurationText(), QStringLiteral("1000000"));
    EXPECT_EQ(f.prompt.messages, QStringList{kDurationMessage});
    EXPECT_TRUE(f.host.calls.isEmpty());
    // Suppression has to end with each write, the refused one included, or later typing would no
    // longer reach the statistics page.
    EXPECT_FALSE(f.page->IsSynchronisationSuppressed());
}

TEST(AcquisitionPulses, SharedWithTheEnergyStatisticsPage) {
    PairedPages p;
    // Typing 0 pulses: the message, and both pages show the maximum.
    QLineEdit* pulses = EditById(p.acqEnergy, kPulses);
    pulses->selectAll();
    QTest::keyClicks(pulses, QStringLiteral("0"));
    // The host writes the corrected count into both pages, and as 1000000 is within range no
    // second message may follow.
    EXPECT_EQ(p.prompt.messages, QStringList{kDurationMessage});
    EXPECT_EQ(p.acqEnergy.PulseDurationText(), QStringLiteral("1000000"));
    EXPECT_EQ(p.statsEnergy.PulsesText(), QStringLiteral("1000000"));

    // A count entered on the statistics page shows on the acquisition page.
    EnterText(EditById(p.statsEnergy, 1156), QStringLiteral("3000"));
    EXPECT_EQ(p.acqEnergy.PulseDurationText(), QStringLiteral("3000"));
    // One call for each entry made: the silent writes into the pages do not come back to the host.
    EXPECT_EQ(p.host.calls, (QStringList{"SetPulsesText(1000000)", "SetPulsesText(3000)"}));
}

} // namespace

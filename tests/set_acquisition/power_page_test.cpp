// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "acquisition_fixture.h"
#include "qt_printers.h"

namespace {

// Drives the acquisition power page through its widgets and checks two groups of entries that
// follow different rules. The sampling rate is checked at each change of its text or unit and
// stays within the page, so the host hears nothing of it. The duration entries are checked when
// one is left, and then all four texts go to the host in one SetDurationText call, which also
// carries them to the paired statistics page. The fixtures record prompts and host calls in order,
// and comparing whole lists catches repeated messages and calls as well as wrong ones.
const QString kSecondsMessage = QStringLiteral("The value for seconds must be between 1 and 10");
const QString kMinutesMessage = QStringLiteral("The value for minutes must be between 1 and 600");
const QString kHoursMessage = QStringLiteral("The value for hours must be between 1 and 36000");
const QString kDaysMessage = QStringLiteral("The value for days must be between 1 and 846000");

// ---- Sampling rate -----------------------------------------------------------------------

TEST(AcquisitionRate, EachUnitAllowsTenMeasurementsPerSecond) {
    const struct {
        int unit;
        const char* written;
        const char* after;
        const QString* message; // nullptr: accepted
    } cases[] = {
        {kSecond, "10", "10", nullptr},
        {kSecond, "11", "10", &kSecondsMessage},
        {kSecond, "0", "1", &kSecondsMessage},
        {kSecond, "", "1", &kSecondsMessage},
        {kSecond, "1", "1", nullptr},
        {kMinute, "600", "600", nullptr},
        {kMinute, "601", "600", &kMinutesMessage},
        {kMinute, "-4", "1", &kSecondsMessage},
        {kHour, "36000", "36000", nullptr},
        {kHour, "36001", "36000", &kHoursMessage},
        {kHour, "0", "1", &kSecondsMessage}, // too few in any unit: the seconds message
        {kDay, "864000", "864000", nullptr},
        // The days bound written is 846000, below the 864000 that passes.
        {kDay, "864001", "846000", &kDaysMessage},
        {kDay, "99999999999", "846000", &kDaysMessage},
        {kDay, "x", "1", &kSecondsMessage},
    };
    for (const auto& c : cases) {
        // A new page for each row keeps the unit, rate and messages of one case out of the next.
        PowerPage f;
        f.Box(c.unit)->click();
        // Choosing a unit checks the rate again, so anything that step reported is dropped before
        // the text under test is written.
        f.prompt.messages.clear();

        // QLineEdit::setText emits textChanged but not textEdited, so the check has to react to
        // text that no key typed.
        f.Edit(kRate)->setText(QString::fromLatin1(c.written)); // pasted or set by the program
        const std::string what = "unit " + std::to_string(c.unit) + ", \"" + c.written + '"';
        EXPECT_EQ(f.page->RateText(), QString::fromLatin1(c.after)) << what;
        // Writing the corrected rate back is itself a text change. Comparing the whole list shows
        // that it brings no second message.
        EXPECT_EQ(f.prompt.messages, c.message ? QStringList{*c.message} : QStringList{}) << what;
        // RateUnit counts from 0 for seconds, so the box ids must stay consecutive in the order of
        // the units for this subtraction to hold.
        EXPECT_EQ(f.page->RateUnit(), c.unit - kSecond) << what;
        EXPECT_TRUE(f.host.calls.isEmpty()) << what << ": the rate is the page's own";
    }
}

TEST(AcquisitionRate, CheckedOnEveryKeystroke) {
    PowerPage f;
    QLineEdit* rate = f.Edit(kRate);
    // With the old text selected, the first key replaces it; otherwise the digits would join the
    // rate already there.
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("25"));
    // "2" passes; "25" is refused at once, and the 5 is gone.
    EXPECT_EQ(f.prompt.messages, QStringList{kSecondsMessage});
    EXPECT_EQ(f.page->RateText(), QStringLiteral("10"));

    f.Box(kMinute)->click();
    rate->selectAll();
    // "6", "60" and "600" pass on the way; only the fourth digit makes 6001, which exceeds 600 and
    // is cut back to it.
    QTest::keyClicks(rate, QStringLiteral("6001"));
    EXPECT_EQ(f.prompt.messages, (QStringList{kSecondsMessage, kMinutesMessage}));
    EXPECT_EQ(f.page->RateText(), QStringLiteral("600"));
}

// Goes from days down to seconds, so each switch meets a lower limit and starts from the rate the
// last one left: 50000 becomes 36000, then 600, then 10, with one message per step.
TEST(AcquisitionRate, UnitsAreOneChoiceAndAChangeChecksTheRateAgain) {
    PowerPage f;
    // Units() gives one digit per box, seconds first and days last, with 1 for a checked box.
    EXPECT_EQ(f.Units(), QStringLiteral("1000"));
    f.Box(kDay)->click();
    f.Edit(kRate)->setText(QStringLiteral("50000"));
    ASSERT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_EQ(f.Units(), QStringLiteral("0001"));

    f.Box(kHour)->click();
    EXPECT_EQ(f.Units(), QStringLiteral("0010"));
    EXPECT_EQ(f.page->RateText(), QStringLiteral("36000"));
    f.Box(kMinute)->click();
    EXPECT_EQ(f.page->RateText(), QStringLiteral("600"));
    f.Box(kSecond)->click();
    EXPECT_EQ(f.page->RateText(), QStringLiteral("10"));
    EXPECT_EQ(f.prompt.messages, (QStringList{kHoursMessage, kMinutesMessage, kSecondsMessage}));

    // A click on the checked unit keeps it checked; the rate still fits it.
    f.Box(kSecond)->click();
    EXPECT_EQ(f.Units(), QStringLiteral("1000"));
    EXPECT_EQ(f.page->RateUnit(), 0);
    EXPECT_EQ(f.prompt.messages.size(), 3);
    EXPECT_TRUE(f.host.calls.isEmpty());
}

// ---- Duration --------------------------------------------------------------------------------

TEST(AcquisitionDuration, EntriesAreCheckedWhenLeftAndHandedToTheStatisticsPage) {
    // A new page holds 0 days, 0 hours, 1 minute and 0 seconds, which is where the untouched texts
    // in each row come from. Typing 0 minutes therefore leaves nothing at all, and the page makes
    // that one second.
    const struct {
        const char* what;
        int entry;
        const char* typed;
        QStringList after; // days, hours, minutes, seconds
        const char* message;
    } cases[] = {
        {"no time at all becomes one second", kMinutes, "0", {"0", "0", "0", "1"}, nullptr},
        {"400 days", kDays, "400", {"365", "0", "1", "0"}, "Maximum value for days is 365"},
        {"365 days", kDays, "365", {"365", "0", "1", "0"}, nullptr},
        {"24 hours", kHours, "24", {"0", "23", "1", "0"}, "Maximum value for hours is 23"},
        {"2 hours", kHours, "2", {"0", "2", "1", "0"}, nullptr},
        {"60 minutes", kMinutes, "60", {"0", "0", "59", "0"}, "Maximum value for minutes is 59"},
        {"75 seconds", kSeconds, "75", {"0", "0", "1", "59"}, "Maximum value for seconds is 59"},
        {"typed values have no lower bound", kHours, "-3", {"0", "-3", "1", "0"}, nullptr},
    };
    for (const auto& c : cases) {
        PowerPage f;
        EnterText(f.Edit(c.entry), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.Duration(), c.after) << c.what;
        const QStringList messages =
            c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(f.prompt.messages, messages) << c.what;
        // One call per leaving, even when nothing was refused, and it carries the corrected texts:
        // 75 seconds arrives as 0,0,1,59.
        EXPECT_EQ(f.host.calls,
                  QStringList{QStringLiteral("SetDurationText(%1)").arg(c.after.join(u','))})
            << c.what;
    }
}

TEST(AcquisitionDuration, LeavingByTabOrFocusChecksButAContextMenuDoesNot) {
    PowerPage f;
    f.Edit(kDays)->setText(QStringLiteral("500"));
    // A popup takes the focus only for a while, so the unfinished 500 must survive it unchecked
    // and unsent.
    LeaveEntry(f.Edit(kDays), Qt::PopupFocusReason);
    EXPECT_TRUE(f.host.calls.isEmpty());
    EXPECT_EQ(f.Edit(kDays)->text(), QStringLiteral("500"));

    LeaveEntry(f.Edit(kDays), Qt::TabFocusReason);
    EXPECT_EQ(f.host.calls, QStringList{"SetDurationText(365,0,1,0)"});
    EXPECT_EQ(f.prompt.messages, QStringList{"Maximum value for days is 365"});
}

// The first and third failures show a message and the second stays quiet, though its value is
// still corrected from 30 to 23. With a toggle for each entry, the hours message would have
// appeared too.
TEST(AcquisitionDuration, OneMessageToggleForTheFourEntries) {
    PowerPage f;
    EnterText(f.Edit(kDays), QStringLiteral("400"));
    EnterText(f.Edit(kHours), QStringLiteral("30")); // second failure in a row: quiet
    LeaveEntry(f.Edit(kMinutes));                    // "1" is fine: no failure
    EnterText(f.Edit(kSeconds), QStringLiteral("99"));
    EXPECT_EQ(f.prompt.messages,
              (QStringList{"Maximum value for days is 365", "Maximum value for seconds is 59"}));
    EXPECT_EQ(f.Duration(), (QStringList{"365", "23", "1", "59"}));
}

TEST(AcquisitionDuration, ApplicationWritesAreTakenAsTheyAreAndNotHandedBack) {
    PowerPage f;
    // 400 is above the limit for days, yet it is stored unchanged. The single call expected
    // further down also shows that this write sent nothing itself.
    f.page->SetDurationTexts("400", "0", "0", "0");
    EXPECT_EQ(f.page->DurationTexts(), (CDurationTexts{"400", "0", "0", "0"}));
    // Leaving an entry now checks it again and hands the result over.
    LeaveEntry(f.Edit(kDays));
    EXPECT_EQ(f.prompt.messages, QStringList{"Maximum value for days is 365"});
    EXPECT_EQ(f.host.calls, QStringList{"SetDurationText(365,0,0,0)"});
    EXPECT_FALSE(f.page->IsSynchronisationSuppressed());
}

TEST(AcquisitionDuration, TotalInSecondsWithoutOverflow) {
    PowerPage f;
    f.page->SetDurationTexts("1", "2", "3", "4");
    // 26 hours make 1560 minutes, 1563 with the 3, and so 93784 seconds.
    EXPECT_EQ(f.page->DurationSeconds(), ((1 * 24 + 2) * 60 + 3) * 60 + 4);
    f.page->SetDurationTexts("365", "23", "59", "59");
    // The largest duration the entries accept is one second short of 366 days.
    EXPECT_EQ(f.page->DurationSeconds(), 366LL * 86400 - 1);
    f.page->SetDurationTexts("2000000000", "0", "0", "0"); // beyond 32 bits once in seconds
    // The day count still fits a 32-bit int, but the product is 172800000000000; the LL suffix
    // keeps the expected value in 64 bits as well.
    EXPECT_EQ(f.page->DurationSeconds(), 2000000000LL * 86400);
    f.page->SetDurationTexts("", "x", "1", "");
    // Texts without a number count as 0, which leaves just the one minute.
    EXPECT_EQ(f.page->DurationSeconds(), 60);
    f.page->SetDurationTexts("-1", "0", "0", "5");
    // The sum would be -86400 + 5, and a negative total is reported as 0.
    EXPECT_EQ(f.page->DurationSeconds(), 0);
}

TEST(AcquisitionDuration, SharedWithThePowerStatisticsPage) {
    PairedPages p;
    // Two hours on the statistics page show on the acquisition page...
    p.statsPower.SetDurationTexts("0", "0", "0", "0");
    // Entry 1120 holds the hours on the statistics page, so the 2 appears as the second text.
    EnterText(EditById(p.statsPower, 1120), QStringLiteral("2"));
    EXPECT_EQ(p.acqPower.DurationTexts(), (CDurationTexts{"0", "2", "0", "0"}));
    // ...and a duration checked on the acquisition page shows on the statistics page.
    EnterText(EditById(p.acqPower, kDays), QStringLiteral("500"));
    // The 2 hours entered on the other page are still there, since a hand-over carries the full
    // set of texts and not just the entry that was left.
    EXPECT_EQ(p.statsPower.DurationTexts(), (CDurationTexts{"365", "2", "0", "0"}));
    EXPECT_EQ(p.acqPower.DurationSeconds(), p.statsPower.DurationSeconds());
    // Each change went over once: the written-back texts were not handed back.
    EXPECT_EQ(p.host.calls,
              (QStringList{"SetDurationText(0,2,0,0)", "SetDurationText(365,2,0,0)"}));
    EXPECT_EQ(p.prompt.messages, QStringList{"Maximum value for days is 365"});
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "set_display_fixture.h"

namespace {

// ---- Continuous / Fixed / Save statistics ----------------------------------------------

struct RunBoxes {
    bool continuous;
    bool fixed;
    bool save;
    bool operator==(const RunBoxes&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RunBoxes& b) {
    return os << "continuous " << b.continuous << ", fixed " << b.fixed << ", save " << b.save;
}

enum class Box { Continuous, Fixed, Save };

// Runs the same clicks on either statistics page; the ids of the continuous and fixed boxes differ
// between them, that of the save box is common. The cases pin down two rules: after each click
// exactly one of continuous and fixed is checked, and checking continuous clears save, whereas
// reaching continuous by unchecking fixed keeps it.
template <class Page> void CheckRunBoxLogic(int continuousId, int fixedId) {
    const struct {
        const char* what;
        RunBoxes before;
        Box clicked;
        RunBoxes after;
    } cases[] = {
        {"save while continuous switches to fixed",
         {true, false, false},
         Box::Save,
         {false, true, true}},
        {"continuous clears save and fixed",
         {false, true, true},
         Box::Continuous,
         {true, false, false}},
        {"unchecking continuous checks fixed",
         {true, false, false},
         Box::Continuous,
         {false, true, false}},
        {"fixed clears continuous", {true, false, false}, Box::Fixed, {false, true, false}},
        {"unchecking fixed checks continuous",
         {false, true, false},
         Box::Fixed,
         {true, false, false}},
        {"unchecking fixed leaves save alone",
         {false, true, true},
         Box::Fixed,
         {true, false, true}},
        {"unchecking save changes nothing else",
         {false, true, true},
         Box::Save,
         {false, true, false}},
    };
    for (const auto& c : cases) {
        PageFixture<Page> f;
        QCheckBox* continuous = f.Box(continuousId);
        QCheckBox* fixed = f.Box(fixedId);
        QCheckBox* save = f.Box(CStatisticsSettingsPage::kSaveStatisticsId);
        // setChecked emits toggled but not clicked, so the three boxes can be put into the
        // starting state one by one without a user click being simulated.
        continuous->setChecked(c.before.continuous);
        fixed->setChecked(c.before.fixed);
        save->setChecked(c.before.save);
        QCheckBox* target = c.clicked == Box::Continuous ? continuous
                            : c.clicked == Box::Fixed    ? fixed
                                                         : save;
        target->click(); // as the user's click: toggles, then reports it
        const RunBoxes after{f.page->IsContinuousChecked(), f.page->IsFixedChecked(),
                             f.page->IsSaveStatisticsChecked()};
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(f.page->IsContinuousRun(), !c.after.fixed) << c.what;
        // Box clicks stay within the page: nothing is reported to the host, unlike the duration
        // and pulse entries, which are handed over.
        EXPECT_TRUE(f.host.calls.isEmpty()) << c.what;
    }
}

TEST(StatisticsRunBoxes, PowerPage) {
    CheckRunBoxLogic<CTabSetDisplayStats>(1109, 1111);
}

TEST(StatisticsRunBoxes, EnergyPage) {
    CheckRunBoxLogic<CTabSetDisplayStatsE>(1147, 1148);
}

// ---- Duration of the power page ------------------------------------------------------------

constexpr int kDays = 1119, kHours = 1120, kMinutes = 1121, kSeconds = 1122;

struct PowerPage : PageFixture<CTabSetDisplayStats> {
    // Goes through the page's setter, as the application would, and so leaves no call on the host.
    void SetAll(const char* d, const char* h, const char* m, const char* s) {
        page->SetDurationTexts(QString::fromLatin1(d), QString::fromLatin1(h),
                               QString::fromLatin1(m), QString::fromLatin1(s));
    }
    // Reads the widgets in the argument order of SetDurationText, because the test below joins
    // such a list into the expected call.
    QStringList Texts() {
        return {Edit(kDays)->text(), Edit(kHours)->text(), Edit(kMinutes)->text(),
                Edit(kSeconds)->text()};
    }
};

TEST(StatisticsDuration, EntriesAreCheckedAndHandedToTheAcquisitionPage) {
    const struct {
        const char* what;
        int entry;
        const char* typed;
        QStringList after; // days, hours, minutes, seconds
        // Null where the text is accepted or corrected silently: raising a zero duration to one
        // second gives no message.
        const char* message;
    } cases[] = {
        {"no time at all becomes one second", kSeconds, "0", {"0", "0", "0", "1"}, nullptr},
        {"also when the days entry is left", kDays, "0", {"0", "0", "0", "1"}, nullptr},
        {"400 days", kDays, "400", {"365", "0", "0", "0"}, "Maximum value for days is 365"},
        {"365 days", kDays, "365", {"365", "0", "0", "0"}, nullptr},
        {"24 hours", kHours, "24", {"0", "23", "0", "0"}, "Maximum value for hours is 23"},
        {"2 hours", kHours, "2", {"0", "2", "0", "0"}, nullptr},
        {"60 minutes", kMinutes, "60", {"0", "0", "59", "0"}, "Maximum value for minutes is 59"},
        {"75 seconds", kSeconds, "75", {"0", "0", "0", "59"}, "Maximum value for seconds is 59"},
        {"no lower bound", kDays, "-3", {"-3", "0", "0", "0"}, nullptr},
    };
    for (const auto& c : cases) {
        PowerPage f;
        // A fresh page starts at one minute; zeroing it lets a typed 0 make the whole duration
        // zero, the case that turns into 0,0,0,1.
        f.SetAll("0", "0", "0", "0");
        EnterText(f.Edit(c.entry), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.Texts(), c.after) << c.what;
        const QStringList messages =
            c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(f.prompt.messages, messages) << c.what;
        // One call with the corrected texts is expected, so checking comes before handing over: 24
        // hours goes out as SetDurationText(0,23,0,0). All four parts travel together, whichever
        // entry was edited.
        EXPECT_EQ(f.host.calls,
                  QStringList{QStringLiteral("SetDurationText(%1)").arg(c.after.join(u','))})
            << c.what;
    }
}

TEST(StatisticsDuration, OneMessageToggleForTheFourEntries) {
    // The page starts at 0,0,1,0. Failures share one toggle whichever entry they come from: 400
    // days speaks, 30 hours is quiet, 99 seconds speaks again. Quiet does not mean accepted, as
    // the hours are still cut to 23.
    PowerPage f;
    EnterText(f.Edit(kDays), QStringLiteral("400"));
    EnterText(f.Edit(kHours), QStringLiteral("30")); // second failure in a row: quiet
    LeaveEntry(f.Edit(kMinutes));                    // "1" is fine: no failure
    EnterText(f.Edit(kSeconds), QStringLiteral("99"));
    EXPECT_EQ(f.prompt.messages,
              (QStringList{"Maximum value for days is 365", "Maximum value for seconds is 59"}));
    EXPECT_EQ(f.Texts(), (QStringList{"365", "23", "1", "59"}));
}

TEST(StatisticsDuration, RunDurationInSeconds) {
    PowerPage f;
    f.SetAll("1", "2", "3", "4");
    // One day and 2 hours are 26 hours, with the 3 minutes 1563 minutes, and so 93784 seconds.
    EXPECT_EQ(f.page->DurationSeconds(), ((1 * 24 + 2) * 60 + 3) * 60 + 4);
    f.SetAll("365", "23", "59", "59");
    EXPECT_EQ(f.page->DurationSeconds(), 366LL * 86400 - 1); // 365 days and 23:59:59
    // Blank or non-numeric parts count as zero, leaving the one minute.
    f.SetAll("", "x", "1", "");
    EXPECT_EQ(f.page->DurationSeconds(), 60);
    // Minus two days plus five seconds would be -172795; the result is held at 0 rather than going
    // negative.
    f.SetAll("-2", "0", "0", "5");
    EXPECT_EQ(f.page->DurationSeconds(), 0);
    EXPECT_TRUE(f.host.calls.isEmpty()) << "texts written by the application are not sent back";
}

// The application's side of the shared duration: it writes what the page hands over into
// the acquisition page and back into the statistics page.
struct WritingBackHost : RecordingSettingsHost {
    using RecordingSettingsHost::RecordingSettingsHost;
    // Filled in after the pages exist, since their constructors already need the host. That works
    // because neither page calls the host while it is built.
    CTabSetDisplayStats* power = nullptr;
    CTabSetDisplayStatsE* energy = nullptr;
    QList<bool> suppressedWhileWriting;

    // Writes back at once, while the page is still inside its own handover. The call is recorded
    // first, so a page that handed the written texts over again would show up as a second entry in
    // calls.
    void SetDurationText(const QString& d, const QString& h, const QString& m,
                         const QString& s) override {
        RecordingSettingsHost::SetDurationText(d, h, m, s);
        power->SetDurationTexts(d, h, m, s);
    }
    void SetPulsesText(const QString& pulses) override {
        RecordingSettingsHost::SetPulsesText(pulses);
        energy->SetPulsesTextSilently(pulses);
    }
};

TEST(StatisticsSynchronisation, TextsWrittenBackAreNotHandedOverAgain) {
    RecordingPrompt prompt;
    WritingBackHost host(nullptr, &prompt);
    CTabSetDisplayStats power(&host);
    CTabSetDisplayStatsE energy(&host);
    host.power = &power;
    host.energy = &energy;
    for (int id : {kDays, kHours, kMinutes, kSeconds})
        QObject::connect(EditById(power, id), &QLineEdit::textChanged, &power, [&] {
            // Samples the flag at the moment a text changes; textChanged is emitted for typing and
            // for writes by code, but not when the new text equals the old.
            host.suppressedWhileWriting << power.IsSynchronisationSuppressed();
        });
    QObject::connect(EditById(energy, 1156), &QLineEdit::textChanged, &energy,
                     [&] { host.suppressedWhileWriting << energy.IsSynchronisationSuppressed(); });

    // Each of the two entries leaves one sample, from the typing itself. The host then writes back
    // identical texts, which emits nothing, so two samples are expected below and not more.
    EnterText(EditById(power, kHours), QStringLiteral("5"));
    EnterText(EditById(energy, 1156), QStringLiteral("2500"));

    EXPECT_EQ(host.calls, (QStringList{"SetDurationText(0,5,1,0)", "SetPulsesText(2500)"}));
    // Typing is not suppressed; the application's writes are.
    EXPECT_EQ(host.suppressedWhileWriting, (QList<bool>{false, false}));
    EXPECT_FALSE(power.IsSynchronisationSuppressed());
    EXPECT_FALSE(energy.IsSynchronisationSuppressed());
    EXPECT_EQ(power.DurationTexts(), (CDurationTexts{"0", "5", "1", "0"}));

    host.suppressedWhileWriting.clear();
    // Now all four parts differ from 0,5,1,0 and 77 differs from 2500, so each of the five writes
    // changes its entry and leaves a sample, taken with the flag set.
    power.SetDurationTexts("1", "2", "3", "4");
    energy.SetPulsesTextSilently("77");
    EXPECT_EQ(host.suppressedWhileWriting, (QList<bool>{true, true, true, true, true}));
    EXPECT_FALSE(power.IsSynchronisationSuppressed());
    // Silent concerns the handover alone: the written text still sets the limit.
    EXPECT_EQ(energy.PulseLimit(), 77);
}

// ---- Pulses of the energy page ---------------------------------------------------------------

TEST(StatisticsPulses, OutOfRangeBecomesTheMaximum) {
    const QString message = QStringLiteral("Please enter a value between 1 and 1000000 pulses.");
    const struct {
        const char* typed;
        const char* after;
        bool refused;
    } cases[] = {
        {"0", "1000000", true},    {"-5", "1000000", true}, {"1000001", "1000000", true},
        {"none", "1000000", true}, {"1", "1", false},       {"1000000", "1000000", false},
    };
    for (const auto& c : cases) {
        PageFixture<CTabSetDisplayStatsE> f;
        EnterText(f.Edit(1156), QString::fromLatin1(c.typed));
        // A refused entry becomes the maximum even when it was too small: "0" and "-5" end as
        // 1000000, not as 1. The host receives the corrected text.
        EXPECT_EQ(f.page->PulsesText(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(f.prompt.messages, c.refused ? QStringList{message} : QStringList{}) << c.typed;
        EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("SetPulsesText(%1)").arg(c.after)})
            << c.typed;
    }

    // The toggle: the second failure in a row is quiet, the third speaks again.
    PageFixture<CTabSetDisplayStatsE> f;
    // Each round is corrected to 1000000, so the 0 typed next is a new failure. Of the three, the
    // first and third speak, hence two messages.
    for (int i = 0; i < 3; ++i)
        EnterText(f.Edit(1156), QStringLiteral("0"));
    EXPECT_EQ(f.prompt.messages, (QStringList{message, message}));
    EXPECT_EQ(f.page->PulseLimit(), 1000000);
}

// ---- File name -------------------------------------------------------------------------------

template <class Page> void CheckFileNameDialog() {
    const QString chosen = QStringLiteral("/measurements/first run.acq");
    PageFixture<Page> f;
    QLineEdit* name = f.Edit(CStatisticsSettingsPage::kFileNameId);
    EXPECT_TRUE(name->isReadOnly());

    f.prompt.saveFileAnswer = chosen;
    QTest::mouseClick(ButtonById(*f.page, CStatisticsSettingsPage::kBrowseId), Qt::LeftButton);
    ASSERT_EQ(f.prompt.saveRequests.size(), 1u);
    EXPECT_EQ(f.prompt.saveRequests[0].defaultSuffix, QStringLiteral("acq"));
    EXPECT_EQ(f.prompt.saveRequests[0].initialName, QStringLiteral("*.acq"));
    EXPECT_EQ(f.prompt.saveRequests[0].filter,
              QStringLiteral("Acq Files (*.ACQ);;All Files (*.*)"));
    // The name goes to the application, which shows it on all four pages.
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("SetFileName(%1)").arg(chosen)});
    // The test plays the application's part here and writes the name into the page.
    f.page->SetFileNameText(chosen);
    EXPECT_EQ(f.page->FileNameText(), chosen);

    // Cancelled: nothing changes.
    f.prompt.saveFileAnswer.clear();
    QTest::mouseClick(ButtonById(*f.page, CStatisticsSettingsPage::kBrowseId), Qt::LeftButton);
    // The dialog is asked for a second time, yet no further SetFileName call is recorded, which
    // also shows that SetFileNameText sends nothing back.
    EXPECT_EQ(f.prompt.saveRequests.size(), 2u);
    EXPECT_EQ(f.host.calls.size(), 1);
    EXPECT_EQ(name->text(), chosen);
}

TEST(StatisticsFileName, PowerPage) {
    CheckFileNameDialog<CTabSetDisplayStats>();
}

TEST(StatisticsFileName, EnergyPage) {
    CheckFileNameDialog<CTabSetDisplayStatsE>();
}

} // namespace

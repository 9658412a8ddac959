// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

#include "measure_rig.h"

// The checked entries, the correction switches, the trigger-level default and the switches
// sent as they are, on a connected page. The pyroelectric head (category 1, energy mode)
// has every entry enabled.

namespace {

// Adds only a connected starting state to MeasureRig. Connecting leaves nothing on the timeline,
// so a test can compare its first TakeTimeline() with exactly what its own actions caused.
struct ConnectedRig : MeasureRig {
    explicit ConnectedRig(int category = 1, bool attenuator = true)
        : MeasureRig(HeadStatus(category, attenuator)) {
        Connect();
    }
    // Multiplier and offset edits take input only once switched on.
    void SwitchCorrectionOn(const char* edit) {
        // Every id other than edit1050 falls through to check1049, so call this only for edit1050
        // or edit1051. It is a click, not a set: a second call for the same edit would switch the
        // correction off again.
        Click(QByteArray(edit) == "edit1050" ? "check1048" : "check1049");
        // Switching on sends a command and a notification of its own, such as *MUL1.000000 and
        // OnMultiplierChanged(1). They are dropped here so that the caller sees only what the
        // entry sends.
        TakeTimeline();
    }
};

const QString kWavelengthMessage = QStringLiteral("Please enter a value between 400 and 1100");
const QString kMultiplierMessage =
    QStringLiteral("Please enter a value between 0.000200 and 5000.000000");
const QString kOffsetMessage =
    QStringLiteral("Please enter a value between -10000.000000 and 10000.000000");
const QString kTriggerMessage =
    QStringLiteral("Please enter a value between 0.100000 and 99.900002");

} // namespace

// Each limit is tried as the last accepted value and again just outside it. The commands also pin
// the number formats: the wavelength is padded to five digits (400 gives 00400), multiplier and
// offset fill eight characters including sign and point (5000.000, -10000.0), and the trigger
// level fills four (0.10, 99.9).
TEST(SetMeasureEntries, EachEntryAtAndBeyondItsLimits) {
    const struct {
        const char* edit;
        const char* typed;
        QStringList timeline;  // what the monitor receives, or the message shown
        // For a refused value this is what the page held after connecting: 1064, 1, 0 or 2.
        const char* textAfter; // refused: the last accepted value again
    } cases[] = {
        {"edit1038", "400", {"*PWC00400"}, "400"},
        {"edit1038", "1100", {"*PWC01100"}, "1100"},
        {"edit1038", "399", {"message: " + kWavelengthMessage}, "1064"},
        {"edit1038", "1101", {"message: " + kWavelengthMessage}, "1064"},
        {"edit1050", "0.0002", {"*MUL0.000200", "OnMultiplierChanged(0)"}, "0.0002"},
        {"edit1050", "5000", {"*MUL5000.000", "OnMultiplierChanged(5000)"}, "5000"},
        {"edit1050", "0", {"message: " + kMultiplierMessage}, "1"},
        {"edit1050", "5000.01", {"message: " + kMultiplierMessage}, "1"},
        {"edit1051", "-10000", {"*OFF-10000.0", "OnOffsetChanged(-10000)"}, "-10000"},
        {"edit1051", "10000", {"*OFF10000.00", "OnOffsetChanged(10000)"}, "10000"},
        {"edit1051", "-10000.5", {"message: " + kOffsetMessage}, "0"},
        {"edit1051", "10001", {"message: " + kOffsetMessage}, "0"},
        {"edit1054", "0.1", {"*STL0.10"}, "0.1"},
        {"edit1054", "99.9", {"*STL99.9"}, "99.9"},
        {"edit1054", "0.09", {"message: " + kTriggerMessage}, "2"},
        {"edit1054", "100", {"message: " + kTriggerMessage}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        // A new rig for each case keeps the cases independent: an accepted value would change the
        // text a later refusal restores, and a refusal would silence the next one.
        ConnectedRig rig;
        // Only these two edits start disabled; the wavelength and trigger edits take input as soon
        // as the page is connected.
        if (QByteArray(c.edit) == "edit1050" || QByteArray(c.edit) == "edit1051")
            rig.SwitchCorrectionOn(c.edit);
        rig.Enter(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(rig.TakeTimeline(), c.timeline);
        EXPECT_EQ(rig.Edit(c.edit)->text(), QString::fromLatin1(c.textAfter));
    }
}

TEST(SetMeasureEntries, ARefusalShowsItsMessageOnlyEverySecondTimeInARow) {
    // The box takes the focus from the edit and the check runs again on the same text; that
    // second run stays silent. Without a focus change the next refusal is the silent one.
    const struct {
        const char* edit;
        const char* refused;
        QString message;
    } cases[] = {
        {"edit1038", "1", kWavelengthMessage},
        {"edit1050", "-1", kMultiplierMessage},
        {"edit1051", "20000", kOffsetMessage},
        {"edit1054", "0", kTriggerMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        ConnectedRig rig;
        if (QByteArray(c.edit) == "edit1050" || QByteArray(c.edit) == "edit1051")
            rig.SwitchCorrectionOn(c.edit);
        // Holds the running total of messages after each attempt, not the number each attempt
        // added.
        QList<qsizetype> shown;
        for (int attempt = 0; attempt < 3; ++attempt) {
            rig.Enter(c.edit, QString::fromLatin1(c.refused));
            shown << rig.prompt.messages.size();
        }
        // The first attempt shows the message (1), the second is silent (still 1) and the third
        // shows it again (2).
        EXPECT_EQ(shown, (QList<qsizetype>{1, 1, 2}));
        EXPECT_EQ(rig.prompt.messages, (QStringList{c.message, c.message}));
        EXPECT_EQ(rig.Written(), QString()); // nothing refused is ever sent
    }
}

// Setting the text sends nothing by itself; the value goes out only when one of the leaving or
// confirming actions runs the check. The last two cases prove the opposite side, with an empty
// timeline.
TEST(SetMeasureEntries, EnterTabAndLossOfFocusRunTheCheck) {
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> act;
        QStringList timeline;
    } cases[] = {
        {"Enter", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, {"*PWC00500"}},
        {"keypad Enter", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Enter); }, {"*PWC00500"}},
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }, {"*PWC00500"}},
        {"Shift+Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backtab); }, {"*PWC00500"}},
        {"focus lost",
         [](QLineEdit* e) {
             // The event is delivered directly, so the case does not depend on the window really
             // having the focus. sendEvent handles it before returning and does not take
             // ownership, so a local object is enough.
             QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
             QApplication::sendEvent(e, &out);
         },
         {"*PWC00500"}},
        {"context menu opened",
         [](QLineEdit* e) {
             // A popup takes the focus only for a while and the user is still in the entry, so
             // this reason must not run the check on half-typed text.
             QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
             QApplication::sendEvent(e, &out);
         },
         {}},
        {"another key", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Right); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectedRig rig;
        QLineEdit* edit = rig.Edit("edit1038");
        edit->setText(QStringLiteral("500"));
        c.act(edit);
        EXPECT_EQ(rig.TakeTimeline(), c.timeline);
    }
}

// Follows both corrections through on, edited and off in one rig, because the virtual scale state
// depends on the two together.
TEST(SetMeasureEntries, SwitchingACorrectionOffSendsItsNeutralValue) {
    ConnectedRig rig;
    rig.Click("check1048");
    rig.Enter("edit1050", QStringLiteral("3"));
    rig.Click("check1049");
    rig.Enter("edit1051", QStringLiteral("-2.5"));
    // Switching on sends the value the edit holds, here still 1 and 0. The offset notification
    // carries a whole number, so -2.5 is announced as -2 while the command keeps -2.50000.
    EXPECT_EQ(rig.TakeTimeline(),
              (QStringList{"*MUL1.000000", "OnMultiplierChanged(1)", "*MUL3.000000",
                           "OnMultiplierChanged(3)", "*OFF0.000000", "OnOffsetChanged(0)",
                           "*OFF-2.50000", "OnOffsetChanged(-2)"}));
    EXPECT_EQ(rig.monitor->GetMultiplierText(), QStringLiteral("3"));
    EXPECT_TRUE(rig.settings->State().VirtualScale());

    // Off sends 1 and 0 whatever the edits hold; the notice goes only once both are off.
    rig.Click("check1048");
    EXPECT_EQ(rig.TakeTimeline(), (QStringList{"*MUL1.000000", "OnMultiplierChanged(1)"}));
    // The offset is still on at this point, so switching off the multiplier alone must not clear
    // the state.
    EXPECT_TRUE(rig.settings->State().VirtualScale());
    rig.Click("check1049");
    EXPECT_EQ(rig.TakeTimeline(), (QStringList{"*OFF0.000000", "OnOffsetChanged(0)"}));
    EXPECT_FALSE(rig.settings->State().VirtualScale());
    EXPECT_FALSE(rig.Edit("edit1050")->isEnabled());
    EXPECT_FALSE(rig.Edit("edit1051")->isEnabled());
    // The disabled edit keeps the user's 3 although 1 was sent, so the edit's text does not tell
    // which multiplier is in force; the monitor's text does.
    EXPECT_EQ(rig.Edit("edit1050")->text(), QStringLiteral("3"));
    EXPECT_EQ(rig.monitor->GetMultiplierText(), QStringLiteral("not activated"));
    EXPECT_EQ(rig.monitor->GetOffsetText(), QStringLiteral("not activated"));
}

TEST(SetMeasureEntries, DefaultSendsTwoPercentAndShowsIt) {
    ConnectedRig rig;
    rig.Enter("edit1054", QStringLiteral("50"));
    // setText runs no check, so 500 stays in the edit unrefused until the button is clicked. The
    // click must then ignore it and show no message.
    rig.Edit("edit1054")->setText(QStringLiteral("500")); // a refused value left in the edit
    rig.Click("button1056");
    // Commands written with no notification or message between them form a single timeline entry,
    // hence one string for the two trigger levels.
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*STL50.0*STL2.00"});
    EXPECT_EQ(rig.Edit("edit1054")->text(), QStringLiteral("2"));
    EXPECT_EQ(rig.monitor->GetTriggerLevelText(), QStringLiteral("2 %"));

    // The default request is used up: what is typed next is read, and Enter does not
    // press "Default" again.
    rig.Enter("edit1054", QStringLiteral("7.5"));
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*STL7.50"});
}

// Two clicks return each box to its starting state, so the pair of commands shows both the start
// and the order. A box that starts checked sends 0 first, the others send 1 first.
TEST(SetMeasureEntries, SwitchesAreSentAsTheyAre) {
    const struct {
        int category;
        const char* box;
        QStringList twoClicks;
    } cases[] = {
        {0, "check1045", {"*ANT0", "*ANT1"}}, // anticipation starts checked on a thermal head
        {1, "check1046", {"*ATT1", "*ATT0"}},
        {1, "check1053", {"*ET1", "*ET0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ConnectedRig rig(c.category, true);
        rig.Click(c.box);
        rig.Click(c.box);
        // Nothing is notified between the clicks, so both commands are expected joined, for
        // example *ANT0*ANT1.
        EXPECT_EQ(rig.TakeTimeline(), QStringList{c.twoClicks.join(QString())});
    }
}

TEST(SetMeasureEntries, RangeSelection) {
    ConnectedRig rig(0);
    rig.Choose("combo1042", 3); // 30 mW: scale 19 + 3 - 1
    // Position 0 is "Auto" and must take its own path instead of the scale arithmetic used for the
    // positions below it.
    rig.Choose("combo1042", 0);
    EXPECT_EQ(rig.TakeTimeline(),
              (QStringList{"*SCS21", "OnScaleChanged(21)", "*SAS1", "OnAutoScaleSelected()"}));
}

// With the arithmetic for fixed ranges, position 0 would give 19 + 0 - 1 = 18, one below the
// head's lowest scale. The test makes auto range fail and checks that the code stops at the
// message instead of falling through to that.
TEST(SetMeasureEntries, FailedAutoRangeIsReportedAndGoesNoFurther) {
    struct AutoScaleFails : CLumetraMonitor {
        using CLumetraMonitor::CLumetraMonitor;
        // Replaces the whole call, so neither *SAS1 nor OnAutoScaleSelected() can appear on the
        // timeline.
        bool SetAutoScale() override { return false; }
    };
    // Uses MeasureRig directly because ConnectedRig has no way to pass in a factory for the
    // monitor.
    MeasureRig rig(HeadStatus(0), [](const MonitorEnvironment& environment) {
        return std::make_unique<AutoScaleFails>(environment);
    });
    rig.Connect();
    // Moves the list off "Auto" first, so that choosing position 0 afterwards is a real change.
    rig.Choose("combo1042", 2);
    rig.Choose("combo1042", 0);
    // No scale below the head's lowest (*SCS18) is asked for after the failure.
    EXPECT_EQ(rig.TakeTimeline(),
              (QStringList{"*SCS20", "OnScaleChanged(20)",
                           "message: Auto set range failed. Please disconnect, connect and try "
                           "again."}));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "colored_group_box.h"
#include "measure_rig.h"
#include "settings_record.h"

// The page as a whole: its groups, keys and scrolling, and its silence while not connected.

TEST(SetMeasurePage, GroupsInOrderWithTheirIcons) {
    MeasureRig rig(HeadStatus(0));
    const struct {
        const char* id;
        const char* title;
    } groups[] = {{"group1035", "Wavelength"},
                  {"group1041", "Range"},
                  {"group1043", "Measure Mode"},
                  {"group1047", "Corrections"},
                  {"group1052", "Trigger Level"}};
    // Below any valid top, so that a first group at y = 0 still passes the strict comparison.
    int previousTop = -1;
    rig.page->resize(500, 900);
    // The page is shown before positions are read, since a layout places its widgets only when it
    // is activated.
    rig.page->show();
    for (const auto& g : groups) {
        SCOPED_TRACE(g.id);
        auto* group = rig.Find<CColoredGroupBox>(g.id);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Title(), QString::fromLatin1(g.title));
        EXPECT_EQ(group->IconSize(), CXGroupBox::kIconSize); // the icon resource is there
        EXPECT_GT(group->y(), previousTop);
        previousTop = group->y();
    }
    EXPECT_EQ(rig.Find<QLabel>("label1104")->text(), QStringLiteral("Enter Wavelength:"));
    rig.page->SetWavelengthLabelText(QStringLiteral("Longueur d'onde :"));
    EXPECT_EQ(rig.Find<QLabel>("label1104")->text(), QStringLiteral("Longueur d'onde :"));
}

TEST(SetMeasurePage, EscapeGoesToTheWindowAroundAndThePageStays) {
    struct Around : QWidget {
        int escapes = 0;
        // Qt offers a key event to the parent widget when the child ignores it, so the count rises
        // only if the entry and the page both let Escape through. A page that closed itself on
        // Escape, as a QDialog does, would fail the visibility check instead.
        void keyPressEvent(QKeyEvent* event) override {
            if (event->key() == Qt::Key_Escape)
                ++escapes;
        }
    } around;
    MeasureRig rig(HeadStatus(0));
    // setParent hides a widget, so the parent is set before around.show(), which then shows the
    // page with it.
    rig.page->setParent(&around);
    around.show();
    QTest::keyClick(rig.Edit("edit1038"), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(around.escapes, 1);
    EXPECT_TRUE(rig.page->isVisible());
    rig.page->setParent(nullptr); // the rig owns the page
}

TEST(SetMeasurePage, ScrollsWhenThePaneIsSmallerThanThePage) {
    MeasureRig rig(HeadStatus(0));
    auto* scroll = rig.Find<QScrollArea>("pageScroll");
    rig.page->resize(1200, 1600);
    rig.page->show();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);

    rig.page->resize(150, 150);
    QCoreApplication::processEvents();
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    // Moves the bar away from 0 first; otherwise the check after the resize would pass without any
    // reset.
    scroll->verticalScrollBar()->setValue(40);
    rig.page->resize(160, 160); // a new size starts from the top left corner again
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
}

TEST(SetMeasurePage, ScrollStepsAreFractionsOfWhatDoesNotFit) {
    // The same steps as the Set Display pages: vertical line r / 100, page r / 10,
    // horizontal r / 10, a wheel notch r / 25, each at least one pixel.
    MeasureRig rig(HeadStatus(0));
    auto* scroll = rig.Find<QScrollArea>("pageScroll");
    rig.page->show();
    // Integer division with a floor of one pixel: a range of 730 gives a line step of 7, while a
    // range of 60 would give 0 and is raised to 1.
    const auto step = [](int range, int divisor) { return std::max(1, range / divisor); };
    for (const QSize size : {QSize(150, 150), QSize(300, 420), QSize(420, 200)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        rig.page->resize(size);
        QCoreApplication::processEvents();
        QScrollBar* vertical = scroll->verticalScrollBar();
        QScrollBar* horizontal = scroll->horizontalScrollBar();
        const int r = vertical->maximum();
        ASSERT_GT(r, 0);
        EXPECT_EQ(vertical->singleStep(), step(r, 100));
        EXPECT_EQ(vertical->pageStep(), step(r, 10));
        // Not every size has to leave something over horizontally, so these steps are checked only
        // when there is a range to divide.
        if (horizontal->maximum() > 0) {
            EXPECT_EQ(horizontal->singleStep(), step(horizontal->maximum(), 10));
            EXPECT_EQ(horizontal->pageStep(), step(horizontal->maximum(), 10));
        }
        const QPointF at(10, 10);
        // An angle delta of 120 is one notch of a usual wheel, and the minus sign scrolls down.
        // The pixel delta is left null so that only the angle counts.
        QWheelEvent notch(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll->viewport(), &notch);
        // Holds only because the resize put the bar back to 0, so the value is the one step just
        // made. Qt's usual three lines per notch would give 30 for a range of 1000, not 40.
        EXPECT_EQ(vertical->value(), step(r, 25));
    }
}

namespace {

// Everything a user (or a loaded settings file) can do to the page.
void UseEveryControl(MeasureRig& rig) {
    // The boxes come first because check1048 and check1049 open the multiplier and offset entries
    // used next.
    for (const char* box : {"check1048", "check1049", "check1045", "check1046", "check1053"})
        rig.Click(box);
    // Two values per entry, one of them extreme, such as 150 for a trigger level in percent.
    // Messages go into the timeline like commands, so a complaint about a value would be noticed
    // too.
    const struct {
        const char* edit;
        const char* typed;
    } entries[] = {{"edit1038", "1"},   {"edit1038", "800"}, {"edit1050", "0"},
                   {"edit1050", "2"},   {"edit1051", "1e6"}, {"edit1051", "3"},
                   {"edit1054", "150"}, {"edit1054", "4"}};
    for (const auto& e : entries)
        rig.Enter(e.edit, QString::fromLatin1(e.typed));
    rig.Click("button1056");
    // The count is read again for each position, since a pyro head has two modes and a
    // disconnected page has empty lists. Ending at 0 leaves the first item chosen where there is
    // one.
    for (const char* list : {"combo1042", "combo1044"})
        for (int position : {2, 1, 0})
            if (position < rig.List(list)->count())
                rig.Choose(list, position);
    // Range and mode position 1 differ from the 0 chosen above, so applying the record asks for
    // real changes.
    CSettingsRecord record;
    record.wavelength = 700;
    record.rangePosition = 1;
    record.modePosition = 1;
    record.multiplierOn = true;
    record.multiplier = 2.0f;
    record.externalTrigger = true;
    rig.page->ApplySettings(record);
}

} // namespace

TEST(SetMeasurePage, NothingIsSentOrShownWhileNotConnected) {
    {
        SCOPED_TRACE("built from the monitor, not yet marked connected");
        MeasureRig rig(HeadStatus(1, true));
        rig.settings->TakeStatus();
        // Drops what the rebuild itself sent: mode and range go out even when the page is not
        // marked connected.
        rig.TakeTimeline();
        ASSERT_TRUE(rig.Box("check1053")->isEnabled()); // the switches are there to click
        UseEveryControl(rig);
        EXPECT_EQ(rig.TakeTimeline(), QStringList());
    }
    {
        SCOPED_TRACE("after the disconnection step");
        MeasureRig rig(HeadStatus(1, true));
        rig.Connect();
        // Gives the multiplier a state other than its default, so that the later checks for a
        // cleared box and the text "1" prove a reset.
        rig.Click("check1048");
        rig.Enter("edit1050", QStringLiteral("4"));
        rig.TakeTimeline();
        rig.settings->OnDisconnected();
        // No command starting with * may appear, only the notice of mode 6, the mode of a monitor
        // that was just opened.
        EXPECT_EQ(rig.TakeTimeline(), QStringList{"modeChanged(6)"});

        // The whole page as before any connection: nothing of the monitor stays on it.
        EXPECT_FALSE(rig.settings->IsConnected());
        EXPECT_EQ(rig.Edit("edit1038")->text(), QString());
        EXPECT_EQ(rig.Find<QLabel>("label1062")->text(), QStringLiteral("Second(s)"));
        EXPECT_EQ(rig.Find<QLabel>("label1118")->text(), QStringLiteral("Watt(s)"));
        EXPECT_FALSE(rig.Edit("edit1054")->isEnabled());
        EXPECT_FALSE(rig.Find<QPushButton>("button1056")->isEnabled());
        EXPECT_EQ(rig.List("combo1042")->count(), 0);
        EXPECT_EQ(rig.List("combo1044")->count(), 0);
        for (const char* box : {"check1045", "check1046", "check1053"}) {
            EXPECT_FALSE(rig.Box(box)->isEnabled()) << box;
            EXPECT_FALSE(rig.Box(box)->isChecked()) << box;
        }
        EXPECT_FALSE(rig.Box("check1048")->isChecked());
        EXPECT_FALSE(rig.Edit("edit1050")->isEnabled());
        EXPECT_EQ(rig.Edit("edit1050")->text(), QStringLiteral("1"));

        // The lists are empty now, so this run tests the boxes, the entries, the button and the
        // loaded record.
        UseEveryControl(rig);
        EXPECT_EQ(rig.TakeTimeline(), QStringList());
    }
}

TEST(SetMeasurePage, BeforeAnyConnectionTheCorrectionEntriesFollowTheirBoxes) {
    MeasureRig rig(HeadStatus(0));
    for (const char* edit : {"edit1050", "edit1051", "edit1054"})
        EXPECT_FALSE(rig.Edit(edit)->isEnabled()) << edit;
    EXPECT_FALSE(rig.Box("check1048")->isChecked());
    EXPECT_FALSE(rig.Box("check1049")->isChecked());
}

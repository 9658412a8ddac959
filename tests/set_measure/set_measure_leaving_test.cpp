// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>

#include "measure_rig.h"

// Leaving an entry on a shown page whose entry has the keyboard focus, as a user does: each
// leaving runs the entry's check once, so an accepted value reaches the monitor once.

namespace {

struct ShownRig : MeasureRig {
    ShownRig() : MeasureRig(HeadStatus(1, true)) {
        Connect();
        page->resize(900, 900);
        page->show();
        QApplication::setActiveWindow(page.get());
        if (!QTest::qWaitForWindowActive(page.get()))
            ADD_FAILURE() << "the page never became the active window";
        // Multiplier and offset take input only once switched on.
        Click("check1048");
        Click("check1049");
        TakeTimeline();
    }

    // The user clicks into the entry and types over its text.
    QLineEdit* TypeInto(const char* id, const char* text) {
        QLineEdit* edit = Edit(id);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        return edit;
    }
};

struct Entry {
    const char* edit;
    const char* typed;
    QStringList sent; // what the monitor receives (and the application hears) once
};

const Entry kEntries[] = {
    {"edit1038", "400", {"*PWC00400"}},
    {"edit1050", "5000", {"*MUL5000.000", "OnMultiplierChanged(5000)"}},
    {"edit1051", "10000", {"*OFF10000.00", "OnOffsetChanged(10000)"}},
    {"edit1054", "99.9", {"*STL99.9"}},
};

} // namespace

TEST(SetMeasureLeaving, EachLeavingOfAnEntryRunsItsCheckOnce) {
    const struct {
        const char* name;
        std::function<void(ShownRig&, QLineEdit*)> leave;
    } ways[] = {
        {"Tab", [](ShownRig&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"Shift+Tab", [](ShownRig&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backtab); }},
        {"click elsewhere",
         [](ShownRig& rig, QLineEdit*) {
             rig.Find<QPushButton>("button1056")->setFocus(Qt::MouseFocusReason);
         }},
    };
    for (const auto& way : ways) {
        for (const Entry& entry : kEntries) {
            SCOPED_TRACE(std::string(way.name) + " from " + entry.edit);
            ShownRig rig;
            QLineEdit* edit = rig.TypeInto(entry.edit, entry.typed);
            ASSERT_TRUE(edit->hasFocus());
            way.leave(rig, edit);
            ASSERT_FALSE(edit->hasFocus()) << "the entry was left";
            QCoreApplication::processEvents();
            EXPECT_EQ(rig.TakeTimeline(), entry.sent);
        }
    }
}

TEST(SetMeasureLeaving, EnterChecksAndTheLaterTabIsALeavingOfItsOwn) {
    // Enter keeps the user in the entry; leaving it afterwards is one more check, and only
    // one. A refused value is not sent either time.
    ShownRig rig;
    QLineEdit* edit = rig.TypeInto("edit1038", "500");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*PWC00500"});
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*PWC00500"});

    // Back into the entry by Tab from elsewhere, and out again by Tab: once more, once.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*PWC00500"});
}

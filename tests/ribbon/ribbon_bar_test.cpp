// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include "command_ids.h"
#include "icon_pixels.h"
#include "qt_printers.h"
#include "ribbon_bar.h"
#include "ribbon_images.h"
#include "standard_ribbon.h"

namespace {

// Checks the ribbon that PopulateStandardRibbon builds against a table of panels, command ids,
// texts and image indexes, and then changes it, clicks it and narrows it. Commands are observed
// through the commandTriggered signal, whether they come from a button, the File menu, a shortcut
// or a collapsed panel's menu. Take and Show turn buttons and tool tips into values that can be
// compared, and VisibleButtons does so for the layout. The layout tests resize the ribbon and then
// run the event loop, since positions and collapsed states are read only after that. Two tests
// build small ribbons of their own for cases the standard one lacks.
struct ExpectedButton {
    const char* panel;
    int commandId;
    const char* text;
    int largeImage;
};

// Within a panel the rows stand in the order the buttons must have, because the panel test
// collects the ids from here and compares the lists. The runs of blanks in some texts are part of
// what is expected.
const ExpectedButton kStandardButtons[] = {
    {"CONNECTION", ID_RIBBON_AUTO_CONNECT, "Disconnected", 6},
    {"CONTROLS", ID_RIBBON_ZERO, "Set   Zero", 16},
    {"CONTROLS", ID_RIBBON_ACQ, "Start Acquisition", 15},
    {"CONTROLS", ID_RIBBON_RUN, "Start Statistics", 7},
    {"CONTROLS", ID_RIBBON_TURBO, "Turbo OFF", 17},
    {"CONTROLS", ID_INSTRUMENT_SERVER, "Instrument Server", 19},
    {"STARTUP CONFIG", ID_RIBBON_SAVESETTINGS, "Save Settings", 0},
    {"STARTUP CONFIG", ID_RIBBON_LOADSETTINGS, "Load Settings", 1},
    {"STARTUP CONFIG", ID_RIBBON_DEFAULTSETTINGS, "Default Settings", 13},
    {"HELP", ID_APP_ABOUT, "About", 12},
    {"HELP", ID_RIBBON_HELP, "Help", 11},
    {"HELP", ID_TRANSCRIPT, "Transcript", 18},
};

// Text and image of every standard button, to see that a change touched only its target.
using Snapshot = QList<QPair<QString, int>>;
// Entry i belongs to row i of kStandardButtons, which lets a test replace one entry and compare
// the whole.
Snapshot Take(const CRibbonBar& ribbon) {
    Snapshot snapshot;
    for (const ExpectedButton& row : kStandardButtons)
        snapshot.append({ribbon.ButtonText(row.commandId), ribbon.ButtonImage(row.commandId)});
    return snapshot;
}

// A rich tool tip as the user reads it: its lines, and whether each character is bold.
struct ShownTip {
    QString text;
    QList<bool> bold;
};
ShownTip Show(const QString& toolTip) {
    QTextDocument document;
    document.setHtml(toolTip);
    ShownTip shown;
    // Each line break becomes one newline character, so character i of the text still lies at
    // position i of the document, as the loop below needs.
    shown.text = document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    for (int i = 0; i < shown.text.size(); ++i) {
        QTextCursor cursor(&document);
        cursor.setPosition(i + 1); // the format of the character just before the cursor
        shown.bold.append(cursor.charFormat().fontWeight() >= QFont::Bold);
    }
    return shown;
}

class StandardRibbon : public ::testing::Test {
protected:
    void SetUp() override {
        PopulateStandardRibbon(ribbon);
        ribbon.resize(ribbon.sizeHint()); // room for every panel: all buttons shown
        ribbon.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    }
    // Has no parent, so it is a window of its own that can be shown, resized and activated.
    CRibbonBar ribbon;
};

TEST_F(StandardRibbon, PanelsHoldTheirButtonsInOrderWithExactTextsAndImages) {
    EXPECT_EQ(ribbon.Category(), QStringLiteral("PC-LUMETRA"));
    EXPECT_EQ(ribbon.ApplicationButton()->text(), QStringLiteral("File"));
    EXPECT_EQ(ribbon.PanelCaptions(),
              QStringList({"CONNECTION", "CONTROLS", "STARTUP CONFIG", "HELP"}));

    // The map sorts its panels by name, which does no harm: the order of the panels is checked by
    // the captions above, and the map is used just for the order within each panel.
    QMap<QString, QList<int>> expectedOrder;
    for (const ExpectedButton& row : kStandardButtons) {
        SCOPED_TRACE(row.commandId);
        expectedOrder[QString::fromLatin1(row.panel)].append(row.commandId);
        const QAbstractButton* button = ribbon.Button(row.commandId);
        // A missing button ends the test here, before the pointer is used.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(row.text));
        EXPECT_EQ(ribbon.ButtonText(row.commandId), QString::fromLatin1(row.text));
        EXPECT_EQ(ribbon.ButtonImage(row.commandId), row.largeImage);
        // Compares the pixels drawn, so an index that is right with a wrong or empty icon still
        // fails.
        EXPECT_TRUE(SameImage(button->icon(), RibbonImage(row.largeImage)));
        EXPECT_TRUE(button->isVisible());
    }
    for (auto it = expectedOrder.cbegin(); it != expectedOrder.cend(); ++it)
        EXPECT_EQ(ribbon.PanelCommands(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(StandardRibbon, ToolTipsShowTheTitleInBoldOverTheDescription) {
    const struct {
        int commandId;
        const char* title;
        const char* description;
    } tips[] = {
        {ID_RIBBON_AUTO_CONNECT, "Connect or Disconnect", "Connect or disconnect a LUMETRA"},
        {ID_RIBBON_ZERO, "On or Off", "Set zero offset"},
        {ID_RIBBON_ACQ, "Start or Stop", "Start or stop acquisition"},
        {ID_RIBBON_RUN, "Start or Stop", "Start or stop statistics"},
        {ID_RIBBON_TURBO, "On or Off", "Turn on or off the Joulemeter Turbo mode"},
        {ID_TRANSCRIPT, "Transcript",
         "Show the commands sent to the monitor and the lines it answered, other than readings"},
        {ID_INSTRUMENT_SERVER, "Instrument Server",
         "Let scripts of this user reach the meter through the window"},
    };
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.commandId);
        const QString title = QString::fromLatin1(tip.title);
        const ShownTip shown = Show(ribbon.Button(tip.commandId)->toolTip());
        // The lengths must agree before the loop below, which takes the length of the title as the
        // border of the bold part.
        ASSERT_EQ(shown.text, title + "\n" + QString::fromLatin1(tip.description));
        // For "On or Off", 9 characters long, 0 to 8 must be bold, while the line break at 9 and
        // the description after it must not.
        for (int i = 0; i < shown.text.size(); ++i)
            EXPECT_EQ(shown.bold[i], i < title.size()) << "character " << i;
    }
    // The buttons absent from the table above, such as Help, need some tool tip too.
    for (const ExpectedButton& row : kStandardButtons)
        EXPECT_FALSE(ribbon.Button(row.commandId)->toolTip().isEmpty()) << row.commandId;
}

TEST(RibbonToolTip, PromptTextIsShownLiterally) {
    CRibbonBar ribbon;
    // A prompt holds the description first and the title after the line break, and the tip shows
    // them the other way round. The blanks around "Limits" are dropped, while "<", "&" and the <b>
    // tags must be escaped on the way into the rich text to appear as typed.
    ribbon.AddButton("P", 1, "One", 0, "Range < 3 & <b>more</b>\n Limits ");
    // With no line break the whole prompt is the description, so nothing is bold.
    ribbon.AddButton("P", 2, "Two", 0, "Only a description");
    EXPECT_EQ(Show(ribbon.Button(1)->toolTip()).text, "Limits\nRange < 3 & <b>more</b>");
    const ShownTip plain = Show(ribbon.Button(2)->toolTip());
    EXPECT_EQ(plain.text, "Only a description");
    EXPECT_FALSE(plain.bold.contains(true));
}

TEST_F(StandardRibbon, SetButtonTextChangesTextAndImageOfThatButtonOnly) {
    // The relabellings the frame makes as the application changes state.
    const struct {
        int commandId;
        const char* text;
        int largeImage;
    } changes[] = {
        {ID_RIBBON_AUTO_CONNECT, "   Connect   ", 6}, {ID_RIBBON_AUTO_CONNECT, "Disconnect", 5},
        {ID_RIBBON_ACQ, "Stop  Acquisition", 8},      {ID_RIBBON_ACQ, "Start Acquisition", 15},
        {ID_RIBBON_RUN, "Stop  Statistics", 8},       {ID_RIBBON_ZERO, "Undo  Zero", 16},
        {ID_RIBBON_TURBO, "Turbo  ON", 17},           {ID_RIBBON_TURBO, "Turbo OFF", 17},
    };
    // The changes pile up on one ribbon, so the expected state is taken anew before each one and
    // differs from it in a single entry.
    for (const auto& change : changes) {
        SCOPED_TRACE(change.text);
        Snapshot expected = Take(ribbon);
        // std::ssize gives a signed count, which matches the index type of the list.
        for (qsizetype i = 0; i < std::ssize(kStandardButtons); ++i)
            if (kStandardButtons[i].commandId == change.commandId)
                expected[i] = {QString::fromLatin1(change.text), change.largeImage};

        ribbon.SetButtonText(change.commandId, QString::fromLatin1(change.text), change.largeImage);

        EXPECT_EQ(Take(ribbon), expected);
        const QAbstractButton* button = ribbon.Button(change.commandId);
        EXPECT_EQ(button->text(), QString::fromLatin1(change.text));
        EXPECT_TRUE(SameImage(button->icon(), RibbonImage(change.largeImage)));
    }
}

TEST_F(StandardRibbon, SetButtonTextForACommandWithoutAButtonChangesNothing) {
    const Snapshot before = Take(ribbon);
    ribbon.SetButtonText(ID_CONNECT, "   Connect   ", 5);
    EXPECT_EQ(Take(ribbon), before);
    EXPECT_EQ(ribbon.Button(ID_CONNECT), nullptr);
    EXPECT_EQ(ribbon.ButtonText(ID_CONNECT), QString());
    // Not 0, which is a real image index, the one Save Settings uses.
    EXPECT_EQ(ribbon.ButtonImage(ID_CONNECT), -1);
    EXPECT_FALSE(ribbon.IsButtonEnabled(ID_CONNECT));

    // A ribbon built without the turbo toggle is left alone by a turbo relabelling.
    CRibbonBar bare;
    // One button makes the panel, so the checks below would show a turbo button added by the
    // relabelling or the enabling.
    bare.AddButton("CONTROLS", ID_RIBBON_ZERO, "Set   Zero", 16, QString());
    bare.SetButtonText(ID_RIBBON_TURBO, "Turbo  ON", 17);
    bare.SetButtonEnabled(ID_RIBBON_TURBO, true);
    EXPECT_EQ(bare.Button(ID_RIBBON_TURBO), nullptr);
    EXPECT_EQ(bare.PanelCommands("CONTROLS"), QList<int>{ID_RIBBON_ZERO});
}

TEST_F(StandardRibbon, ClickingAButtonTriggersItsCommandOnce) {
    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    for (const ExpectedButton& row : kStandardButtons) {
        SCOPED_TRACE(row.commandId);
        // Emptied for each row, so the count below belongs to this click alone.
        triggered.clear();
        QTest::mouseClick(ribbon.Button(row.commandId), Qt::LeftButton);
        ASSERT_EQ(triggered.count(), 1);
        EXPECT_EQ(triggered.at(0).at(0).toInt(), row.commandId);
    }
}

TEST_F(StandardRibbon, ADisabledButtonShowsSoAndTriggersNothing) {
    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    // The commands that need a meter: all off, as with no meter attached.
    const int meterCommands[] = {ID_RIBBON_ACQ,          ID_RIBBON_RUN,
                                 ID_RIBBON_ZERO,         ID_RIBBON_DEFAULTSETTINGS,
                                 ID_RIBBON_LOADSETTINGS, ID_RIBBON_SAVESETTINGS};
    for (int id : meterCommands)
        ribbon.SetButtonEnabled(id, false);
    for (const ExpectedButton& row : kStandardButtons) {
        SCOPED_TRACE(row.commandId);
        const bool off = std::find(std::begin(meterCommands), std::end(meterCommands),
                                   row.commandId) != std::end(meterCommands);
        // Asks both the ribbon and the button widget, which could disagree if the ribbon kept a
        // state of its own.
        EXPECT_EQ(ribbon.IsButtonEnabled(row.commandId), !off);
        EXPECT_EQ(ribbon.Button(row.commandId)->isEnabled(), !off);
        triggered.clear();
        QTest::mouseClick(ribbon.Button(row.commandId), Qt::LeftButton);
        // The buttons left on are clicked as well, so disabling six commands must not silence the
        // others.
        EXPECT_EQ(triggered.count(), off ? 0 : 1);
    }

    // Shows that disabling can be undone: after this call one click gives one signal again.
    ribbon.SetButtonEnabled(ID_RIBBON_ZERO, true);
    EXPECT_TRUE(ribbon.IsButtonEnabled(ID_RIBBON_ZERO));
    triggered.clear();
    QTest::mouseClick(ribbon.Button(ID_RIBBON_ZERO), Qt::LeftButton);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), ID_RIBBON_ZERO);
}

TEST_F(StandardRibbon, ApplicationMenuEntriesTriggerTheirCommands) {
    const auto* fileButton = qobject_cast<const QToolButton*>(ribbon.ApplicationButton());
    ASSERT_NE(fileButton, nullptr);
    // The button must open the very menu that ApplicationMenu returns, as the entries are checked
    // through that one.
    EXPECT_EQ(fileButton->menu(), ribbon.ApplicationMenu());

    const QList<QAction*> actions = ribbon.ApplicationMenu()->actions();
    QStringList texts;
    for (const QAction* action : actions)
        texts.append(action->text());
    // The ampersands mark the access keys and are part of an action's text. With the order settled
    // here, the signals below can be matched to commands by position.
    ASSERT_EQ(texts, QStringList({"&About", "&Help", "E&xit"}));

    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    for (QAction* action : actions)
        action->trigger();
    ASSERT_EQ(triggered.count(), 3);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), ID_APP_ABOUT);
    EXPECT_EQ(triggered.at(1).at(0).toInt(), ID_RIBBON_HELP);
    EXPECT_EQ(triggered.at(2).at(0).toInt(), ID_APP_EXIT);
}

TEST_F(StandardRibbon, AltDPressesTheConnectButton) {
    // A shortcut works only in the active window, so the key is sent after activation has been
    // confirmed.
    ribbon.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ribbon));
    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    QTest::keyClick(&ribbon, Qt::Key_D, Qt::AltModifier);
    // A shortcut animates the press before the button clicks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !triggered.isEmpty(); }));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), ID_RIBBON_AUTO_CONNECT);
}

// Where each visible button of the ribbon lies, in the ribbon's coordinates.
QList<QPair<QString, QRect>> VisibleButtons(const CRibbonBar& ribbon) {
    // The search goes through all levels of children, so it also finds the File button and the
    // buttons of collapsed panels. Mapping each position to the ribbon makes buttons from
    // different panels comparable.
    QList<QPair<QString, QRect>> shown;
    for (const QToolButton* button : ribbon.findChildren<QToolButton*>())
        if (button->isVisible())
            shown.append({button->objectName(),
                          QRect(button->mapTo(&ribbon, QPoint(0, 0)), button->size())});
    return shown;
}

TEST_F(StandardRibbon, FromItsMinimumWidthUpNoTwoButtonsOverlapAndEveryCommandIsReachable) {
    const int minimum = ribbon.minimumSizeHint().width();
    const int full = ribbon.sizeHint().width();
    ASSERT_LT(minimum, full);
    // The main window can be made 400 pixels narrow; a ribbon that needed more would set
    // the window's least width instead.
    EXPECT_LE(minimum, 400);
    // Collapsing saves width, not height, so the ribbon keeps its height while the window is
    // narrowed.
    EXPECT_EQ(ribbon.minimumSizeHint().height(), ribbon.sizeHint().height());

    // Steps of 3 pixels keep the run short. Going 40 past the full width makes sure some widths at
    // or above it are tried, whatever the remainder, so the last check in the loop is reached.
    for (int width = minimum; width <= full + 40; width += 3) {
        SCOPED_TRACE(width);
        ribbon.resize(width, ribbon.sizeHint().height());
        // Delivers the pending resize and layout events; without this the positions read below
        // could belong to the width before.
        QCoreApplication::processEvents();
        const auto shown = VisibleButtons(ribbon);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(ribbon.rect().contains(shown[i].second))
                << shown[i].first.toStdString() << " runs past the ribbon";
            // A command button must not be squeezed below 64 pixels to make room. The other
            // buttons just need some width, since an empty rectangle would pass the overlap check
            // unnoticed.
            EXPECT_GE(shown[i].second.width(), shown[i].first.startsWith("RibbonButton") ? 64 : 1);
            // Starting at i + 1 takes each pair once and never compares a button with itself.
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                    << shown[i].first.toStdString() << " over " << shown[j].first.toStdString();
        }
        for (const ExpectedButton& row : kStandardButtons) {
            const QString panel = QString::fromLatin1(row.panel);
            // A command counts as reachable through its own button or, when its panel is
            // collapsed, through the button that stands in for the panel.
            const bool reachable = ribbon.IsPanelCollapsed(panel)
                                       ? ribbon.CollapsedPanelButton(panel)->isVisible()
                                       : ribbon.Button(row.commandId)->isVisible();
            EXPECT_TRUE(reachable) << row.commandId;
        }
        // At full width or more nothing may stay collapsed, although the loop came up from the
        // minimum, where panels were: they have to open again.
        if (width >= full) {
            for (const QString& panel : ribbon.PanelCaptions())
                EXPECT_FALSE(ribbon.IsPanelCollapsed(panel)) << panel.toStdString();
        }
    }
}

TEST_F(StandardRibbon, PanelsCollapseFromTheRightAndNoMoreThanTheWidthNeeds) {
    const QStringList panels = ribbon.PanelCaptions();
    ribbon.resize(ribbon.minimumSizeHint().width(), ribbon.height());
    QCoreApplication::processEvents();
    // CONNECTION has one button: collapsing it would gain nothing and hide its Alt+D.
    for (const QString& panel : panels)
        EXPECT_EQ(ribbon.IsPanelCollapsed(panel), panel != "CONNECTION") << panel.toStdString();
    EXPECT_TRUE(ribbon.Button(ID_RIBBON_AUTO_CONNECT)->isVisible());

    // A little short of the full width: only the last panel gives way.
    ribbon.resize(ribbon.sizeHint().width() - 1, ribbon.height());
    QCoreApplication::processEvents();
    // One pixel short is enough to collapse HELP, and the panels collapsed at the minimum width
    // must have opened again. The full width is asked for while they are still collapsed, so
    // sizeHint must not shrink along with them.
    for (const QString& panel : panels)
        EXPECT_EQ(ribbon.IsPanelCollapsed(panel), panel == panels.last()) << panel.toStdString();
}

TEST_F(StandardRibbon, ACollapsedPanelOffersItsCommandsAsTheButtonsStand) {
    ribbon.resize(ribbon.minimumSizeHint().width(), ribbon.height());
    QCoreApplication::processEvents();
    // Changed after the panel collapsed, so the menu has to follow the buttons as they are now and
    // not as they were when it was collapsed.
    ribbon.SetButtonText(ID_RIBBON_ACQ, "Stop  Acquisition", 8);
    ribbon.SetButtonEnabled(ID_RIBBON_RUN, false);
    auto* collapsed = qobject_cast<QToolButton*>(ribbon.CollapsedPanelButton("CONTROLS"));
    ASSERT_NE(collapsed, nullptr);
    ASSERT_TRUE(collapsed->isVisible());
    QMenu* menu = collapsed->menu();
    ASSERT_NE(menu, nullptr);
    // popup returns at once, whereas exec would hold the test until the menu closed.
    menu->popup(collapsed->mapToGlobal(QPoint(0, collapsed->height())));
    QCoreApplication::processEvents();

    // Read after the menu has opened, so entries that are filled in on opening are present.
    const QList<QAction*> actions = menu->actions();
    // Runs of blanks shrink to one: "Set   Zero" on the button reads "Set Zero" here, and "Stop
    // Acquisition" reads "Stop Acquisition".
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    // The buttons' own blanks are for the buttons; the menu reads plainly.
    EXPECT_EQ(texts, QStringList({"Set Zero", "Stop Acquisition", "Start Statistics", "Turbo OFF",
                                  "Instrument Server"}));
    // Entry 1 is the acquisition command, which was given image 8 while its panel was collapsed.
    EXPECT_TRUE(SameImage(actions[1]->icon(), RibbonImage(8)));
    EXPECT_FALSE(actions[2]->isEnabled());

    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    actions[1]->trigger();
    actions[2]->trigger(); // disabled: nothing
    menu->hide();
    // Two entries were triggered and one signal is expected, the one from the enabled entry.
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), ID_RIBBON_ACQ);
}

TEST_F(StandardRibbon, TheInstrumentServerButtonShowsTheStateItIsGiven) {
    QAbstractButton* button = ribbon.Button(ID_INSTRUMENT_SERVER);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isCheckable());
    // A plain command as the counterpart: being checkable is a property of single buttons, not of
    // the ribbon.
    EXPECT_FALSE(ribbon.Button(ID_TRANSCRIPT)->isCheckable());
    // Sets the state without a click, the way a program shows a state that changed elsewhere.
    ribbon.SetButtonChecked(ID_INSTRUMENT_SERVER, true);
    EXPECT_TRUE(ribbon.IsButtonChecked(ID_INSTRUMENT_SERVER));
    EXPECT_FALSE(ribbon.IsButtonChecked(ID_TRANSCRIPT));
    EXPECT_FALSE(ribbon.IsButtonChecked(12345)); // no such button

    // Collapsed, its panel's menu shows the same state, and the entry is the command.
    ribbon.resize(ribbon.minimumSizeHint().width(), ribbon.height());
    QCoreApplication::processEvents();
    auto* collapsed = qobject_cast<QToolButton*>(ribbon.CollapsedPanelButton("CONTROLS"));
    ASSERT_NE(collapsed, nullptr);
    ASSERT_TRUE(collapsed->isVisible());
    QMenu* menu = collapsed->menu();
    menu->popup(collapsed->mapToGlobal(QPoint(0, collapsed->height())));
    QCoreApplication::processEvents();
    const QList<QAction*> actions = menu->actions();
    // Guards the fixed indexes below: entry 3 is turbo and entry 4 the server, in the order of the
    // CONTROLS panel.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_FALSE(actions[3]->isCheckable()); // turbo shows its state in its text
    EXPECT_EQ(actions[4]->text(), QStringLiteral("Instrument Server"));
    EXPECT_TRUE(actions[4]->isCheckable());
    EXPECT_TRUE(actions[4]->isChecked());
    // Created after the state was set, so the count covers just the menu entry.
    QSignalSpy triggered(&ribbon, &CRibbonBar::commandTriggered);
    // Triggering a checkable action also toggles it; the command must still be reported once.
    actions[4]->trigger();
    menu->hide();
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), ID_INSTRUMENT_SERVER);
}

TEST(RibbonBar, ButtonsAreAddressedByOneCommandIdEach) {
    CRibbonBar ribbon;
    ribbon.AddPanel("FIRST");
    ribbon.AddButton("SECOND", 7, "Seven", 0, QString()); // panel made on first use
    ribbon.AddButton("FIRST", 7, "Again", 1, QString());  // id taken: not added
    ribbon.AddButton("FIRST", 8, "Eight", 1, QString());
    ribbon.AddPanel("FIRST"); // already there
    // FIRST leads because its panel was made before SECOND came into being with button 7, and
    // asking for it a second time neither moves nor doubles it.
    EXPECT_EQ(ribbon.PanelCaptions(), QStringList({"FIRST", "SECOND"}));
    EXPECT_EQ(ribbon.PanelCommands("FIRST"), QList<int>{8});
    EXPECT_EQ(ribbon.PanelCommands("SECOND"), QList<int>{7});
    // The first button keeps the id: neither the text "Again" nor image 1 from the second attempt
    // has replaced its own.
    EXPECT_EQ(ribbon.ButtonText(7), "Seven");
    EXPECT_EQ(ribbon.ButtonImage(7), 0);
    // An unknown panel gives an empty list, and so cannot be told from a panel without buttons by
    // this call.
    EXPECT_TRUE(ribbon.PanelCommands("NONE").isEmpty());
}

} // namespace

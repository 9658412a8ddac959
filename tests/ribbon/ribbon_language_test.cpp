// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon and the navigation bar switched to German and French while they are shown, with
// the program's compiled translations, and back to English.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include "command_ids.h"
#include "outlook_bar.h"
#include "qt_printers.h"
#include "ribbon_bar.h"
#include "standard_ribbon.h"
#include "live_language.h"

namespace {

// English is left out because the tests that walk this list take it as the baseline and switch
// back to it separately at the end.
const char* const kLanguages[] = {"de", "fr"};

// Tool tips are compared as plain text, so tests can ask what a tip starts with, ends with or
// contains without tripping over its markup.
QString Plain(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// Each id listed here must have a button in the standard ribbon: Read uses the result of
// Button(id) without a null check.
const int kStandardCommands[] = {
    ID_RIBBON_AUTO_CONNECT,    ID_RIBBON_ZERO,       ID_RIBBON_ACQ,          ID_RIBBON_RUN,
    ID_RIBBON_TURBO,           ID_INSTRUMENT_SERVER, ID_RIBBON_SAVESETTINGS, ID_RIBBON_LOADSETTINGS,
    ID_RIBBON_DEFAULTSETTINGS, ID_APP_ABOUT,         ID_RIBBON_HELP,         ID_TRANSCRIPT,
};

// Every text of the ribbon the user reads, in a fixed order, with where it comes from.
struct ShownTexts {
    // The two lists run in parallel: Add appends to both, so where[i] names the origin of
    // texts[i]. Appending to one alone would shift every later comparison.
    QStringList where;
    QStringList texts;
    void Add(const QString& what, const QString& text) {
        where << what;
        texts << text;
    }
};

// Entries are named by panel caption, command id or menu data, not by the text shown, so readings
// taken in two languages can be matched entry by entry. A collapsed-panel entry exists only for a
// panel that has such a button.
ShownTexts Read(const CRibbonBar& ribbon) {
    ShownTexts shown;
    shown.Add(QStringLiteral("File button"), ribbon.ApplicationButton()->text());
    for (const QString& panel : ribbon.PanelCaptions()) {
        shown.Add(QStringLiteral("caption ") + panel, ribbon.ShownPanelCaption(panel));
        if (const QAbstractButton* collapsed = ribbon.CollapsedPanelButton(panel))
            shown.Add(QStringLiteral("collapsed ") + panel, collapsed->text());
    }
    for (int id : kStandardCommands) {
        shown.Add(QStringLiteral("label %1").arg(id), ribbon.ButtonText(id));
        shown.Add(QStringLiteral("tip %1").arg(id), Plain(ribbon.Button(id)->toolTip()));
    }
    // A separator in this menu would add an empty text and fail the emptiness check in the test
    // that compares readings.
    for (const QAction* entry : ribbon.ApplicationMenu()->actions())
        shown.Add(QStringLiteral("menu ") + entry->data().toString(), entry->text());
    return shown;
}

class RibbonLanguage : public ::testing::Test {
protected:
    // Waiting for exposure means the tests work on a ribbon that is really on screen, with real
    // geometry and visibility. If the wait fails, the fatal assertion keeps the test body from
    // running.
    void SetUp() override {
        PopulateStandardRibbon(ribbon);
        ribbon.resize(ribbon.sizeHint());
        ribbon.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    }
    // Room for every panel in the language in use: every button is shown.
    void Expand() {
        // The size hint is asked for afresh on each call, since texts of another language need
        // another width. The pending events are then handled so that positions read afterwards are
        // the new ones.
        ribbon.resize(ribbon.sizeHint());
        QCoreApplication::processEvents();
    }

    CRibbonBar ribbon;
    // Declared after the ribbon and therefore destroyed before it.
    LiveLanguage language;
};

TEST_F(RibbonLanguage, EveryTextFollowsTheLanguageAndComesBackToTheSameEnglish) {
    const ShownTexts english = Read(ribbon);
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(language.Use(code)) << code;
        const ShownTexts translated = Read(ribbon);
        // Fatal on purpose: the loop below indexes both readings with the same i, so lists of
        // different length or order would compare unrelated texts or run past the end.
        ASSERT_EQ(translated.where, english.where);
        for (qsizetype i = 0; i < english.texts.size(); ++i) {
            SCOPED_TRACE(english.where[i].toStdString());
            EXPECT_FALSE(translated.texts[i].isEmpty());
            // This holds for each entry of the reading, so a translation spelled exactly like its
            // English source fails here.
            EXPECT_NE(translated.texts[i], english.texts[i]);
            // A menu entry keeps a key of its own.
            if (english.where[i].startsWith(QLatin1String("menu ")))
                EXPECT_FALSE(QKeySequence::mnemonic(translated.texts[i]).isEmpty())
                    << translated.texts[i].toStdString();
        }
        // The program's name is a name.
        EXPECT_EQ(ribbon.Category(), QStringLiteral("PC-LUMETRA"));
        // Panels are still known by their English captions.
        EXPECT_EQ(ribbon.PanelCommands(QStringLiteral("HELP")),
                  QList<int>({ID_APP_ABOUT, ID_RIBBON_HELP, ID_TRANSCRIPT}));
    }
    ASSERT_TRUE(language.Use("en")) << "en";
    // Compared with the reading from before the first switch, so anything left over from German or
    // French shows up.
    const ShownTexts back = Read(ribbon);
    EXPECT_EQ(back.texts, english.texts);
}

TEST_F(RibbonLanguage, ASwitchKeepsWhatTheFrameSetAndShowsItInTheNewLanguage) {
    // The frame's state as a session leaves it: zero applied, an acquisition going (its
    // button disabled for a moment), the server on, the keys and a status in the tips.
    ribbon.SetButtonText(ID_RIBBON_ZERO, QStringLiteral("Undo  Zero"), 16);
    ribbon.SetButtonText(ID_RIBBON_ACQ, QStringLiteral("Stop  Acquisition"), 8);
    ribbon.SetButtonEnabled(ID_RIBBON_ACQ, false);
    ribbon.SetButtonChecked(ID_INSTRUMENT_SERVER, true);
    ribbon.SetButtonKeys(ID_RIBBON_AUTO_CONNECT, QStringLiteral("F5, Alt+D"));
    ribbon.SetButtonStatus(ID_RIBBON_ACQ, QStringLiteral("acq-0001.txt: 120 samples"));
    // Taken in English after the state above is set; it serves both as the text German must differ
    // from and as the one English must return to.
    const QString zeroTip = Plain(ribbon.Button(ID_RIBBON_ZERO)->toolTip());

    ASSERT_TRUE(language.Use("de")) << "de";
    // The label was handed over in English before the switch, yet it has to appear translated
    // without the frame setting it again.
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Nullabgleich aufheben"));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ACQ), QStringLiteral("Aufzeichnung stoppen"));
    EXPECT_EQ(ribbon.ButtonImage(ID_RIBBON_ZERO), 16);
    EXPECT_EQ(ribbon.ButtonImage(ID_RIBBON_ACQ), 8);
    EXPECT_FALSE(ribbon.IsButtonEnabled(ID_RIBBON_ACQ));
    EXPECT_TRUE(ribbon.IsButtonChecked(ID_INSTRUMENT_SERVER));
    const QString connectTip = Plain(ribbon.Button(ID_RIBBON_AUTO_CONNECT)->toolTip());
    EXPECT_TRUE(connectTip.contains(QStringLiteral("Tasten: F5, Alt+D")))
        << connectTip.toStdString();
    const QString acquisitionTip = Plain(ribbon.Button(ID_RIBBON_ACQ)->toolTip());
    EXPECT_TRUE(acquisitionTip.startsWith(QStringLiteral("Starten oder Stoppen")))
        << acquisitionTip.toStdString();
    // The status comes last in the tip and is shown as it was given, while the description before
    // it is translated.
    EXPECT_TRUE(acquisitionTip.endsWith(QStringLiteral("acq-0001.txt: 120 samples")))
        << acquisitionTip.toStdString();
    EXPECT_NE(Plain(ribbon.Button(ID_RIBBON_ZERO)->toolTip()), zeroTip);
    // setText would give a button the key of its text's mnemonic: the key tips stay.
    EXPECT_EQ(ribbon.Button(ID_RIBBON_AUTO_CONNECT)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    EXPECT_EQ(ribbon.ApplicationButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));

    // The frame goes on relabelling in English; the ribbon shows the language in use.
    ribbon.SetButtonText(ID_RIBBON_ZERO, QStringLiteral("Set   Zero"), 16);
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Nullabgleich"));
    // An empty status takes the earlier one out of the tip; looking for the start of the file name
    // is enough to prove it gone.
    ribbon.SetButtonStatus(ID_RIBBON_ACQ, QString());
    EXPECT_FALSE(Plain(ribbon.Button(ID_RIBBON_ACQ)->toolTip()).contains(QStringLiteral("acq-")));

    // Goes from German to French without English in between, so the French texts cannot depend on
    // English being shown first.
    ASSERT_TRUE(language.Use("fr")) << "fr";
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ZERO), QStringLiteral("Mise à zéro"));
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ACQ), QStringLiteral("Arrêter l'acquisition"));
    EXPECT_TRUE(Plain(ribbon.Button(ID_RIBBON_AUTO_CONNECT)->toolTip())
                    .contains(QStringLiteral("Touches : F5, Alt+D")));

    ASSERT_TRUE(language.Use("en")) << "en";
    // The double space of the English label must survive both translations.
    EXPECT_EQ(ribbon.ButtonText(ID_RIBBON_ACQ), QStringLiteral("Stop  Acquisition"));
    // The zero button now carries "Set   Zero", while zeroTip was read under "Undo  Zero": the tip
    // must not depend on which label is shown.
    EXPECT_EQ(Plain(ribbon.Button(ID_RIBBON_ZERO)->toolTip()), zeroTip);
}

// The buttons whose label changes with the state, with every label the frame gives them.
struct ChangingButton {
    int commandId;
    int image;
    // The first label is the reference: the width test compares the button's other labels with it.
    QStringList labels;
};
const QList<ChangingButton> kChangingButtons = {
    {ID_RIBBON_AUTO_CONNECT, 6, {"Disconnected", "   Connect   ", "Disconnect"}},
    {ID_RIBBON_ZERO, 16, {"Set   Zero", "Undo  Zero"}},
    {ID_RIBBON_ACQ, 15, {"Start Acquisition", "Stop  Acquisition"}},
    {ID_RIBBON_RUN, 7, {"Start Statistics", "Stop  Statistics"}},
    {ID_RIBBON_TURBO, 17, {"Turbo OFF", "Turbo  ON"}},
};

// Each button's width and place in the ribbon while it shows each of its labels in turn.
struct Footprint {
    // One entry per label, not per button, in the order of kChangingButtons: 3 + 2 + 2 + 2 + 2 =
    // 11 entries. The list of left edges is laid out the same way.
    QList<int> widths;
    QList<int> lefts;
    bool fits = true; // every label within its button
};
// Leaves each button on the last of its labels, so the ribbon is changed when this returns.
Footprint FlipThroughLabels(CRibbonBar& ribbon) {
    Footprint footprint;
    for (const ChangingButton& button : kChangingButtons)
        for (const QString& label : button.labels) {
            ribbon.SetButtonText(button.commandId, label, button.image);
            // A new text may trigger a relayout that is still queued; without this the old
            // geometry would be measured.
            QCoreApplication::processEvents();
            const QAbstractButton* shown = ribbon.Button(button.commandId);
            footprint.widths << shown->width();
            // Measured in the ribbon's coordinates, since a button's own x is relative to its
            // parent and would miss a shift of the whole panel.
            footprint.lefts << shown->mapTo(&ribbon, QPoint(0, 0)).x();
            // A button narrower than its size hint would cut its label; one such case makes the
            // result false for good.
            footprint.fits = footprint.fits && shown->width() >= shown->sizeHint().width();
        }
    return footprint;
}

TEST_F(RibbonLanguage, ButtonsKeepTheWidthOfTheirWidestLabelInEachLanguage) {
    Expand();
    const Footprint english = FlipThroughLabels(ribbon);
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(language.Use(code)) << code;
        Expand();
        const Footprint translated = FlipThroughLabels(ribbon);
        EXPECT_TRUE(translated.fits);
        // Index of the current button's first label in the flat lists. It takes the values 0, 3,
        // 5, 7 and 9: for the first button entries 1 and 2 are compared with entry 0, for the
        // second entry 4 with entry 3.
        qsizetype at = 0;
        for (const ChangingButton& button : kChangingButtons) {
            SCOPED_TRACE(button.commandId);
            for (qsizetype i = 1; i < button.labels.size(); ++i) {
                EXPECT_EQ(translated.widths[at + i], translated.widths[at]);
                EXPECT_EQ(translated.lefts[at + i], translated.lefts[at]);
            }
            at += button.labels.size();
        }
    }
    // Measured again for English: not as wide as the longest language left it.
    ASSERT_TRUE(language.Use("en")) << "en";
    Expand();
    const Footprint back = FlipThroughLabels(ribbon);
    EXPECT_EQ(back.widths, english.widths);
    EXPECT_EQ(back.lefts, english.lefts);
}

TEST_F(RibbonLanguage, InEveryLanguageTheRibbonStillGoesDownTo400PixelsWithoutOverlaps) {
    for (const char* code : {"en", "de", "fr"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(language.Use(code)) << code;
        // Asked for after the switch, because the minimum depends on the texts of the language in
        // use.
        const int minimum = ribbon.minimumSizeHint().width();
        EXPECT_LE(minimum, 400);
        ribbon.resize(minimum, ribbon.sizeHint().height());
        QCoreApplication::processEvents();
        // Rectangles are kept in ribbon coordinates so that buttons with different parents can be
        // compared; the object names only serve the failure messages.
        QList<QPair<QString, QRect>> shown;
        for (const QToolButton* button : ribbon.findChildren<QToolButton*>())
            if (button->isVisible())
                shown.append({button->objectName(),
                              QRect(button->mapTo(&ribbon, QPoint(0, 0)), button->size())});
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(ribbon.rect().contains(shown[i].second))
                << shown[i].first.toStdString() << " runs past the ribbon";
            // Starting at i + 1 checks each pair once and no button against itself. Buttons that
            // merely touch pass: one covering pixels 0 to 9 does not intersect a neighbour that
            // starts at 10.
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                    << shown[i].first.toStdString() << " over " << shown[j].first.toStdString();
        }
    }
}

TEST(NavigationBarLanguage, PageNamesAndCaptionFollowTheLanguageAndThePageStays) {
    const char* const names[] = {"Real Time", "Scope",     "Needle",
                                 "Averaging", "Histogram", "Statistics"};
    QMainWindow window;
    auto* bar = new COutlookBar(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, bar);
    window.setCentralWidget(new QWidget);
    for (int i = 0; i < 6; ++i)
        bar->AddPage(new QWidget, QString::fromLatin1(names[i]), i);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A page other than the first, so that a language switch resetting the selection would be
    // noticed.
    bar->SetCurrentPage(3);

    LiveLanguage language;
    ASSERT_TRUE(language.Use("de")) << "de";
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Verknüpfungen"));
    // In the order of the English names above, as both are looked up by page index.
    const QStringList german = {"Echtzeit",  "Oszilloskop", "Zeiger",
                                "Mittelung", "Histogramm",  "Statistik"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar->PageText(i), german[i]);
        EXPECT_EQ(bar->PageButton(i)->toolTip(), german[i]);
    }
    // The index, the checked button and the visible page are checked separately, since a rebuild
    // of the bar could keep one and lose another.
    EXPECT_EQ(bar->CurrentPage(), 3);
    EXPECT_TRUE(bar->PageButton(3)->isChecked());
    EXPECT_TRUE(bar->Page(3)->isVisible());

    ASSERT_TRUE(language.Use("fr")) << "fr";
    EXPECT_EQ(bar->PageText(1), QStringLiteral("Oscilloscope"));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Raccourcis"));

    ASSERT_TRUE(language.Use("en")) << "en";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar->PageText(i), QString::fromLatin1(names[i]));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Shortcuts"));
    EXPECT_EQ(bar->CurrentPage(), 3);
}

} // namespace

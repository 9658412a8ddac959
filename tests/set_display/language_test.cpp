// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "colored_group_box.h"
#include "language_switch.h"
#include "set_display_fixture.h"
#include "statistics_settings_page.h"

// The Set Display pages in another language, switched while they are shown, as File >
// Language does: every text follows at once, and nothing the user set or is typing changes.

namespace {

// Kept in every language: the browse button and the digit pictures' names.
const QStringList kSameEverywhere{"...", "+1", "+2", "+3"};

} // namespace

TEST(SetDisplayLanguage, EveryTextOfEveryPageFollowsTheLanguageAndComesBack) {
    for (const PageKind& kind : AllPageKinds()) {
        SCOPED_TRACE(kind.name);
        HostFixture f;
        const auto page = kind.make(&f.host);
        f.host.calls.clear();
        const ShownTexts english = TextsOf(*page);
        ASSERT_FALSE(english.empty());

        LiveLanguage language;
        for (const char* code : {"de", "fr"}) {
            SCOPED_TRACE(code);
            ASSERT_TRUE(language.Use(QString::fromLatin1(code)));
            ExpectAllTranslated(english, TextsOf(*page), kSameEverywhere);
        }
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        EXPECT_EQ(TextsOf(*page), english);
        // A language change is no user action: nothing is checked or handed over.
        EXPECT_EQ(f.host.calls, QStringList());
        EXPECT_EQ(f.prompt.messages, QStringList());
    }
}

TEST(SetDisplayLanguage, SomeWordsInGerman) {
    // The contexts the pages look their texts up in are those of the .ts files.
    HostFixture f;
    CTabSetDisplayStats stats(&f.host);
    CTabSetDisplayScope scope(&f.host);
    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("de")));
    EXPECT_EQ(stats.findChild<CColoredGroupBox*>(QStringLiteral("group1139"))->Title(),
              QStringLiteral("Statistik-Einstellungen"));
    EXPECT_EQ(stats.findChild<CColoredGroupBox*>(QStringLiteral("group1138"))->Title(),
              QStringLiteral("Stellenzahl einstellen"));
    EXPECT_EQ(ButtonById(stats, CSetDisplayPage::kDefaultButtonId)->text(),
              QStringLiteral("Standard"));
    // A box is named by the label before it, in the language shown.
    EXPECT_EQ(BoxById(stats, CTabSetDisplayStats::kFixedId)->accessibleName(),
              QStringLiteral("Fest"));
    EXPECT_EQ(BoxById(scope, CTabSetDisplayScope::kShowStatisticsId)->accessibleName(),
              QStringLiteral("Statistik anzeigen"));
    QStringList labels;
    for (const QLabel* label : stats.findChildren<QLabel*>())
        labels << label->text();
    for (const char* word : {"Tag(e)", "Stunde(n)", "Minute(n)", "Sekunde(n)", "Dateiname:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(word))) << word;
}

TEST(SetDisplayLanguage, WhatIsTypedAndCheckedStaysThroughASwitch) {
    PageFixture<CTabSetDisplayStats> f;
    f.page->show();
    QApplication::setActiveWindow(f.page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.page.get()));
    f.page->SetFileNameText(QStringLiteral("run.acq"));
    // Save: a fixed run.
    QTest::mouseClick(f.Box(CStatisticsSettingsPage::kSaveStatisticsId), Qt::LeftButton);
    ASSERT_TRUE(f.page->IsFixedChecked());
    QLineEdit* minutes = f.Edit(CTabSetDisplayStats::kDurationIds[2]);
    minutes->setFocus(Qt::MouseFocusReason);
    minutes->selectAll();
    QTest::keyClicks(minutes, QStringLiteral("7"));
    f.host.calls.clear();

    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("de")));
    EXPECT_TRUE(minutes->hasFocus());
    EXPECT_EQ(minutes->text(), QStringLiteral("7"));
    EXPECT_TRUE(minutes->isModified());
    EXPECT_TRUE(f.page->IsFixedChecked());
    EXPECT_FALSE(f.page->IsContinuousChecked());
    EXPECT_TRUE(f.page->IsSaveStatisticsChecked());
    EXPECT_EQ(f.page->FileNameText(), QStringLiteral("run.acq"));
    EXPECT_EQ(f.host.calls, QStringList());

    // Leaving the entry afterwards hands over what was typed, once.
    QTest::keyClick(minutes, Qt::Key_Return);
    EXPECT_EQ(f.host.calls, QStringList{"SetDurationText(0,0,7,0)"});
    EXPECT_EQ(f.prompt.messages, QStringList());
}

TEST(SetDisplayLanguage, MessagesAndTheFileDialogInTheLanguageInUse) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<CSetDisplayPage>(CSettingsHost*)> make;
        int edit;
        const char* typed;
        const char* german;
    } cases[] = {
        {"scope span", KindOf<CTabSetDisplayScope>("").make, CTabSetDisplayScope::kSpanId, "2",
         "Bitte geben Sie einen Wert zwischen 5 und 3000000 ein"},
        {"statistics minutes", KindOf<CTabSetDisplayStats>("").make,
         CTabSetDisplayStats::kDurationIds[2], "75", "Der Höchstwert für Minuten ist 59"},
        {"statistics pulses", KindOf<CTabSetDisplayStatsE>("").make,
         CTabSetDisplayStatsE::kPulsesId, "0",
         "Bitte geben Sie einen Wert zwischen 1 und 1000000 Pulsen ein."},
    };
    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("de")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture f;
        const auto page = c.make(&f.host);
        EnterText(EditById(*page, c.edit), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.prompt.messages, QStringList{QString::fromUtf8(c.german)});
    }

    HostFixture f;
    CTabSetDisplayStats stats(&f.host);
    QTest::mouseClick(ButtonById(stats, CStatisticsSettingsPage::kBrowseId), Qt::LeftButton);
    ASSERT_EQ(f.prompt.saveRequests.size(), 1u);
    // The names are translated, the patterns are not.
    EXPECT_EQ(f.prompt.saveRequests[0].filter,
              QStringLiteral("Aufzeichnungsdateien (*.ACQ);;Alle Dateien (*.*)"));
}

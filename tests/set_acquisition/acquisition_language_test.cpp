// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "acquisition_fixture.h"
#include "language_switch.h"
#include "qt_printers.h"

// The Set Acquisition pages in another language, switched while they are shown: every text
// follows at once; the unit chosen, the values and what is being typed stay.

TEST(AcquisitionLanguage, EveryTextOfBothPagesFollowsTheLanguageAndComesBack) {
    // A word spelled alike in both languages has to be listed, or it would count as untranslated:
    // Minute for German and French, Acquisition for French only.
    const struct {
        const char* code;
        QStringList same; // words the language keeps, and the rate's "1 /"
    } languages[] = {
        {"de", {"...", "1 /", "Minute"}},
        {"fr", {"...", "1 /", "Minute", "Acquisition"}},
    };
    HostFixture f;
    CTabSetAcqPower power(&f.host);
    CTabSetAcqEnergy energy(&f.host);
    f.host.calls.clear();
    // Taken before the first switch, these texts serve twice: as what each translation must differ
    // from, and as what must return at the end.
    const ShownTexts englishPower = TextsOf(power);
    const ShownTexts englishEnergy = TextsOf(energy);

    LiveLanguage language;
    // German changes straight to French, so a page must also be able to leave a language other
    // than English.
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(language.Use(QString::fromLatin1(l.code)));
        ExpectAllTranslated(englishPower, TextsOf(power), l.same);
        ExpectAllTranslated(englishEnergy, TextsOf(energy), l.same);
    }
    ASSERT_TRUE(language.Use(QStringLiteral("en")));
    EXPECT_EQ(TextsOf(power), englishPower);
    EXPECT_EQ(TextsOf(energy), englishEnergy);
    // Changing the language must not rewrite the entries, since a write to the pulse duration
    // would be checked and handed over.
    EXPECT_EQ(f.host.calls, QStringList());
    EXPECT_EQ(f.prompt.messages, QStringList());
}

TEST(AcquisitionLanguage, TheUnitTheRateAndATypedDurationStay) {
    PowerPage f;
    f.page->show();
    QApplication::setActiveWindow(f.page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.page.get()));
    // Hour comes before the rate because 700 is over the 600 allowed per minute and the 10 allowed
    // per second.
    QTest::mouseClick(f.Box(kHour), Qt::LeftButton);
    f.Edit(kRate)->setText(QStringLiteral("700"));
    f.page->SetFileNameText(QStringLiteral("run.acq"));
    QLineEdit* days = f.Edit(kDays);
    days->setFocus(Qt::MouseFocusReason);
    days->selectAll();
    // Typed rather than set, since setText clears the entry's modified flag. The flag still
    // standing after the switch shows that the text was not written anew.
    QTest::keyClicks(days, QStringLiteral("2"));
    f.host.calls.clear();

    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("de")));
    EXPECT_EQ(f.Box(kHour)->text(), QStringLiteral("Stunde"));
    EXPECT_EQ(f.Units(), QStringLiteral("0010"));
    EXPECT_EQ(f.page->RateUnit(), 2);
    EXPECT_EQ(f.page->RateText(), QStringLiteral("700"));
    EXPECT_EQ(f.page->FileNameText(), QStringLiteral("run.acq"));
    EXPECT_TRUE(days->hasFocus());
    EXPECT_EQ(days->text(), QStringLiteral("2"));
    EXPECT_TRUE(days->isModified());
    EXPECT_EQ(f.host.calls, QStringList());

    // The entry left afterwards hands over what was typed; a rate beyond the unit's bound is
    // refused in the language in use.
    QTest::keyClick(days, Qt::Key_Return);
    // The typed 2 days go over together with the untouched default of one minute.
    EXPECT_EQ(f.host.calls, QStringList{"SetDurationText(2,0,1,0)"});
    // Choosing a unit checks the rate again: 700 exceeds 600 and is cut to it.
    QTest::mouseClick(f.Box(kMinute), Qt::LeftButton);
    EXPECT_EQ(f.prompt.messages, QStringList{QString::fromUtf8(
                                     "Der Wert für Minuten muss zwischen 1 und 600 liegen")});
    EXPECT_EQ(f.page->RateText(), QStringLiteral("600"));
}

TEST(AcquisitionLanguage, EnergyMessagesInTheLanguageInUse) {
    // The language is chosen before the page exists, so here the page is built in French instead
    // of being switched.
    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("fr")));
    EnergyPage f;
    // Setting the text runs the check at once, so the messages come in the order of these two
    // writes. 0 is refused with the same message about the maximum as a value too large.
    f.Edit(kEveryN)->setText(QStringLiteral("0"));
    f.Edit(kPulses)->setText(QStringLiteral("2000000"));
    EXPECT_EQ(f.prompt.messages,
              (QStringList{
                  QStringLiteral("Le maximum pour les impulsions est de 1 000 000"),
                  QString::fromUtf8("Le maximum pour la durée en impulsions est de 1 000 000")}));
}

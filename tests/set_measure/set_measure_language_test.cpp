// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QStandardItemModel>

#include "language_switch.h"
#include "measure_rig.h"

// The Set Measure page in another language, switched while it is shown, as File > Language
// does: every text follows at once but label 1104, which the language file gives; the lists
// keep their entries, data and selection, an entry keeps what is being typed, and nothing
// goes to the monitor.

namespace {

// What a language leaves as it is on this page: the units, "Auto", the range names, and
// label 1104 (the application sets it from the language file after the switch).
const QStringList kKept{"nm",     "%",     "Auto",  "Enter Wavelength:",
                        "3 mW",   "10 mW", "30 mW", "100 mW",
                        "300 mW", "3 mJ",  "10 mJ", "30 mJ",
                        "100 mJ", "300 mJ"};

QStringList Kept(std::initializer_list<const char*> words) {
    QStringList kept = kKept;
    for (const char* word : words)
        kept << QString::fromUtf8(word);
    return kept;
}

} // namespace

TEST(SetMeasureLanguage, EveryTextFollowsTheLanguageAndComesBack) {
    const struct {
        const char* name;
        int category; // -1: never connected
    } heads[] = {{"not connected", -1}, {"thermal", 0}, {"pyroelectric", 1}, {"photodiode", 2}};
    const struct {
        const char* code;
        QStringList kept;
    } languages[] = {
        {"de", Kept({"Offset:"})},
        {"fr", Kept({"Anticipation", "Corrections"})},
    };
    for (const auto& head : heads) {
        SCOPED_TRACE(head.name);
        MeasureRig rig(HeadStatus(std::max(head.category, 0)));
        if (head.category >= 0)
            rig.Connect();
        const ShownTexts english = TextsOf(*rig.page);
        LiveLanguage language;
        for (const auto& l : languages) {
            SCOPED_TRACE(l.code);
            ASSERT_TRUE(language.Use(QString::fromLatin1(l.code)));
            const ShownTexts switched = TextsOf(*rig.page);
            ExpectAllTranslated(english, switched, l.kept);

            // A page that comes up in the language shows what the switched one shows.
            MeasureRig fresh(HeadStatus(std::max(head.category, 0)));
            if (head.category >= 0)
                fresh.Connect();
            EXPECT_EQ(TextsOf(*fresh.page), switched);
        }
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        EXPECT_EQ(TextsOf(*rig.page), english);
        EXPECT_EQ(rig.TakeTimeline(), QStringList());
    }
}

TEST(SetMeasureLanguage, TheListsTheTypedValueAndLabel1104Stay) {
    MeasureRig rig(HeadStatus(0));
    rig.Connect();
    rig.page->resize(900, 900);
    rig.page->show();
    QApplication::setActiveWindow(rig.page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
    rig.Choose("combo1042", 2);
    rig.page->SetWavelengthLabelText(QStringLiteral("Wellenlänge eingeben:"));
    QLineEdit* wavelength = rig.Edit("edit1038");
    wavelength->setFocus(Qt::MouseFocusReason);
    wavelength->selectAll();
    QTest::keyClicks(wavelength, QStringLiteral("800"));
    QComboBox* modes = rig.List("combo1044");
    QComboBox* ranges = rig.List("combo1042");
    const QStringList rangeTexts = Texts(ranges);
    ASSERT_EQ(ranges->currentIndex(), 2);
    rig.TakeTimeline();

    LiveLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("fr")));
    EXPECT_EQ(Texts(modes), (QStringList{QStringLiteral("Puissance (W)"),
                                         QString::fromUtf8("Énergie monocoup (J)"),
                                         QStringLiteral("Moyenne glissante (W)")}));
    for (int i = 0; i < modes->count(); ++i)
        EXPECT_EQ(modes->itemData(i).toInt(), (std::array{0, 3, 2})[static_cast<std::size_t>(i)]);
    EXPECT_EQ(modes->currentIndex(), 0);
    // The mode that cannot be chosen is still greyed, with the reason.
    const auto* items = qobject_cast<const QStandardItemModel*>(modes->model());
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->item(2)->isEnabled());
    EXPECT_EQ(items->item(2)->toolTip(), MeasurementSettings::ModeUnavailableReason(2));
    EXPECT_FALSE(items->item(2)->toolTip().isEmpty());
    EXPECT_TRUE(items->item(0)->toolTip().isEmpty());
    EXPECT_EQ(Texts(ranges), rangeTexts);
    EXPECT_EQ(ranges->currentIndex(), 2);
    EXPECT_EQ(rig.Find<QLabel>("label1062")->text(), QStringLiteral("secondes"));
    EXPECT_EQ(rig.Find<QLabel>("label1118")->text(), QStringLiteral("watts"));
    EXPECT_EQ(rig.Find<QLabel>("label1104")->text(), QString::fromUtf8("Wellenlänge eingeben:"));
    EXPECT_TRUE(wavelength->hasFocus());
    EXPECT_EQ(wavelength->text(), QStringLiteral("800"));
    EXPECT_TRUE(wavelength->isModified());
    EXPECT_EQ(rig.TakeTimeline(), QStringList());

    // What was typed is what the check sends.
    QTest::keyClick(wavelength, Qt::Key_Return);
    EXPECT_EQ(rig.TakeTimeline(), QStringList{"*PWC00800"});
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The language commands from the File menu, with the shipped language files beside the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app_rig.h"
#include "language_ids.h"
#include "pc_lumetra_view.h"
#include "tab_set_measure.h"

namespace {

// Searches the page again on each call and gives null when it has no child label of that name, so
// the test asserts the result once before reading through it.
QLabel* WavelengthLabel(AppRig& rig) {
    return rig.Frame().View()->SetMeasurePage()->findChild<QLabel*>(QStringLiteral("label1104"));
}

// By its language: the entries' names are translated too.
QAction* Entry(AppRig& rig, int languageId) {
    for (QAction* action : rig.Frame().LanguageMenu()->actions())
        if (action->data().toInt() == languageId)
            return action;
    // ADD_FAILURE records the failure but lets the code run on; the null returned here then trips
    // the caller's ASSERT_NE before the entry is triggered.
    ADD_FAILURE() << "no entry for " << languageId;
    return nullptr;
}

TEST(LanguageCommand, TheFileMenuSwitchesTheTextsThatFollowTheLanguage) {
    AppRig rig;
    QMenu* menu = rig.Frame().LanguageMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 3);
    ASSERT_NE(WavelengthLabel(rig), nullptr);

    struct Step {
        // Used only to label failures; the menu entry is found by languageId.
        const char* entry;
        int languageId;
        QString label;
    };
    // English comes last, so its text is checked after a real switch back from French. The French
    // text needs its no-break space before the colon, as the comparison is exact.
    const Step steps[] = {
        {"German", kLanguageGerman, QStringLiteral("Wellenl\u00e4nge eingeben:")},
        {"French", kLanguageFrench, QStringLiteral("Entrez la longueur d'onde\u00a0:")},
        {"English", kLanguageEnglish, QStringLiteral("Enter Wavelength:")},
    };
    for (const Step& step : steps) {
        QAction* entry = Entry(rig, step.languageId);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_EQ(rig.app->Languages().CurrentLanguage(), step.languageId) << step.entry;
        EXPECT_EQ(WavelengthLabel(rig)->text(), step.label) << step.entry;
        // Under Qt's default AutoText, a text that looks like markup would be rendered as rich
        // text.
        EXPECT_EQ(WavelengthLabel(rig)->textFormat(), Qt::PlainText);
        EXPECT_TRUE(entry->isChecked()) << step.entry;
    }
}

} // namespace

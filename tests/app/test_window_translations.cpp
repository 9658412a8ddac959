// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window follows File > Language at once: after a switch no text, tooltip, title,
// tab or list entry of the window (shown or not) is still in the language before, and what
// the user had chosen stays chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTabBar>
#include <QXmlStreamReader>

#include "app_rig.h"
#include "language_ids.h"
#include "colored_tab_ctrl.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "recorded_acquisition.h"
#include "replay_banner.h"
#include "replay_control.h"
#include "replay_live_banner.h"
#include "replay_live_range.h"
#include "tab_scope.h"

namespace {

// source text -> its translations in one language, from the .ts sources (only the texts whose
// translation differs from the English).
using TextTable = QHash<QString, QSet<QString>>;

TextTable TranslationsOf(const QString& code) {
    TextTable table;
    const QDir dir(QStringLiteral(LUMETRA_SOURCE_DIR "/translations"));
    const QStringList files =
        dir.entryList({QStringLiteral("lumetra_*_%1.ts").arg(code)}, QDir::Files);
    EXPECT_FALSE(files.isEmpty()) << "no .ts for " << code.toStdString();
    for (const QString& name : files) {
        QFile file(dir.absoluteFilePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!translation.isEmpty() && translation != source)
                    table[source].insert(translation);
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    return table;
}

// Every text a user can read on a widget without painting: labels, buttons, titles, tabs,
// list entries, placeholders, tooltips, menus and their entries.
struct SeenText {
    QString text;
    QString where;
};

QList<SeenText> TextsOf(QWidget* root) {
    QList<SeenText> seen;
    auto add = [&seen](const QString& text, const QObject* owner, const char* what) {
        if (!text.isEmpty())
            seen.append({text, QStringLiteral("%1 %2 (%3)")
                                   .arg(QString::fromLatin1(owner->metaObject()->className()),
                                        owner->objectName(), QString::fromLatin1(what))});
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        add(widget->windowTitle(), widget, "title");
        add(widget->toolTip(), widget, "tooltip");
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text(), widget, "text");
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text(), widget, "text");
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title(), widget, "title");
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit->placeholderText(), widget, "placeholder");
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu->title(), widget, "menu");
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), widget, "tab");
                add(tabs->tabToolTip(i), widget, "tab tooltip");
            }
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(list->itemText(i), widget, "entry");
        }
        for (QAction* action : widget->actions()) {
            add(action->text(), action, "action");
            add(action->toolTip(), action, "action tooltip");
            add(action->iconText(), action, "action icon text");
        }
    }
    return seen;
}

// The texts of `root` that are still a text `stale` translates into something else.
QStringList StaleTexts(QWidget* root, const TextTable& stale) {
    QStringList found;
    for (const SeenText& seen : TextsOf(root)) {
        if (stale.contains(seen.text))
            found << QStringLiteral("\"%1\" at %2").arg(seen.text, seen.where);
    }
    found.removeDuplicates();
    return found;
}

// The texts the other way round: a translated text -> its English source.
TextTable Reversed(const TextTable& table) {
    TextTable reversed;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        for (const QString& translation : it.value())
            reversed[translation].insert(it.key());
    }
    return reversed;
}

QAction* LanguageEntry(AppRig& rig, int languageId) {
    const auto commands = LanguageCommands();
    const QList<QAction*> entries = rig.Frame().LanguageMenu()->actions();
    for (std::size_t i = 0; i < commands.size() && i < std::size_t(entries.size()); ++i) {
        if (commands[i].languageId == languageId)
            return entries[int(i)];
    }
    return nullptr;
}

TEST(WindowTranslations, EveryTextOfTheWindowFollowsTheLanguageAtOnce) {
    AppRig rig;
    rig.app->Translations().SetFolders({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    const TextTable german = TranslationsOf(QStringLiteral("de"));
    const TextTable french = TranslationsOf(QStringLiteral("fr"));
    ASSERT_FALSE(german.isEmpty());
    ASSERT_FALSE(french.isEmpty());

    // What the user chose before the switch: the Histogram page and the second settings tab.
    CMainFrame& frame = rig.Frame();
    frame.NavigationBar()->SetCurrentPage(4);
    frame.View()->SetActiveTab(1);
    const QString englishLanguageMenu = frame.LanguageMenu()->title();
    ASSERT_TRUE(german.contains(englishLanguageMenu)) << englishLanguageMenu.toStdString();

    // A stretch of the live trace on the pages: its banner's texts follow. Opening the file
    // below ends the stretch and hides the banner, which keeps its texts (hidden widgets are
    // checked too).
    emit frame.ScopePage()->rangeChosen(10.83, 18.59);
    ASSERT_TRUE(PumpUntil([&] { return frame.LiveRange().Showing(); }));
    ASSERT_TRUE(frame.LiveRangeBanner()->isVisibleTo(&frame));
    ASSERT_TRUE(german.contains(frame.LiveRangeBanner()->BackButton()->text()));
    ASSERT_TRUE(german.contains(QStringLiteral("Averaging, Histogram and Statistics show %1 s to "
                                               "%2 s of the live trace (%3 readings)")));
    ASSERT_FALSE(StaleTexts(frame.LiveRangeBanner(), german).isEmpty());

    // A recording shown again, with a second one compared: its banner's texts follow too.
    QTemporaryDir dir;
    RecordingPlan plan;
    plan.stamps = true;
    const QString first = RecordAcquisition(dir.filePath(QStringLiteral("first.acq")), plan).path;
    const QString second = RecordAcquisition(dir.filePath(QStringLiteral("second.acq")), plan).path;
    CReplayControl& replay = frame.Replay();
    replay.Open(first);
    ASSERT_TRUE(PumpUntil([&] { return replay.IsOpen() && !replay.FiguresPending(); }));
    replay.Compare(second);
    ASSERT_TRUE(PumpUntil([&] { return replay.Overlay() != nullptr; }));
    ASSERT_TRUE(frame.ReplayBanner()->isVisibleTo(&frame));
    ASSERT_TRUE(german.contains(frame.ReplayBanner()->PlayButton()->text()));

    // The check sees the window's texts: in English, many of them are texts German
    // translates.
    ASSERT_GT(StaleTexts(&frame, german).size(), 100);

    struct Step {
        int languageId;
        const char* name;
        TextTable stale; // the texts that may no longer be seen after the switch
    };
    const Step steps[] = {
        {kLanguageGerman, "German", german},
        {kLanguageFrench, "French", Reversed(german)},
        {kLanguageEnglish, "English", Reversed(french)},
        {kLanguageGerman, "German again", german},
    };
    for (const Step& step : steps) {
        QAction* entry = LanguageEntry(rig, step.languageId);
        ASSERT_NE(entry, nullptr) << step.name;
        entry->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.app->Languages().CurrentLanguage(), step.languageId) << step.name;
        const QStringList stale = StaleTexts(&frame, step.stale);
        EXPECT_TRUE(stale.isEmpty()) << step.name << ": still in the language before:\n  "
                                     << stale.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_EQ(frame.NavigationBar()->CurrentPage(), 4) << step.name;
        EXPECT_EQ(frame.View()->TabControl()->currentIndex(), 1) << step.name;
        EXPECT_TRUE(frame.ReplayBanner()->isVisibleTo(&frame)) << step.name;
    }
    // The banner's own texts, made of the file's: in German, its date too.
    EXPECT_TRUE(frame.ReplayBanner()->Text().startsWith(
        QStringLiteral("Wiedergabe: first.acq (LM-25-PY, 4711, aufgezeichnet am 14. Dez")))
        << frame.ReplayBanner()->Text().toStdString();
    EXPECT_EQ(frame.ReplayBanner()->OverlayText(), QStringLiteral("Verglichen mit second.acq"));
    // Its numbers as the replay's banner writes them, in the machine's locale.
    const QLocale locale;
    EXPECT_EQ(frame.LiveRangeBanner()->Text(),
              QStringLiteral("Mittelung, Histogramm und Statistik zeigen %1 s bis %2 s der "
                             "laufenden Kurve (0 Messwerte)")
                  .arg(locale.toString(10.83, 'f', 2), locale.toString(18.59, 'f', 2)));
    // German in the end: the File menu's Language entry reads as the German table says.
    EXPECT_TRUE(german.value(englishLanguageMenu).contains(frame.LanguageMenu()->title()))
        << frame.LanguageMenu()->title().toStdString();
}

} // namespace

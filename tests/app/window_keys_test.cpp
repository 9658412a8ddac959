// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys pressed through the real window, as a user presses them: the desktop's
// standard keys, the ribbon's Alt+D (which must outlive the button's label changing), the
// page keys and Space on the Statistics page; the menus and tooltips that show them, and
// the ribbon buttons that keep their width when their label changes.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QUrl>

#include "app_rig.h"
#include "command_keys.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "set_display_page.h"
#include "statistics_control.h"
#include "tab_set_acq_power.h"
#include "tab_set_measure.h"
#include "translations.h"

namespace {

// The rig's window shown and active, with Help's viewer recorded.
struct KeysRig : AppRig {
    QList<QUrl> opened;
    KeysRig() {
        app->SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        Frame().show();
        Frame().activateWindow();
    }
    bool Active() { return QTest::qWaitForWindowActive(&Frame()); }
    // Presses the keys on whatever has the focus in the window, as the desktop delivers them.
    void Press(const QKeySequence& keys) {
        // A box or wait dialog that closed leaves no window active where no window manager
        // gives the activation back, as a desktop does.
        if (QApplication::activeWindow() != &Frame()) {
            Frame().activateWindow();
            EXPECT_TRUE(Active());
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Frame();
        QTest::keySequence(target, keys);
        PumpFor(200); // a shortcut animates the button's press before it clicks
    }
};

TEST(WindowKeys, TheStandardKeysRunTheirCommandsThroughTheWindow) {
    KeysRig rig;
    ASSERT_TRUE(rig.Active());

    rig.Press(QKeySequence(Qt::Key_F5));
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_AUTO_CONNECT),
              QStringLiteral("Disconnect"));
    // The ribbon's key tip, after the button's label changed.
    rig.Press(QKeySequence(Qt::ALT | Qt::Key_D));
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    rig.Press(QKeySequence(Qt::ALT | Qt::Key_D));
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));

    struct Case {
        const char* what;
        QKeySequence keys;
        std::function<bool()> happened;
    };
    const Case cases[] = {
        {"Ctrl+S asks where to save the settings", QKeySequence(Qt::CTRL | Qt::Key_S),
         [&] { return rig.prompt.events.filter(QStringLiteral("save file: ")).size() == 1; }},
        {"Ctrl+Shift+O asks which settings to load", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
         [&] { return rig.prompt.events.filter(QStringLiteral("open file: ")).size() == 1; }},
        {"F1 opens the manual, or says where it is not", QKeySequence(Qt::Key_F1),
         [&] { return !rig.opened.isEmpty() || !rig.prompt.warnings.isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.Press(c.keys);
        EXPECT_TRUE(PumpUntil(c.happened, 2000));
    }

    // A command that is off has its key off too: Ctrl+S without a monitor asks nothing.
    rig.Press(QKeySequence(Qt::Key_F5));
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    rig.Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(rig.prompt.events.filter(QStringLiteral("save file: ")).size(), 1);

    rig.Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(PumpUntil([&] { return !rig.Frame().isVisible(); }, 2000));
}

TEST(WindowKeys, CtrlAndADigitShowThePagesAndSpaceRunsTheStatistics) {
    KeysRig rig;
    ASSERT_TRUE(rig.Active());
    ASSERT_TRUE(rig.Connect());
    COutlookBar* pages = rig.Frame().findChild<COutlookBar*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 6);
    for (int page : {3, 0, 5, 1, 4, 2}) {
        rig.Press(PageKey(page));
        EXPECT_EQ(pages->CurrentPage(), page) << "Ctrl+" << page + 1;
    }

    // Space in an entry of the settings types a space, whatever page is on view.
    rig.Press(PageKey(5));
    auto* entry = rig.Frame().View()->findChild<QLineEdit*>();
    ASSERT_NE(entry, nullptr);
    entry->setFocus();
    rig.Press(QKeySequence(Qt::Key_Space));
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());

    // On the Statistics page, Space starts the run and stops it.
    rig.Press(PageKey(5));
    rig.Press(QKeySequence(Qt::Key_Space));
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    PumpFor(300);
    rig.Press(QKeySequence(Qt::Key_Space));
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
}

TEST(WindowKeys, MenusAndTooltipsShowTheKeysAndEveryRibbonCommandIsInTheFileMenu) {
    KeysRig rig;
    CRibbonBar& ribbon = *rig.Frame().Ribbon();
    for (const CommandKey& command : CommandKeys()) {
        SCOPED_TRACE(command.menuText);
        QAction* entry = rig.Frame().CommandAction(command.commandId);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(ribbon.ApplicationMenu()->actions().contains(entry));
        EXPECT_EQ(entry->shortcuts(), command.keys);
        if (!command.keys.isEmpty() && ribbon.Button(command.commandId) != nullptr)
            EXPECT_TRUE(ribbon.Button(command.commandId)
                            ->toolTip()
                            .contains(command.keys.first().toString(QKeySequence::NativeText)))
                << ribbon.Button(command.commandId)->toolTip().toStdString();
    }
    EXPECT_TRUE(ribbon.Button(ID_RIBBON_AUTO_CONNECT)->toolTip().contains(QStringLiteral("Alt+D")));
    // Every ribbon button's command is in the menu.
    for (int id : {ID_RIBBON_AUTO_CONNECT, ID_RIBBON_ZERO, ID_RIBBON_ACQ, ID_RIBBON_RUN,
                   ID_RIBBON_TURBO, ID_RIBBON_SAVESETTINGS, ID_RIBBON_LOADSETTINGS,
                   ID_RIBBON_DEFAULTSETTINGS, ID_APP_ABOUT, ID_RIBBON_HELP, ID_TRANSCRIPT})
        EXPECT_NE(rig.Frame().CommandAction(id), nullptr) << id;
}

TEST(WindowKeys, EachLetterOfTheFileMenuChoosesOneEntryInEveryLanguage) {
    KeysRig rig;
    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    QMenu& menu = *rig.Frame().Ribbon()->ApplicationMenu();
    struct Case {
        const char* code;
        QString language; // the Language entry's own title, which shows the switch took
    };
    const Case cases[] = {
        {"de", QStringLiteral("&Sprache")},
        {"fr", QStringLiteral("&Langue")},
        {"en", QStringLiteral("&Language")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        translations.Use(QString::fromLatin1(c.code));
        ASSERT_EQ(rig.Frame().LanguageMenu()->title(), c.language);
        // No two entries of the open menu share their mnemonic.
        QMap<QChar, QString> mnemonics;
        int entries = 0;
        for (const QAction* entry : menu.actions()) {
            if (entry->isSeparator())
                continue;
            ++entries;
            const QString text = entry->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            EXPECT_TRUE(amp >= 0 && amp + 1 < text.size()) << "no mnemonic: " << text.toStdString();
            if (amp < 0 || amp + 1 >= text.size())
                continue;
            const QChar letter = text.at(amp + 1).toLower();
            EXPECT_FALSE(mnemonics.contains(letter))
                << text.toStdString() << " and " << mnemonics.value(letter).toStdString();
            mnemonics.insert(letter, text);
        }
        EXPECT_GE(entries, 20);
    }
}

TEST(WindowKeys, RibbonButtonsKeepTheirWidthWhenTheirLabelChanges) {
    KeysRig rig;
    CRibbonBar& ribbon = *rig.Frame().Ribbon();
    PumpFor(50);
    struct Case {
        int id;
        std::function<void(bool)> flip;
    };
    const Case cases[] = {
        {ID_RIBBON_ZERO, [&](bool on) { rig.Frame().SetZeroButton(on); }},
        {ID_RIBBON_ACQ, [&](bool on) { rig.Frame().SetAcquisitionButton(on); }},
        {ID_RIBBON_RUN, [&](bool on) { rig.Frame().SetStatisticsButton(on); }},
        {ID_RIBBON_TURBO, [&](bool on) { rig.Frame().SetTurboButton(on); }},
        {ID_RIBBON_AUTO_CONNECT,
         [&](bool on) {
             on ? rig.Frame().OnMonitorConnected() : rig.Frame().OnMonitorDisconnected();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString before = ribbon.ButtonText(c.id);
        const int width = ribbon.Button(c.id)->width();
        const int x = ribbon.Button(c.id)->mapTo(&ribbon, QPoint(0, 0)).x();
        c.flip(true);
        PumpFor(50);
        EXPECT_NE(ribbon.ButtonText(c.id), before);
        EXPECT_EQ(ribbon.Button(c.id)->width(), width);
        EXPECT_EQ(ribbon.Button(c.id)->mapTo(&ribbon, QPoint(0, 0)).x(), x);
        c.flip(false);
        PumpFor(50);
        EXPECT_EQ(ribbon.Button(c.id)->width(), width);
    }
}

} // namespace

namespace {

// The widgets Tab reaches on a page, in the order it reaches them.
std::vector<QWidget*> TabOrder(QWidget* page) {
    std::vector<QWidget*> order;
    QWidget* first = nullptr;
    for (QWidget* w = page->nextInFocusChain(); w != page && w != first;
         w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !w->isVisibleTo(page) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (first == nullptr)
            first = w;
        order.push_back(w);
    }
    return order;
}

TEST(WindowKeys, TabFollowsTheLayoutOfEachSettingsPage) {
    KeysRig rig;
    ASSERT_TRUE(rig.Connect());
    CPC_LUMETRA_View& view = *rig.Frame().View();
    std::vector<std::pair<const char*, QWidget*>> pages = {
        {"Set Measure", view.SetMeasurePage()},
        {"Set Acquisition (power)", view.AcquisitionPowerPage()},
    };
    for (int mode = 0; mode < static_cast<int>(view.DisplaySettingsPages().size()); ++mode)
        if (QWidget* page = view.DisplaySettingsPages()[mode])
            pages.emplace_back("a Set Display page", page);
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        page->show();
        PumpFor(20);
        const std::vector<QWidget*> order = TabOrder(page);
        ASSERT_GE(order.size(), 2u);
        // Each next widget lies below the one before, or on its row to its right (a row being
        // the height of the taller of the two).
        for (std::size_t i = 1; i < order.size(); ++i) {
            const QRect a(order[i - 1]->mapTo(page, QPoint(0, 0)), order[i - 1]->size());
            const QRect b(order[i]->mapTo(page, QPoint(0, 0)), order[i]->size());
            const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom();
            EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() >= a.top())
                << order[i - 1]->objectName().toStdString() << " " << a.x() << "," << a.y()
                << " then " << order[i]->objectName().toStdString() << " " << b.x() << "," << b.y();
        }
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "qt_printers.h"
#include "set_display_fixture.h"

namespace {

TEST(PageScrolling, StepsFollowTheHiddenPartAndASizeChangeScrollsHome) {
    PageFixture<CTabSetDisplayStats> f;
    CTabSetDisplayStats& page = *f.page;
    page.show();
    const QSize full = page.sizeHint();
    page.resize(full.width() / 2, full.height() / 2);
    auto* scroll = page.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* vertical = scroll->verticalScrollBar();
    QScrollBar* horizontal = scroll->horizontalScrollBar();

    const int r = vertical->maximum();
    ASSERT_GT(r, 100) << "half the page is hidden";
    EXPECT_EQ(vertical->singleStep(), r / 100);
    EXPECT_EQ(vertical->pageStep(), r / 10);
    EXPECT_GT(horizontal->maximum(), 0);
    EXPECT_EQ(horizontal->singleStep(), std::max(1, horizontal->maximum() / 10));

    // Each wheel notch moves r / 25, down for a negative delta, never beyond the ends.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll->viewport(), &event);
    };
    wheel(-120);
    EXPECT_EQ(vertical->value(), r / 25);
    wheel(-1); // any size of notch is one step
    EXPECT_EQ(vertical->value(), 2 * (r / 25));
    for (int i = 0; i < 30; ++i)
        wheel(-120);
    EXPECT_EQ(vertical->value(), r);
    wheel(120);
    EXPECT_EQ(vertical->value(), r - r / 25);

    horizontal->setValue(horizontal->maximum());
    page.resize(full.width() / 2 + 20, full.height() / 2 + 20);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);

    // Larger than its extent, the page has nothing to scroll and its groups widen with it.
    page.resize(full.width() + 200, full.height() + 200);
    EXPECT_EQ(vertical->maximum(), 0);
    EXPECT_EQ(horizontal->maximum(), 0);
    auto* digits = page.findChild<QWidget*>(QStringLiteral("group1138"));
    auto* statistics = page.findChild<QWidget*>(QStringLiteral("group1139"));
    ASSERT_TRUE(digits && statistics);
    EXPECT_GT(digits->width(), full.width());
    EXPECT_EQ(digits->geometry().right(), statistics->geometry().right());
}

// Keys the page must not take for itself, wherever the focus is.
struct KeyWatcher : QObject {
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

TEST(PageKeys, EscapeAndEnterNeitherCloseThePageNorPressItsButtons) {
    for (const PageKind& kind : AllPageKinds()) {
        HostFixture f;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        CSetDisplayPage* page = kind.make(&f.host).release();
        layout->addWidget(page); // the window owns it now
        KeyWatcher watcher;
        window.installEventFilter(&watcher);
        window.show();
        page->SetDigits(2);
        f.host.calls.clear();

        QWidget* target = page->findChild<QLineEdit*>();
        if (target == nullptr)
            target = ButtonById(*page, CSetDisplayPage::kDefaultButtonId);
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::keyClick(page, Qt::Key_Return);

        EXPECT_TRUE(page->isVisible()) << kind.name;
        EXPECT_EQ(page->GetDigits(), 2) << kind.name << ": Enter pressed \"Default\"";
        EXPECT_TRUE(f.host.calls.filter(QStringLiteral("Digits")).isEmpty()) << kind.name;
        EXPECT_TRUE(watcher.keys.contains(Qt::Key_Escape)) << kind.name << ": not passed on";
    }
}

TEST(PageLifetime, DestroyingAPageWhileAnEntryHasTheFocusRunsNoCheck) {
    // Qt takes the focus from the entry while it deletes it, after the page itself is gone:
    // a check then would show a message and call the host from a destroyed page.
    for (const PageKind& kind : AllPageKinds()) {
        HostFixture f;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        CSetDisplayPage* page = kind.make(&f.host).release();
        layout->addWidget(page);
        window.show();
        QApplication::setActiveWindow(&window);
        QLineEdit* edit = nullptr; // the first entry with a check (not the file name)
        for (QLineEdit* candidate : page->findChildren<QLineEdit*>())
            if (edit == nullptr && !candidate->isReadOnly())
                edit = candidate;
        if (edit == nullptr)
            continue; // Real Time and Needle have no entries
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus()) << kind.name;
        edit->setText(QStringLiteral("99999999")); // refused by every entry
        f.host.calls.clear();

        delete page;
        EXPECT_TRUE(f.prompt.messages.isEmpty()) << kind.name;
        EXPECT_TRUE(f.host.calls.isEmpty()) << kind.name;
    }
}

} // namespace

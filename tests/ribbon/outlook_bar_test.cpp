// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "icon_pixels.h"
#include "outlook_bar.h"
#include "qt_printers.h"
#include "ribbon_images.h"

namespace {

// Docks a COutlookBar with six pages in a shown main window, drives it by clicks and
// SetCurrentPage, and compares three views of its state: the bar's own index, the visible page and
// the checked button. ShownPage and CheckedButton read the widgets themselves, so a disagreement
// with CurrentPage comes to light. One number serves as a page's index, its place in this table
// and its image index. The last two tests use a bar outside a window, once empty and once for each
// stored animation setting.
const char* const kPageTexts[] = {"Real Time", "Scope",     "Needle",
                                  "Averaging", "Histogram", "Statistics"};
// Must equal the number of texts above, which SetUp indexes up to kPages - 1. The tests also use
// it as the first index out of range.
constexpr int kPages = 6;

// The bar docked in a main window with six pages, as the frame builds it.
class OutlookBarInFrame : public ::testing::Test {
protected:
    void SetUp() override {
        bar = new COutlookBar(&window);
        window.addDockWidget(Qt::LeftDockWidgetArea, bar);
        window.setCentralWidget(new QWidget);
        for (int i = 0; i < kPages; ++i)
            ASSERT_EQ(bar->AddPage(new QWidget, QString::fromLatin1(kPageTexts[i]), i), i);
        window.resize(900, 600);
        window.show();
        // isVisible is true only when the widget and its parents are shown, so the tests start
        // after the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Index of the one page shown, -1 if none or more than one is.
    int ShownPage() const {
        int shown = -1;
        for (int i = 0; i < bar->PageCount(); ++i)
            if (bar->Page(i)->isVisible()) {
                // A second visible page gives -1, the same as none, so comparing with the expected
                // index also proves that the page is shown alone.
                if (shown != -1)
                    return -1;
                shown = i;
            }
        return shown;
    }

    // Follows the rule of ShownPage: the index of the single checked button, or -1 for none or
    // several.
    int CheckedButton() const {
        int checked = -1;
        for (int i = 0; i < bar->PageCount(); ++i)
            if (bar->PageButton(i)->isChecked()) {
                if (checked != -1)
                    return -1;
                checked = i;
            }
        return checked;
    }

    QMainWindow window;
    // Not deleted here: the window is its parent and destroys it.
    COutlookBar* bar = nullptr;
};

TEST_F(OutlookBarInFrame, StaysDockedAtTheLeftWithoutFloatOrClose) {
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Shortcuts"));
    EXPECT_EQ(bar->objectName(), QStringLiteral("Outlook Bar"));
    EXPECT_FALSE(bar->features() & QDockWidget::DockWidgetFloatable);
    EXPECT_FALSE(bar->features() & QDockWidget::DockWidgetClosable);
    EXPECT_FALSE(bar->isFloating());
    EXPECT_EQ(window.dockWidgetArea(bar), Qt::LeftDockWidgetArea);
    EXPECT_GT(bar->minimumWidth(), 0);
    // The title bar offers no button to close or float the bar.
    for (const char* name : {"qt_dockwidget_closebutton", "qt_dockwidget_floatbutton"}) {
        const auto* button = bar->findChild<QAbstractButton*>(QString::fromLatin1(name));
        // Qt gives a dock widget's title bar buttons these object names. Either no such button or
        // a hidden one will do.
        EXPECT_TRUE(button == nullptr || !button->isVisible()) << name;
    }
}

TEST_F(OutlookBarInFrame, StartsOnTheFirstPageShownAlone) {
    EXPECT_EQ(bar->CurrentPage(), 0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(CheckedButton(), 0);
}

TEST_F(OutlookBarInFrame, CompactButtonsCarryThePageTextsAndImages) {
    for (int i = 0; i < kPages; ++i) {
        SCOPED_TRACE(i);
        const auto* button = qobject_cast<const QToolButton*>(bar->PageButton(i));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(kPageTexts[i]));
        EXPECT_EQ(bar->PageText(i), QString::fromLatin1(kPageTexts[i]));
        EXPECT_TRUE(SameImage(button->icon(), PageImage(i)));
    }
    EXPECT_EQ(bar->PageButton(kPages), nullptr);
    EXPECT_EQ(bar->PageText(kPages), QString());
}

TEST_F(OutlookBarInFrame, ClickingACompactButtonShowsThatPageAlone) {
    QSignalSpy selected(bar, &COutlookBar::pageSelected);
    // Page 0 is current at the start, so the list begins elsewhere to make the first click a real
    // change. It ends on 2, the page clicked again below.
    for (int index : {3, 5, 0, 1, 4, 2}) {
        SCOPED_TRACE(index);
        selected.clear();
        QTest::mouseClick(bar->PageButton(index), Qt::LeftButton);
        ASSERT_EQ(selected.count(), 1);
        EXPECT_EQ(selected.at(0).at(0).toInt(), index);
        EXPECT_EQ(bar->CurrentPage(), index);
        EXPECT_EQ(ShownPage(), index);
        EXPECT_EQ(CheckedButton(), index);
    }
    // Clicking the page already shown changes nothing and reports nothing.
    selected.clear();
    QTest::mouseClick(bar->PageButton(2), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(CheckedButton(), 2);
}

TEST_F(OutlookBarInFrame, SetCurrentPageReportsOnlyARealChange) {
    QSignalSpy selected(bar, &COutlookBar::pageSelected);
    // The steps build on each other: 4 becomes current in the first and must survive the repeated
    // 4, then -1 and 6, which are out of range, until 0 replaces it.
    const struct {
        int request;
        int expectedPage;
        bool reported;
    } steps[] = {{4, 4, true}, {4, 4, false}, {-1, 4, false}, {kPages, 4, false}, {0, 0, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.request);
        selected.clear();
        bar->SetCurrentPage(step.request);
        EXPECT_EQ(bar->CurrentPage(), step.expectedPage);
        EXPECT_EQ(ShownPage(), step.expectedPage);
        EXPECT_EQ(CheckedButton(), step.expectedPage);
        ASSERT_EQ(selected.count(), step.reported ? 1 : 0);
        if (step.reported) {
            EXPECT_EQ(selected.at(0).at(0).toInt(), step.expectedPage);
        }
    }
}

TEST(OutlookBar, EmptyBarHasNoCurrentPage) {
    COutlookBar bar;
    QSignalSpy selected(&bar, &COutlookBar::pageSelected);
    // Index 0 is out of range when there are no pages, so the current page stays -1 and nothing is
    // reported.
    bar.SetCurrentPage(0);
    EXPECT_EQ(bar.CurrentPage(), -1);
    EXPECT_EQ(bar.Page(0), nullptr);
    EXPECT_EQ(selected.count(), 0);
}

TEST(OutlookBar, AnimationFollowsTheOutlookAnimationSetting) {
    const struct {
        const char* stored; // nullptr: no value stored
        bool expected;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        {
            // The inner scope destroys this object before the bar is made, which writes the change
            // out for the bar to read.
            QSettings settings;
            if (c.stored)
                settings.setValue("OutlookAnimation", QString::fromLatin1(c.stored).toInt());
            else
                settings.remove("OutlookAnimation");
        }
        COutlookBar bar;
        EXPECT_EQ(bar.AnimationEnabled(), c.expected);
    }
    // Leaves no stored value behind for tests that run later and expect the default.
    QSettings().remove("OutlookAnimation");
}

} // namespace

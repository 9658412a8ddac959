// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include <climits>

#include "leading_int.h"
#include "qt_printers.h"
#include "set_display_fixture.h"

namespace {

TEST(ReadLeadingInt, ReadsTheLeadingNumberOnly) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  42abc", 42},
        {"abc", 0},
        {"", 0},
        {"-7", -7},
        {"+8", 8},
        {"1 2", 1},
        {"0x10", 0},
        {"- 5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLeadingInt(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

// The checked entries of the Scope, Averaging and Histogram pages.
struct EntryCase {
    const char* name;
    std::function<std::unique_ptr<CSetDisplayPage>(CSettingsHost*)> make;
    int editId;
    int minimum;
    int maximum;
    const char* sent; // the host call of an accepted value, "%1" for the value
};

const EntryCase kEntries[] = {
    {"Scope span", KindOf<CTabSetDisplayScope>("").make, 1124, 5, 3000000, "ScopeTimeSpan(%1)"},
    {"Averaging period", KindOf<CTabSetDisplayAveraging>("").make, 1141, 1, 120,
     "AveragingPeriod(%1)"},
    {"Histogram bars", KindOf<CTabSetDisplayHistogram>("").make, 1162, 5, 100, "HistogramBars(%1)"},
    {"Histogram period", KindOf<CTabSetDisplayHistogram>("").make, 1163, 10, 100000,
     "HistogramPeriod(%1)"},
};

QString Sent(const EntryCase& c, int value) {
    return QString::fromLatin1(c.sent).arg(value);
}

TEST(CheckedEntries, LimitsAcceptedAndValuesBeyondThemRefused) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        HostFixture f;
        auto page = c.make(&f.host);
        f.host.calls.clear();
        QLineEdit* edit = EditById(*page, c.editId);
        const QString bounds =
            QStringLiteral("Please enter a value between %1 and %2").arg(c.minimum).arg(c.maximum);

        EnterText(edit, QString::number(c.minimum));
        EnterText(edit, QString::number(c.maximum));
        EXPECT_EQ(f.host.calls, (QStringList{Sent(c, c.minimum), Sent(c, c.maximum)}));
        EXPECT_TRUE(f.prompt.messages.isEmpty());

        // Below the minimum: the message, and the last accepted value comes back.
        EnterText(edit, QString::number(c.minimum - 1));
        EXPECT_EQ(f.prompt.messages, QStringList{bounds});
        EXPECT_EQ(edit->text(), QString::number(c.maximum));

        // The next failure of the same entry is quiet, the one after shows the text again.
        EnterText(edit, QString::number(c.maximum + 1));
        EXPECT_EQ(f.prompt.messages.size(), 1);
        EXPECT_EQ(edit->text(), QString::number(c.maximum));
        edit->setText(QStringLiteral("no digits")); // reads as 0, below every minimum here
        LeaveEntry(edit);
        EXPECT_EQ(f.prompt.messages, (QStringList{bounds, bounds}));
        EXPECT_EQ(edit->text(), QString::number(c.maximum));

        EXPECT_EQ(f.host.calls.size(), 2) << "a refused value is not sent";
    }
}

TEST(CheckedEntries, CheckRunsWhenTheEntryIsLeftButNotForAContextMenu) {
    PageFixture<CTabSetDisplayScope> f;
    QLineEdit* edit = f.Edit(1124);

    edit->setText(QStringLiteral("4"));
    LeaveEntry(edit, Qt::PopupFocusReason);
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("4"));

    edit->setText(QStringLiteral("90"));
    LeaveEntry(edit, Qt::MouseFocusReason);
    EXPECT_EQ(f.host.calls, QStringList{"ScopeTimeSpan(90)"});
    EXPECT_EQ(f.page->SpanSeconds(), 90);

    // The typed text counts when it starts with digits.
    EnterText(edit, QStringLiteral("120 s"));
    EXPECT_EQ(f.host.calls.last(), QStringLiteral("ScopeTimeSpan(120)"));
}

TEST(CheckedEntries, LeavingByTabFromTheFocusedEntryChecksOnce) {
    // The real keys on a shown page: the Tab press and the focus-out it brings are one
    // leaving of the entry, so the value goes to the application once.
    for (const EntryCase& c : kEntries) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            HostFixture f;
            auto page = c.make(&f.host);
            page->show();
            QApplication::setActiveWindow(page.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
            QLineEdit* edit = EditById(*page, c.editId);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(c.maximum));
            f.host.calls.clear();
            QTest::keyClick(edit, key);
            ASSERT_FALSE(edit->hasFocus()) << "the entry was left";
            EXPECT_EQ(f.host.calls, QStringList{Sent(c, c.maximum)});
        }
    }
}

TEST(CheckedEntries, HistogramStartsFromItsInitialTexts) {
    // The page holds 10 bars and 100 samples until its first checks accept 50 and 1000.
    PageFixture<CTabSetDisplayHistogram> f;
    EXPECT_EQ(f.page->Bars(), 50);
    EXPECT_EQ(f.page->PeriodSamples(), 1000);
    EXPECT_EQ(f.Edit(1162)->text(), QStringLiteral("50"));
    EXPECT_EQ(f.Edit(1163)->text(), QStringLiteral("1000"));
}

TEST(CheckBoxes, EachClickSendsTheNewState) {
    PageFixture<CTabSetDisplayNeedle> needle;
    needle.Box(1123)->click();
    needle.Box(1114)->click();
    needle.Box(1123)->click();
    EXPECT_EQ(needle.host.calls, (QStringList{"NeedleShowMinimum(1)", "NeedleShowMaximum(1)",
                                              "NeedleShowMinimum(0)"}));
    EXPECT_FALSE(needle.page->ShowsMinimum());
    EXPECT_TRUE(needle.page->ShowsMaximum());

    PageFixture<CTabSetDisplayScope> scope;
    scope.Box(1113)->click();
    scope.Box(1113)->click();
    EXPECT_EQ(scope.host.calls, (QStringList{"ScopeShowStatistics(1)", "ScopeShowStatistics(0)"}));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "acquisition_fixture.h"
#include "qt_printers.h"
#include "xgroup_box.h"

namespace {

// Lets one test body run against both acquisition pages. The tests loop over the two kinds, build
// a page through make on a host of their own, and reach its controls by the ids given here, since
// those differ between the pages; the browse button has the same id on both. Failure messages
// carry the name to tell which page went wrong. Working through the common base class keeps the
// checks to what the pages share: group, file name, time stamp, scrolling and keys.
struct AcquisitionPageKind {
    const char* name;
    std::function<std::unique_ptr<CAcquisitionSettingsPage>(CSettingsHost*)> make;
    int groupId;
    int fileNameId;
    int timeStampId;
};

// Each lambda returns a unique_ptr to the concrete page, which converts to the base type that make
// promises. The host passed in is used by the page and has to outlive it.
std::vector<AcquisitionPageKind> BothPages() {
    return {{"power", [](CSettingsHost* host) { return std::make_unique<CTabSetAcqPower>(host); },
             1091, kPowerFileName, kPowerTimeStamp},
            {"energy", [](CSettingsHost* host) { return std::make_unique<CTabSetAcqEnergy>(host); },
             1068, kEnergyFileName, kEnergyTimeStamp}};
}

TEST(AcquisitionFrame, OneColouredGroupWithItsFileNameAndTimeStamp) {
    for (const AcquisitionPageKind& kind : BothPages()) {
        HostFixture f;
        auto page = kind.make(&f.host);
        // The group is looked up by object name, which is "group" followed by its dialog id, such
        // as group1091 on the power page.
        auto* group = page->findChild<CXGroupBox*>(QStringLiteral("group%1").arg(kind.groupId));
        ASSERT_NE(group, nullptr) << kind.name;
        EXPECT_EQ(group->Title(), QStringLiteral("Acquisition")) << kind.name;
        EXPECT_EQ(page->findChildren<CXGroupBox*>().size(), 1) << kind.name;
        EXPECT_EQ(page->BackgroundColor(), QColor(222, 226, 232)) << kind.name;
        EXPECT_TRUE(EditById(*page, kind.fileNameId)->isReadOnly()) << kind.name;

        // The time stamp belongs to the page alone, so a click changes the box and hands nothing
        // over. The calls were not cleared before, so the check also covers building the page.
        BoxById(*page, kind.timeStampId)->click();
        EXPECT_TRUE(page->IsTimeStampChecked()) << kind.name;
        EXPECT_TRUE(f.host.calls.isEmpty()) << kind.name;
    }
}

TEST(AcquisitionFrame, BrowseHandsTheChosenFileToTheApplication) {
    const QString chosen = QStringLiteral("/measurements/first run.acq");
    for (const AcquisitionPageKind& kind : BothPages()) {
        HostFixture f;
        auto page = kind.make(&f.host);
        f.host.calls.clear();

        // The prompt gives this path as its answer instead of opening a dialog; an empty answer
        // stands for Cancel.
        f.prompt.saveFileAnswer = chosen;
        QTest::mouseClick(ButtonById(*page, kBrowse), Qt::LeftButton);
        ASSERT_EQ(f.prompt.saveRequests.size(), 1u) << kind.name;
        EXPECT_EQ(f.prompt.saveRequests[0].defaultSuffix, QStringLiteral("acq")) << kind.name;
        EXPECT_EQ(f.prompt.saveRequests[0].initialName, QStringLiteral("*.acq")) << kind.name;
        EXPECT_EQ(f.prompt.saveRequests[0].filter,
                  QStringLiteral("Acq Files (*.ACQ);;All Files (*.*)"))
            << kind.name;
        EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("SetFileName(%1)").arg(chosen)})
            << kind.name;
        // The application writes the name back; the page itself does not.
        EXPECT_EQ(page->FileNameText(), QString()) << kind.name;
        // Plays the application's part here, because this host only records the call.
        page->SetFileNameText(chosen);
        EXPECT_EQ(EditById(*page, kind.fileNameId)->text(), chosen) << kind.name;

        // Cancelled: nothing goes over.
        f.prompt.saveFileAnswer.clear();
        QTest::mouseClick(ButtonById(*page, kBrowse), Qt::LeftButton);
        // The second request proves that the dialog was asked for again, so the unchanged call
        // count comes from the cancelling and not from a dead button.
        EXPECT_EQ(f.prompt.saveRequests.size(), 2u) << kind.name;
        EXPECT_EQ(f.host.calls.size(), 1) << kind.name;
        EXPECT_EQ(page->FileNameText(), chosen) << kind.name;
    }
}

TEST(AcquisitionFrame, AFileChosenOnAnyPageShowsOnAllFour) {
    // The host of these pages writes a chosen name into all four, as the application does.
    PairedPages p;
    const QString chosen = QStringLiteral("/measurements/shared.acq");
    p.prompt.saveFileAnswer = chosen;
    QTest::mouseClick(ButtonById(p.acqEnergy, kBrowse), Qt::LeftButton);
    EXPECT_EQ(p.acqPower.FileNameText(), chosen);
    EXPECT_EQ(p.acqEnergy.FileNameText(), chosen);
    EXPECT_EQ(p.statsPower.FileNameText(), chosen);
    EXPECT_EQ(p.statsEnergy.FileNameText(), chosen);
    // A single call means that writing the name into the pages does not set off further
    // hand-overs, which would otherwise run in circles.
    EXPECT_EQ(p.host.calls, QStringList{QStringLiteral("SetFileName(%1)").arg(chosen)});
}

TEST(AcquisitionFrame, EveryScrollStepIsATenthOfTheHiddenPart) {
    for (const AcquisitionPageKind& kind : BothPages()) {
        HostFixture f;
        auto page = kind.make(&f.host);
        // Shown before it is resized, because Qt holds back resize events for hidden widgets and
        // the scroll ranges would not be up to date.
        page->show();
        const QSize full = page->sizeHint();
        page->resize(full.width() / 3, full.height() / 3);
        auto* scroll = page->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr) << kind.name;
        QScrollBar* vertical = scroll->verticalScrollBar();
        QScrollBar* horizontal = scroll->horizontalScrollBar();

        // The maximum is the length of the hidden part, and a step is a tenth of it in whole
        // numbers: 305 gives steps of 30.
        const int r = vertical->maximum();
        const int h = horizontal->maximum();
        ASSERT_GT(r, 20) << kind.name << ": two thirds of the page are hidden";
        ASSERT_GT(h, 20) << kind.name;
        EXPECT_EQ(vertical->singleStep(), r / 10) << kind.name;
        EXPECT_EQ(vertical->pageStep(), r / 10) << kind.name;
        EXPECT_EQ(horizontal->singleStep(), h / 10) << kind.name;
        EXPECT_EQ(horizontal->pageStep(), h / 10) << kind.name;

        auto wheel = [&](int delta) {
            // An angle delta of 120 is one notch of a common wheel, and a negative one scrolls
            // down. The event goes to the viewport, where a scroll area receives its wheel input.
            QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(scroll->viewport(), &event);
        };
        wheel(-120);
        EXPECT_EQ(vertical->value(), r / 10) << kind.name;
        // Rounding down can leave a rest after ten steps: with 305 they reach 300, and the next
        // one stops at the maximum. The remaining notches must not move it further.
        for (int i = 0; i < 12; ++i)
            wheel(-120);
        EXPECT_EQ(vertical->value(), r) << kind.name;
        wheel(120);
        EXPECT_EQ(vertical->value(), r - r / 10) << kind.name;

        // A size change scrolls home and keeps the steps.
        page->resize(full.width() / 2, full.height() / 2);
        EXPECT_EQ(vertical->value(), 0) << kind.name;
        // A hidden part shorter than 10 would give a step of 0 and could not be scrolled by steps,
        // hence the lower bound of 1.
        EXPECT_EQ(vertical->singleStep(), std::max(1, vertical->maximum() / 10)) << kind.name;
        EXPECT_EQ(vertical->pageStep(), std::max(1, vertical->maximum() / 10)) << kind.name;

        // Larger than its extent, nothing scrolls and the group widens with the page.
        page->resize(full.width() + 200, full.height() + 200);
        EXPECT_EQ(vertical->maximum(), 0) << kind.name;
        auto* group = page->findChild<QWidget*>(QStringLiteral("group%1").arg(kind.groupId));
        ASSERT_NE(group, nullptr);
        EXPECT_GT(group->width(), full.width()) << kind.name;
    }
}

// Keys the page must not take for itself, wherever the focus is.
struct KeyWatcher : QObject {
    // Collects the key presses that arrive at the watched object, in order.
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // Returning false lets the event go on to its target, so watching does not change what the
        // window does.
        return false;
    }
};

TEST(AcquisitionFrame, EscapeReachesTheWindowAndEnterPressesNoButton) {
    for (const AcquisitionPageKind& kind : BothPages()) {
        HostFixture f;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The raw pointer is released because the window's layout takes the page over. The host is
        // declared before the window and so outlives the page.
        CAcquisitionSettingsPage* page = kind.make(&f.host).release();
        layout->addWidget(page); // the window owns it now
        KeyWatcher watcher;
        // Qt passes a key event that a widget ignores on to its parent, so the filter on the
        // window sees Escape only if neither the entry nor the page kept it.
        window.installEventFilter(&watcher);
        window.show();
        f.prompt.saveFileAnswer = QStringLiteral("/measurements/x.acq");

        QTest::keyClick(page->findChild<QLineEdit*>(), Qt::Key_Escape);
        QTest::keyClick(page, Qt::Key_Return);

        // A dialog would hide itself on Escape; an embedded page has to stay.
        EXPECT_TRUE(page->isVisible()) << kind.name;
        EXPECT_TRUE(f.prompt.saveRequests.empty()) << kind.name << ": Enter pressed \"...\"";
        EXPECT_TRUE(watcher.keys.contains(Qt::Key_Escape)) << kind.name << ": not passed on";
    }
}

TEST(AcquisitionFrame, DestroyingThePowerPageWhileADurationEntryHasTheFocusRunsNoCheck) {
    HostFixture f;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* page = new CTabSetAcqPower(&f.host);
    layout->addWidget(page);
    window.show();
    // An entry only has the keyboard focus while its window is the active one, and the check below
    // depends on that.
    QApplication::setActiveWindow(&window);
    QLineEdit* days = EditById(*page, kDays);
    days->setFocus();
    ASSERT_TRUE(days->hasFocus());
    days->setText(QStringLiteral("999")); // refused when checked

    // Deleting the page also takes it out of the window, so it is not deleted twice. The focused
    // entry loses the focus on the way, and the 999 days, over the limit of 365, must not be
    // checked then.
    delete page;
    EXPECT_TRUE(f.prompt.messages.isEmpty());
    EXPECT_TRUE(f.host.calls.isEmpty());
}

TEST(AcquisitionFrame, EnterInAnEnergyEntryHandsNothingOverAgain) {
    // Only the power page checks its entries when they are left; the energy page's entries
    // were checked as they changed.
    EnergyPage f;
    EnterText(f.Edit(kPulses), QStringLiteral("2000"));
    // The one call expected comes from the change to 2000, so leaving the entry must add none.
    LeaveEntry(f.Edit(kPulses));
    EXPECT_EQ(f.host.calls, QStringList{"SetPulsesText(2000)"});
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "custom_mem_dc.h"
#include "image_probe.h"
#include "qt_printers.h"
#include "tab_real_time.h"

namespace {

// Keeps the display modes in call order, repeats included, so a test can tell one request from
// two.
struct RecordingHost : CDisplayPageHost {
    QList<int> shown;
    int activations = 0;
    void ShowDisplaySettings(int displayMode) override { shown << displayMode; }
    void ActivateDisplaySettingsTab() override { ++activations; }
};

// The button of the page's one toolbar action (the toolbar also owns a hidden extension button).
QWidget* SettingsButton(CTabRealTime& page) {
    auto* bar = page.findChild<QToolBar*>();
    auto* action = page.findChild<QAction*>(QStringLiteral("displaySettingsAction"));
    // Null when the toolbar or the action is not found, so callers assert the result before they
    // use it.
    return bar != nullptr && action != nullptr ? bar->widgetForAction(action) : nullptr;
}

// A connected Real Time page measuring power on auto scale, showing 1.5 W.
struct PageFixture {
    // The page holds a pointer to the host. Declared first, the host is built before the page and
    // destroyed after it.
    RecordingHost host;
    CTabRealTime page{&host};

    // StartDisplay is left out, so the refresh timer stands still until a test starts it. The
    // reading of 1.5 W gives the tests a value that is neither 0 nor out of range, so both a kept
    // and a replaced value show.
    PageFixture() {
        page.resize(800, 600);
        page.SetMeasureMode(0);
        page.SetAutoScale();
        page.SetConnected(true);
        page.AddReadingText(QStringLiteral("1.500E+00"));
    }
    QString Text() const { return page.Readout().Text(); }
};

TEST(TabRealTime, ReadingsThatLeaveTheValueUnchanged) {
    // The last two are zeros as well: -0.0 compares equal to 0, and 1e-50 is below the smallest
    // float, about 1.4e-45, so it becomes 0 when stored as one.
    const char* ignored[] = {"No Connector", "0.000E+00", "abc", "", "-0.0", "1e-50"};
    for (const char* text : ignored) {
        PageFixture f;
        f.page.AddReadingText(QString::fromLatin1(text));
        EXPECT_EQ(f.page.Readout().Value(), 1.5f) << text;
        EXPECT_EQ(f.Text(), QStringLiteral("1.50 W")) << text;
    }
}

TEST(TabRealTime, ReadingsThatReachTheReadout) {
    const struct {
        const char* reading;
        const char* text;
    } cases[] = {
        // Over range in every spelling shows "Out", in text mode and turbo alike: the last
        // value in range is no reading of a head that is over its range.
        {"3.40282e+038", "Out"},
        {"OUT", "Out"},
        {"#INF", "Out"},
        {"7e41", "Out"},
        {"nan", "Out"},
        {"2.5E-06", "2.500 \u00b5W"},
        {"-5.000E-01 W", "-0.500 W"}, // trailing text after the number is ignored
    };
    for (const auto& c : cases) {
        PageFixture f;
        f.page.AddReadingText(QString::fromLatin1(c.reading));
        // The expected texts are UTF-8 because of the micro sign, which fromLatin1 would turn into
        // two characters.
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.text)) << c.reading;
    }
}

// 1 mW is 10 * log10(1 mW / 1 mW) = 0 dBm. A 0 that comes from the conversion is a value to show,
// unlike a received power of 0, which is ignored.
TEST(TabRealTime, DbmReadingShowsZeroDbm) {
    PageFixture f;
    f.page.SetMeasureMode(5);
    f.page.SetDbm(true);
    f.page.SetFixedScale(28); // the last dBm range, as the main frame selects it
    f.page.AddReadingText(QStringLiteral("1.000E-03"));
    EXPECT_EQ(f.Text(), QStringLiteral("0.0 dBm"));
}

TEST(TabRealTime, InDbmTheBarShowsThePower) {
    // The bar used to stay empty in dBm: it shows the power against the range that holds it.
    const struct {
        const char* reading;
        float fraction;
    } cases[] = {
        {"2.000E-03", 2.0f / 3.0f}, // 2 mW (3 dBm) in the 3 mW range
        {"5.000E-05", 0.5f},        // 50 uW (-13 dBm) in the 100 uW range
        {"OUT", 1.0f},
    };
    for (const auto& c : cases) {
        PageFixture f;
        f.page.SetMeasureMode(5);
        f.page.SetDbm(true);
        f.page.SetFixedScale(28);
        f.page.AddReadingText(QString::fromLatin1(c.reading));
        // The fixed scale is 28 in every case, yet the bar's range follows the reading: 2 mW / 3
        // mW = 0.667 and 50 uW / 100 uW = 0.5. Over range fills the bar.
        EXPECT_NEAR(f.page.Readout().BarFraction(), c.fraction, 1e-3f) << c.reading;
    }
}

TEST(TabRealTime, ConnectingResetsTheValue) {
    PageFixture f;
    // The fixture's page is connected already, so the reset comes with every call, not only with a
    // change from disconnected to connected.
    f.page.SetConnected(true);
    EXPECT_EQ(f.page.Readout().Value(), 0.0f);

    f.page.SetMeasureMode(5);
    f.page.SetDbm(true);
    f.page.SetFixedScale(28);
    f.page.AddReadingText(QStringLiteral("1.000E-02"));
    f.page.SetConnected(true);
    // The 10 mW reading stood at 10 dBm. The value at rest in dBm is -100, because 0 would mean a
    // real power of 1 mW.
    EXPECT_EQ(f.page.Readout().Value(), -100.0f);
    EXPECT_EQ(f.Text(), QStringLiteral("-100.0 dBm"));
}

TEST(TabRealTime, RefreshTimerRepaintsUntilDisconnected) {
    PageFixture f;
    f.page.show();
    // A hidden widget gets no paint events, so the window must be exposed before paints can be
    // counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.page));
    auto* timer = f.page.findChild<QTimer*>(QStringLiteral("refreshTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(f.page.IsRefreshing()) << "the main frame starts it on connection";

    f.page.StartDisplay();
    EXPECT_TRUE(f.page.IsRefreshing());
    EXPECT_EQ(timer->interval(), 500);
    // A changed reading appears on the next tick without anything else asking for a paint.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            // Returning false lets the event go on to the page, which still paints itself.
            return false;
        }
    } counter;
    // Paints left over from showing the window are handled before the filter goes in, so they are
    // not counted as the tick's.
    QCoreApplication::processEvents();
    f.page.installEventFilter(&counter);
    QSignalSpy ticks(timer, &QTimer::timeout);
    // Returns at the first tick. The limit is four intervals of 500 ms, which leaves room for a
    // slow machine.
    ASSERT_TRUE(ticks.wait(2000));
    // A repaint the tick asks for may still be waiting in the event queue, so the queue is run
    // before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);

    f.page.SetConnected(false);
    EXPECT_FALSE(f.page.IsRefreshing());
    EXPECT_EQ(f.Text(), QStringLiteral("Disconnected"));
}

TEST(TabRealTime, SettingsButtonInTheTopRightCornerActivatesTheSettingsTab) {
    PageFixture f;
    f.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.page));
    QWidget* button = SettingsButton(f.page);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(50, 50));
    // The button sits in the toolbar, so its position is mapped to page coordinates before it is
    // compared with the page's edges.
    const QRect onPage(button->mapTo(&f.page, QPoint(0, 0)), button->size());
    EXPECT_GE(onPage.top(), 5);
    EXPECT_LE(onPage.top(), 10);
    // QRect::right() is the last column inside the rectangle. The page's last column is 799, so
    // 788 to 797 leaves 2 to 11 columns free beside the button.
    EXPECT_GE(onPage.right(), 800 - 12);
    EXPECT_LE(onPage.right(), 800 - 3);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(f.host.activations, 1);
    // The click brings the settings tab forward in any case, but the host is told which settings
    // to show only once SetReady(true) has been called.
    EXPECT_TRUE(f.host.shown.isEmpty()) << "the page is not ready";

    f.page.SetHost(nullptr);
    QTest::mouseClick(button, Qt::LeftButton); // no host: nothing to tell
    EXPECT_EQ(f.host.activations, 1);
}

TEST(TabRealTime, ShowingAReadyPageShowsTheRealTimeSettings) {
    RecordingHost host;
    QWidget navigationBar;
    // The navigation bar owns the page and deletes it. The host is declared before the bar, so it
    // outlives both.
    auto* page = new CTabRealTime(&host, &navigationBar);
    navigationBar.resize(400, 300);
    navigationBar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigationBar));
    EXPECT_TRUE(host.shown.isEmpty()) << "shown before it sits in the navigation bar";

    // Calling show() on a visible widget sends no show event, so the page is hidden first.
    // Becoming ready while hidden must report nothing: the list below holds a single entry.
    page->hide();
    page->SetReady(true);
    page->show();
    EXPECT_EQ(host.shown, QList<int>{3});
    page->hide();
    EXPECT_EQ(host.shown.size(), 1) << "hiding does not count";
    page->show();
    // Each new showing reports again, even with the same mode. The outer parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(host.shown, (QList<int>{3, 3}));
}

// Records the mouse presses and context menu requests its children pass on.
class ParentRecorder : public QWidget {
public:
    int presses = 0;
    int menus = 0;

protected:
    // Qt passes a mouse press that a child does not accept on to its parent, so a count here means
    // the page let the event through.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

TEST(TabRealTime, RightClicksAreIgnored) {
    ParentRecorder parent;
    auto* page = new CTabRealTime(nullptr, &parent);
    parent.resize(400, 300);
    page->resize(400, 300);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, QPoint(100, 200));
    EXPECT_EQ(parent.presses, 0);
    EXPECT_EQ(parent.menus, 0);
    // The left click proves that presses do reach the parent, which gives the zero counts above
    // their meaning.
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    EXPECT_EQ(parent.presses, 1) << "other clicks go their usual way";
}

TEST(TabRealTime, PaintsTheReadoutOverTheWholePageAndTheButtonIcon) {
    PageFixture f;
    f.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.page));
    QImage image = CCustomMemDC::RenderToImage(f.page);
    EXPECT_EQ(PixelAt(image, 2, 2), (Rgb{0, 13, 25}));
    // With 1.5 W on the 3 W scale the bar ends near the middle of the 800 pixel page, so x = 200
    // lies well inside the filled half.
    EXPECT_EQ(PixelAt(image, 200, 495), (Rgb{57, 181, 74})) << "1.5 W of 3 W: half a bar";
    QWidget* button = SettingsButton(f.page);
    ASSERT_NE(button, nullptr);
    // The image is a rendering of the page, so the button's area in page coordinates can be used
    // on it directly.
    const QRect buttonArea(button->mapTo(&f.page, QPoint(0, 0)), button->size());
    EXPECT_GT(CountPixels(image, buttonArea, Is({255, 255, 255})), 0) << "the drawn gear";

    QPixmap red(50, 50);
    red.fill(Qt::red);
    f.page.SetSettingsIcon(QIcon(red));
    image = CCustomMemDC::RenderToImage(f.page);
    EXPECT_GT(CountPixels(image, buttonArea, Is({255, 0, 0})), 100);

    // A null icon must bring back the drawn gear, not leave the red one or an empty button.
    f.page.SetSettingsIcon(QIcon()); // an icon file that was not found
    image = CCustomMemDC::RenderToImage(f.page);
    EXPECT_EQ(CountPixels(image, buttonArea, Is({255, 0, 0})), 0);
    EXPECT_GT(CountPixels(image, buttonArea, Is({255, 255, 255})), 0) << "the gear again";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The window between runs and while it is resized: the page takes the room a wider window
// gives, and size, place, split, page and settings tab come back as they were left, onto a
// screen even when the screen they were on is gone.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "window_state.h"

namespace {

QRect FreeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window shown at a size, laid out.
void ShowAt(CMainFrame& frame, const QSize& size) {
    frame.resize(size);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    PumpFor(50);
}

TEST(WindowState, AWiderWindowGivesThePageTheRoomAndTheSettingsKeepTheirWidth) {
    AppRig rig;
    CMainFrame& frame = rig.Frame();
    ShowAt(frame, QSize(1280, 800));
    const int page = frame.NavigationBar()->width();
    const int settings = frame.View()->width();
    frame.resize(1920, 1080);
    PumpFor(50);
    EXPECT_NEAR(frame.View()->width(), settings, 2);
    EXPECT_NEAR(frame.NavigationBar()->width(), page + 640, 2);
    // Narrower again: the page gives the room back.
    frame.resize(1280, 800);
    PumpFor(50);
    EXPECT_NEAR(frame.NavigationBar()->width(), page, 2);
    EXPECT_NEAR(frame.View()->width(), settings, 2);
}

TEST(WindowState, SizePlaceSplitPageAndTabComeBack) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("state.ini")), QSettings::IniFormat);
    const QRect free = FreeArea();
    QRect left;
    int split = 0;
    {
        AppRig rig;
        CMainFrame& frame = rig.Frame();
        ShowAt(frame, QSize(std::min(1100, free.width() - 40), std::min(760, free.height() - 40)));
        frame.move(free.topLeft() + QPoint(20, 20));
        frame.resizeDocks({frame.NavigationBar()}, {frame.width() / 2}, Qt::Horizontal);
        frame.NavigationBar()->SetCurrentPage(4);
        frame.View()->SetActiveTab(1);
        PumpFor(50);
        left = frame.geometry();
        split = frame.NavigationBar()->width();
        window_state::Save(frame, settings);
    }
    settings.sync();
    AppRig rig;
    CMainFrame& frame = rig.Frame();
    window_state::Restore(frame, settings);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    PumpFor(50);
    EXPECT_EQ(frame.geometry().size(), left.size());
    EXPECT_NEAR(frame.NavigationBar()->width(), split, 2);
    EXPECT_EQ(frame.NavigationBar()->CurrentPage(), 4);
    EXPECT_EQ(frame.View()->TabControl()->currentIndex(), 1);
}

TEST(WindowState, APlaceOffEveryScreenIsBroughtBackOn) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("state.ini")), QSettings::IniFormat);
    const QRect free = FreeArea();
    {
        AppRig rig;
        CMainFrame& frame = rig.Frame();
        ShowAt(frame, QSize(std::min(900, free.width()), std::min(600, free.height())));
        // As if the window had been on a second screen, to the right, now unplugged.
        frame.move(free.right() + 2000, free.bottom() + 2000);
        PumpFor(50);
        ASSERT_EQ(QGuiApplication::screenAt(frame.geometry().center()), nullptr);
        window_state::Save(frame, settings);
        // A settings tab that will not be there at the start (no monitor yet).
        settings.setValue(QStringLiteral("Window/SettingsTab"), 7);
    }
    AppRig rig;
    CMainFrame& frame = rig.Frame();
    window_state::Restore(frame, settings);
    frame.show();
    PumpFor(50);
    EXPECT_NE(QGuiApplication::screenAt(frame.geometry().center()), nullptr)
        << frame.geometry().x() << "," << frame.geometry().y();
    EXPECT_TRUE(free.contains(frame.geometry().center()));
    EXPECT_EQ(frame.View()->TabControl()->currentIndex(), frame.View()->TabControl()->count() - 1);
}

} // namespace

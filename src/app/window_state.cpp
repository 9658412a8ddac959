// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_state.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "colored_tab_ctrl.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"

namespace {

const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kState = QStringLiteral("Window/State");
const QString kPage = QStringLiteral("Window/Page");
const QString kSettingsTab = QStringLiteral("Window/SettingsTab");

// The window onto a screen: on the one that holds its middle, else on the primary one, and
// no larger than the screen's free area.
void KeepOnScreen(CMainFrame& frame) {
    if (frame.isMaximized() || frame.isFullScreen())
        return;
    QScreen* screen = QGuiApplication::screenAt(frame.geometry().center());
    const bool offScreen = screen == nullptr;
    if (offScreen)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect free = screen->availableGeometry();
    QRect placed = frame.geometry();
    placed.setWidth(std::min(placed.width(), free.width()));
    placed.setHeight(std::min(placed.height(), free.height()));
    if (offScreen)
        placed.moveCenter(free.center());
    if (placed != frame.geometry())
        frame.setGeometry(placed);
}

} // namespace

namespace window_state {

void Save(const CMainFrame& frame, QSettings& settings) {
    settings.setValue(kGeometry, frame.saveGeometry());
    settings.setValue(kState, frame.saveState());
    settings.setValue(kPage, frame.NavigationBar()->CurrentPage());
    settings.setValue(kSettingsTab, frame.View()->TabControl()->currentIndex());
}

void Restore(CMainFrame& frame, const QSettings& settings) {
    if (settings.contains(kGeometry))
        frame.restoreGeometry(settings.value(kGeometry).toByteArray());
    if (settings.contains(kState))
        frame.restoreState(settings.value(kState).toByteArray());
    KeepOnScreen(frame);
    bool ok = false;
    const int page = settings.value(kPage).toInt(&ok);
    if (ok)
        frame.NavigationBar()->SetCurrentPage(page); // one that no longer exists is ignored
    const int tab = settings.value(kSettingsTab).toInt(&ok);
    if (!ok)
        return;
    // Once the window is shown: the page on view brings its settings forward when it is
    // first shown, on the first tab. Set Acquisition is there only while a monitor is
    // connected: at the start, the tab before it.
    QTimer::singleShot(0, &frame, [&frame, tab] {
        frame.View()->SetActiveTab(std::clamp(tab, 0, frame.View()->TabControl()->count() - 1));
    });
}

} // namespace window_state

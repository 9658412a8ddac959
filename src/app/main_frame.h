// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include "acquisition_page_figures.h"
#include "display_page.h"
#include "measurement_dispatch.h"
#include "monitor_listener.h"
#include "run_progress.h"

class CPC_LUMETRA_View;
class CReconnectBanner;
class CReplayBanner;
class CReplayControl;
class CReplayLiveBanner;
class CReplayLiveRange;
class CReplayPages;
class CReplayRecentMenu;
class QAction;
class QProgressBar;
class QToolBar;
class CSettingsHost;
class CRibbonBar;
class COutlookBar;
class CTabAveraging;
class CTabHistogram;
class CTabNeedle;
class CTabRealTime;
class CTabScope;
class CTabStatistics;
class CStatisticsControl;
class CAcquisitionControl;
class MeasurementSettings;
class MonitorSession;
class QLabel;
class QMenu;

// The program's one top-level window: the ribbon, the navigation bar with the display pages
// at the left, the settings view in the middle and the status bar. It owns the display pages
// and hands them every reading and measurement setting.
class CMainFrame : public QMainWindow, public CDisplayPageHost, public MonitorListener {
    Q_OBJECT
public:
    // The settings pages of the view reach the program through `settingsHost`; the Set
    // Measure page shows and changes `measurement`.
    CMainFrame(CSettingsHost* settingsHost, MeasurementSettings& measurement,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

protected:
    // A wider window gives the page the room, not the settings: the settings keep the width
    // they have (the user sets it by dragging the line between the two).
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The language changed: every text of the frame is set again from the state it shows.
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // An acquisition file dropped on the window is opened again (replay).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // The connection the turbo switch and the dispatch work on.
    void SetSession(MonitorSession* session);

    CRibbonBar* Ribbon() const { return ribbon_; }
    COutlookBar* NavigationBar() const { return navigation_; }
    CPC_LUMETRA_View* View() const { return view_; }
    CTabRealTime* RealTimePage() const { return realTime_; }
    CTabScope* ScopePage() const { return scope_; }
    CTabNeedle* NeedlePage() const { return needle_; }
    CTabAveraging* AveragingPage() const { return averaging_; }
    CTabHistogram* HistogramPage() const { return histogram_; }
    CTabStatistics* StatisticsPage() const { return statistics_; }
    // The statistics run of the Statistics page (command 32772).
    CStatisticsControl& Statistics() { return *statisticsControl_; }
    const CStatisticsControl& Statistics() const { return *statisticsControl_; }
    // The acquisition recorder and its command (32827).
    CAcquisitionControl& Acquisition() { return *acquisitionControl_; }
    CMeasurementDispatch& Dispatch() { return dispatch_; }
    // A recorded file shown again in the pages, its banner with the slider, and File >
    // Recent Acquisitions.
    CReplayControl& Replay() { return *replayControl_; }
    CReplayBanner* ReplayBanner() const { return replayBanner_; }
    CReplayRecentMenu* RecentAcquisitionsMenu() const { return recentMenu_; }
    // A stretch of the live trace on Averaging, Histogram and Statistics (the Scope's Use
    // Range while no file is shown), and its banner.
    CReplayLiveRange& LiveRange();
    CReplayLiveBanner* LiveRangeBanner() const { return liveBanner_; }
    // The Histogram and Averaging pages' settings, as their Set Display pages show them.
    AcquisitionPageSettings PageFigureSettings() const;

    void StartDisplays();
    // Hands every display page what its Set Display page shows (digits, span, statistics,
    // markers). The settings pages announce their first values while the window is still
    // being built, before there is a page to take them, so the window does this once it
    // stands.
    void SyncDisplaySettings();
    void OnMonitorConnected();
    void OnMonitorDisconnected();
    void SetAcquisitionButton(bool running);
    void SetStatisticsButton(bool running);
    void SetZeroButton(bool zeroApplied);
    void SetTurboButton(bool on);
    // The command's ribbon button and its File menu entry (and with it its key).
    void SetCommandEnabled(int commandId, bool enabled);
    // The File menu entry of a ribbon command, nullptr when there is none.
    QAction* CommandAction(int commandId) const;
    // What the status bar says of the runs: how far the one going is, or how the last ended.
    QString RunProgressShown() const;
    // A run ended by itself: said in the status bar and on the desktop. `text` makes the text
    // in the language in use, again after a change of language.
    void ShowRunEnded(std::function<QString()> text);
    void ShowVirtualScale(bool on);
    // The File menu's "Connect to a Port..." (the connection dialog), enabled by its rule.
    void SetConnectCommandEnabled(bool enabled);
    bool IsConnectCommandEnabled() const;
    // While connected through the connection dialog the same menu entry ends the
    // connection, and says so.
    void SetConnectCommandDisconnects(bool disconnects);
    QString ConnectCommandText() const;
    // The File menu's "Language" entries: the one of `languageId` checked (none for a
    // language without an entry).
    void SetLanguageChecked(int languageId);
    QMenu* LanguageMenu() const { return languageMenu_; }
    // The monitor stopped streaming (true) or streams again (false): a notice in the window.
    void ShowStreamSilent(bool silent);
    // The File menu's "Instrument Server" and the ribbon's button checked while it is on, and
    // the status bar saying where it listens (`text`; nothing shown while it is empty).
    void ShowInstrumentServer(bool on, const QString& text);
    QString InstrumentServerText() const;
    QAction* InstrumentServerAction() const { return serverAction_; }
    // The File menu's "Transcript" (the ribbon has a button for it too).
    QAction* TranscriptAction() const { return transcriptAction_; }
    // The File menu's "Reconnect by Itself", checked while a lost monitor is waited for.
    QAction* ReconnectAction() const { return reconnectAction_; }
    // The strip above the page while a lost monitor is waited for (`text`; empty hides it).
    void ShowReconnectBanner(const QString& text);
    CReconnectBanner* ReconnectBanner() const { return reconnectBanner_; }
    // While a lost monitor is waited for and set up again on its return, the measure mode it
    // comes back in (its power-up mode, until its settings are sent again) ends no run.
    void SetRunsHeld(bool held);

    QString StatusText() const;
    QString ScaleRangeText() const;

    // MonitorListener: what the monitor confirmed, fanned out to the pages.
    void OnScaleChanged(int scaleIndex) override; // 1026
    void OnAutoScaleSelected() override;          // 1027
    void OnMeasureModeChanged(int mode) override; // 1028
    void OnDbmChanged(bool dbm) override;         // 1031

    // CDisplayPageHost
    void ShowDisplaySettings(int displayMode) override;
    void ActivateDisplaySettingsTab() override;

signals:
    void commandTriggered(int commandId);
    // A display page became visible: its settings page goes into the "Set Display" tab
    // and its display mode becomes the application's.
    void displaySettingsRequested(int displayMode);
    // The window has set its texts again in a new language: what others put into it (the
    // instrument server's line, the reconnection banner) is to be set again.
    void textsRetranslated();

private:
    void BuildStatusBar();
    void BuildNavigationBar();
    void BuildReconnectBanner();
    // The replay's banner below the reconnection's, and its control.
    void BuildReplay(CSettingsHost* settingsHost);
    // A row of its own below the ribbon and the banners before it, hidden; `holder` is the
    // widget across it that takes the banner.
    QToolBar* BannerRow(const QString& name, QWidget*& holder);
    // The banner of a live stretch (Use Range on the live trace), below the replay's.
    void BuildLiveRangeBar();
    // The keys of the commands, their File menu entries, the page keys and Space.
    void InstallCommandKeys();
    RunProgress AcquisitionProgressNow() const;
    void UpdateRunProgress();
    void OnRunStartedOrStopped(bool running);
    void ApplyStoredLook();
    // The frame's texts (status bar, navigation bar, File menu) in the language in use.
    void RetranslateUi();
    // The ribbon buttons' labels that follow a state, their widths and their run lines.
    void RetranslateRibbonButtons();
    void ShowConnectButton();
    void OnReading(const Reading& reading);

    CRibbonBar* ribbon_ = nullptr;
    COutlookBar* navigation_ = nullptr;
    CPC_LUMETRA_View* view_ = nullptr;
    CTabRealTime* realTime_ = nullptr;
    CTabScope* scope_ = nullptr;
    CTabNeedle* needle_ = nullptr;
    CTabAveraging* averaging_ = nullptr;
    CTabHistogram* histogram_ = nullptr;
    CTabStatistics* statistics_ = nullptr;
    CStatisticsControl* statisticsControl_ = nullptr;
    CAcquisitionControl* acquisitionControl_ = nullptr;
    QLabel* statusPane_ = nullptr;
    QLabel* scalePane_ = nullptr;
    QAction* connectAction_ = nullptr;
    QAction* serverAction_ = nullptr;
    QAction* transcriptAction_ = nullptr;
    QAction* reconnectAction_ = nullptr;
    CReconnectBanner* reconnectBanner_ = nullptr;
    QToolBar* reconnectBar_ = nullptr;    // holds the banner across the window
    CReplayControl* replayControl_ = nullptr;
    CReplayBanner* replayBanner_ = nullptr;
    QToolBar* replayBar_ = nullptr;
    CReplayRecentMenu* recentMenu_ = nullptr;
    CReplayPages* replayPages_ = nullptr; // the file on the pages while a replay is open
    CReplayLiveBanner* liveBanner_ = nullptr;
    QToolBar* liveBar_ = nullptr;
    QHash<int, QAction*> commandActions_; // File menu entries of the ribbon's commands
    QLabel* runPane_ = nullptr;
    QProgressBar* runBar_ = nullptr;
    QTimer runProgressTimer_;
    std::function<QString()> runEnded_; // how the last run ended, until the next starts
    int settingsWidth_ = 0;             // the width the settings keep when the window is resized
    int lastWidth_ = -1;                // the window's width at its last resize
    bool runsHeld_ = false;
    // What the labels show, set again in each language.
    bool connected_ = false;
    bool zeroApplied_ = false;
    bool acquisitionRunning_ = false;
    bool statisticsRunning_ = false;
    bool turboOn_ = false;
    bool streamSilent_ = false;
    bool virtualScale_ = false;
    bool connectDisconnects_ = false;
    // The mode and dBm switch the pages were last told of, and while runs are held, the
    // monitor's latest.
    int shownMode_ = 6;
    bool shownDbm_ = false;
    int heldMode_ = 6;
    bool heldDbm_ = false;
    QLabel* serverPane_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    MonitorSession* session_ = nullptr;
    CMeasurementDispatch dispatch_;
};

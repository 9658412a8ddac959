// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_frame.h"

#include <algorithm>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include "acquisition_control.h"
#include "command_ids.h"
#include "command_keys.h"
#include "desktop_notice.h"
#include "language_ids.h"
#include "measure_mode.h"
#include "monitor_session.h"
#include "outlook_bar.h"
#include "pc_lumetra_view.h"
#include "reconnect_banner.h"
#include "replay_banner.h"
#include "replay_control.h"
#include "replay_drop.h"
#include "replay_live_banner.h"
#include "replay_live_range.h"
#include "replay_pages.h"
#include "replay_recent.h"
#include "ribbon_bar.h"
#include "ribbon_images.h"
#include "settings_host.h"
#include "standard_ribbon.h"
#include "statistics.h"
#include "statistics_control.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_set_display_averaging.h"
#include "tab_set_display_histogram.h"
#include "tab_set_display_needle.h"
#include "tab_set_display_scope.h"
#include "tab_statistics.h"

namespace {

// The frame's texts, translated (tr) where they are shown. Some labels keep the blanks that
// give the ribbon's buttons their width.
const char* const kStatusOn = QT_TRANSLATE_NOOP("CMainFrame", "PC-Lumetra ON");
const char* const kRealScale = QT_TRANSLATE_NOOP("CMainFrame", "Real Scale Range");
const char* const kVirtualScale =
    QT_TRANSLATE_NOOP("CMainFrame", "* Virtual Scale (Multiplier or Offset ON)");
const char* const kConnectText = QT_TRANSLATE_NOOP("CMainFrame", "   Connect   ");
const char* const kDisconnectText = QT_TRANSLATE_NOOP("CMainFrame", "Disconnect");
const char* const kSetZeroText = QT_TRANSLATE_NOOP("CMainFrame", "Set   Zero");
const char* const kUndoZeroText = QT_TRANSLATE_NOOP("CMainFrame", "Undo  Zero");
const char* const kStartAcquisitionText = QT_TRANSLATE_NOOP("CMainFrame", "Start Acquisition");
const char* const kStopAcquisitionText = QT_TRANSLATE_NOOP("CMainFrame", "Stop  Acquisition");
const char* const kStartStatisticsText = QT_TRANSLATE_NOOP("CMainFrame", "Start Statistics");
const char* const kStopStatisticsText = QT_TRANSLATE_NOOP("CMainFrame", "Stop  Statistics");
const char* const kTurboOffText = QT_TRANSLATE_NOOP("CMainFrame", "Turbo OFF");
const char* const kTurboOnText = QT_TRANSLATE_NOOP("CMainFrame", "Turbo  ON");
const char* const kConnectToPort = QT_TRANSLATE_NOOP("CMainFrame", "&Connect to a Port...");
const char* const kDisconnectEntry = QT_TRANSLATE_NOOP("CMainFrame", "&Disconnect");
const char* const kSilentNotice = QT_TRANSLATE_NOOP(
    "CMainFrame", "No readings from the monitor: check the monitor, its head and the cable.");
// The display pages in the navigation bar's order.
const char* const kPageNames[] = {
    QT_TRANSLATE_NOOP("CMainFrame", "Real Time"), QT_TRANSLATE_NOOP("CMainFrame", "Scope"),
    QT_TRANSLATE_NOOP("CMainFrame", "Needle"),    QT_TRANSLATE_NOOP("CMainFrame", "Averaging"),
    QT_TRANSLATE_NOOP("CMainFrame", "Histogram"), QT_TRANSLATE_NOOP("CMainFrame", "Statistics")};
// The File menu's Language entries, with a letter each, so that the keyboard picks them.
struct LanguageEntryText {
    int languageId;
    const char* text;
};
constexpr LanguageEntryText kLanguageEntries[] = {
    {kLanguageEnglish, QT_TRANSLATE_NOOP("CMainFrame", "&English")},
    {kLanguageGerman, QT_TRANSLATE_NOOP("CMainFrame", "&German")},
    {kLanguageFrench, QT_TRANSLATE_NOOP("CMainFrame", "&French")}};
constexpr int kLookSilver = 217;

} // namespace

CMainFrame::CMainFrame(CSettingsHost* settingsHost, MeasurementSettings& measurement,
                       QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("PC-LUMETRA"));
    setMinimumSize(400, 400);
    setContextMenuPolicy(Qt::PreventContextMenu);
    ApplyStoredLook();

    ribbon_ = new CRibbonBar(this);
    PopulateStandardRibbon(*ribbon_);
    setMenuWidget(ribbon_);
    connect(ribbon_, &CRibbonBar::commandTriggered, this, &CMainFrame::commandTriggered);
    // The connection dialog has no ribbon button of its own; the File menu offers it.
    QMenu* fileMenu = ribbon_->ApplicationMenu();
    connectAction_ = new QAction(this);
    fileMenu->insertAction(fileMenu->actions().value(0), connectAction_);
    connect(connectAction_, &QAction::triggered, this,
            [this] { emit commandTriggered(ID_CONNECT); });
    // The three language commands, which nothing else in the window offers.
    languageMenu_ = new QMenu(this);
    auto* languages = new QActionGroup(languageMenu_);
    for (const LanguageCommand& command : LanguageCommands()) {
        QAction* entry = languageMenu_->addAction(QString());
        entry->setCheckable(true);
        entry->setData(command.languageId);
        languages->addAction(entry);
        const int id = command.commandId;
        connect(entry, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    }
    fileMenu->insertMenu(fileMenu->actions().value(1), languageMenu_);
    // Scripts of this user reach the meter through the window while this is on.
    serverAction_ = new QAction(this);
    serverAction_->setCheckable(true);
    fileMenu->insertAction(fileMenu->actions().value(2), serverAction_);
    connect(serverAction_, &QAction::triggered, this,
            [this] { emit commandTriggered(ID_INSTRUMENT_SERVER); });
    transcriptAction_ = new QAction(this);
    fileMenu->insertAction(fileMenu->actions().value(3), transcriptAction_);
    connect(transcriptAction_, &QAction::triggered, this,
            [this] { emit commandTriggered(ID_TRANSCRIPT); });
    // A lost monitor is waited for, and taken up again when it comes back, while this is on.
    reconnectAction_ = new QAction(this);
    reconnectAction_->setCheckable(true);
    fileMenu->insertAction(fileMenu->actions().value(4), reconnectAction_);
    connect(reconnectAction_, &QAction::triggered, this,
            [this] { emit commandTriggered(ID_RECONNECT_BY_ITSELF); });

    BuildStatusBar();
    view_ = new CPC_LUMETRA_View(settingsHost, measurement, this);
    setCentralWidget(view_);
    view_->installEventFilter(this);
    BuildNavigationBar();
    BuildReconnectBanner();
    BuildReplay(settingsHost);
    statisticsControl_ =
        new CStatisticsControl(*statistics_, *view_, settingsHost->Prompt(), SystemClock(), this);
    connect(statisticsControl_, &CStatisticsControl::runningChanged, this,
            &CMainFrame::SetStatisticsButton);
    acquisitionControl_ = new CAcquisitionControl(*view_, *statisticsControl_, dispatch_,
                                                  settingsHost->Prompt(), this);
    connect(acquisitionControl_, &CAcquisitionControl::runningChanged, this,
            &CMainFrame::SetAcquisitionButton);
    // While a run goes, the status bar and the button's tooltip say how far it is.
    runProgressTimer_.setInterval(500);
    connect(&runProgressTimer_, &QTimer::timeout, this, &CMainFrame::UpdateRunProgress);
    connect(acquisitionControl_, &CAcquisitionControl::runningChanged, this,
            &CMainFrame::OnRunStartedOrStopped);
    connect(statisticsControl_, &CStatisticsControl::runningChanged, this,
            &CMainFrame::OnRunStartedOrStopped);
    // How a run ended stays in the status bar: said again in the language switched to.
    connect(acquisitionControl_, &CAcquisitionControl::endedByItself, this,
            [this](const QString& path, qint64 samples) {
                const QString file = QFileInfo(path).fileName();
                ShowRunEnded([file, samples] {
                    return tr("The acquisition ended: %1 is complete, with %2 samples.")
                        .arg(file)
                        .arg(samples);
                });
            });
    connect(statisticsControl_, &CStatisticsControl::endedByItself, this,
            [this](const QString& reportPath) {
                const QString file = QFileInfo(reportPath).fileName();
                ShowRunEnded([file] {
                    return file.isEmpty()
                               ? tr("The statistics run ended.")
                               : tr("The statistics run ended: its report is in %1.").arg(file);
                });
            });

    InstallCommandKeys();
    RetranslateUi();
    RetranslateRibbonButtons();
    resize(1280, 800);
    SyncDisplaySettings();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    lastWidth_ = width();
    // The layout has given the change to the settings (the central part); it goes to the
    // page instead, so that the settings keep the width they had.
    QWidget* settings = centralWidget();
    if (navigation_ == nullptr || settings == nullptr || settingsWidth_ <= 0 ||
        settings->width() == settingsWidth_)
        return;
    const int page = std::max(navigation_->minimumSizeHint().width(),
                              navigation_->width() + settings->width() - settingsWidth_);
    const int keep = settingsWidth_;
    resizeDocks({navigation_}, {page}, Qt::Horizontal);
    // What the settings could not get (a window too narrow) they get back when it widens.
    settingsWidth_ = keep;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The settings resized while the window kept its width: the line between page and
    // settings was dragged (or the window first laid out), which sets the width they keep.
    if (watched == centralWidget() && event->type() == QEvent::Resize && width() == lastWidth_)
        settingsWidth_ = centralWidget()->width();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ApplyStoredLook() {
    // Qt draws one look on every platform; the stored value is kept for compatibility with
    // existing installations and, as ever, every start leaves the silver look stored.
    QSettings settings;
    settings.value(QStringLiteral("ApplicationLook"), 215);
    settings.setValue(QStringLiteral("ApplicationLook"), kLookSilver);
}

void CMainFrame::BuildStatusBar() {
    statusPane_ = new QLabel(tr(kStatusOn), this);
    statusPane_->setObjectName(QStringLiteral("statusPane120"));
    scalePane_ = new QLabel(tr(kRealScale), this);
    scalePane_->setObjectName(QStringLiteral("statusPane121"));
    statusBar()->addWidget(statusPane_, 1);
    runPane_ = new QLabel(this);
    runPane_->setObjectName(QStringLiteral("runProgressPane"));
    runBar_ = new QProgressBar(this);
    runBar_->setObjectName(QStringLiteral("runProgressBar"));
    runBar_->setMaximumWidth(160);
    runBar_->setMaximumHeight(statusPane_->sizeHint().height());
    runBar_->hide();
    statusBar()->addPermanentWidget(runPane_);
    statusBar()->addPermanentWidget(runBar_);
    serverPane_ = new QLabel(this);
    serverPane_->setObjectName(QStringLiteral("instrumentServerPane"));
    serverPane_->hide();
    statusBar()->addPermanentWidget(serverPane_);
    statusBar()->addPermanentWidget(scalePane_);
}

void CMainFrame::BuildNavigationBar() {
    navigation_ = new COutlookBar(this);
    addDockWidget(Qt::LeftDockWidgetArea, navigation_);
    const QIcon settingsIcon = RoleIcon(QStringLiteral("page-settings"));
    const QIcon restartIcon = RoleIcon(QStringLiteral("page-restart"));
    realTime_ = new CTabRealTime(this, this);
    realTime_->SetSettingsIcon(settingsIcon);
    scope_ = new CTabScope(this, this);
    scope_->SetSettingsIcon(settingsIcon);
    scope_->SetSecondIcon(restartIcon);
    needle_ = new CTabNeedle(this, this);
    needle_->SetSettingsIcon(settingsIcon);
    needle_->SetSecondIcon(restartIcon);
    averaging_ = new CTabAveraging(this, this);
    averaging_->SetSettingsIcon(settingsIcon);
    averaging_->SetSecondIcon(restartIcon);
    histogram_ = new CTabHistogram(this, this);
    histogram_->SetSettingsIcon(settingsIcon);
    histogram_->SetSecondIcon(restartIcon);
    statistics_ = new CTabStatistics(this, this);
    statistics_->SetSettingsIcon(settingsIcon);
    statistics_->SetRunIcons(RoleIcon(QStringLiteral("page-start")),
                             RoleIcon(QStringLiteral("page-stop")));
    // The page's start/stop button is the ribbon's command, with its checks.
    connect(statistics_, &CTabStatistics::startStopRequested, this,
            [this] { emit commandTriggered(ID_RIBBON_RUN); });
    QWidget* const pages[] = {realTime_, scope_, needle_, averaging_, histogram_, statistics_};
    for (int page = 0; page < 6; ++page)
        navigation_->AddPage(pages[page], QString::fromLatin1(kPageNames[page]), page);
    dispatch_.SetPages({realTime_, scope_, needle_, averaging_, histogram_, statistics_});
    // The pages sit in the navigation bar now: showing one may move the settings view.
    realTime_->SetReady(true);
    scope_->SetReady(true);
    needle_->SetReady(true);
    averaging_->SetReady(true);
    histogram_->SetReady(true);
    statistics_->SetReady(true);
    resizeDocks({navigation_}, {640}, Qt::Horizontal);
}

void CMainFrame::SetSession(MonitorSession* session) {
    if (session_)
        disconnect(session_, nullptr, this, nullptr);
    session_ = session;
    if (!session_)
        return;
    session_->SetListener(this);
    connect(session_, &MonitorSession::typedReadingReceived, this, &CMainFrame::OnReading);
}

void CMainFrame::OnReading(const Reading& reading) {
    dispatch_.HandOff(reading);
    acquisitionControl_->AfterReading(reading);
    // The statistics bound comes after the pages: the reading that ends a pulse-bounded run
    // is part of its statistics.
    statisticsControl_->AfterReading();
}

void CMainFrame::SyncDisplaySettings() {
    const auto* scopeSettings =
        qobject_cast<const CTabSetDisplayScope*>(view_->DisplaySettingsPage(kDisplayScope));
    const auto* needleSettings =
        qobject_cast<const CTabSetDisplayNeedle*>(view_->DisplaySettingsPage(kDisplayNeedle));
    if (const CSetDisplayPage* digits = view_->DisplaySettingsPage(kDisplayRealTime))
        dispatch_.SetExtraDigits(digits->GetDigits());
    if (scopeSettings != nullptr) {
        scope_->SetTimeSpan(static_cast<unsigned>(scopeSettings->SpanSeconds()));
        scope_->SetShowStatistics(scopeSettings->ShowsStatistics());
    }
    if (needleSettings != nullptr) {
        needle_->SetShowMinimum(needleSettings->ShowsMinimum());
        needle_->SetShowMaximum(needleSettings->ShowsMaximum());
    }
    if (const auto* averagingSettings = qobject_cast<const CTabSetDisplayAveraging*>(
            view_->DisplaySettingsPage(kDisplayAveraging)))
        averaging_->SetAveragingPeriod(averagingSettings->PeriodSeconds());
    if (const auto* histogramSettings = qobject_cast<const CTabSetDisplayHistogram*>(
            view_->DisplaySettingsPage(kDisplayHistogram))) {
        histogram_->SetHistogramPeriod(histogramSettings->PeriodSamples());
        histogram_->SetHistogramBars(histogramSettings->Bars());
    }
}

void CMainFrame::StartDisplays() {
    dispatch_.StartDisplays();
}

void CMainFrame::OnMonitorConnected() {
    connected_ = true;
    ShowConnectButton();
    dispatch_.SetConnected(true);
}

void CMainFrame::OnMonitorDisconnected() {
    // Before the pages hear of it: a disconnection adds nothing to a run and ends it. (The
    // application has stopped the acquisition before it closed the link.)
    acquisitionControl_->Stop();
    statisticsControl_->Stop();
    connected_ = false;
    ShowConnectButton();
    // Nothing of this connection's unit, dBm state or range may carry over to the next
    // monitor, whose head may have no dBm at all.
    runsHeld_ = false;
    shownDbm_ = false;
    shownMode_ = 6;
    dispatch_.OnDbmChanged(false);
    dispatch_.OnMeasureModeChanged(6);
    dispatch_.OnAutoScale();
    dispatch_.SetConnected(false);
    ShowStreamSilent(false);
}

void CMainFrame::SetLanguageChecked(int languageId) {
    for (QAction* entry : languageMenu_->actions())
        entry->setChecked(entry->data().toInt() == languageId);
}

void CMainFrame::ShowStreamSilent(bool silent) {
    streamSilent_ = silent;
    statusPane_->setText(silent ? tr(kSilentNotice) : tr(kStatusOn));
    statusPane_->setStyleSheet(silent ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                                      : QString());
}

void CMainFrame::ShowInstrumentServer(bool on, const QString& text) {
    // The menu entry and the ribbon button are one command: both show its state.
    serverAction_->setChecked(on);
    ribbon_->SetButtonChecked(ID_INSTRUMENT_SERVER, on);
    serverPane_->setText(text);
    serverPane_->setVisible(!text.isEmpty());
}

QString CMainFrame::InstrumentServerText() const {
    return serverPane_->text();
}

void CMainFrame::ShowConnectButton() {
    ribbon_->SetButtonText(ID_RIBBON_AUTO_CONNECT,
                           connected_ ? tr(kDisconnectText) : tr(kConnectText), connected_ ? 5 : 6);
}

void CMainFrame::SetAcquisitionButton(bool running) {
    acquisitionRunning_ = running;
    ribbon_->SetButtonText(ID_RIBBON_ACQ,
                           running ? tr(kStopAcquisitionText) : tr(kStartAcquisitionText),
                           running ? 8 : 15);
}

void CMainFrame::SetStatisticsButton(bool running) {
    statisticsRunning_ = running;
    ribbon_->SetButtonText(ID_RIBBON_RUN,
                           running ? tr(kStopStatisticsText) : tr(kStartStatisticsText),
                           running ? 8 : 7);
}

void CMainFrame::SetZeroButton(bool zeroApplied) {
    zeroApplied_ = zeroApplied;
    ribbon_->SetButtonText(ID_RIBBON_ZERO, zeroApplied ? tr(kUndoZeroText) : tr(kSetZeroText), 16);
}

void CMainFrame::SetTurboButton(bool on) {
    turboOn_ = on;
    ribbon_->SetButtonText(ID_RIBBON_TURBO, on ? tr(kTurboOnText) : tr(kTurboOffText), 17);
}

void CMainFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

bool CMainFrame::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // After the children have had the change (QWidget::event hands it on after changeEvent):
    // the ribbon has set its own texts again, and the buttons whose label follows a state,
    // with the tooltip line of a run, take theirs from that state here.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateRibbonButtons();
        emit textsRetranslated();
    }
    return handled;
}

void CMainFrame::RetranslateUi() {
    ShowStreamSilent(streamSilent_);
    ShowVirtualScale(virtualScale_);
    // The navigation bar is given the English names (it may show them translated itself).
    for (int page = 0; page < navigation_->PageCount(); ++page)
        if (QAbstractButton* button = navigation_->PageButton(page)) {
            button->setText(tr(kPageNames[page]));
            button->setToolTip(tr(kPageNames[page]));
        }
    // The File menu: the frame's own entries, and every entry of the command table, the
    // ribbon's About, Help and Exit too (the table's mnemonics are chosen together).
    SetConnectCommandDisconnects(connectDisconnects_);
    languageMenu_->setTitle(tr("&Language"));
    for (QAction* entry : languageMenu_->actions())
        for (const LanguageEntryText& language : kLanguageEntries)
            if (entry->data().toInt() == language.languageId)
                entry->setText(tr(language.text));
    serverAction_->setText(tr("Instru&ment Server"));
    reconnectAction_->setText(tr("Reconnect by Itsel&f"));
    for (const CommandKey& command : CommandKeys())
        if (QAction* entry = CommandAction(command.commandId))
            entry->setText(MenuText(command));
}

void CMainFrame::RetranslateRibbonButtons() {
    ShowConnectButton();
    SetZeroButton(zeroApplied_);
    SetAcquisitionButton(acquisitionRunning_);
    SetStatisticsButton(statisticsRunning_);
    SetTurboButton(turboOn_);
    // Each button keeps the width of its widest label in the languages shown so far.
    ribbon_->ReserveButtonWidth(ID_RIBBON_AUTO_CONNECT, {tr(kConnectText), tr(kDisconnectText)});
    ribbon_->ReserveButtonWidth(ID_RIBBON_ZERO, {tr(kSetZeroText), tr(kUndoZeroText)});
    ribbon_->ReserveButtonWidth(ID_RIBBON_ACQ,
                                {tr(kStartAcquisitionText), tr(kStopAcquisitionText)});
    ribbon_->ReserveButtonWidth(ID_RIBBON_RUN, {tr(kStartStatisticsText), tr(kStopStatisticsText)});
    ribbon_->ReserveButtonWidth(ID_RIBBON_TURBO, {tr(kTurboOffText), tr(kTurboOnText)});
    // Never narrower than the ribbon with every panel collapsed, so no button is drawn over
    // another, whatever the language of the labels.
    setMinimumSize(std::max(400, ribbon_->minimumSizeHint().width()), 400);
    UpdateRunProgress();
}

void CMainFrame::OnRunStartedOrStopped(bool running) {
    if (running)
        runEnded_ = nullptr;
    UpdateRunProgress();
}

RunProgress CMainFrame::AcquisitionProgressNow() const {
    const AcquisitionProgress now = acquisitionControl_->Recorder().Progress();
    RunProgress progress;
    progress.what = tr("Acquisition");
    progress.file = now.filePath;
    progress.samples = now.samples;
    progress.pulses = now.pulseBased;
    progress.done = now.done;
    progress.total = now.total;
    return progress;
}

void CMainFrame::UpdateRunProgress() {
    std::optional<RunProgress> shown;
    if (acquisitionControl_->IsRunning()) {
        shown = AcquisitionProgressNow();
        ribbon_->SetButtonStatus(ID_RIBBON_ACQ, RunProgressText(*shown));
    } else {
        ribbon_->SetButtonStatus(ID_RIBBON_ACQ, QString());
    }
    if (statisticsControl_->IsRunning()) {
        const RunProgress statistics = statisticsControl_->Progress();
        ribbon_->SetButtonStatus(ID_RIBBON_RUN, RunProgressText(statistics));
        // The acquisition's, when both go: the statistics of an acquisition end with it.
        if (!shown)
            shown = statistics;
    } else {
        ribbon_->SetButtonStatus(ID_RIBBON_RUN, QString());
    }
    if (!shown) {
        runProgressTimer_.stop();
        runBar_->hide();
        runPane_->setText(runEnded_ ? runEnded_() : QString());
        return;
    }
    if (!runProgressTimer_.isActive())
        runProgressTimer_.start();
    runPane_->setText(RunProgressText(*shown));
    const int percent = RunProgressPercent(*shown);
    // A run without a bound: a bar that says it goes, not how far.
    runBar_->setRange(0, percent < 0 ? 0 : 100);
    runBar_->setValue(std::max(percent, 0));
    runBar_->show();
}

void CMainFrame::ShowRunEnded(std::function<QString()> text) {
    // In the status bar until the next run starts, and on the desktop where it shows notices.
    runEnded_ = std::move(text);
    UpdateRunProgress();
    desktop_notice::Send(QStringLiteral("PC-LUMETRA"), runEnded_());
}

QString CMainFrame::RunProgressShown() const {
    return runPane_->text();
}

void CMainFrame::SetCommandEnabled(int commandId, bool enabled) {
    ribbon_->SetButtonEnabled(commandId, enabled);
    // A disabled entry's key does nothing either.
    if (QAction* entry = CommandAction(commandId))
        entry->setEnabled(enabled);
}

QAction* CMainFrame::CommandAction(int commandId) const {
    const auto it = commandActions_.constFind(commandId);
    return it == commandActions_.cend() ? nullptr : it.value();
}

void CMainFrame::InstallCommandKeys() {
    QMenu* fileMenu = ribbon_->ApplicationMenu();
    // Every ribbon command gets an entry in the File menu (those without a key are reached
    // from the keyboard there, through Alt+F); the entries it has already (About, Help,
    // Exit, Transcript) take their keys. The new entries go after "Connect to a Port...".
    QAction* before = fileMenu->actions().value(1);
    fileMenu->insertSeparator(before);
    for (const CommandKey& command : CommandKeys()) {
        QAction* entry = command.commandId == ID_TRANSCRIPT ? transcriptAction_ : nullptr;
        for (QAction* existing : fileMenu->actions())
            if (entry == nullptr && existing->data().toInt() == command.commandId &&
                existing->menu() == nullptr && !existing->isSeparator())
                entry = existing;
        if (entry == nullptr) {
            entry = new QAction(MenuText(command), this);
            const int id = command.commandId;
            connect(entry, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
            fileMenu->insertAction(before, entry);
        }
        commandActions_.insert(command.commandId, entry);
        if (command.keys.isEmpty())
            continue;
        entry->setShortcuts(command.keys);
        // The window's own action too: the key works wherever the focus is in the window,
        // not only while the menu is open.
        addAction(entry);
        QString keys = KeysText(command.commandId);
        // The ribbon button's own key tip, Alt+D on Connect.
        if (const QAbstractButton* button = ribbon_->Button(command.commandId);
            button != nullptr && !button->shortcut().isEmpty())
            keys += QStringLiteral(", ") + button->shortcut().toString(QKeySequence::NativeText);
        ribbon_->SetButtonKeys(command.commandId, keys);
    }
    fileMenu->insertSeparator(before);
    // The recent files right below Open Acquisition.
    const QList<QAction*> entries = fileMenu->actions();
    const qsizetype open = entries.indexOf(CommandAction(ID_OPEN_ACQUISITION));
    fileMenu->insertMenu(entries.value(open + 1), recentMenu_);

    // Ctrl+1 ... Ctrl+6 show the pages in the navigation bar's order, with the focus on the
    // page (so that Space reaches the Statistics page's start and stop).
    for (int page = 0; page < navigation_->PageCount(); ++page) {
        auto* show = new QAction(this);
        show->setShortcut(PageKey(page));
        connect(show, &QAction::triggered, this, [this, page] {
            navigation_->SetCurrentPage(page);
            if (QWidget* shown = navigation_->Page(page))
                shown->setFocus(Qt::ShortcutFocusReason);
        });
        addAction(show);
    }
    // Space on the Statistics page starts or stops the run, as its button does: only while
    // the focus is on the page, so that Space still presses a focused button or types into
    // an entry elsewhere.
    statistics_->setFocusPolicy(Qt::StrongFocus);
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), statistics_, nullptr, nullptr,
                                Qt::WidgetWithChildrenShortcut);
    connect(space, &QShortcut::activated, this, [this] { emit commandTriggered(ID_RIBBON_RUN); });
}

void CMainFrame::ShowVirtualScale(bool on) {
    virtualScale_ = on;
    scalePane_->setText(on ? tr(kVirtualScale) : tr(kRealScale));
    scalePane_->setObjectName(on ? QStringLiteral("statusPane109")
                                 : QStringLiteral("statusPane121"));
}

void CMainFrame::SetConnectCommandEnabled(bool enabled) {
    connectAction_->setEnabled(enabled);
}

void CMainFrame::SetConnectCommandDisconnects(bool disconnects) {
    connectDisconnects_ = disconnects;
    connectAction_->setText(disconnects ? tr(kDisconnectEntry) : tr(kConnectToPort));
}

QString CMainFrame::ConnectCommandText() const {
    return connectAction_->text();
}

bool CMainFrame::IsConnectCommandEnabled() const {
    return connectAction_->isEnabled();
}

QString CMainFrame::StatusText() const {
    return statusPane_->text();
}

QString CMainFrame::ScaleRangeText() const {
    return scalePane_->text();
}

void CMainFrame::OnScaleChanged(int scaleIndex) {
    dispatch_.OnScaleChanged(scaleIndex);
}

void CMainFrame::OnAutoScaleSelected() {
    dispatch_.OnAutoScale();
}

void CMainFrame::BuildReconnectBanner() {
    // The banner of a lost monitor sits below the ribbon across the whole window, above the
    // page and the settings, which go on. A bar of the top area spans the navigation pane
    // too, which the central widget does not; it cannot be moved, floated or switched off.
    reconnectBar_ = new QToolBar(this);
    reconnectBar_->setObjectName(QStringLiteral("reconnectBar"));
    reconnectBar_->setMovable(false);
    reconnectBar_->setFloatable(false);
    reconnectBar_->toggleViewAction()->setVisible(false);
    reconnectBar_->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; }"));
    // The bar shows and hides its widget through an action of its own: the banner sits in a
    // holder, so that it shows and hides itself as anywhere else.
    auto* holder = new QWidget(reconnectBar_);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    reconnectBanner_ = new CReconnectBanner(holder);
    layout->addWidget(reconnectBanner_);
    connect(reconnectBanner_, &CReconnectBanner::stopWaitingRequested, this,
            [this] { emit commandTriggered(ID_RIBBON_AUTO_CONNECT); });
    reconnectBar_->addWidget(holder);
    addToolBar(Qt::TopToolBarArea, reconnectBar_);
    reconnectBar_->hide();
}

void CMainFrame::ShowReconnectBanner(const QString& text) {
    reconnectBanner_->Show(text);
    reconnectBar_->setVisible(!text.isEmpty());
}

void CMainFrame::SetRunsHeld(bool held) {
    if (held == runsHeld_)
        return;
    runsHeld_ = held;
    if (held) {
        heldMode_ = shownMode_;
        heldDbm_ = shownDbm_;
        return;
    }
    // What the monitor ended up in once its settings were sent again: normally what it was
    // in before the loss, which changes nothing.
    if (heldMode_ != shownMode_)
        OnMeasureModeChanged(heldMode_);
    if (heldDbm_ != shownDbm_)
        OnDbmChanged(heldDbm_);
}

void CMainFrame::OnMeasureModeChanged(int mode) {
    if (runsHeld_) {
        // The pages and runs learn only where the monitor ends up (SetRunsHeld(false)): a
        // page shown in another unit for a moment would lose its results.
        heldMode_ = mode;
        return;
    }
    shownMode_ = mode;
    // A run in W must not go on in J: stopped before a sample in the new unit arrives.
    if (acquisitionControl_->IsRunning() &&
        MeasureModeUnit(mode) != acquisitionControl_->Recorder().RunUnit())
        acquisitionControl_->OnMeasurementChanged();
    if (mode >= 0 && mode <= 6 && StatisticsKindOfMode(mode) != statistics_->Statistics().Kind())
        statisticsControl_->OnMeasurementChanged();
    dispatch_.OnMeasureModeChanged(mode);
}

void CMainFrame::OnDbmChanged(bool dbm) {
    // Another unit: the acquisition ends first, then the statistics run (whose stop would
    // otherwise end an acquisition it saves to without saying why).
    if (runsHeld_) {
        heldDbm_ = dbm;
        return;
    }
    shownDbm_ = dbm;
    if (dbm != statistics_->IsDbm()) {
        acquisitionControl_->OnMeasurementChanged();
        statisticsControl_->OnMeasurementChanged();
    }
    dispatch_.OnDbmChanged(dbm);
}

void CMainFrame::ShowDisplaySettings(int displayMode) {
    emit displaySettingsRequested(displayMode);
}

void CMainFrame::ActivateDisplaySettingsTab() {
    view_->ActivateDisplaySettingsTab();
}

void CMainFrame::BuildReplay(CSettingsHost* settingsHost) {
    replayControl_ = new CReplayControl(this, settingsHost->Prompt(),
                                        [this] { return PageFigureSettings(); }, this);
    // Its own row below the reconnection's banner, across the window as that one is.
    QWidget* holder = nullptr;
    replayBar_ = BannerRow(QStringLiteral("replayBar"), holder);
    replayBanner_ = new CReplayBanner(holder);
    holder->layout()->addWidget(replayBanner_);

    CReplayControl* replay = replayControl_;
    connect(replay, &CReplayControl::recordingOpened, this,
            [this](std::shared_ptr<const AcquisitionOverview> file) {
                replayBanner_->ShowFile(file, CReplayControl::SpanStart(*file));
                replayBar_->show();
            });
    connect(replay, &CReplayControl::recordingClosed, this, [this] {
        replayBanner_->ShowFile(nullptr, 0);
        replayBar_->hide();
    });
    connect(replay, &CReplayControl::overlayOpened, this,
            [this](std::shared_ptr<const AcquisitionOverview> file) {
                replayBanner_->ShowOverlay(QFileInfo(file->path).fileName());
            });
    connect(replay, &CReplayControl::playheadMoved, replayBanner_, &CReplayBanner::ShowPlayhead);
    connect(&replay->Player(), &CReplayPlayer::playingChanged, replayBanner_,
            &CReplayBanner::ShowPlaying);
    connect(replayBanner_, &CReplayBanner::closeRequested, this,
            [this] { emit commandTriggered(ID_CLOSE_REPLAY); });
    connect(replayBanner_, &CReplayBanner::playPauseRequested, &replay->Player(),
            &CReplayPlayer::TogglePlay);
    connect(replayBanner_, &CReplayBanner::speedChosen, &replay->Player(),
            &CReplayPlayer::SetSpeed);
    connect(replayBanner_, &CReplayBanner::playheadDragged, replay, &CReplayControl::DragTo);
    connect(replayBanner_, &CReplayBanner::playheadDropped, replay, &CReplayControl::SeekTo);

    replayPages_ = new CReplayPages(
        *replay, {realTime_, scope_, needle_, averaging_, histogram_, statistics_},
        [this] { return PageFigureSettings(); }, this);
    BuildLiveRangeBar();

    recentMenu_ = new CReplayRecentMenu(this);
    connect(recentMenu_, &CReplayRecentMenu::fileChosen, replay, &CReplayControl::Open);
    setAcceptDrops(true);
}

QToolBar* CMainFrame::BannerRow(const QString& name, QWidget*& holder) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; }"));
    holder = new QWidget(bar);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(holder);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->hide();
    return bar;
}

void CMainFrame::BuildLiveRangeBar() {
    QWidget* holder = nullptr;
    liveBar_ = BannerRow(QStringLiteral("liveRangeBar"), holder);
    liveBanner_ = new CReplayLiveBanner(holder);
    holder->layout()->addWidget(liveBanner_);
    CReplayLiveRange& live = replayPages_->LiveRange();
    connect(&live, &CReplayLiveRange::stretchShown, this, [this](const LiveStretch& stretch) {
        liveBanner_->ShowStretch(stretch);
        liveBar_->show();
    });
    connect(&live, &CReplayLiveRange::ended, liveBar_, &QToolBar::hide);
    connect(liveBanner_, &CReplayLiveBanner::backRequested, &live, &CReplayLiveRange::End);
}

CReplayLiveRange& CMainFrame::LiveRange() {
    return replayPages_->LiveRange();
}

AcquisitionPageSettings CMainFrame::PageFigureSettings() const {
    AcquisitionPageSettings settings;
    if (const auto* averaging = qobject_cast<const CTabSetDisplayAveraging*>(
            view_->DisplaySettingsPage(kDisplayAveraging)))
        settings.averagingPeriodSeconds = averaging->PeriodSeconds();
    if (const auto* histogram = qobject_cast<const CTabSetDisplayHistogram*>(
            view_->DisplaySettingsPage(kDisplayHistogram))) {
        settings.histogramPeriod = histogram->PeriodSamples();
        settings.histogramBars = histogram->Bars();
    }
    return settings;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!AcquisitionPathOfDrop(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (!AcquisitionPathOfDrop(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = AcquisitionPathOfDrop(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Once the drop has ended: the progress window is not opened under the drag's own loop.
    QTimer::singleShot(0, replayControl_, [this, path] { replayControl_->Open(path); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pc_lumetra_app.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "about_dialog.h"
#include "acquisition_control.h"
#include "acquisition_sink.h"
#include "command_ids.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "instrument_server_control.h"
#include "language_ids.h"
#include "main_frame.h"
#include "page_export.h"
#include "pc_lumetra_view.h"
#include "port_candidates.h"
#include "reconnect_control.h"
#include "replay_control.h"
#include "report_export.h"
#include "ribbon_bar.h"
#include "script_runs.h"
#include "settings_file_commands.h"
#include "shown_text.h"
#include "statistics_control.h"
#include "tab_set_measure.h"
#include "transcript_dialog.h"
#include "user_prompt.h"
#include "window_options.h"

namespace {

const QString kManualName = QStringLiteral("PC_LUMETRA_V2_User_manual.pdf");
} // namespace

CPC_LUMETRAApp::CPC_LUMETRAApp(UserPrompt* prompt, QObject* parent)
    : QObject(parent), routedPrompt_(prompt), prompt_(&routedPrompt_), session_(prompt_),
      routing_(session_, *prompt_), candidates_([] { return ListPortCandidates(); }),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    session_.SetTranscript(&transcript_);
    // Settings files and recordings that reach the file-size limit fail with a message;
    // the limit's signal must not end the program.
    IgnoreFileSizeLimitSignal();
}

// Shuts down while all members are still alive. An explicit ExitInstance may have run already, and
// InitInstance may never have run, which is why the shutdown checks the server and the frame for
// null.
CPC_LUMETRAApp::~CPC_LUMETRAApp() {
    ExitInstance();
}

void CPC_LUMETRAApp::InitInstance(bool showWindow) {
    frame_ = std::make_unique<CMainFrame>(&routing_, measurement_);
    routing_.SetFrame(frame_.get());
    frame_->SetSession(&session_);
    connectionDialog_ = std::make_unique<CConnectionDlg>(frame_.get(), prompt_);
    scriptRuns_ = std::make_unique<CScriptRuns>(*this);
    instrumentServer_ = std::make_unique<CInstrumentServerControl>(session_, measurement_, *prompt_,
                                                                   scriptRuns_.get());
    instrumentServer_->SetTranscript(&transcript_);
    connect(instrumentServer_.get(), &CInstrumentServerControl::stateChanged, this, [this] {
        frame_->ShowInstrumentServer(instrumentServer_->IsOn(), instrumentServer_->StatusText());
    });
    settingsFiles_ = std::make_unique<CSettingsFileCommands>(*frame_, *prompt_, session_,
                                                             measurement_, routing_);
    pageExport_ = std::make_unique<CPageExport>(*frame_, *prompt_);
    reportExport_ = std::make_unique<CReportExport>(*frame_, *prompt_, session_, measurement_);
    // Once the acquisition's file is complete, its report appended: the PDF's checksum is
    // that of the file as it stays.
    connect(&frame_->Statistics(), &CStatisticsControl::linkedRunEnded, this,
            [this](const QString& acquisitionPath, bool pdfReportAsked) {
                if (pdfReportAsked)
                    reportExport_->WriteBeside(acquisitionPath);
            });
    connect(frame_.get(), &CMainFrame::commandTriggered, this, &CPC_LUMETRAApp::OnCommand);
    connect(&frame_->Replay(), &CReplayControl::stateChanged, this,
            &CPC_LUMETRAApp::UpdateCommandStates);
    connect(frame_.get(), &CMainFrame::displaySettingsRequested, this,
            [this](int displayMode) { routing_.ShowDisplaySettings(displayMode); });
    connect(&measurement_, &MeasurementSettings::changed, this, &CPC_LUMETRAApp::ShowMeasurement);
    connect(&measurement_, &MeasurementSettings::modeChanged, this,
            &CPC_LUMETRAApp::OnMeasureModeChanged);

    connect(&session_, &MonitorSession::statusDumpComplete, this,
            &CPC_LUMETRAApp::OnStatusDumpComplete);
    reconnect_ = std::make_unique<CReconnectControl>(session_, measurement_,
                                                     [this] { return candidates_(); });
    connect(reconnect_.get(), &CReconnectControl::waitingStarted, this,
            &CPC_LUMETRAApp::OnReconnectWaiting);
    connect(reconnect_.get(), &CReconnectControl::resumed, this,
            &CPC_LUMETRAApp::OnReconnectResumed);
    connect(reconnect_.get(), &CReconnectControl::bannerChanged, frame_.get(),
            &CMainFrame::ShowReconnectBanner);
    connect(reconnect_.get(), &CReconnectControl::gaveUp, this,
            &CPC_LUMETRAApp::EndFailedConnection);
    // Texts the window shows from here, made again in the language switched to.
    connect(frame_.get(), &CMainFrame::textsRetranslated, this, [this] {
        frame_->ShowInstrumentServer(instrumentServer_->IsOn(), instrumentServer_->StatusText());
        if (reconnect_->IsWaiting())
            frame_->ShowReconnectBanner(reconnect_->BannerText());
    });
    frame_->ReconnectAction()->setChecked(reconnect_->Enabled());
    // A statistics run that starts while the monitor is away (its start asked for before the
    // loss, under a box answered during the wait) holds as one that was going on.
    connect(&frame_->Statistics(), &CStatisticsControl::runningChanged, this, [this](bool on) {
        if (on && reconnect_->IsWaiting())
            frame_->Statistics().Pause();
    });
    connect(&session_, &MonitorSession::linkTimedOut, this,
            [this] { OnLinkFailure(ConnectionMessages::kTimeout, true); });
    connect(&session_, &MonitorSession::notIdentified, this,
            [this] { OnLinkFailure(ConnectionMessages::kNoMonitorFound, false); });
    connect(&session_, &MonitorSession::noConnector, this,
            [this] { OnLinkFailure(ConnectionMessages::kNoConnector, false); });
    connect(&session_, &MonitorSession::unknownRange, this, [this](int scaleIndex) {
        OnLinkFailure(ConnectionMessages::UnknownRange(scaleIndex), false);
    });
    connect(&session_, &MonitorSession::deviceLost, this,
            [this] { OnLinkFailure(ConnectionMessages::kDeviceLost, true); });
    connect(&session_, &MonitorSession::measuringStarted, this,
            &CPC_LUMETRAApp::UpdateCommandStates);
    connect(&session_, &MonitorSession::streamSilenceChanged, frame_.get(),
            &CMainFrame::ShowStreamSilent);
    connect(&session_, &MonitorSession::turboRangeChanged, &measurement_,
            &MeasurementSettings::ShowRangePosition);
    languages_.Initialise(SystemLanguageId());
    ApplyLanguage();
    UpdateCommandStates();
    if (showWindow)
        frame_->show();
}

void CPC_LUMETRAApp::OpenAtStart(const QStringList& arguments) {
    const QString path = WindowFileArgument(arguments);
    if (path.isEmpty() || !frame_)
        return;
    QTimer::singleShot(0, this, [this, path] {
        if (frame_)
            frame_->Replay().Open(path);
    });
}

void CPC_LUMETRAApp::ExitInstance() {
    aboutBox_.reset();
    transcriptWindow_.reset();
    // No script's request runs while the program goes down.
    if (instrumentServer_)
        instrumentServer_->Stop();
    // The recording first: its thread joined and its file complete before anything goes.
    if (frame_) {
        frame_->Replay().Close();
        frame_->Acquisition().Stop();
        frame_->Statistics().Stop();
    }
    // "*CSU" when streaming, the port closed and the reader joined.
    session_.CloseLink();
}

void CPC_LUMETRAApp::SetPortCandidates(std::function<QStringList()> candidates) {
    candidates_ = std::move(candidates);
}

// A false result from the opener makes OnHelp show its warning. An empty function would throw
// std::bad_function_call when Help calls it.
void CPC_LUMETRAApp::SetUrlOpener(std::function<bool(const QUrl&)> opener) {
    openUrl_ = std::move(opener);
}

void CPC_LUMETRAApp::OnCommand(int commandId) {
    if (!IsCommandEnabled(commandId))
        return;
    switch (commandId) {
    case ID_RIBBON_AUTO_CONNECT:
        OnAutoConnect();
        break;
    case ID_CONNECT:
        OnConnect();
        break;
    case ID_INSTRUMENT_SERVER:
        instrumentServer_->Toggle();
        break;
    case ID_RECONNECT_BY_ITSELF:
        reconnect_->SetEnabled(!reconnect_->Enabled());
        CReconnectControl::RememberEnabled(reconnect_->Enabled());
        frame_->ReconnectAction()->setChecked(reconnect_->Enabled());
        break;
    case ID_TRANSCRIPT:
        OnTranscript();
        break;
    case ID_RIBBON_ZERO:
        OnSetZero();
        break;
    case ID_RIBBON_TURBO:
        OnTurbo();
        break;
    case ID_RIBBON_HELP:
        OnHelp();
        break;
    case ID_APP_ABOUT:
        OnAppAbout();
        break;
    case ID_APP_EXIT:
        if (frame_)
            frame_->close();
        break;
    case ID_RIBBON_RUN:
        if (frame_)
            frame_->Statistics().OnCommand(session_.Monitor().GetMeasureMode());
        break;
    case ID_RIBBON_ACQ:
        OnAcquisition();
        break;
    case kCommandLanguageEnglish:
    case kCommandLanguageGerman:
    case kCommandLanguageFrench:
        OnLanguageCommand(commandId);
        break;
    case ID_RIBBON_SAVESETTINGS:
        settingsFiles_->OnSaveSettings();
        break;
    case ID_RIBBON_LOADSETTINGS:
        settingsFiles_->OnLoadSettings();
        break;
    case ID_RIBBON_DEFAULTSETTINGS:
        settingsFiles_->OnDefaultSettings();
        break;
    case ID_EXPORT_PICTURE:
        pageExport_->ExportPicture();
        break;
    case ID_COPY_PICTURE:
        pageExport_->CopyPicture();
        break;
    case ID_EXPORT_DATA:
        pageExport_->ExportData();
        break;
    case ID_EDIT_COPY:
        pageExport_->Copy();
        break;
    case ID_EXPORT_REPORT:
        reportExport_->ExportReport();
        break;
    // The replay is only a view: the link, a recording and a statistics run go on.
    case ID_OPEN_ACQUISITION:
        frame_->Replay().OnOpenCommand();
        break;
    case ID_COMPARE_ACQUISITION:
        frame_->Replay().OnCompareCommand();
        break;
    case ID_CLOSE_REPLAY:
        frame_->Replay().Close();
        break;
    default:
        break;
    }
    UpdateCommandStates();
}

bool CPC_LUMETRAApp::IsCommandEnabled(int commandId) const {
    // While a lost monitor is waited for, nothing that talks to it is offered (it would go
    // nowhere), nor a new run; a run that goes on can be stopped. The link holds no monitor
    // then, but the window still stands for the one it waits for.
    const bool waiting = reconnect_ && reconnect_->IsWaiting();
    const bool real = waiting || session_.Monitor().GetMonitorType() != 3;
    switch (commandId) {
    case ID_RIBBON_ACQ:
        return real && (!waiting || (frame_ && frame_->Acquisition().IsRunning()));
    case ID_RIBBON_RUN:
        return real && (!waiting || (frame_ && frame_->Statistics().IsRunning()));
    case ID_RIBBON_ZERO:
    case ID_RIBBON_DEFAULTSETTINGS:
    case ID_RIBBON_LOADSETTINGS:
        return real && !waiting;
    case ID_RIBBON_SAVESETTINGS:
        return real;
    case ID_CONNECT:
        // Not while a lost monitor is waited for: the connection is still this one.
        return !connectedAutomatically_ && !(reconnect_ && reconnect_->IsWaiting());
    case ID_RIBBON_AUTO_CONNECT:
        // Connects by a scan, and ends a connection however it was made.
        return true;
    case ID_OPEN_ACQUISITION:
        return frame_ != nullptr;
    case ID_COMPARE_ACQUISITION:
    case ID_CLOSE_REPLAY:
        return frame_ && frame_->Replay().IsOpen();
    case ID_RIBBON_TURBO: {
        const int mode = session_.Monitor().GetMeasureMode();
        return real && !waiting && (mode == 1 || mode == 3);
    }
    default:
        return true;
    }
}

void CPC_LUMETRAApp::UpdateCommandStates() {
    if (!frame_)
        return;
    for (int id :
         {ID_RIBBON_AUTO_CONNECT, ID_RIBBON_ZERO, ID_RIBBON_ACQ, ID_RIBBON_RUN, ID_RIBBON_TURBO,
          ID_RIBBON_SAVESETTINGS, ID_RIBBON_LOADSETTINGS, ID_RIBBON_DEFAULTSETTINGS,
         ID_OPEN_ACQUISITION, ID_COMPARE_ACQUISITION, ID_CLOSE_REPLAY})
        frame_->SetCommandEnabled(id, IsCommandEnabled(id));
    frame_->SetConnectCommandEnabled(IsCommandEnabled(ID_CONNECT));
    frame_->SetConnectCommandDisconnects(connectedByDialog_);
    // A checkable button or menu entry flips itself when pressed; the server says what holds.
    if (instrumentServer_)
        frame_->ShowInstrumentServer(instrumentServer_->IsOn(), instrumentServer_->StatusText());
}

void CPC_LUMETRAApp::OnTranscript() {
    if (!frame_)
        return;
    // Created on first use and kept until ExitInstance, so a closed window comes back as the same
    // object. Showing a window that is already visible does not bring it forward, hence the raise
    // and activate calls.
    if (!transcriptWindow_)
        transcriptWindow_ = std::make_unique<CTranscriptDlg>(transcript_, *prompt_, frame_.get());
    transcriptWindow_->show();
    transcriptWindow_->raise();
    transcriptWindow_->activateWindow();
}

// Asks for the opposite of what the settings hold now, not of what the button shows, since a
// checkable button may already have flipped itself.
void CPC_LUMETRAApp::OnSetZero() {
    measurement_.SetZero(!measurement_.State().zero);
}

void CPC_LUMETRAApp::ShowMeasurement() {
    if (!frame_)
        return;
    const MeasurementState& state = measurement_.State();
    frame_->ShowVirtualScale(state.VirtualScale());
    frame_->SetZeroButton(state.zero);
    frame_->SetTurboButton(state.turbo);
}

// The 6 passed to the routing is no page of its own: CPC_LUMETRA_View::ShowDisplaySettings takes
// it as "the current display mode again". With Statistics showing, a change from mode 0 to mode 1
// thus swaps the power page for the energy page.
void CPC_LUMETRAApp::OnMeasureModeChanged(int mode) {
    if (!frame_)
        return;
    // The one place the acquisition tab is put in or taken out: it follows the mode.
    frame_->View()->ShowAcquisitionPageFor(mode, measurement_.State().headCategory);
    // The Statistics page's settings differ for energy and power.
    routing_.ShowDisplaySettings(6);
    UpdateCommandStates(); // turbo follows the mode
}

void CPC_LUMETRAApp::OnAcquisition() {
    if (!frame_)
        return;
    CMonitor& monitor = session_.Monitor();
    // Gathered afresh at each press, whether it starts or stops a recording, so a start works with
    // the head and mode of that moment.
    AcquisitionMonitorFacts facts;
    facts.measureMode = monitor.GetMeasureMode();
    facts.headCategory = monitor.GetHeadCategory();
    // The wavelength is the text on the Set Measure page, whereas the other facts come from the
    // monitor object.
    facts.wavelengthText = frame_->View()->SetMeasurePage()->WavelengthText();
    facts.headName = monitor.GetHeadName();
    facts.headSerialNumber = monitor.GetHeadSerialNumber();
    frame_->Acquisition().OnCommand(facts);
}

void CPC_LUMETRAApp::OnLanguageCommand(int commandId) {
    // The manager has to switch first, because ApplyLanguage reads the language back from it.
    languages_.RunLanguageCommand(commandId);
    ApplyLanguage();
}

void CPC_LUMETRAApp::ApplyLanguage() {
    if (!frame_)
        return;
    // Every widget sets its texts again on the LanguageChange this delivers, before the three
    // texts of the language file are put back in place below.
    translations_.Use(TranslationCodeForLanguage(languages_.CurrentLanguage()));
    frame_->View()->SetMeasurePage()->SetWavelengthLabelText(languages_.Text(kTextEnterWavelength));
    frame_->SetLanguageChecked(languages_.CurrentLanguage());
}

void CPC_LUMETRAApp::OnTurbo() {
    measurement_.SetTurbo(!measurement_.State().turbo);
}

QStringList CPC_LUMETRAApp::HelpFileLocations() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList locations{QDir::cleanPath(
        QDir(exeDir).absoluteFilePath(QStringLiteral("../share/pc-lumetra/") + kManualName))};
    // The system's data folders (XDG_DATA_DIRS): /usr/share/pc-lumetra for the package, also
    // when the program is started from elsewhere. Never /usr/share/doc, which a system may
    // leave out (dpkg's path-exclude).
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = QDir::cleanPath(data + QStringLiteral("/pc-lumetra/") + kManualName);
        if (data != userData && QDir::isAbsolutePath(data) && !locations.contains(path))
            locations << path;
    }
    // The build folder: the manual beside pc-lumetra.
    locations << QDir(exeDir).absoluteFilePath(kManualName);
    return locations;
}

void CPC_LUMETRAApp::OnHelp() {
    const QStringList locations = HelpFileLocations();
    for (const QString& path : locations) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (!info.isReadable()) {
            prompt_->ShowWarning(tr("Could not find the help file : %1 Please look manually to "
                                    "this file location.**")
                                     .arg(path));
            return;
        }
        if (openUrl_(QUrl::fromLocalFile(path)))
            return;
        // No program opens PDF files here: the same manual as a web page, in the browser.
        const QFileInfo html(
            info.dir().filePath(info.completeBaseName() + QStringLiteral(".html")));
        if (html.isReadable() && openUrl_(QUrl::fromLocalFile(html.filePath())))
            return;
        // Neither: where it is, and its folder opened for the user to take it from there.
        if (prompt_->AskYesNo(PromptText(*prompt_, "CPC_LUMETRAApp", kNoManualViewer)
                                  .arg(QDir::toNativeSeparators(path))))
            openUrl_(QUrl::fromLocalFile(info.absolutePath()));
        return;
    }
    prompt_->ShowWarning(
        tr("Could not find the help file : %1 Please look manually to this file location.*")
            .arg(locations.last()));
}

void CPC_LUMETRAApp::OnAppAbout() {
    if (!frame_)
        return;
    // What the placeholder monitor answers without a monitor is "not connected" throughout.
    CMonitor& monitor = Monitor();
    const bool connected = monitor.GetMonitorType() != 3;
    // Starts from the "not connected" texts, so the firmware and model entries keep them when the
    // placeholder is in use.
    CAboutDlg::Values values = CAboutDlg::NotConnectedValues();
    if (connected) {
        values[0] = session_.FirmwareText();
        values[1] = session_.ModelName();
    }
    values[2] = monitor.GetHeadName();
    values[3] = monitor.GetHeadSerialNumber();
    values[4] = monitor.GetRangeMinText();
    values[5] = monitor.GetRangeMaxText();
    values[6] = monitor.GetMultiplierText();
    values[7] = monitor.GetOffsetText();
    values[8] = monitor.GetWavelengthText();
    values[9] = monitor.GetMeasureModeText();
    values[10] = monitor.GetTriggerLevelText();
    // A new box each time, modal to the window; the last one closes (and ends its update
    // check) first.
    aboutBox_.reset();
    aboutBox_ = std::make_unique<CAboutDlg>(values, languages_, *prompt_, frame_.get());
    // open() returns at once, unlike exec(), so the box has to outlive this function and is held
    // in a member.
    aboutBox_->open();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

#include "language_manager.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "routed_prompt.h"
#include "settings_routing.h"
#include "transcript.h"
#include "translations.h"

class CAboutDlg;
class CConnectionDlg;
class CMainFrame;
class CPageExport;
class CReportExport;
class CSettingsFileCommands;
class CTranscriptDlg;
class CInstrumentServerControl;
class CScriptRuns;
class CReconnectControl;
class CWaitDialog;
class UserPrompt;

// The application object: owns the connection (and through it the monitor object), the
// measurement settings, the main window and the switches several windows consult, and
// routes the program's commands with their enabling rules. The settings pages work on the
// measurement settings and on the settings routing, not on this object.
class CPC_LUMETRAApp : public QObject {
    Q_OBJECT
public:
    // Help found the manual, but nothing here opens a PDF file or a web page.
    static inline const QString kNoManualViewer = QStringLiteral(QT_TRANSLATE_NOOP(
        "CPC_LUMETRAApp",
        "No program on this computer opens the manual (a PDF file, or the same manual as a web "
        "page). It is here: %1\nOpen the folder that holds it?"));
    // Added to the message of a lost connection when a recording was on.
    static inline const QString kRecordingKept = QStringLiteral(QT_TRANSLATE_NOOP(
        "CPC_LUMETRAApp", " The acquisition file \"%1\" was kept, complete, with %2 samples."));
    // The prompt shows every message and wait (real windows in the program, a recorder in
    // tests); the port candidates default to the system's list.
    explicit CPC_LUMETRAApp(UserPrompt* prompt, QObject* parent = nullptr);
    ~CPC_LUMETRAApp() override;

    // Builds the main window and shows it; the monitor is the placeholder, the display mode
    // Real Time.
    void InitInstance(bool showWindow = true);
    // The recording named on the command line (`arguments` without the program's name; see
    // WindowFileArgument), opened once the event loop runs: a file that is not there says
    // so, and the window stays as it is.
    void OpenAtStart(const QStringList& arguments);
    // Leaves the meter stopped ("*CSU") and the port closed.
    void ExitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }
    MonitorSession& Session() { return session_; }
    CMonitor& Monitor() { return session_.Monitor(); }
    // What went to and came from the monitor, other than readings; the instrument server
    // adds the scripts' requests and its answers.
    Transcript& MonitorTranscript() { return transcript_; }
    // The Transcript window (null before the first Transcript command).
    CTranscriptDlg* TranscriptWindow() const { return transcriptWindow_.get(); }
    // The instrument server scripts reach the meter through (after InitInstance).
    CInstrumentServerControl& InstrumentServer() { return *instrumentServer_; }
    // What the monitor measures with: the Set Measure page, the status bar's note, the
    // ribbon's zero and turbo buttons and the acquisition tab follow it.
    MeasurementSettings& Measurement() { return measurement_; }
    int CurrentDisplayMode() const { return routing_.CurrentDisplayMode(); }
    // What the Set Display, statistics and acquisition pages ask of the program.
    CSettingsRouting& SettingsRouting() { return routing_; }
    CConnectionDlg* ConnectionDialog() const { return connectionDialog_.get(); }
    RoutedPrompt& Prompt() { return routedPrompt_; }
    // The statistics report as a PDF (after InitInstance).
    CReportExport& ReportExport() { return *reportExport_; }
    // Waiting for a lost monitor and taking it up again (after InitInstance).
    CReconnectControl& Reconnect() { return *reconnect_; }
    // The port the monitor was connected at (empty while none is).
    QString ConnectedPort() const { return connectedPort_; }

    // Command routing and enabling rules.
    void OnCommand(int commandId);
    bool IsCommandEnabled(int commandId) const;
    void UpdateCommandStates();

    void OnAutoConnect();
    void OnConnect();
    void OnSetZero();
    void OnTurbo();
    // Command 32827: starts or stops an acquisition.
    void OnAcquisition();
    // The language of the texts that follow it (commands 32830, 32833, 32831).
    CLanguageManager& Languages() { return languages_; }
    // The window's translations (German, French); follow the language of Languages().
    CTranslations& Translations() { return translations_; }
    // The About box last opened (null before the first About command).
    CAboutDlg* AboutBox() const { return aboutBox_.get(); }
    void OnLanguageCommand(int commandId);

    void OnHelp();
    void OnAppAbout();
    // Opens the Transcript window, or brings it to the front: there is one.
    void OnTranscript();

    bool IsConnectedAutomatically() const { return connectedAutomatically_; }
    bool IsConnectedByDialog() const { return connectedByDialog_; }
    bool IsZeroOn() const { return measurement_.State().zero; }
    bool IsTurboOn() const { return session_.IsTurbo(); }

    // Test and packaging hooks.
    void SetPortCandidates(std::function<QStringList()> candidates);
    void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    // Where Help looks for the manual, in order: <exeDir>/../share/pc-lumetra, then
    // pc-lumetra in each of the system's data folders (XDG_DATA_DIRS), then beside the
    // executable (the build folder).
    static QStringList HelpFileLocations();
    // The wait dialog of a running command (null when none), so tests can press Cancel.
    CWaitDialog* ActiveWaitDialog() const { return activeWait_; }

signals:
    // A connection attempt has ended (connected or not), for tests and scripts.
    void connectionCommandFinished(bool connected);

private:
    enum class ConnectVia { Scan, Dialog };
    void ConnectWith(ConnectVia via);
    bool ScanWithProgress(CWaitDialog& wait, QString& port);
    void Disconnect();
    void ReleaseClosedDialogPixmaps();
    // Everything a disconnection takes down in the window, once the link is closed.
    void TearDownConnection();
    void DisconnectAfterFailure(const QString& message);
    // The link failed: a monitor that is gone (`monitorGone`: the port went away, or fell
    // silent) is waited for when that is on, else the connection ends with `message`. During
    // a return being set up, the wait goes on whatever failed.
    void OnLinkFailure(const QString& message, bool monitorGone);
    // The end of a connection that failed, whether its link is still open or not.
    void EndFailedConnection(const QString& message);
    void OnReconnectWaiting(qint64 lostAtSteadyMs);
    void OnReconnectResumed();
    void OnStatusDumpComplete();
    // The window follows the measurement settings: the status bar's note, the ribbon's
    // buttons, and for a new mode the acquisition tab and the statistics settings.
    void ShowMeasurement();
    void OnMeasureModeChanged(int mode);
    // Puts the current language's texts where they are shown.
    void ApplyLanguage();

    // Every message and question of the program goes through here, so that a script's request
    // can take them over while it runs (RoutedPrompt::Capture).
    RoutedPrompt routedPrompt_;
    UserPrompt* prompt_;
    Transcript transcript_; // before the session, which writes into it until it goes
    MonitorSession session_;
    MeasurementSettings measurement_{session_};
    CSettingsRouting routing_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<CConnectionDlg> connectionDialog_;
    std::unique_ptr<CSettingsFileCommands> settingsFiles_;
    std::unique_ptr<CPageExport> pageExport_;
    std::unique_ptr<CReportExport> reportExport_;
    std::unique_ptr<CScriptRuns> scriptRuns_;
    std::unique_ptr<CReconnectControl> reconnect_;
    QString connectedPort_;
    std::unique_ptr<CInstrumentServerControl> instrumentServer_;
    std::function<QStringList()> candidates_;
    std::function<bool(const QUrl&)> openUrl_;
    CWaitDialog* activeWait_ = nullptr;
    CLanguageManager languages_;
    CTranslations translations_;
    std::unique_ptr<CAboutDlg> aboutBox_;
    std::unique_ptr<CTranscriptDlg> transcriptWindow_;
    bool connectedAutomatically_ = false;
    bool connectedByDialog_ = false;
    bool commandRunning_ = false;
};

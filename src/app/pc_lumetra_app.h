#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

#include "monitor_session.h"
#include "settings_host.h"

class CConnectionDlg;
class CMainFrame;
class CWaitDialog;
class UserPrompt;

// The application object: owns the connection (and through it the monitor object), the
// main window and the switches several windows consult, and carries out the program's
// commands with their enabling rules.
class CPC_LUMETRAApp : public QObject, public CSettingsHost {
    Q_OBJECT
public:
    // The prompt shows every message and wait (real windows in the program, a recorder in
    // tests); the port candidates default to the system's list.
    explicit CPC_LUMETRAApp(UserPrompt* prompt, QObject* parent = nullptr);
    ~CPC_LUMETRAApp() override;

    // Builds the main window and shows it; the monitor is the placeholder, the display mode
    // Real Time.
    void InitInstance(bool showWindow = true);
    // Leaves the meter stopped ("*CSU") and the port closed.
    void ExitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }
    MonitorSession& Session() { return session_; }
    CConnectionDlg* ConnectionDialog() const { return connectionDialog_.get(); }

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
    void OnHelp();
    void OnAppAbout();

    bool IsConnectedAutomatically() const { return connectedAutomatically_; }
    bool IsConnectedByDialog() const { return connectedByDialog_; }
    bool IsZeroOn() const { return zeroOn_; }
    bool IsTurboOn() const { return session_.IsTurbo(); }

    // Test and packaging hooks.
    void SetPortCandidates(std::function<QStringList()> candidates);
    void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    QStringList HelpFileLocations() const;
    // The wait dialog of a running command (null when none), so tests can press Cancel.
    CWaitDialog* ActiveWaitDialog() const { return activeWait_; }

    // CSettingsHost: what the settings pages ask of the application.
    CMonitor& Monitor() override { return session_.Monitor(); }
    UserPrompt& Prompt() override { return *prompt_; }
    int CurrentDisplayMode() const override { return currentDisplayMode_; }
    void SetStatusRereadPending() override { session_.SetStatusRereadPending(); }
    void ShowVirtualScale(bool on) override;
    void InstallAcquisitionPage(bool leaveModeAlone, int mode) override;
    void ShowDisplaySettings(int displayMode) override;
    void OnDigitsChosen(int digits) override;
    void OnNeedleShowMinimum(bool show) override;
    void OnNeedleShowMaximum(bool show) override;
    void OnScopeTimeSpan(unsigned seconds) override;
    void OnScopeShowStatistics(bool show) override;
    void OnAveragingPeriod(int seconds) override;
    void OnHistogramPeriod(int samples) override;
    void OnHistogramBars(int bars) override;
    void SetDurationText(const QString& days, const QString& hours, const QString& minutes,
                         const QString& seconds) override;
    void SetPulsesText(const QString& pulses) override;
    void SetFileName(const QString& path) override;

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
    void OnStatusDumpComplete();

    UserPrompt* prompt_;
    MonitorSession session_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<CConnectionDlg> connectionDialog_;
    std::function<QStringList()> candidates_;
    std::function<bool(const QUrl&)> openUrl_;
    CWaitDialog* activeWait_ = nullptr;
    bool connectedAutomatically_ = false;
    bool connectedByDialog_ = false;
    bool zeroOn_ = false;
    bool commandRunning_ = false;
    int currentDisplayMode_ = 3;
};

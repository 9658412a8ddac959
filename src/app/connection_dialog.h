#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class UserPrompt;

// "Connection to LUMETRA": Scan lists the serial ports that can be opened, the user picks
// one of them and Connect hands its path to the connect command.
class CConnectionDlg : public QDialog {
    Q_OBJECT
public:
    CConnectionDlg(QWidget* parent, UserPrompt* prompt);

    void SetPortCandidates(std::function<QStringList()> candidates);
    QString GetPortPath() const { return portPath_; }

    void OnScan();          // button 1113
    void OnConnectButton(); // button 1

    QComboBox* PortList() const { return ports_; }
    QPushButton* ScanButton() const { return scan_; }
    QPushButton* ConnectButton() const { return connect_; }

private:
    UserPrompt* prompt_;
    std::function<QStringList()> candidates_;
    QComboBox* ports_;
    QPushButton* scan_;
    QPushButton* connect_;
    QString portPath_;
};

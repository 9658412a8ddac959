// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QStringList>

#include "colored_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class UserPrompt;

// "Connection to LUMETRA": Scan lists the serial ports, the user picks one of them and
// Connect hands its path to the connect command. A port that cannot be opened is listed too,
// greyed, with the reason shown beneath the list, so the user sees why it cannot be used.
class CConnectionDlg : public CColoredDialog {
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
    // Why the listed ports that could not be opened cannot be used, one line per port;
    // hidden when every port opened.
    QLabel* RefusedPortsText() const { return refused_; }
    // The reason a listed port cannot be used; empty for a port that opened.
    QString RefusalOf(int index) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    UserPrompt* prompt_;
    std::function<QStringList()> candidates_;
    QComboBox* ports_;
    QPushButton* scan_;
    QPushButton* connect_;
    QPushButton* cancel_;
    QLabel* pressScan_;
    QLabel* bluetooth_;
    QLabel* refused_;
    QString portPath_;
};

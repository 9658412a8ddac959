#include "connection_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "connection_messages.h"
#include "serial_port.h"
#include "user_prompt.h"
#include "wait_dialog.h"

CConnectionDlg::CConnectionDlg(QWidget* parent, UserPrompt* prompt)
    : QDialog(parent), prompt_(prompt) {
    setWindowTitle(QStringLiteral("Connection to LUMETRA"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    scan_ = new QPushButton(QStringLiteral("Scan"), this);            // 1113
    ports_ = new QComboBox(this);                                     // 1114
    ports_->setEditable(true);
    ports_->setInsertPolicy(QComboBox::NoInsert);
    ports_->setEnabled(false);
    connect_ = new QPushButton(QStringLiteral("Connect"), this);      // 1
    connect_->setDefault(true);
    connect_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);   // 2
    layout->addWidget(new QLabel(QStringLiteral("Press scan to find available ports"), this), 0, 0, 1, 2);
    layout->addWidget(scan_, 1, 0);
    layout->addWidget(ports_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Bluetooth serial port may take longer to scan"), this), 2, 0, 1, 2);
    layout->addWidget(connect_, 3, 0);
    layout->addWidget(cancel, 3, 1);
    QObject::connect(scan_, &QPushButton::clicked, this, &CConnectionDlg::OnScan);
    QObject::connect(connect_, &QPushButton::clicked, this, &CConnectionDlg::OnConnectButton);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CConnectionDlg::SetPortCandidates(std::function<QStringList()> candidates) {
    candidates_ = std::move(candidates);
}

void CConnectionDlg::OnScan() {
    connect_->setEnabled(false);
    ports_->clear();
    CWaitDialog wait(this, QStringLiteral("Please wait..."),
                     QStringLiteral("Wait for me to do my stuff..."));
    wait.SetText(QStringLiteral("Scanning for serial port."));
    const QStringList candidates = candidates_ ? candidates_() : QStringList();
    QStringList found;
    for (qsizetype n = 0; n < candidates.size(); ++n) {
        wait.SetText(QStringLiteral("Scanning for serial port ") + candidates[n] + QLatin1Char('.'));
        wait.SetProgress(static_cast<int>(100 * (n + 1) / candidates.size()));
        QCoreApplication::processEvents();
        if (wait.IsCancelled())
            break;
        // Opening is quick (non-blocking); a port that opens is listed, nothing is probed.
        SerialPort port;
        if (port.Open(candidates[n]))
            found << candidates[n];
    }
    found.sort();
    ports_->addItems(found);
    ports_->setCurrentIndex(-1);
    if (!found.isEmpty()) {
        ports_->setEnabled(true);
        connect_->setEnabled(true);
    }
}

void CConnectionDlg::OnConnectButton() {
    // Only a listed entry counts; text typed into the field does not.
    const int index = ports_->currentIndex();
    if (index < 0 || ports_->currentText() != ports_->itemText(index)) {
        if (prompt_)
            prompt_->ShowMessage(ConnectionMessages::kSelectPort);
        return;
    }
    portPath_ = ports_->itemText(index);
    accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

#include "connection_messages.h"
#include "ribbon_images.h"
#include "serial_port.h"
#include "user_prompt.h"
#include "wait_dialog.h"

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kRefusalRole = Qt::UserRole + 1;
constexpr int kPictureSize = 48;

// The dialog's picture, the plug of the connect button. Drawn when painted, so building the
// dialog with the main window costs nothing until it is shown.
class ConnectionPicture : public QWidget {
public:
    explicit ConnectionPicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("connectionPicture")); // bitmap 342
        setFixedSize(kPictureSize, kPictureSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        RoleIcon(QStringLiteral("connect")).paint(&painter, rect());
    }
};

// A few words after the path in the list; the full text with what to do is shown below it.
QString ShortReason(PortError error) {
    switch (error) {
    case PortError::Busy:
        return QStringLiteral("in use");
    case PortError::PermissionDenied:
        return QStringLiteral("permission denied");
    case PortError::NotASerialPort:
        return QStringLiteral("not a serial port");
    case PortError::NotFound:
        return QStringLiteral("not found");
    case PortError::Io:
    case PortError::None:
        break;
    }
    return QStringLiteral("cannot be opened");
}

struct ScannedPort {
    QString path;
    PortError error = PortError::None;
    QString refusal; // empty when the port opened
};

} // namespace

CConnectionDlg::CConnectionDlg(QWidget* parent, UserPrompt* prompt)
    : CColoredDialog(parent), prompt_(prompt) {
    setWindowTitle(QStringLiteral("Connection to LUMETRA"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    scan_ = new QPushButton(QStringLiteral("Scan"), this); // 1113
    ports_ = new QComboBox(this);                          // 1114
    ports_->setEditable(true);
    ports_->setInsertPolicy(QComboBox::NoInsert);
    ports_->setEnabled(false);
    ports_->setMinimumContentsLength(24);
    connect_ = new QPushButton(QStringLiteral("Connect"), this); // 1
    connect_->setDefault(true);
    connect_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this); // 2
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("refusedPorts"));
    refused_->setWordWrap(true);
    refused_->hide();

    layout->addWidget(new ConnectionPicture(this), 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Press scan to find available ports"), this), 0, 1,
                      1, 2);
    layout->addWidget(scan_, 1, 1);
    layout->addWidget(ports_, 1, 2);
    layout->addWidget(
        new QLabel(QStringLiteral("Bluetooth serial port may take longer to scan"), this), 2, 1, 1,
        2);
    layout->addWidget(refused_, 3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(connect_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(2, 1);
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
    refused_->clear();
    refused_->hide();
    CWaitDialog wait(this, QStringLiteral("Please wait..."),
                     QStringLiteral("Wait for me to do my stuff..."));
    wait.SetText(QStringLiteral("Scanning for serial port."));
    const QStringList candidates = candidates_ ? candidates_() : QStringList();
    std::vector<ScannedPort> scanned;
    for (qsizetype n = 0; n < candidates.size(); ++n) {
        wait.SetText(QStringLiteral("Scanning for serial port ") + candidates[n] +
                     QLatin1Char('.'));
        wait.SetProgress(static_cast<int>(100 * (n + 1) / candidates.size()));
        QCoreApplication::processEvents();
        if (wait.IsCancelled())
            break;
        // Opening is quick (non-blocking); nothing is probed. A port that does not open is
        // kept with the reason, so it does not just vanish from the list.
        SerialPort port;
        ScannedPort entry;
        entry.path = candidates[n];
        if (!port.Open(candidates[n])) {
            entry.error = port.LastError();
            entry.refusal = ConnectionMessages::DescribePortError(
                candidates[n], port.LastError(), port.LastErrorText(), PortAsker::Window);
        }
        scanned.push_back(entry);
    }
    std::sort(scanned.begin(), scanned.end(),
              [](const ScannedPort& a, const ScannedPort& b) { return a.path < b.path; });

    auto* model = qobject_cast<QStandardItemModel*>(ports_->model());
    QStringList refusals;
    bool anyOpened = false;
    for (const ScannedPort& entry : scanned) {
        const bool opened = entry.refusal.isEmpty();
        const QString text =
            opened ? entry.path
                   : QStringLiteral("%1 (%2)").arg(entry.path, ShortReason(entry.error));
        ports_->addItem(text);
        const int index = ports_->count() - 1;
        ports_->setItemData(index, entry.path, kPathRole);
        if (opened) {
            anyOpened = true;
            continue;
        }
        ports_->setItemData(index, entry.refusal, kRefusalRole);
        ports_->setItemData(index, entry.refusal, Qt::ToolTipRole);
        if (model)
            model->item(index)->setEnabled(false); // cannot be picked from the list
        refusals << entry.refusal;
    }
    ports_->setCurrentIndex(-1);
    if (!refusals.isEmpty()) {
        refused_->setText(refusals.join(QLatin1Char('\n')));
        refused_->show();
    }
    // The list opens whenever it has something to show, even only ports that were refused.
    ports_->setEnabled(ports_->count() > 0);
    connect_->setEnabled(anyOpened);
}

QString CConnectionDlg::RefusalOf(int index) const {
    return ports_->itemData(index, kRefusalRole).toString();
}

void CConnectionDlg::OnConnectButton() {
    // Only a listed entry counts; text typed into the field does not.
    const int index = ports_->currentIndex();
    if (index < 0 || ports_->currentText() != ports_->itemText(index)) {
        if (prompt_)
            prompt_->ShowMessage(ConnectionMessages::kSelectPort);
        return;
    }
    const QString refusal = RefusalOf(index);
    if (!refusal.isEmpty()) {
        if (prompt_)
            prompt_->ShowMessage(refusal);
        return;
    }
    portPath_ = ports_->itemData(index, kPathRole).toString();
    accept();
}

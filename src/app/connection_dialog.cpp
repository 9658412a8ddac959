// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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
// Why the port did not open (PortError) and the system's words for it: the refusal is
// made again from them in another language.
constexpr int kErrorRole = Qt::UserRole + 2;
constexpr int kErrorTextRole = Qt::UserRole + 3;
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
        return CConnectionDlg::tr("in use");
    case PortError::PermissionDenied:
        return CConnectionDlg::tr("permission denied");
    case PortError::NotASerialPort:
        return CConnectionDlg::tr("not a serial port");
    case PortError::NotFound:
        return CConnectionDlg::tr("not found");
    case PortError::Io:
    case PortError::None:
        break;
    }
    return CConnectionDlg::tr("cannot be opened");
}

struct ScannedPort {
    QString path;
    PortError error = PortError::None;
    QString errorText; // the system's, for a port that did not open
    QString refusal;   // empty when the port opened
};

QString Refusal(const QString& path, PortError error, const QString& errorText) {
    return ConnectionMessages::DescribePortError(path, error, errorText, PortAsker::Window);
}

QString ItemText(const QString& path, PortError error, bool opened) {
    return opened ? path : CConnectionDlg::tr("%1 (%2)").arg(path, ShortReason(error));
}

} // namespace

CConnectionDlg::CConnectionDlg(QWidget* parent, UserPrompt* prompt)
    : CColoredDialog(parent), prompt_(prompt) {
    setModal(true);
    auto* layout = new QGridLayout(this);
    scan_ = new QPushButton(this); // 1113
    ports_ = new QComboBox(this);  // 1114
    ports_->setEditable(true);
    ports_->setInsertPolicy(QComboBox::NoInsert);
    ports_->setEnabled(false);
    ports_->setMinimumContentsLength(24);
    connect_ = new QPushButton(this); // 1
    connect_->setDefault(true);
    connect_->setEnabled(false);
    cancel_ = new QPushButton(this); // 2
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("refusedPorts"));
    refused_->setWordWrap(true);
    refused_->hide();

    layout->addWidget(new ConnectionPicture(this), 0, 0, 3, 1, Qt::AlignTop);
    pressScan_ = new QLabel(this);
    bluetooth_ = new QLabel(this);
    layout->addWidget(pressScan_, 0, 1, 1, 2);
    layout->addWidget(scan_, 1, 1);
    layout->addWidget(ports_, 1, 2);
    layout->addWidget(bluetooth_, 2, 1, 1, 2);
    layout->addWidget(refused_, 3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(connect_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    QObject::connect(scan_, &QPushButton::clicked, this, &CConnectionDlg::OnScan);
    QObject::connect(connect_, &QPushButton::clicked, this, &CConnectionDlg::OnConnectButton);
    QObject::connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

void CConnectionDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CColoredDialog::changeEvent(event);
}

void CConnectionDlg::RetranslateUi() {
    setWindowTitle(tr("Connection to LUMETRA"));
    scan_->setText(tr("Scan"));
    connect_->setText(tr("Connect"));
    cancel_->setText(tr("Cancel"));
    pressScan_->setText(tr("Press scan to find available ports"));
    bluetooth_->setText(tr("Bluetooth serial port may take longer to scan"));
    // The ports listed keep their place, their data and the one picked; only what is said of
    // those that did not open is said again. Text typed into the field stays as typed.
    const bool typed = ports_->currentIndex() < 0 ||
                       ports_->currentText() != ports_->itemText(ports_->currentIndex());
    const QString typedText = ports_->currentText();
    QStringList refusals;
    for (int index = 0; index < ports_->count(); ++index) {
        if (RefusalOf(index).isEmpty())
            continue;
        const QString path = ports_->itemData(index, kPathRole).toString();
        const auto error = static_cast<PortError>(ports_->itemData(index, kErrorRole).toInt());
        const QString refusal =
            Refusal(path, error, ports_->itemData(index, kErrorTextRole).toString());
        ports_->setItemText(index, ItemText(path, error, false));
        ports_->setItemData(index, refusal, kRefusalRole);
        ports_->setItemData(index, refusal, Qt::ToolTipRole);
        refusals << refusal;
    }
    if (typed)
        ports_->setEditText(typedText);
    if (!refusals.isEmpty())
        refused_->setText(refusals.join(QLatin1Char('\n')));
}

// Keeps the function rather than its result, so each scan asks for a fresh list of candidates.
void CConnectionDlg::SetPortCandidates(std::function<QStringList()> candidates) {
    candidates_ = std::move(candidates);
}

void CConnectionDlg::OnScan() {
    connect_->setEnabled(false);
    ports_->clear();
    refused_->clear();
    refused_->hide();
    CWaitDialog wait(this, tr("Please wait..."), tr("Wait for me to do my stuff..."));
    wait.SetText(tr("Scanning for serial port."));
    const QStringList candidates = candidates_ ? candidates_() : QStringList();
    std::vector<ScannedPort> scanned;
    for (qsizetype n = 0; n < candidates.size(); ++n) {
        wait.SetText(tr("Scanning for serial port %1.").arg(candidates[n]));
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
            entry.errorText = port.LastErrorText();
            entry.refusal = Refusal(candidates[n], entry.error, entry.errorText);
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
        ports_->addItem(ItemText(entry.path, entry.error, opened));
        const int index = ports_->count() - 1;
        ports_->setItemData(index, entry.path, kPathRole);
        if (opened) {
            anyOpened = true;
            continue;
        }
        ports_->setItemData(index, entry.refusal, kRefusalRole);
        ports_->setItemData(index, static_cast<int>(entry.error), kErrorRole);
        ports_->setItemData(index, entry.errorText, kErrorTextRole);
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
    // Editing the field does not by itself move currentIndex: with ttyS0 selected and the text
    // changed to ttyS1, the index is still valid and only the comparison shows the difference.
    if (index < 0 || ports_->currentText() != ports_->itemText(index)) {
        if (prompt_)
            prompt_->ShowMessage(ConnectionMessages::kSelectPort);
        return;
    }
    // Disabling an entry only blocks picking it from the list, so the refusal is checked here too.
    // The dialog stays open for another choice.
    const QString refusal = RefusalOf(index);
    if (!refusal.isEmpty()) {
        if (prompt_)
            prompt_->ShowMessage(refusal);
        return;
    }
    // Stored before accept(), which ends exec(); the caller reads the path after that.
    portPath_ = ports_->itemData(index, kPathRole).toString();
    accept();
}

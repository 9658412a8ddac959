// SPDX-License-Identifier: GPL-3.0-or-later
#include "wait_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a progress window and keeps the main window disabled from construction until a Cancel or
// the destructor, whichever comes first. The Cancel button, Escape and the close box all end in
// reject, which records the cancel and emits cancelled() for the waiting code. The dialog stays on
// screen after that: whoever owns it takes it away by destroying it.
CWaitDialog::CWaitDialog(QWidget* mainWindow, const QString& caption, const QString& text)
    : CColoredDialog(mainWindow), mainWindow_(mainWindow) {
    setWindowTitle(caption.isEmpty() ? tr("Working") : caption);
    setModal(false);
    setObjectName(QStringLiteral("waitDialog"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(text.isEmpty() ? tr("Click Cancel to cancel the operation") : text, this);
    text_->setObjectName(QStringLiteral("waitText")); // 398
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("waitProgress")); // 397
    progress_->setRange(0, 100);
    progress_->setValue(0);
    cancel_ = new QPushButton(tr("Cancel"), this);
    layout->addWidget(text_);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignCenter);
    connect(cancel_, &QPushButton::clicked, this, &CWaitDialog::reject);
    setMinimumSize(320, 140);
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    setEnabled(true); // a child of the disabled window still takes Cancel
    show();
}

CWaitDialog::~CWaitDialog() {
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

void CWaitDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        cancel_->setText(tr("Cancel"));
    CColoredDialog::changeEvent(event);
}

void CWaitDialog::SetText(const QString& text) {
    text_->setText(text);
}

QString CWaitDialog::Text() const {
    return text_->text();
}

// QProgressBar ignores a value outside its range, so 130 would leave the bar where it was;
// clamped, it shows 100.
void CWaitDialog::SetProgress(int percent) {
    progress_->setValue(std::clamp(percent, 0, 100));
}

int CWaitDialog::Progress() const {
    return progress_->value();
}

void CWaitDialog::SetCancelEnabled(bool enabled) {
    cancel_->setEnabled(enabled);
}

// The base class's reject is not called, so nothing is hidden here. While Cancel is disabled,
// Escape and the close box do nothing either.
void CWaitDialog::reject() {
    if (!cancel_->isEnabled())
        return;
    // A second Cancel emits nothing. The flag is set and the main window enabled before the
    // signal, so slots find both already in place.
    if (!cancelled_) {
        cancelled_ = true;
        if (mainWindow_)
            mainWindow_->setEnabled(true);
        emit cancelled();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colored_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The modeless progress window of long operations: a centred text, a progress bar 0..100
// and Cancel, on the program's dialog background. While it exists the main window is
// disabled, so no other command can start. The caption and the text are the caller's, in the
// language in use; empty ones are "Working" and "Click Cancel to cancel the operation".
class CWaitDialog : public CColoredDialog {
    Q_OBJECT
public:
    explicit CWaitDialog(QWidget* mainWindow, const QString& caption = QString(),
                         const QString& text = QString());
    ~CWaitDialog() override;

    void SetText(const QString& text);
    QString Text() const;
    void SetProgress(int percent);
    int Progress() const;
    void SetCancelEnabled(bool enabled);
    bool IsCancelled() const { return cancelled_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    void cancelled();

protected:
    void reject() override; // Escape and the window's close box cancel too
    void changeEvent(QEvent* event) override;

private:
    QWidget* mainWindow_;
    QLabel* text_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};

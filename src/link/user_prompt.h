// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

// A wait that keeps the window responsive and shows progress: `passes` steps of `passMs`
// milliseconds, the progress bar at min(100 * pass / passes, 100). The texts are made in the
// window's language when the wait is.
struct ProgressWait {
    QString caption = QCoreApplication::translate("ProgressWait", "Working");
    QString text =
        QCoreApplication::translate("ProgressWait", "Click Cancel to cancel the operation");
    int passes = 0;
    int passMs = 0;
    bool cancellable = true;
};

// A file dialog (to save or to open): the chosen full path, or empty when the user
// cancelled.
struct SaveFileRequest {
    QString defaultSuffix; // "acq"
    QString initialName;   // "*.acq"
    QString filter;        // Qt form: "Acq Files (*.ACQ);;All Files (*.*)"
};

// A file to write and which of the request's filters the user picked (0 for the first).
struct SaveFileAnswer {
    QString path; // empty: cancelled
    int filterIndex = 0;
};

// Everything the program asks of the user goes through here, so the application shows real
// message boxes and tests record exactly which texts were shown.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // A message box with an OK button and the information icon; returns when the user has
    // acknowledged it.
    virtual void ShowMessage(const QString& text) = 0;
    // The same for a failure (a time-out, a lost link, a command that failed): the warning
    // icon. Prompts that show no icon treat it as any message.
    virtual void ShowWarning(const QString& text) { ShowMessage(text); }
    // Runs the wait to its end or until the user cancels; true when it ran to its end.
    virtual bool RunProgressWait(const ProgressWait& wait) = 0;
    // A question with Yes and No; true for Yes. Prompts that cannot ask answer No, so that
    // nothing is replaced or lost without a yes.
    virtual bool AskYesNo(const QString& /*text*/) { return false; }
    // Asks for an existing file to read: the chosen full path, or empty when cancelled.
    virtual QString AskOpenFileName(const SaveFileRequest& /*request*/) { return QString(); }
    // Asks for a file to write; overwriting an existing file is confirmed by the dialog.
    virtual QString AskSaveFileName(const SaveFileRequest& /*request*/) { return QString(); }
    // The same, with the filter picked (a file's flavour, where the filters offer several).
    // Prompts that do not tell say the first.
    virtual SaveFileAnswer AskSaveFile(const SaveFileRequest& request) {
        return {AskSaveFileName(request), 0};
    }
    // The size of a picture to make, `size` offered, at most `maximum`; false when the user
    // cancelled. Prompts that cannot ask keep what is offered.
    virtual bool AskPictureSize(QSize& /*size*/, QSize /*maximum*/) { return true; }
};

#include "widget_prompt.h"

#include <algorithm>

#include <QFileDialog>
#include <QMessageBox>

#include "wait_dialog.h"
#include "wait_loop.h"

void WidgetPrompt::ShowMessage(const QString& text) {
    QMessageBox::information(mainWindow_, QStringLiteral("PC-LUMETRA"), text, QMessageBox::Ok);
}

void WidgetPrompt::ShowWarning(const QString& text) {
    QMessageBox::warning(mainWindow_, QStringLiteral("PC-LUMETRA"), text, QMessageBox::Ok);
}

bool WidgetPrompt::RunProgressWait(const ProgressWait& wait) {
    CWaitDialog dialog(mainWindow_, wait.caption, wait.text);
    dialog.SetCancelEnabled(wait.cancellable);
    WaitSteps steps;
    steps.passes = wait.passes;
    steps.passMs = wait.passMs;
    steps.progress = [&](int pass) {
        return wait.passes > 0 ? std::min(100 * pass / wait.passes, 100) : 100;
    };
    return RunWait(&dialog, steps) != WaitEnd::Cancelled;
}

QString WidgetPrompt::AskSaveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(mainWindow_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilter(request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

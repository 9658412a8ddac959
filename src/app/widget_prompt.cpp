#include "widget_prompt.h"

#include <algorithm>

#include <QMessageBox>

#include "wait_dialog.h"
#include "wait_loop.h"

void WidgetPrompt::ShowMessage(const QString& text) {
    QMessageBox::information(mainWindow_, QStringLiteral("PC-LUMETRA"), text, QMessageBox::Ok);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_prompt.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>

#include "save_dialog_rules.h"
#include "wait_dialog.h"
#include "wait_loop.h"

// Answers the program's questions with modal Qt boxes and file dialogs, each built for one call
// and gone when it returns. mainWindow_ is a QPointer: unset, or once that window is destroyed, it
// is null and the boxes open without a parent. The file dialogs begin in StartFolder, and a
// dismissed one gives an empty path. The progress wait is handed to RunWait, with a CWaitDialog to
// show it.
void WidgetPrompt::ShowMessage(const QString& text) {
    QMessageBox::information(mainWindow_, QStringLiteral("PC-LUMETRA"), text, QMessageBox::Ok);
}

void WidgetPrompt::ShowWarning(const QString& text) {
    QMessageBox::warning(mainWindow_, QStringLiteral("PC-LUMETRA"), text, QMessageBox::Ok);
}

// The dialog lives on the stack for just this wait; its destructor enables the main window again
// on return.
bool WidgetPrompt::RunProgressWait(const ProgressWait& wait) {
    CWaitDialog dialog(mainWindow_, wait.caption, wait.text);
    dialog.SetCancelEnabled(wait.cancellable);
    WaitSteps steps;
    steps.passes = wait.passes;
    steps.passMs = wait.passMs;
    // Whole percent, rounded down: three passes show 33, 66 and 100. The test for zero keeps the
    // division defined.
    steps.progress = [&](int pass) {
        return wait.passes > 0 ? std::min(100 * pass / wait.passes, 100) : 100;
    };
    // No satisfied test is given, so true means that every pass ran, or that there were none to
    // run.
    return RunWait(&dialog, steps) != WaitEnd::Cancelled;
}

QString WidgetPrompt::StartFolder() {
    // The Documents folder, or the home folder where there is none; never the folder the
    // program happens to run in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or missing Documents path is no directory, so both cases fall to the home folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Takes the same request as the save dialog, but initialName is not used: nothing is preselected.
QString WidgetPrompt::AskOpenFileName(const SaveFileRequest& request) {
    QFileDialog dialog(mainWindow_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilter(AnyCaseFilter(request.filter));
    dialog.setDirectory(StartFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// No is the default button, so a stray Enter declines; closing the box counts as No too.
bool WidgetPrompt::AskYesNo(const QString& text) {
    return QMessageBox::question(mainWindow_, QStringLiteral("PC-LUMETRA"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetPrompt::AskSaveFileName(const SaveFileRequest& request) {
    return AskSaveFile(request).path;
}

// Repeats the same dialog object until it yields a real file name or is dismissed, so a refused
// pattern costs the user only the name. The answer also carries the chosen filter's position,
// counted from 0: the second filter gives 1, and one not found (-1) becomes 0.
SaveFileAnswer WidgetPrompt::AskSaveFile(const SaveFileRequest& request) {
    QFileDialog dialog(mainWindow_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilter(AnyCaseFilter(request.filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDirectory(StartFolder());
    dialog.selectFile(request.initialName);
    // A pattern such as "*.acq" fails the test below, gets the message and brings the dialog up
    // again.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().constFirst();
        if (!IsFileNamePattern(path))
            // The dialog's filters are the request's in its order (their case widened).
            return {path, std::max(0, static_cast<int>(dialog.nameFilters().indexOf(
                                          dialog.selectedNameFilter())))};
        ShowMessage(QCoreApplication::translate("WidgetPrompt",
                                                "\"%1\" is a pattern, not a file name: type the "
                                                "name of the file to write.")
                        .arg(QFileInfo(path).fileName()));
    }
    return {};
}

// size is both the proposal and the answer: it is written only on OK, so after a Cancel the caller
// still has its own value.
bool WidgetPrompt::AskPictureSize(QSize& size, QSize maximum) {
    QDialog dialog(mainWindow_);
    dialog.setWindowTitle(QCoreApplication::translate("WidgetPrompt", "Picture Size"));
    auto* layout = new QFormLayout(&dialog);
    auto* width = new QSpinBox(&dialog);
    width->setObjectName(QStringLiteral("pictureWidth"));
    // The range must come before the value: a new spin box stops at 99 and would cut 800 down to
    // that. A proposal outside the range is moved to its nearest end, so a width of 20 opens as
    // 64.
    width->setRange(64, maximum.width());
    width->setValue(size.width());
    width->setSuffix(QStringLiteral(" px"));
    auto* height = new QSpinBox(&dialog);
    height->setObjectName(QStringLiteral("pictureHeight"));
    height->setRange(48, maximum.height());
    height->setValue(size.height());
    height->setSuffix(QStringLiteral(" px"));
    layout->addRow(QCoreApplication::translate("WidgetPrompt", "&Width:"), width);
    layout->addRow(QCoreApplication::translate("WidgetPrompt", "&Height:"), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    size = QSize(width->value(), height->value());
    return true;
}

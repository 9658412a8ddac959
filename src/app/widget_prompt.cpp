#include "widget_prompt.h"

#include <algorithm>

#include <QFileDialog>
#include <QMessageBox>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "wait_dialog.h"
#include "wait_loop.h"

namespace {

// "Acq Files (*.ACQ)" -> "Acq Files (*.ACQ *.acq)": a file system that tells cases apart
// still lists "run.acq" and "RUN.ACQ" alike.
QString AnyCaseFilter(const QString& filter) {
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    QString out = filter;
    QRegularExpressionMatchIterator it = patterns.globalMatch(filter);
    qsizetype shift = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList all;
        for (const QString& pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!all.contains(variant))
                    all << variant;
        const QString replacement = all.join(QLatin1Char(' '));
        out.replace(match.capturedStart(1) + shift, match.capturedLength(1), replacement);
        shift += replacement.size() - match.capturedLength(1);
    }
    return out;
}

bool IsPattern(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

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

bool WidgetPrompt::AskYesNo(const QString& text) {
    return QMessageBox::question(mainWindow_, QStringLiteral("PC-LUMETRA"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetPrompt::AskSaveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(mainWindow_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilter(AnyCaseFilter(request.filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(request.initialName);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().constFirst();
        if (!IsPattern(path))
            return path;
        ShowMessage(QStringLiteral("\"%1\" is a pattern, not a file name: type the name of the "
                                   "file to write.")
                        .arg(QFileInfo(path).fileName()));
    }
    return QString();
}

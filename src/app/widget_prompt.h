// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "user_prompt.h"

// Message boxes and progress waits as real windows, over the main window.
class WidgetPrompt : public UserPrompt {
public:
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    void ShowMessage(const QString& text) override;
    void ShowWarning(const QString& text) override;
    bool RunProgressWait(const ProgressWait& wait) override;
    bool AskYesNo(const QString& text) override;
    // Starts in the Documents folder; a pattern ("*.acq") is never handed back as a name.
    QString AskSaveFileName(const SaveFileRequest& request) override;
    SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override;
    // Two number boxes, width and height in pixels.
    bool AskPictureSize(QSize& size, QSize maximum) override;
    QString AskOpenFileName(const SaveFileRequest& request) override;

private:
    static QString StartFolder();

    QPointer<QWidget> mainWindow_;
};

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
    QString AskSaveFileName(const SaveFileRequest& request) override;

private:
    QPointer<QWidget> mainWindow_;
};

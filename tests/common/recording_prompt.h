// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A UserPrompt that shows nothing and remembers what it was asked to show. Needs the
// lumetra_link headers (user_prompt.h).
#include <functional>
#include <vector>

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "user_prompt.h"

class RecordingPrompt : public UserPrompt {
public:
    QStringList messages; // every message, warnings included
    QStringList warnings; // the messages shown with the warning icon
    // While a message box is "up", its event loop runs this long (0: not at all), as a real
    // box's does: queued events (a lost link, a time-out) are then delivered under the call
    // that showed the box.
    int boxEventLoopMs = 0;
    std::vector<ProgressWait> waits;
    bool waitsRunToEnd = true; // false: every wait is cancelled by the "user"
    std::vector<SaveFileRequest> saveRequests;
    QString saveFileAnswer; // the path the "user" picks in a save-file dialog; empty: cancel
    int saveFilterAnswer = 0; // which of the dialog's filters the "user" picks
    // The size the "user" types in the picture size box; invalid: keeps the one offered.
    QSize pictureSizeAnswer;
    bool pictureSizeCancelled = false;
    QString openFileAnswer; // the path the "user" picks in an open-file dialog; empty: cancel
    QStringList questions;  // every yes/no question
    bool yesNoAnswer = false;
    // Called before each record, with the same text the event list below gets; lets a test
    // put prompts and other events (bytes written, listener calls) on one timeline.
    std::function<void(const QString&)> onEvent;
    // "message: <text>", "wait: <caption> | <text> | <passes> x <ms>",
    // "save file: <suffix> | <initial name> | <filter>", "open file: ..." (the same),
    // "question: <text>", "picture size: <offered w>x<h> up to <w>x<h>"
    QStringList events;

    void ShowMessage(const QString& text) override {
        Record(QStringLiteral("message: ") + text);
        messages << text;
        RunBoxEventLoop();
    }

    void ShowWarning(const QString& text) override {
        warnings << text;
        ShowMessage(text);
    }

    bool RunProgressWait(const ProgressWait& wait) override {
        Record(QStringLiteral("wait: %1 | %2 | %3 x %4")
                   .arg(wait.caption, wait.text)
                   .arg(wait.passes)
                   .arg(wait.passMs));
        waits.push_back(wait);
        return waitsRunToEnd;
    }

    QString AskOpenFileName(const SaveFileRequest& request) override {
        Record(QStringLiteral("open file: %1 | %2 | %3")
                   .arg(request.defaultSuffix, request.initialName, request.filter));
        return openFileAnswer;
    }

    bool AskYesNo(const QString& text) override {
        Record(QStringLiteral("question: ") + text);
        questions << text;
        return yesNoAnswer;
    }

    QString AskSaveFileName(const SaveFileRequest& request) override {
        Record(QStringLiteral("save file: %1 | %2 | %3")
                   .arg(request.defaultSuffix, request.initialName, request.filter));
        saveRequests.push_back(request);
        return saveFileAnswer;
    }

    SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override {
        const QString path = AskSaveFileName(request);
        return {path, saveFilterAnswer};
    }

    bool AskPictureSize(QSize& size, QSize maximum) override {
        Record(QStringLiteral("picture size: %1x%2 up to %3x%4")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(maximum.width())
                   .arg(maximum.height()));
        if (pictureSizeCancelled)
            return false;
        if (pictureSizeAnswer.isValid())
            size = pictureSizeAnswer;
        return true;
    }

private:
    void RunBoxEventLoop() const {
        if (boxEventLoopMs <= 0)
            return;
        QEventLoop loop;
        QTimer::singleShot(boxEventLoopMs, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void Record(const QString& event) {
        if (onEvent)
            onEvent(event);
        events << event;
    }
};

#pragma once

// A UserPrompt that shows nothing and remembers what it was asked to show. Needs the
// lumetra_link headers (user_prompt.h).
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "user_prompt.h"

class RecordingPrompt : public UserPrompt {
public:
    QStringList messages;
    std::vector<ProgressWait> waits;
    bool waitsRunToEnd = true; // false: every wait is cancelled by the "user"
    std::vector<SaveFileRequest> saveRequests;
    QString saveFileAnswer; // the path the "user" picks in a save-file dialog; empty: cancel
    // Called before each record, with the same text the event list below gets; lets a test
    // put prompts and other events (bytes written, listener calls) on one timeline.
    std::function<void(const QString&)> onEvent;
    // "message: <text>", "wait: <caption> | <text> | <passes> x <ms>",
    // "save file: <suffix> | <initial name> | <filter>"
    QStringList events;

    void ShowMessage(const QString& text) override {
        Record(QStringLiteral("message: ") + text);
        messages << text;
    }

    bool RunProgressWait(const ProgressWait& wait) override {
        Record(QStringLiteral("wait: %1 | %2 | %3 x %4")
                   .arg(wait.caption, wait.text)
                   .arg(wait.passes)
                   .arg(wait.passMs));
        waits.push_back(wait);
        return waitsRunToEnd;
    }

    QString AskSaveFileName(const SaveFileRequest& request) override {
        Record(QStringLiteral("save file: %1 | %2 | %3")
                   .arg(request.defaultSuffix, request.initialName, request.filter));
        saveRequests.push_back(request);
        return saveFileAnswer;
    }

private:
    void Record(const QString& event) {
        if (onEvent)
            onEvent(event);
        events << event;
    }
};

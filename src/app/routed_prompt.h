// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "translations.h"
#include "user_prompt.h"

// The window's prompt, which a script's request takes over while it runs: what the window
// would say in a message box is collected for the script's error queue instead, and a
// question is answered No (nothing is replaced without a person's yes). A wait is still shown
// in the window: it is progress, not a question, and closes by itself.
class RoutedPrompt : public UserPrompt {
public:
    explicit RoutedPrompt(UserPrompt* window) : window_(window) {}

    void ShowMessage(const QString& text) override { Current().ShowMessage(text); }
    void ShowWarning(const QString& text) override { Current().ShowWarning(text); }
    bool RunProgressWait(const ProgressWait& wait) override {
        return window_->RunProgressWait(wait);
    }
    bool AskYesNo(const QString& text) override { return Current().AskYesNo(text); }
    QString AskOpenFileName(const SaveFileRequest& request) override {
        return Current().AskOpenFileName(request);
    }
    QString AskSaveFileName(const SaveFileRequest& request) override {
        return Current().AskSaveFileName(request);
    }
    SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override {
        return Current().AskSaveFile(request);
    }
    bool AskPictureSize(QSize& size, QSize maximum) override {
        return Current().AskPictureSize(size, maximum);
    }
    // Whether a script's request collects what is said (its texts stay English: PromptText).
    bool IsCapturing() const { return capture_ != nullptr; }

    // While one lives, the prompt's messages and questions are its own. Scopes nest: the
    // innermost collects.
    class Capture : public UserPrompt {
    public:
        explicit Capture(RoutedPrompt& routed);
        ~Capture() override;
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        // Everything said or asked, in order, joined with a blank; empty when nothing was.
        QString Said() const { return said_.join(u' '); }
        bool Asked() const { return asked_; }

        void ShowMessage(const QString& text) override { said_ << text; }
        bool RunProgressWait(const ProgressWait& wait) override {
            return routed_.window_->RunProgressWait(wait);
        }
        bool AskYesNo(const QString& text) override {
            said_ << text;
            asked_ = true;
            return false;
        }

    private:
        // The lower layers' messages collected for the script come out in English too.
        EnglishMessagesScope englishMessages_;
        RoutedPrompt& routed_;
        UserPrompt* previous_;
        QStringList said_;
        bool asked_ = false;
    };

private:
    UserPrompt& Current() { return capture_ != nullptr ? *capture_ : *window_; }

    UserPrompt* window_;
    UserPrompt* capture_ = nullptr;
};

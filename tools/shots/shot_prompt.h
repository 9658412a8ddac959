// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The prompt of the photographed program: no message box, no wait and no file dialog is
// ever shown, so nothing can block. Every message is kept and printed, since a picture taken
// after one shows a window in a state nobody meant to photograph.
#include <cstdio>

#include <QString>
#include <QStringList>

#include "user_prompt.h"

class ShotPrompt : public UserPrompt {
public:
    QStringList messages;
    QStringList questions;

    void ShowMessage(const QString& text) override {
        messages << text;
        std::fprintf(stderr, "lumetra-shots: the program showed: %s\n", qPrintable(text));
    }
    // Waits run to their end at once: the program's own waits poll what they wait for.
    bool RunProgressWait(const ProgressWait&) override { return true; }
    // Nothing is replaced or chosen: No, and every file dialog cancelled.
    bool AskYesNo(const QString& text) override {
        questions << text;
        std::fprintf(stderr, "lumetra-shots: the program asked: %s\n", qPrintable(text));
        return false;
    }
};

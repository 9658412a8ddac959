// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompt.h"

// The command-line face of the prompt: messages go to standard error, waits just wait.
class StderrPrompt : public UserPrompt {
public:
    void ShowMessage(const QString& text) override;
    bool RunProgressWait(const ProgressWait& wait) override;
};

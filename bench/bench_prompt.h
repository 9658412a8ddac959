#pragma once

// A prompt for the benchmarks: no window to click away; every message is printed, so a
// benchmark that met a failure says so instead of printing figures of a broken run.
#include <cstdio>

#include "user_prompt.h"

class BenchPrompt : public UserPrompt {
public:
    int messages = 0;
    void ShowMessage(const QString& text) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool RunProgressWait(const ProgressWait&) override { return true; }
};

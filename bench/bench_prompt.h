#pragma once

// What the benchmarks that drive the whole program share: its start on the offscreen
// platform with settings of its own, and a prompt with no window to click away.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QStandardPaths>

#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "user_prompt.h"

// Every message is printed, so a benchmark that met a failure says so instead of printing
// figures of a broken run.

class BenchPrompt : public UserPrompt {
public:
    int messages = 0;
    void ShowMessage(const QString& text) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool RunProgressWait(const ProgressWait&) override { return true; }
};

// Before the QApplication: the offscreen platform, unless another one is asked for.
inline void UseOffscreenUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After it: the program, with its settings kept apart from the user's, pointed at `port`
// and its window shown.
inline std::unique_ptr<CPC_LUMETRAApp> StartProgram(BenchPrompt& prompt, const QString& port) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Corvanta-bench"));
    QApplication::setApplicationName(QStringLiteral("PC-LUMETRA-bench"));
    auto app = std::make_unique<CPC_LUMETRAApp>(&prompt);
    app->SetPortCandidates([port] { return QStringList{port}; });
    app->InitInstance(false);
    app->MainFrame()->show();
    return app;
}

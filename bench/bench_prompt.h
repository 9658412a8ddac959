// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks that drive the whole program share: its start on the offscreen
// platform with settings of its own, and a prompt with no window to click away.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QStandardPaths>

#include "command_ids.h"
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

// The simulated monitor's options for a pyro head streaming its counting pattern at the
// full turbo rate: every sample carries its place in the count, so loss can be counted.
inline QStringList TurboPatternSimOptions(int rate) {
    return {QStringLiteral("--head"),       QStringLiteral("pyro"),
            QStringLiteral("--rep-rate"),   QString::number(rate),
            QStringLiteral("--turbo-rate"), QString::number(rate),
            QStringLiteral("--pattern"),    QStringLiteral("ramp")};
}

// Connects the program and starts turbo, as the user would with the two buttons. Returns
// what went wrong, or an empty text.
inline QString ConnectInTurbo(CPC_LUMETRAApp& app) {
    app.OnCommand(ID_RIBBON_AUTO_CONNECT);
    if (!app.Session().IsLinkOpen())
        return QStringLiteral("no connection to the simulated monitor");
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    app.OnCommand(ID_RIBBON_TURBO);
    if (!app.Session().IsBinaryActive())
        return QStringLiteral("turbo did not start");
    return {};
}
